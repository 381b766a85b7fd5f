// The ship screen's look: the ship's picture above its cargo on the left, the ship's panel on the right (its name
// and spec bars, the three feed slots, the technologies button), the back button at the top right where the main
// buttons stand when they are hidden, the score page, and the three stack popups.

#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "screens/LanguageDictionaryItem.h"
#include "screens/hud/MainView.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "ship/cargo/CargoGrid.h"
#include "ship/cargo/CargoHandling.h"
#include "ship/cargo/FeedSlot.h"
#include "ship/cargo/StackPopups.h"
#include "ship/cargo/StackView.h"
#include "ship/screen/SpaceShipView.h"
#include "ship/screen/SpecPanel.h"

using namespace engine;

namespace {

// Both heights run down the ship panel from its top: the specs take 0 to 224 and, after a gap of
// 20, the feed block 244 to 494. The score block starts at the same 244, so a change to
// kSpecHeight moves both.
constexpr float kSpecHeight = 224;
constexpr float kFeedHeight = 250;

// Puts `node` just under the heads-up display, so that the screens made before it stay beneath.
void UnderHud(Node& canvas, Node& node) {
    const auto children = canvas.Children();
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i]->Get<MainView>()) {
            // Taking the display's own index slips the node in just before it. With the display at
            // 4, the first node gets 4 and the display moves to 5; a second call then puts its
            // node at 5, over the first. A canvas without a MainView leaves the node where it was
            // added.
            node.SetSiblingIndex(i);
            return;
        }
}

// Makes one column of the feed row: its label, the slot with the gauge's icon, and below it the
// two small resource icons the slot keeps. The slot is stored under `index`, which must be 0 to 2,
// as the view's array holds three.
void Feed(Node& row, SpaceShipView& view, size_t index, SpaceShipResourceType gauge, const char* name, const char* key,
          const char* picture) {
    // The middle of the column as a share of the row's width: 1/6, 1/2 and 5/6 for indices 0, 1
    // and 2. Used as an anchor, it keeps the columns evenly spread when the row's width changes.
    const float x = (static_cast<float>(index) + 0.5F) / 3;
    auto& label = kit::Label(row, std::string(name) + "Label", key, theme::SmallSize, kit::Face::Title);
    label.Box().SetAnchors({x, 0}, {x, 0}).SetPivot({0.5F, 0}).SetSize({130, 28}).SetPosition({0, 0});
    label.SetAlign(HAlign::Center, VAlign::Middle).SetWrap(false);
    auto style = label.Style();
    style.capitals = true;
    label.SetStyle(style);
    auto& box = ui::Child(row, std::string("Feed ") + name);
    box.SetAnchors({x, 0}, {x, 0}).SetPivot({0.5F, 0}).SetSize({100, 100}).SetPosition({0, 38});
    auto& feed = box.Add<FeedSlot>();
    feed.SpaceShipResource = gauge;
    auto& icon = ui::Child(box.GetNode(), "Gauge");
    icon.Pin(Anchor::Center, {0, 0}, {46, 46});
    auto& image = icon.Add<Image>(Texture::Load(std::string("Texture/Icons/") + picture + ".png"));
    image.preserveAspect = true;
    // The icon lies over the slot's box; as no raycast target it does not take the pointer from
    // the box.
    image.raycastTarget = false;
    image.color = theme::QuietInk;
    // Two icons 40 wide, centred at -22 and 22: they run from -42 to -2 and from 2 to 42, with 4
    // between them.
    for (int k = 0; k < 2; ++k) {
        auto& resource = ui::Child(row, std::string(name) + "Resource " + std::to_string(k));
        resource.SetAnchors({x, 0}, {x, 0})
            .SetPivot({0.5F, 0})
            .SetSize({40, 40})
            .SetPosition({static_cast<float>(k) * 44 - 22, 154});
        feed.ResourceIcons.emplace_back(resource.GetNode());
    }
    view.ui.ListMaintenanceSlot[index] = feed;
}

