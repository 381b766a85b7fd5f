// The star-system screen's look: the backdrop, faint orbits about the star, the row of slots, the ship's marker
// above the body it orbits, and the body popup at the bottom right.

#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "systems/BodyLayout.h"
#include "systems/PopupSpatialObject.h"
#include "systems/SolarSystemView.h"
#include "systems/SpatialObject.h"
#include "systems/SystemIcons.h"
#include "systems/SystemRow.h"

using namespace engine;

namespace {

void Backdrop(Node& screen, SolarSystemView& view) {
    auto& rect = ui::Child(screen, "Backdrop");
    rect.Stretch();
    auto& image = rect.Add<Image>(Texture::Load("Texture/Backdrops/System.png"));
    // The backdrop fills the screen, so it must not take the taps meant for the bodies.
    image.raycastTarget = false;
    view.ui.Backdrop = image;
}

void SpaceShipMarker(Node& screen, SolarSystemView& view) {
    auto& rect = ui::Child(screen, "SpaceShipMarker");
    rect.Pin(Anchor::Center, {0, -150}, {170, 96});
    // The empty path leaves the ship without a texture; the reference kept in the view is the way
    // to set one later.
    auto& ship = bodies::Picture(rect.GetNode(), "Ship", "");
    view.ui.SpaceShipPicture = ship;
    auto& pointer = bodies::Picture(rect.GetNode(), "Marker", "Texture/System/Marker.png");
    // Picture stretches what it makes over its parent, so the pointer is anchored again here. It
    // hangs from the middle of the marker's bottom edge, its top 6 units below it, and ends 28
    // units below.
    pointer.Box().SetAnchors({0.5F, 1}, {0.5F, 1});
    pointer.Box().SetPivot({0.5F, 0});
    pointer.Box().SetSize({22, 22});
    pointer.Box().SetPosition({0, 6});
    rect.Add<MarkerDrift>();
    view.ui.SpaceShipMarker = rect;
}

// Builds the holder, the popup inside it and the popup's content, with texts left empty for
// LoadInfo. The bottom right place is only the starting one, as LoadInfo places the holder again
// at each filling.
PopupSpatialObject& BodyPopup(Node& screen) {
    constexpr glm::vec2 kSize{600, 232};
    auto& holder = ui::Child(screen, "PopupHolder");
    holder.Pin(Anchor::BottomRight, {-24, -24}, kSize);
    auto& popup = kit::AddPopup<PopupSpatialObject>(holder.GetNode(), "PopupSpatialObject", kSize, false);
    popup.ui.Holder = holder;
    // The content hangs on this child, which AddPopup has to have created: the result is
    // dereferenced at once.
    Node& panel = *popup.GetNode().FindChild("Panel");

    auto& name = kit::Caption(panel, "SpaceObjectName", "", 28, kit::Face::Title);
    // The text column is the 600 of the popup less 32 on either side, which leaves 536.
    name.Box().Pin(Anchor::TopLeft, {32, 26}, {536, 38});
    auto style = name.Style();
    style.capitals = true;
    // The name has a single line of 38 units, and the description starts right under it.
    style.wrap = false;
    name.SetStyle(style);
    popup.ui.SpaceObjectName = name;

    auto& description = kit::Caption(panel, "SpaceObjectDescription", "", theme::ReadingSize);
    description.Box().Pin(Anchor::TopLeft, {32, 70}, {536, 66});
    description.SetMaxLines(2);
    popup.ui.SpaceObjectDescription = description;

    // Groups the costs and the hull signs under one node, so that LoadInfo can hide them with one
    // call.
    auto& infos = ui::Child(panel, "Infos");
    infos.Pin(Anchor::BottomLeft, {32, -28}, {290, 56});
    popup.ui.Infos = infos.GetNode();
    // Makes one icon with its number and returns the number's text. The icon takes 30 units from x
    // and the number 64 from x + 40, so a pair ends at x + 104: fuel covers 0 to 104, oxygen 112
    // to 216, and the hull icon follows at 224.
    auto cost = [&](const std::string& name, float x, void (*icon)(Shape&)) -> Text& {
        auto& iconRect = ui::Child(infos.GetNode(), name + "Icon");
        iconRect.Pin(Anchor::Left, {x, 0}, {30, 34});
        auto& shape = iconRect.Add<Shape>();
        shape.raycastTarget = false;
        icon(shape);
        auto& value = kit::Caption(infos.GetNode(), name, "", 32, kit::Face::Title);
        value.Box().Pin(Anchor::Left, {x + 40, 0}, {64, 44});
        value.SetAlign(HAlign::Left, VAlign::Middle).SetWrap(false);
        return value;
    };
    popup.ui.TextFuel = cost("TextFuel", 0, icons::Fuel);
    popup.ui.TextOxygen = cost("TextOxygen", 112, icons::Oxygen);
    auto& hull = ui::Child(infos.GetNode(), "HullIcon");
    hull.Pin(Anchor::Left, {224, 0}, {30, 34});
    auto& hullShape = hull.Add<Shape>();
    hullShape.raycastTarget = false;
    icons::Hull(hullShape);
    popup.ui.HullIcon = hullShape;
    auto& warning = ui::Child(infos.GetNode(), "HullWarning");
    warning.Pin(Anchor::Left, {262, 0}, {10, 34});
    auto& warningShape = warning.Add<Shape>();
    warningShape.raycastTarget = false;
    icons::Warning(warningShape);
    popup.ui.HullWarning = warningShape;

    auto& orbit = kit::PrimaryButton(panel, "OrbitToSpatialObject", "orbit", {});
    // The button's left edge falls at 600 - 28 - 232 = 340, and Infos ends at 32 + 290 = 322.
    // Widening either by more than 18 makes them overlap.
    RectOf(orbit.GetNode()).Pin(Anchor::BottomRight, {-28, -28}, {232, theme::ButtonHeight});
    popup.ui.OrbitButton = orbit;
    popup.ValidateButton = orbit;
    return popup;
}

} // namespace

