#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "galaxy/StarSystemSources.h"
#include "galaxy/save/GalaxyMap.h"
#include "screens/Screen.h"

namespace engine {
class Camera;
}
class RiverOfStars;
class StarNode;

/// The galaxy map screen. It owns the run's stars (the river laid out from the seed), shows each as a node under
/// the map's perspective camera, and is the map that saving and loading rebuild. Moving the ship, the camera and
/// the goals live beside it in the files of this folder.
class GalaxyView final : public Screen, public GalaxyMap {
public:
    struct UI {
        engine::Ref<engine::Camera> CameraStars;
        engine::Ref<engine::Node> GalaxyStars; // the star layer: one node per star
    } ui;

    /// Camera heights, the camera looking toward +z from below the star plane.
    float CameraZoomIn = -760;
    float RatioStarSizeDiscovered = 0.02F;
    float RatioStarSizeUnDiscovered = 0.02F;
    /// The time at which the running scroll to a star began; -1 while none runs.
    double StartTimeScrollingToStar = -1;
    bool _isTravelling = false;

    static inline engine::Ref<GalaxyView> Instance;

    static GalaxyView& Build(engine::Node& sceneRoot);
    GalaxyView();
    ~GalaxyView() override;

    /// A jump or a warp is under way.
    [[nodiscard]] static bool Travelling() { return Instance && Instance->_isTravelling; }

    // The map that the run record rebuilds.
    void CreateGalaxy() override;
    [[nodiscard]] std::vector<Star*> Stars() const override;
    void ShowStarSprite(Star& star) override;
    void InitGame() override;
    [[nodiscard]] int CountStar() const override;
    [[nodiscard]] Star* StarAt(int index) const override;
    [[nodiscard]] int IndexOf(const Star& star) const override;
    [[nodiscard]] glm::vec3 PositionOf(const Star& star) const override;

    /// The star system content of `star`, made now if it has none: the run's counters go in and come back.
    void CreateSolarSystem(Star& star);

    void LoadView() override;
    void UnloadView() override;

protected:
    void OnEnable() override { Instance = this; }

private:
    void SyncRunFromPlayer();
    void SyncRunToPlayer();
    void PlaceCameraOver(const Star& star);

    StarSystemRun run_;
    std::unique_ptr<RiverOfStars> river_;
    std::vector<engine::Ref<StarNode>> nodes_; // by star index
};