void ShipPanel(Node& screen, SpaceShipView& view) {
    auto& panel = ui::Child(screen, "ShipPanel");
    // Only a starting size: Arrange later pins the panel to the right column, and the children
    // follow its width through their anchors.
    panel.Pin(Anchor::TopLeft, {0, 0}, {460, 660});
    view.ui.ShipPanel = panel;
    auto& specs = SpecPanel::Build(panel.GetNode(), "Specs");
    RectOf(specs.GetNode()).SetAnchors({0, 0}, {1, 0}).SetPivot({0, 0}).SetOffsets({0, 0}, {0, kSpecHeight});
    view.ui.Specs = specs;

    auto& maintenance = kit::PanelBox(panel.GetNode(), "Maintenance");
    maintenance.SetAnchors({0, 0}, {1, 0})
        .SetPivot({0, 0})
        .SetOffsets({0, kSpecHeight + 20}, {0, kSpecHeight + 20 + kFeedHeight});
    view.ui.Maintenance = maintenance.GetNode();
    auto& row = ui::Child(maintenance.GetNode(), "Row");
    row.Stretch({16, 24, 16, 16});
    Feed(row.GetNode(), view, 0, SpaceShipResourceType::Fuel, "Fuel", "fuel", "Fuel");
    Feed(row.GetNode(), view, 1, SpaceShipResourceType::Oxygen, "Oxygen", "oxygen", "Oxygen");
    Feed(row.GetNode(), view, 2, SpaceShipResourceType::Hull, "Hull", "hull", "Hull");

    // The build list opens from here once it is wired in; until then the button only shows the way.
    auto& technologies = kit::Button(panel.GetNode(), "ShowPopupNoBuildOptions", "shipTechnologies", {});
    RectOf(technologies.GetNode())
        .SetAnchors({0, 1}, {1, 1})
        .SetPivot({0.5F, 1})
        .SetOffsets({0, -theme::ButtonHeight}, {0, 0});
    view.ui.ButtonTechnology = technologies;

    auto& score = ui::Child(panel.GetNode(), "ScoreBlock");
    // Stands where Maintenance does, 244 to 484 against 244 to 494, so the two must not be active
    // together; ShowScorePage and LeaveScorePage swap them. ShowScorePage also fills the two
    // texts, which start empty.
    score.SetAnchors({0, 0}, {1, 0}).SetPivot({0, 0}).SetOffsets({0, kSpecHeight + 20}, {0, kSpecHeight + 260});
    auto& title = kit::Caption(score.GetNode(), "ScoreTitle", "", theme::HeadingSize, kit::Face::Title, theme::Amber);
    title.Box().SetAnchors({0, 0}, {1, 0}).SetPivot({0, 0}).SetOffsets({8, 20}, {-8, 110});
    title.SetAlign(HAlign::Center, VAlign::Middle).SetMaxLines(2);
    auto& value = kit::Caption(score.GetNode(), "Score", "", 40, kit::Face::Title);
    value.Box().SetAnchors({0, 0}, {1, 0}).SetPivot({0, 0}).SetOffsets({8, 130}, {-8, 190});
    value.SetAlign(HAlign::Center, VAlign::Middle).SetWrap(false);
    view.ui.ScoreTitle = title;
    view.ui.Score = value;
    view.ui.ScoreBlock = score.GetNode();
    score.GetNode().SetActive(false);
}

// The popup's copy of the stack, its name and its line of text; buttons go along the bottom.
template <class P>
P& StackPopup(Node& screen, const char* name, glm::vec2 size) {
    auto& popup = kit::AddPopup<P>(screen, name, size);
    // Everything below hangs on the child named "Panel", which AddPopup has to provide under
    // exactly that name; Popups looks it up the same way to add the buttons.
    Node& panel = *popup.GetNode().FindChild("Panel");
    auto& item = ui::Child(panel, "ResourceItem");
    item.Pin(Anchor::TopLeft, {36, 36}, {96, 96});
    popup.ResourceItem = item.GetNode();
    auto& tag = ui::Child(panel, "TonsTag");
    // The picture ends at 132 both ways and the tag at 140 across and 136 down, so the tag
    // overhangs the lower right corner by 8 and 4.
    tag.Pin(Anchor::TopLeft, {100, 108}, {40, 28});
    tag.Add<Shape>().AddCutRect(5, TopLeftCorner, theme::Ink).raycastTarget = false;
    auto& tons = kit::Caption(tag.GetNode(), "Tons", "", 20, kit::Face::Title, theme::Space);
    tons.Box().Stretch();
    tons.SetAlign(HAlign::Center, VAlign::Middle).SetWrap(false);
    popup.Tons = tons;
    auto& type = kit::Caption(panel, "ResourceType", "", theme::HeadingSize, kit::Face::Title);
    type.Box().Pin(Anchor::TopLeft, {160, 40}, {size.x - 196, 40});
    type.SetWrap(false);
    popup.ResourceType = type;
    auto& description = kit::Caption(panel, "Description", "", theme::ReadingSize, kit::Face::Reading, theme::QuietInk);
    description.Box().Pin(Anchor::TopLeft, {160, 88}, {size.x - 196, 84});
    description.SetMaxLines(3);
    popup.Description = description;
    return popup;
}

