#pragma once

#include <glm/vec2.hpp>

#include "core/Enums.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "screens/Screen.h"

namespace engine {
class Button;
class Image;
class Planet;
class Text;
} // namespace engine
class GameplayManager;
class Popup;
struct SolarSystem;

/// What the star's and the black hole's orbit screens share: a body seen large over the system's backdrop, the
/// action panel, and the small ship in orbit, tinted by the light of the body.
class OrbitalBodyView : public Screen {
public:
    struct UIBody {
        engine::Ref<Popup> Panel;
        engine::Ref<engine::Text> BodyName, BodyDescription;
        engine::Ref<engine::Image> SpaceShip;
        engine::Ref<engine::Node> Body;
    } uiBody;

    void UnloadView() override;
    void ShowPanel();
    void HidePanel();

    [[nodiscard]] static GameplayManager* Manager();
    /// The catalogue's record of a star type; none when the catalogue lacks it.
    [[nodiscard]] static const SolarSystem* LookOf(SolarSystemType type);

protected:
    /// The panel, its title and line for the star orbited, and the ship tinted with `look`'s colour.
    void LoadBody(const SolarSystem* look);
    /// The one Vexil unit that the seeds and the wormhole burn; false, with the message shown, without one.
    bool HasVexil();
};

/// The star's orbit screen: the star as a large glowing sphere of its surface, with the geo-scan, the probe
/// (through the ultraprobe only) and the death seed, which collapses the star into a black hole before the
/// player's eyes.
class OrbitalViewStar final : public OrbitalBodyView {
public:
    struct UI {
        engine::Ref<engine::Planet> Star;
        engine::Ref<engine::Image> Halo, Corona, Flash, Disc;
        engine::Ref<engine::Button> ButtonScan, ButtonProbe, ButtonDeathSeed;
    } ui;

    static inline engine::Ref<OrbitalViewStar> Instance;

    void LoadView() override;
    void ShowPopupProbe();
    void ShowPopupGeoScan();
    void PlantDeathSeed();
    /// The confirmation: the star dies, and its collapse plays before the black hole's orbit screen comes (at the
    /// blue goal, the blue ending).
    void ApplyDeathSeed();
    [[nodiscard]] bool IsCollapsing() const { return collapsing_; }

protected:
    void OnEnable() override { Instance = this; }

private:
    engine::Routine Collapse(bool registry);
    void EnterBlackHole();
    bool collapsing_ = false;
};

/// The black hole's orbit screen: its disc bent over itself, and the wormhole generator, which draws the ship
/// down into it and out onto the map of black holes.
class OrbitalViewBlackHole final : public OrbitalBodyView {
public:
    struct UI {
        engine::Ref<engine::Image> Disc, Glow;
        engine::Ref<engine::Button> ButtonWormhole;
    } ui;

    static inline engine::Ref<OrbitalViewBlackHole> Instance;

    void LoadView() override;
    void EnterBlackHole();
    [[nodiscard]] bool IsFalling() const { return falling_; }

protected:
    void OnEnable() override { Instance = this; }
    void OnFrame() override;

private:
    engine::Routine FallIn();
    /// Out of the wormhole over Earth, with the red ending to come over it.
    void ArriveHome();
    bool falling_ = false;
    /// This fall leads home rather than to the black holes.
    bool homeward_ = false;
    float turn_ = 0;
    // Where the ship was before it fell, to put it back when the player left before the fall was over.
    glm::vec2 shipHome_{0}, shipSize_{0};
};

/// Builds the two screens, inactive, and registers them with the scene's `View`.
void BuildStarOrbitScreens(engine::Node& canvas);
/// Enters the orbit screen of the current star, or of its black hole.
void EnterStarOrbit(bool blackHole);