// Creates the whole screen switched off and hands its parts to the view. Siblings are drawn in the
// order they are created, so the order of the steps below is also the layering, from the backdrop
// up to the popup.
SolarSystemView& SolarSystemView::Build(Node& canvas) {
    auto& rect = ui::Child(canvas, "SolarSystemView");
    rect.Stretch();
    // Under the heads-up display and every popup of the canvas.
    rect.GetNode().SetSiblingIndex(0);
    Node& screen = rect.GetNode();
    auto& view = rect.Add<SolarSystemView>();
    auto& configuration = rect.Add<ViewConfiguration>();
    // The screen draws its own backdrop, and shows its own ship beside the body it orbits.
    ScreenTransition record;
    record.ShowBackground = false;
    if (View::Instance) record.Button = View::Instance->SolarSystemButton;
    // push_back stores a copy, so the record has to be filled in before this line.
    configuration.ScreenTransitions.push_back(record);
    Backdrop(screen, view);

    auto& orbits = ui::Child(screen, "Orbits");
    // A point without size at the middle of the left edge, from which the orbit lines are drawn.
    // Created before the row, it stays behind the bodies.
    orbits.Pin(Anchor::Left, {0, 0}, {0, 0});
    auto& orbitLines = orbits.Add<Shape>();
    orbitLines.raycastTarget = false;

    auto& row = ui::Child(screen, "Row");
    row.Stretch();
    for (int i = 0; i < kSlotCount; ++i) {
        auto& slot = ui::Child(row.GetNode(), "Slot " + std::to_string(i));
        // The slots have neither place nor size yet. Slot names and array positions share the same
        // index.
        slot.Pin(Anchor::TopLeft, {0, 0}, {0, 0});
        view.ui.SpatialObjectsPlaceHolder[static_cast<size_t>(i)] = slot;
    }
    view.ui.JAStation = bodies::JAStation(row.GetNode());

    view.ui.Star = bodies::Star(screen);
    view.ui.BlackHole = bodies::BlackHole(screen);
    // Both the star and the black hole exist from the start, and the star is the one left active.
    view.ui.BlackHole->GetNode().SetActive(false);
    SpaceShipMarker(screen, view);

    // The row layout needs the view for its slots and bodies, and the shape for the orbit lines.
    auto& layout = screen.Add<SystemRow>();
    layout.view = view;
    layout.orbits = orbitLines;
    view.ui.PopupSpatialObject = BodyPopup(screen);
    // The popup knows nothing of the move; its button is tied to the view here.
    view.ui.PopupSpatialObject->ui.OrbitButton->onClick = HANDLER(view, OrbitToSpatialObject);
    rect.GetNode().SetActive(false);
    // Without a View the screen is still built, but it isn't registered as the solar system
    // screen.
    if (View::Instance) View::Instance->SolarSystemScreen = configuration;
    return view;
}