// Sets a button 32 above the panel's bottom edge. `x` counts from the anchor: positive from the
// left corner, negative from the right, 0 in the middle. Returning the button lets a caller place
// and store it in one line.
Button& Bottom(Button& button, glm::vec2 anchor, float x, float width) {
    RectOf(button.GetNode()).Pin(anchor, {x, -32}, {width, theme::ButtonHeight});
    return button;
}

void Popups(Node& screen, SpaceShipView& view) {
    auto cancel = [&](Node& panel, Popup& popup) {
        auto& button = kit::Button(panel, "DeselectResourceItem", "cancel", HANDLER(view, DeselectResourceItem));
        Bottom(button, Anchor::BottomLeft, 32, 170);
        popup.EscapeButton = button;
    };
    {
        auto& popup = StackPopup<PopupResourceItem>(screen, "PopupDrop", {600, 300});
        Node& panel = *popup.GetNode().FindChild("Panel");
        popup.Description->GetNode().Add<LanguageDictionaryItem>("cargoDropQuestion");
        cancel(panel, popup);
        auto& drop = kit::PrimaryButton(panel, "DropResource", "cargoDrop", HANDLER(view, DropResource));
        popup.ValidateButton = Bottom(drop, Anchor::BottomRight, -32, 220);
        view.ui.PopupDrop = popup;
    }
    {
        auto& popup = StackPopup<PopupSplitOrDrop>(screen, "PopupSplitOrDrop", {640, 300});
        Node& panel = *popup.GetNode().FindChild("Panel");
        cancel(panel, popup);
        auto& split = kit::PrimaryButton(panel, "ShowPopupSplit", "cargoSplit", HANDLER(view, ShowPopupSplit));
        Bottom(split, Anchor::BottomRight, -32, 190);
        popup.SplitButton = split.GetNode();
        auto& drop = kit::Button(panel, "DropResource", "cargoDrop", HANDLER(view, DropResource));
        // In a width of 640, cancel takes 32 to 202, drop 225 to 415 and split 418 to 608. Only 3
        // are left between the last two, so a wider button needs a wider popup.
        Bottom(drop, Anchor::Bottom, 0, 190);
        view.ui.PopupSplitOrDrop = popup;
    }
    {
        auto& popup = StackPopup<PopupSplit>(screen, "PopupSplit", {600, 360});
        Node& panel = *popup.GetNode().FindChild("Panel");
        // The two parts in the middle, a button at each side to move a ton across.
        auto& parts = *popup.Description;
        // Moves the description that StackPopup placed beside the picture into a row of its own.
        // About the middle, the text spans -110 to 110 and the buttons -202 to -138 and 138 to
        // 202, which leaves 28 free on each side.
        parts.Box().Pin(Anchor::Top, {0, 168}, {220, 64});
        parts.SetSize(40).SetFont(kit::FontOf(kit::Face::Title)).SetColor(theme::Ink);
        parts.SetAlign(HAlign::Center, VAlign::Middle).SetWrap(false);
        // `popup` is itself a reference, so the capture reaches the popup object and not a local
        // of this block, and still holds once the block has ended.
        auto& less = kit::Button(panel, "Subtract", "cargoMinus", Action<>(popup, [&popup] { popup.Subtract(); }));
        RectOf(less.GetNode()).Pin(Anchor::Top, {-170, 168}, {64, 64});
        auto& more = kit::Button(panel, "Add", "cargoPlus", Action<>(popup, [&popup] { popup.Add(); }));
        RectOf(more.GetNode()).Pin(Anchor::Top, {170, 168}, {64, 64});
        cancel(panel, popup);
        auto& split = kit::PrimaryButton(panel, "SplitResource", "cargoSplit", HANDLER(view, SplitResource));
        popup.ValidateButton = Bottom(split, Anchor::BottomRight, -32, 220);
        view.ui.PopupSplit = popup;
    }
}

} // namespace

