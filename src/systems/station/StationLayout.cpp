// The station screen's look: the station large over the system's backdrop, the small ship docked at its side and
// the refill button in the action panel.

#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "screens/kit/Kit.h"
#include "screens/popup/Popup.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "systems/SystemIcons.h"
#include "systems/orbit/ActionPanel.h"
#include "systems/orbit/ShipInOrbit.h"
#include "systems/station/SpaceStationView.h"

using namespace engine;

// Builds the node tree under the canvas and hands each part to the view's ui references, which
// LoadView, OnFrame and DeliverRessource then work through.
SpaceStationView& SpaceStationView::Build(Node& canvas) {
    auto& rect = ui::Child(canvas, "SpaceStationView");
    rect.Stretch();
    rect.GetNode().SetSiblingIndex(0);
    Node& screen = rect.GetNode();
    auto& view = rect.Add<SpaceStationView>();
    auto& configuration = rect.Add<ViewConfiguration>();
    ScreenTransition record;
    record.background = Texture::Load("Texture/Backdrops/System.png");
    record.PreserveAspect = false;
    configuration.ScreenTransitions.push_back(record);

    // Station and ship share this anchor point, so the ship's offset from the station stays the
    // same at any screen size.
    constexpr glm::vec2 kAnchor{0.36F, 0.46F};
    // The holder keeps the station's place on the screen. OnFrame overwrites the position of the
    // Station node itself with {0, bob}, which only works because that is relative to this parent.
    auto& holder = ui::Child(screen, "StationHolder");
    holder.SetAnchors(kAnchor, kAnchor);
    holder.SetSize({520, 520});
    auto& station = ui::Child(holder.GetNode(), "Station");
    station.Stretch();
    auto& picture = station.Add<Image>(Texture::Load("Texture/System/Station.png"));
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    view.ui.Station = picture;

    auto& ship = ui::Child(screen, "SpaceShip");
    ship.SetAnchors(kAnchor, kAnchor);
    ship.SetSize({180, 100});
    ship.SetPosition({330, 40});
    auto& shipPicture = ship.Add<Image>();
    shipPicture.preserveAspect = true;
    shipPicture.raycastTarget = false;
    // ShipInOrbit takes its home from the box when first enabled, so the position is set before.
    // The reach is far below the default of 26 by 9, to keep the docked ship close to the station.
    ship.Add<ShipInOrbit>().reach = {6, 4};
    view.ui.SpaceShip = shipPicture;

    auto parts = actions::ActionPanel(screen);
    view.ui.Panel = parts.panel;
    view.ui.BodyName = parts.title;
    view.ui.BodyDescription = parts.description;
    // What the refill gives stands beside its button: the gauge and the top it fills it to.
    auto& gift = ui::Child(parts.row, "Gauge");
    gift.SetSize({120, 64});
    auto& icon = ui::Child(gift.GetNode(), "GaugeIcon");
    icon.Pin(Anchor::Left, {8, 0}, {30, 34});
    auto& shape = icon.Add<Shape>();
    shape.raycastTarget = false;
    view.ui.GaugeIcon = shape;
    auto& amount = kit::Caption(gift.GetNode(), "GaugeText", "", 32, kit::Face::Title);
    // Starting at 48 with a width of 72, the text ends at the 120 of the gauge box.
    amount.Box().Pin(Anchor::Left, {48, 0}, {72, 44});
    amount.SetAlign(HAlign::Left, VAlign::Middle).SetWrap(false);
    view.ui.GaugeText = amount;
    view.ui.StationButton = actions::Add(parts, "DeliverRessource", "refill", HANDLER(view, DeliverRessource), true);
    screen.SetActive(false);
    // This registration is what SpaceStationView::Enter looks for.
    if (auto* registry = View::Instance.Get()) registry->SpaceStationScreen = configuration;
    // The screen is inactive by now, so the instance is published here for callers that need the
    // view before OnEnable first runs.
    SpaceStationView::Instance = view;
    return view;
}
