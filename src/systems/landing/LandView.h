#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "screens/Screen.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine
class LastChanceWatch;
class PlanetInfo;
class Popup;
class ViewConfiguration;
struct SurfacePlanet;

/// The surface of a rocky planet: the landing scenery of its look with the small ship standing on the ground in
/// its light, the drill and the take-off. At the first landing it reveals what the planet kept: an artifact, which
/// teaches a technology, or an alien emissary who asks the ship to carry one of its people.
///
/// The only way off is the take-off: the heads-up display offers only the ship screen here.
class LandView final : public Screen {
public:
    struct UI {
        engine::Ref<Popup> PanelButtons;
        engine::Ref<engine::Text> BodyName, BodyDescription;
        engine::Ref<Popup> PopupArtifact, PopupTakeOff, PopupDialog;
        engine::Ref<engine::Text> FuelText, OxygenText;
        engine::Ref<engine::Text> ArtifactText;
        engine::Ref<engine::Image> ArtifactImage;
        engine::Ref<engine::Image> AlienPortrait, PlayerPortrait;
        engine::Ref<engine::Text> AlienRaceName, AlienText;
        engine::Ref<engine::Node> Landscapes;
        engine::Ref<engine::Image> SpaceShip;
        engine::Ref<LastChanceWatch> Watch;
    } ui;

    static inline engine::Ref<LandView> Instance;

    static LandView& Build(engine::Node& canvas);

    void LoadView() override;
    void UnloadView() override;

    void ShowPopupDrill();
    void ShowPopupTakeOff();
    /// The take-off's confirmation: pays it, or offers the last chance when a gauge is short.
    void TakeOff();
    void HidePopupTakeOff();
    /// Pays the take-off when asked to (the last chance may make it free) and returns to the planet's orbit.
    void ApplyTakeOff(bool consumeResources);
    /// The artifact popup's button: the artifact's result, after which the player is still on the ground.
    void GetArtifact();
    void FinishEmissaryDialog();
    /// The end of the dialogue's hide: the emissary's people come aboard through the find screen.
    void EndHideDialogues();
    /// Lays the scenery of the planet's landing background under the screen, or takes it away.
    void ChangeBackgroundState(bool isVisible);
    void ShowPanel();

    /// The landing background that the planet's look gives it; the look's first when its index is out of range
    /// (as for a former garden after a death seed). None for a look without surfaces.
    [[nodiscard]] static const SurfacePlanet* Surface(const PlanetInfo& planet);
    /// The emissary's words in the alien language, the words the player knows set apart from the others.
    [[nodiscard]] static std::string EmissaryText(const std::string& raceName);
    [[nodiscard]] engine::Node* Landscape() const { return _landScape.Get(); }

    /// The ship screen entered from the ground (the screen `ground`) offers only its way back: its own record for
    /// any screen, with the map's and the system's buttons put away. Made once, when the ship screen exists.
    static void ShapeShipScreenRecord(ViewConfiguration* ground);

protected:
    void OnEnable() override { Instance = this; }

private:
    void ShowArtifact();
    void ShowEmissary();
    [[nodiscard]] bool CameFromFind() const;

    PlanetInfo* _planetInfo = nullptr;
    engine::Ref<engine::Node> _landScape;
};