// Builds the screen under the canvas and returns it inactive. The order counts: ShipPanel must
// have filled Maintenance and the three feed slots before the hands take them below.
SpaceShipView& SpaceShipView::Build(Node& canvas) {
    auto& rect = ui::Child(canvas, "SpaceShipView");
    rect.Stretch();
    Node& screen = rect.GetNode();
    UnderHud(canvas, screen);
    auto& view = rect.Add<SpaceShipView>();
    // Published at once: the screens that mine show the cargo before the ship screen was ever opened.
    Instance = view;
    auto& configuration = rect.Add<ViewConfiguration>();
    ScreenTransition record;
    if (View::Instance) record.Button = View::Instance->SpaceShipButton;
    configuration.ScreenTransitions.push_back(record);

    auto& models = ui::Child(screen, "Models");
    models.Pin(Anchor::TopLeft, {32, 112}, {600, 260});
    auto& picture = ui::Child(models.GetNode(), "ShipPicture");
    picture.Stretch({0, 8, 0, 8});
    auto& image = picture.Add<Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    view.ui.ShipPicture = image;
    view.ui.Models = models.GetNode();

    auto& cargo = kit::PanelBox(screen, "Cargo");
    // The fade in OnFrame and SetCargoInteractable both work through this group.
    cargo.Add<CanvasGroup>();
    view.ui.Cargo = cargo;
    auto& gridRect = ui::Child(cargo.GetNode(), "Grid");
    auto& grid = gridRect.Add<CargoGrid>();
    view.ui.Grid = grid;

    ShipPanel(screen, view);

    auto& back = kit::Button(screen, "BackToPreviousView", "shipBack", HANDLER(view, BackToPreviousView));
    RectOf(back.GetNode()).Pin(Anchor::TopRight, {-32, 24}, {220, theme::ButtonHeight});
    view.ui.BackButton = back;
    back.GetNode().SetActive(false);

    // The layer of handled stacks lies over every grid, the ship's and a find's, and under the heads-up display.
    auto& moving = ui::Child(canvas, "SpaceShipMovingResourceItemView");
    moving.Stretch();
    // Comes after the screen's own UnderHud call, so this layer lands over the screen; in the
    // other order the cargo would cover a stack being moved.
    UnderHud(canvas, moving.GetNode());

    auto& hands = rect.Add<CargoHandling>();
    CargoHandling::Instance = hands;
    hands.ShipGrid = grid;
    hands.MovingLayer = moving.GetNode();
    hands.Zones = {cargo, RectOf(*view.ui.Maintenance)};
    for (size_t i = 0; i < 3; ++i) hands.FeedSlots[i] = view.ui.ListMaintenanceSlot[i];
    hands.OnTap = HANDLER(view, ShowPopupSplitOrDrop);
    hands.OnDropAsked = HANDLER(view, ShowPopupDrop);
    // OnStackMenu is read when the menu is asked for, not here, since another screen may wire it
    // in later; a copy taken now would miss that. The slot click below works alike.
    hands.OnMenuAsked =
        Action<StackView&, glm::vec2>(view, [&view](StackView& stack, glm::vec2 at) { view.OnStackMenu(stack, at); });
    hands.OnSlotClick = Action<SlotView&>(view, [&view](SlotView& slot) { view.OnSlotClick(slot); });
    // The way back from the hands' lock to the buttons: SetCanMoveResourceItem only tells the
    // hands, and ApplyLock runs when they report.
    hands.OnLockChanged = Action<bool>(view, [&view](bool canMove) { view.ApplyLock(canMove); });
    view.ui.Hands = hands;
    grid.GetNode().SetActive(true);

    Popups(screen, view);

    screen.SetActive(false);
    if (auto* registry = View::Instance.Get()) {
        registry->SpaceShipScreen = configuration;
        registry->SpaceShipModelsView = view.ui.Models;
        registry->SpaceShipPanelView = view.ui.ShipPanel->GetNode();
        registry->SpaceShipMovingResourceItemView = moving.GetNode();
    }
    return view;
}
