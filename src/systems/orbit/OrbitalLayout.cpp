// The planets' orbit screen's look: the planet large at the left of the middle with its rings and the life seed's
// growth over it, the small ship in orbit above its shoulder, and the three sub-screens' action panels.

#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Planet.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "screens/kit/Kit.h"
#include "screens/popup/Popup.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "systems/landing/PopupLand.h"
#include "systems/orbit/ActionPanel.h"
#include "systems/orbit/OrbitalView.h"
#include "systems/orbit/PlanetModel.h"
#include "systems/orbit/ShipInOrbit.h"

using namespace engine;

namespace {

// The planet's box: a square on the window's height, left of the middle so that the panel has the right.
constexpr glm::vec2 kPlanetAnchor{0.36F, 0.47F};
constexpr float kPlanetSize = 580;

// A layer fills its parent's box, lets clicks through and starts inactive, so it stays out of the
// picture until something turns it on.
Shape& Layer(Node& parent, const std::string& name) {
    auto& rect = ui::Child(parent, name);
    rect.Stretch();
    auto& shape = rect.Add<Shape>();
    shape.raycastTarget = false;
    rect.GetNode().SetActive(false);
    return shape;
}

// The bare surface and the garden are both made here with the same light, and Model gives both the
// same turn speed, so that the garden can cover the surface without sliding against it.
Planet& Sphere(Node& parent, const std::string& name, float turnSpeed) {
    auto& rect = ui::Child(parent, name);
    rect.Stretch();
    auto& sphere = rect.Add<Planet>();
    sphere.raycastTarget = false;
    sphere.turnSpeed = turnSpeed;
    sphere.lightDirection = {-0.75F, 0.4F, 0.55F};
    return sphere;
}

// The children must be made in this order, since a later one lies over an earlier one: the planet
// has to cover the far half of the rings and be covered by the near half.
PlanetModel& Model(Node& screen) {
    auto& rect = ui::Child(screen, "PlanetModel");
    rect.SetAnchors(kPlanetAnchor, kPlanetAnchor);
    rect.SetSize({kPlanetSize, kPlanetSize});
    auto& model = rect.Add<PlanetModel>();
    Node& node = rect.GetNode();
    // The far half of the rings, the planet, the garden that a life seed brings, its growth, the near half.
    model.ui.PlanetRingsBack = Layer(node, "PlanetRingsBack");
    model.ui.PlanetSurface = Sphere(node, "PlanetSurface", 0.06F);
    auto& garden = Sphere(node, "PlanetTerraformation", 0.06F);
    garden.GetNode().SetActive(false);
    model.ui.PlanetTerraformation = garden;
    model.ui.TerraformationFront = Layer(node, "TerraformationFront");
    model.ui.PlanetRings = Layer(node, "PlanetRings");
    return model;
}

Image& SpaceShip(Node& screen) {
    auto& rect = ui::Child(screen, "SpaceShip");
    // Anchored at the planet's own point, so the position below is an offset from the planet's
    // centre. With a size of 580 it comes to 330 to the right and 208.8 up, as y grows downward.
    rect.SetAnchors(kPlanetAnchor, kPlanetAnchor);
    rect.SetSize({190, 106});
    rect.SetPosition({kPlanetSize * 0.5F + 40, -kPlanetSize * 0.36F});
    auto& picture = rect.Add<Image>();
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    rect.Add<ShipInOrbit>();
    return picture;
}

// One sub-screen: its node, stretched over the screen, and its action panel.
template <class V>
V& SubScreen(Node& screen, const std::string& name) {
    // V needs a `uiPlanet` with the panel's fields and a ShowPopupGeoScan method. The scan button
    // is added here, so it comes first in each sub-screen's row, before the buttons that Build
    // adds.
    auto& rect = ui::Child(screen, name);
    rect.Stretch();
    auto& view = rect.Add<V>();
    auto parts = actions::ActionPanel(rect.GetNode());
    view.uiPlanet.Panel = parts.panel;
    view.uiPlanet.BodyName = parts.title;
    view.uiPlanet.BodyDescription = parts.description;
    view.uiPlanet.ButtonScan = actions::Add(parts, "ShowPopupGeoScan", "geoScan", HANDLER(view, ShowPopupGeoScan));
    // Each sub-screen starts inactive, since all three fill the same screen and would otherwise
    // lie over one another.
    rect.GetNode().SetActive(false);
    return view;
}

// SubScreen returns only the view, so the parts are put together again from it. This works only
// once SubScreen has filled `uiPlanet`, and it finds the row by the node names that ActionPanel
// gives.
actions::PanelParts PartsOf(OrbitalPlanetView& view) {
    Node& row = *view.uiPlanet.Panel->GetNode().FindChild("Panel")->FindChild("Actions");
    return {*view.uiPlanet.Panel, *view.uiPlanet.BodyName, *view.uiPlanet.BodyDescription, row};
}

} // namespace

