// The star's and the black hole's orbit screens' look: the body large at the left of the middle over the system's
// backdrop, its glow about it, the small ship above its shoulder and the action panel at the bottom right.

#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Planet.h"
#include "engine/ui/Text.h"
#include "screens/kit/Kit.h"
#include "screens/popup/Popup.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "systems/orbit/ActionPanel.h"
#include "systems/orbit/OrbitalStarView.h"
#include "systems/orbit/ShipInOrbit.h"

using namespace engine;

namespace {

constexpr glm::vec2 kBodyAnchor{0.36F, 0.48F};
constexpr float kBodySize = 560;

// A picture about its parent's box, larger by `margin` of it on every side.
Image& Around(Node& parent, const std::string& name, const std::string& texture, float margin, Blend blend) {
    // The anchors are fractions of the parent's box, and with zero offsets they alone set the
    // size. A margin of 0.25 on a box of 560 reaches from -0.25 to 1.25, which makes 840.
    auto& rect = ui::Child(parent, name);
    rect.SetAnchors({-margin, -margin}, {1 + margin, 1 + margin});
    rect.SetOffsets({0, 0}, {0, 0});
    auto& image = rect.Add<Image>(Texture::Load(texture));
    image.preserveAspect = true;
    image.blend = blend;
    image.raycastTarget = false;
    return image;
}

template <class V>
V& BodyScreen(Node& canvas, const std::string& name, ViewConfiguration*& configuration) {
    // Builds what the two screens share: backdrop, body box and ship. The view is returned and the
    // configuration comes back through the reference, because the caller needs the second to
    // register the screen with the View.
    auto& rect = ui::Child(canvas, name);
    rect.Stretch();
    rect.GetNode().SetSiblingIndex(0);
    auto& view = rect.Add<V>();
    configuration = &rect.Add<ViewConfiguration>();
    ScreenTransition record;
    record.background = Texture::Load("Texture/Backdrops/System.png");
    record.PreserveAspect = false;
    configuration->ScreenTransitions.push_back(record);

    auto& body = ui::Child(rect.GetNode(), "Body");
    body.SetAnchors(kBodyAnchor, kBodyAnchor);
    body.SetSize({kBodySize, kBodySize});
    view.uiBody.Body = body.GetNode();

    auto& ship = ui::Child(rect.GetNode(), "SpaceShip");
    ship.SetAnchors(kBodyAnchor, kBodyAnchor);
    ship.SetSize({190, 106});
    // Measured from the body's centre, this is 370 to the right and 235.2 up.
    ship.SetPosition({kBodySize * 0.5F + 90, -kBodySize * 0.42F});
    auto& picture = ship.Add<Image>();
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    ship.Add<ShipInOrbit>();
    view.uiBody.SpaceShip = picture;
    // Left inactive with its children already in place; both LoadView methods return early while
    // their node is inactive.
    rect.GetNode().SetActive(false);
    return view;
}

void DressPanel(OrbitalBodyView& view, actions::PanelParts& parts) {
    view.uiBody.Panel = parts.panel;
    view.uiBody.BodyName = parts.title;
    view.uiBody.BodyDescription = parts.description;
}

} // namespace

void BuildStarOrbitScreens(Node& canvas) {
    ViewConfiguration* starScreen = nullptr;
    auto& star = BodyScreen<OrbitalViewStar>(canvas, "OrbitalViewStar", starScreen);
    Node& starBody = *star.uiBody.Body;
    // The same picture serves twice: the halo at 2.8 times the body's size, the corona at 1.5
    // times. Both are made before the sphere so that it lies over them.
    star.ui.Halo = Around(starBody, "Halo", "Texture/System/StarHalo.png", 0.9F, Blend::Additive);
    star.ui.Corona = Around(starBody, "Corona", "Texture/System/StarHalo.png", 0.25F, Blend::Additive);
    auto& sphere = ui::Child(starBody, "Star");
    sphere.Stretch();
    auto& renderer = sphere.Add<Planet>();
    renderer.emissive = true;
    renderer.turnSpeed = 0.03F;
    renderer.tilt = 0.1F;
    renderer.raycastTarget = false;
    star.ui.Star = renderer;
    // The disc shares the star's box but stays hidden until Collapse opens it, and LoadView hides
    // it again on the next visit.
    auto& disc = Around(starBody, "Disc", "Texture/System/BlackHole.png", 0.0F, Blend::Alpha);
    disc.GetNode().SetActive(false);
    star.ui.Disc = disc;
    // The flash is a child of the screen and not of the body, so it whitens the whole view. It is
    // made before the action panel and so lies beneath it. Its alpha starts at 0 and Collapse
    // drives it.
    auto& flash = ui::Child(star.GetNode(), "Flash");
    flash.Stretch();
    auto& white = flash.Add<Image>(Color{1, 1, 1, 0});
    white.blend = Blend::Additive;
    white.raycastTarget = false;
    flash.GetNode().SetActive(false);
    star.ui.Flash = white;
    auto starParts = actions::ActionPanel(star.GetNode());
    DressPanel(star, starParts);
    // The buttons stand in the order they are added. LoadView then activates just those whose
    // technology works, so the row may show fewer than three.
    star.ui.ButtonScan = actions::Add(starParts, "ShowPopupGeoScan", "geoScan", HANDLER(star, ShowPopupGeoScan));
    star.ui.ButtonDeathSeed = actions::Add(starParts, "PlantDeathSeed", "deathSeed", HANDLER(star, PlantDeathSeed));
    star.ui.ButtonProbe = actions::Add(starParts, "ShowPopupProbe", "probe", HANDLER(star, ShowPopupProbe), true);

    ViewConfiguration* holeScreen = nullptr;
    auto& hole = BodyScreen<OrbitalViewBlackHole>(canvas, "OrbitalViewBlackHole", holeScreen);
    Node& holeBody = *hole.uiBody.Body;
    // The star's halo picture again, tinted violet and 2.1 times the body's size. OnFrame later
    // changes only the alpha of this colour.
    auto& glow = Around(holeBody, "Glow", "Texture/System/StarHalo.png", 0.55F, Blend::Additive);
    glow.color = Color{0.45F, 0.32F, 0.62F, 1};
    hole.ui.Glow = glow;
    hole.ui.Disc = Around(holeBody, "Disc", "Texture/System/BlackHole.png", 0.05F, Blend::Alpha);
    auto holeParts = actions::ActionPanel(hole.GetNode());
    DressPanel(hole, holeParts);
    hole.ui.ButtonWormhole = actions::Add(holeParts, "EnterBlackHole", "wormhole", HANDLER(hole, EnterBlackHole), true);

    // BodyScreen has set both pointers by now, so they can be dereferenced here; only the View
    // itself may be absent.
    if (auto* view = View::Instance.Get()) {
        view->OrbitalStarScreen = *starScreen;
        view->OrbitalBlackHoleScreen = *holeScreen;
    }
    OrbitalViewStar::Instance = star;
    OrbitalViewBlackHole::Instance = hole;
}