OrbitalView& OrbitalView::Build(Node& canvas) {
    auto& rect = ui::Child(canvas, "OrbitalView");
    rect.Stretch();
    // Index 0 puts the screen beneath whatever the canvas already holds.
    rect.GetNode().SetSiblingIndex(0);
    Node& screen = rect.GetNode();
    auto& orbital = rect.Add<OrbitalView>();
    auto& configuration = rect.Add<ViewConfiguration>();
    ScreenTransition record;
    record.background = Texture::Load("Texture/Backdrops/System.png");
    record.PreserveAspect = false;
    configuration.ScreenTransitions.push_back(record);
    orbital.ui.Model = Model(screen);
    orbital.ui.SpaceShip = SpaceShip(screen);

    // One landing popup serves both the rocky and the garden sub-screens: each view gets a
    // reference to it, and it gets both of their panels in return. It hangs on the canvas and not
    // on this screen.
    auto& landing = PopupLand::Build(canvas);
    auto& rocky = SubScreen<OrbitalViewRocky>(screen, "OrbitalViewRocky");
    auto rockyParts = PartsOf(rocky);
    rocky.ui.ButtonLifeSeed = actions::Add(rockyParts, "PlantLifeSeed", "lifeSeed", HANDLER(rocky, PlantLifeSeed));
    rocky.ui.ButtonLand = actions::Add(rockyParts, "ShowPopupLand", "land", HANDLER(rocky, ShowPopupLand), true);
    rocky.uiPlanet.PopupLanding = landing;
    landing.ui.PanelRocky = rocky.uiPlanet.Panel;

    auto& gas = SubScreen<OrbitalViewGas>(screen, "OrbitalViewGas");
    auto gasParts = PartsOf(gas);
    // A gas giant offers no landing, so the probe is the primary action here and no landing popup
    // is wired.
    gas.ui.ButtonProbe = actions::Add(gasParts, "ShowPopupProbe", "probe", HANDLER(gas, ShowPopupProbe), true);

    auto& garden = SubScreen<OrbitalViewGarden>(screen, "OrbitalViewGarden");
    auto gardenParts = PartsOf(garden);
    garden.ui.ButtonLand = actions::Add(gardenParts, "ShowPopupLand", "land", HANDLER(garden, ShowPopupLand), true);
    garden.uiPlanet.PopupLanding = landing;
    landing.ui.PanelGarden = garden.uiPlanet.Panel;

    orbital.ui.Rocky = rocky.GetNode();
    orbital.ui.Gas = gas.GetNode();
    orbital.ui.Garden = garden.GetNode();
    screen.SetActive(false);
    // Without a View the screen is still built, but nothing registers it. `OrbitalScreen` takes
    // the configuration, on which ChangeView is called, while the other fields take plain nodes.
    if (auto* view = View::Instance.Get()) {
        view->OrbitalScreen = configuration;
        view->OrbitalView = screen;
        view->OrbitalRockyView = rocky.GetNode();
        view->OrbitalGasView = gas.GetNode();
        view->OrbitalGardenView = garden.GetNode();
    }
    OrbitalView::Instance = orbital;
    return orbital;
}
