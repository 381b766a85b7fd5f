// The boarding screen's look: the player's ship on the left and the derelict on the right, each its picture above
// its spec bars, with the two buttons beneath; behind "ShowCargo" the two holds take their places, each with its
// title and its two buttons, and the way back stands at the top right where the main buttons were.

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"
#include "screens/popup/Popup.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "ship/boarding/AbandonedSpaceShipView.h"
#include "ship/cargo/CargoGrid.h"
#include "ship/cargo/CargoHandling.h"
#include "ship/screen/ShipScreenLayout.h"
#include "ship/screen/SpaceShipView.h"
#include "ship/screen/SpecPanel.h"

using namespace engine;

namespace {

// Arrange works vertically from this constant and not from the canvas, so only a change of width
// can call for a new layout.
constexpr float kHeight = 800;
constexpr float kGap = 32;
constexpr float kSpecHeight = 224;
constexpr float kSpecWidth = 540;
constexpr float kTitleHeight = 44;
/// How far the player's ship glides in on arrival.
constexpr float kArriveGlide = 220;

// Cubic ease-out, fast at first and slow at the end: half way through, u is 0.5 and the result 1 -
// 0.125 = 0.875. The clamp holds it at 0 before the start and at 1 for good after the end, so
// Animate can go on calling it with any later time.
float EaseOut(double t) {
    const float u = 1 - static_cast<float>(std::clamp(t, 0.0, 1.0));
    return 1 - u * u * u;
}

Image& Picture(Node& parent, const std::string& name) {
    auto& rect = ui::Child(parent, name);
    auto& image = rect.Add<Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

Text& HoldTitle(Node& parent, const std::string& name, const std::string& key) {
    auto& title = kit::Label(parent, name, key, theme::HeadingSize, kit::Face::Title, theme::Amber);
    title.SetAlign(HAlign::Center, VAlign::Middle).SetWrap(false);
    auto style = title.Style();
    style.capitals = true;
    title.SetStyle(style);
    return title;
}

Popup& BoardPopup(Node& canvas, AbandonedSpaceShipView& view) {
    constexpr glm::vec2 size{640, 340};
    auto& popup = kit::AddPopup<Popup>(canvas, "PopupBoard", size);
    // Dereferenced unchecked: this relies on kit::AddPopup having made a child named "Panel".
    Node& panel = *popup.GetNode().FindChild("Panel");
    auto& title = kit::Label(panel, "Title", "boardTitle", theme::HeadingSize, kit::Face::Title, theme::Amber);
    title.Box().Pin(Anchor::TopLeft, {40, 32}, {size.x - 80, 40});
    auto& words = kit::Label(panel, "Description", "boardText", theme::ReadingSize);
    words.Box().Stretch({40, 88, 40, 116});
    words.SetAlign(HAlign::Center, VAlign::Middle);
    auto& cancel = kit::Button(panel, "HidePopupBoard", "cancel", HANDLER(view, HidePopupBoard));
    // The two buttons stand 260 apart and are 240 wide, which leaves 20 between them.
    RectOf(cancel.GetNode()).Pin(Anchor::Bottom, {-130, -30}, {240, theme::ButtonHeight});
    auto& take = kit::PrimaryButton(panel, "TakeOverTheShip", "boardTakeOver", HANDLER(view, TakeOverTheShip));
    RectOf(take.GetNode()).Pin(Anchor::Bottom, {130, -30}, {240, theme::ButtonHeight});
    popup.EscapeButton = cancel;
    popup.ValidateButton = take;
    return popup;
}

} // namespace

// Makes the nodes once and keeps references to them in `view.ui`. Most get no position here:
// Arrange places them once the canvas width is known, and LoadView fills in what depends on the
// two ships. The screen is left inactive.
AbandonedSpaceShipView& AbandonedSpaceShipView::Build(Node& canvas) {
    auto& rect = ui::Child(canvas, "AbandonedSpaceShipView");
    rect.Stretch();
    Node& screen = rect.GetNode();
    shiplayout::UnderMovingStacks(canvas, screen);
    auto& view = rect.Add<AbandonedSpaceShipView>();
    Instance = view;
    auto& configuration = rect.Add<ViewConfiguration>();
    ScreenTransition record;
    record.background = Texture::Load("Texture/Backdrops/System.png");
    record.PreserveAspect = false;
    configuration.ScreenTransitions.push_back(record);

    // The two ships, with their spec bars and the two buttons.
    auto& ships = ui::Child(screen, "Ships");
    ships.Stretch();
    // One group for all that belongs to the ships, so that Animate can fade and disable them
    // together; the holds below get their own.
    view.ui.Ships = ships.Add<CanvasGroup>();
    view.ui.SpaceShipPicture = Picture(ships.GetNode(), "SpaceShipPicture");
    view.ui.OtherSpaceShipPicture = Picture(ships.GetNode(), "OtherSpaceShipPicture");
    view.ui.SpecsSpaceShip = SpecPanel::Build(ships.GetNode(), "SpecsSpaceShip");
    view.ui.SpecsOtherSpaceShip = SpecPanel::Build(ships.GetNode(), "SpecsOtherSpaceShip");
    auto& buttons = ui::Child(ships.GetNode(), "PanelButtons");
    view.ui.PanelButtons = buttons.GetNode();
    view.ui.ButtonShowCargo = kit::Button(buttons.GetNode(), "ShowCargo", "boardShowCargo", HANDLER(view, ShowCargo));
    view.ui.ButtonTakeOver =
        kit::PrimaryButton(buttons.GetNode(), "ShowPopupBoard", "boardShowPopup", HANDLER(view, ShowPopupBoard));

    // The derelict's hold beside the player's, which the ship screen lends and lays out in the left half.
    auto& holds = ui::Child(screen, "Holds");
    holds.Stretch();
    view.ui.Holds = holds.Add<CanvasGroup>();
    // Neither title is kept in `view.ui`: Arrange finds both by these names, so a name changed
    // here must change there too. The same goes for the four transfer and dismantle buttons below.
    HoldTitle(holds.GetNode(), "PlayerHoldTitle", "boardPlayerHold");
    HoldTitle(holds.GetNode(), "OtherHoldTitle", "boardOtherHold");
    auto& cargo = kit::PanelBox(holds.GetNode(), "OtherCargo");
    view.ui.OtherCargo = cargo;
    auto& slots = ui::Child(cargo.GetNode(), "OtherSlots");
    auto& grid = slots.Add<CargoGrid>();
    grid.Prefix = "Other ";
    // A derelict's technologies and broken slots are not worked on from here.
    grid.OnSlotClick = Action<SlotView&>(view, [](SlotView&) {});
    view.ui.OtherGrid = grid;
    auto& cargoButtons = ui::Child(holds.GetNode(), "PanelCargoButtons");
    // Stretched over the whole screen, so that the buttons inside can be pinned with the same
    // column positions as the titles and holds.
    cargoButtons.Stretch();
    view.ui.PanelCargoButtons = cargoButtons.GetNode();
    kit::PrimaryButton(cargoButtons.GetNode(), "TransferAllPlayerToOther", "boardTransferToOther",
                       HANDLER(view, TransferAllPlayerToOther));
    kit::Button(cargoButtons.GetNode(), "DismantlePlayerSpaceShip", "boardDismantle",
                HANDLER(view, DismantlePlayerSpaceShip));
    kit::PrimaryButton(cargoButtons.GetNode(), "TransferAllOtherToPlayer", "boardTransferToPlayer",
                       HANDLER(view, TransferAllOtherToPlayer));
    kit::Button(cargoButtons.GetNode(), "DismantleOtherSpaceShip", "boardDismantle",
                HANDLER(view, DismantleOtherSpaceShip));
    auto& back = kit::Button(cargoButtons.GetNode(), "HideCargo", "boardHideCargo", HANDLER(view, HideCargo));
    RectOf(back.GetNode()).Pin(Anchor::TopRight, {-110, 21}, {220, theme::ButtonHeight});
    // The holds start hidden, in step with `_cargoShown`, which starts false. ShowHolds wakes
    // them.
    holds.GetNode().SetActive(false);

    // The popup hangs from the canvas and not from this screen, so hiding the screen does not hide
    // it; UnloadView does that itself.
    view.ui.PopupBoard = BoardPopup(canvas, view);

    // A stack released over the derelict's hold stays aboard a ship.
    if (auto* registry = View::Instance.Get(); registry && registry->SpaceShipScreen)
        if (auto* hands = registry->SpaceShipScreen->GetNode().Get<CargoHandling>()) hands->Zones.emplace_back(cargo);
    screen.SetActive(false);
    // Enter goes through this entry and does nothing while it is empty.
    if (auto* registry = View::Instance.Get()) registry->AbandonedSpaceShipScreen = configuration;
    return view;
}

// Runs every frame from OnFrame, and does its work only when the canvas width or the player's cell
// size has changed since the last time. Callers that need a fresh layout set `_arrangedWidth` to
// -1 first, which no real width equals.
void AbandonedSpaceShipView::Arrange() {
    const Rect canvas = RectOf(GetNode()).GetRect();
    // The derelict's cells are no larger than the player's, so that the two holds read as one scale.
    auto* shipView = SpaceShipView::Instance.Get();
    // Until the holds are shown the player's grid is not asked for its size, and the largest cell
    // stands in. The cell may change once the ship screen has laid out its hold, and the
    // comparison below then brings the derelict's grid into line.
    const float playerCell =
        shipView && shipView->ui.Grid && _cargoShown ? shipView->ui.Grid->Cell() : shiplayout::MaxCell;
    if (canvas.w == _arrangedWidth && playerCell == _arrangedCell) return;
    _arrangedWidth = canvas.w;
    _arrangedCell = playerCell;
    const float top = shiplayout::TopBar, bottom = kHeight - kGap;
    // Two equal columns with a gap at each side and one between. On a canvas 1600 wide a column is
    // (1600 - 96) / 2 = 752, and the columns start at 32 and 816.
    const float column = (canvas.w - 3 * kGap) / 2;
    const float lefts[] = {kGap, 2 * kGap + column};

    // The ships: each picture fills its column above its spec bars; the buttons stand along the foot.
    const float buttonsTop = bottom - theme::ButtonHeight;
    // Heights are worked out upwards from the foot: the buttons first, then the spec bars 24 above
    // them, and the picture takes whatever is left under the top bar.
    const float specTop = buttonsTop - 24 - kSpecHeight;
    // The bars stop growing at 540 and are then centred: in a column of 752 they start (752 - 540)
    // / 2 = 106 in from its left edge.
    const float specWidth = std::min(column, kSpecWidth);
    Image* pictures[] = {ui.SpaceShipPicture.Get(), ui.OtherSpaceShipPicture.Get()};
    SpecPanel* specs[] = {ui.SpecsSpaceShip.Get(), ui.SpecsOtherSpaceShip.Get()};
    for (int i = 0; i < 2; ++i) {
        const Rect picture{lefts[i], top, column, specTop - 16 - top};
        // Kept for Animate, which pins the player's picture anew every frame relative to this
        // place. Without it the glide would end at an outdated position after a change of width.
        if (i == 0) _pictureHome = picture;
        if (pictures[i])
            RectOf(pictures[i]->GetNode()).Pin(Anchor::TopLeft, {picture.x, picture.y}, {picture.w, picture.h});
        if (specs[i])
            RectOf(specs[i]->GetNode())
                .Pin(Anchor::TopLeft, {lefts[i] + (column - specWidth) / 2, specTop}, {specWidth, kSpecHeight});
    }
    if (ui.PanelButtons) {
        RectOf(*ui.PanelButtons).Pin(Anchor::TopLeft, {0, buttonsTop}, {canvas.w, theme::ButtonHeight});
        // The centres lie width / 2 + 12 to either side of the middle, which leaves 24 between the
        // buttons at any width. A column of 752 gives the full 320; one of 300 gives 284.
        const float width = std::min(320.0F, column - 16);
        if (ui.ButtonShowCargo)
            RectOf(ui.ButtonShowCargo->GetNode()).Pin(Anchor::Top, {-width / 2 - 12, 0}, {width, theme::ButtonHeight});
        if (ui.ButtonTakeOver)
            RectOf(ui.ButtonTakeOver->GetNode()).Pin(Anchor::Top, {width / 2 + 12, 0}, {width, theme::ButtonHeight});
    }

    // The holds: a title above each, the two buttons of each beneath it, the hold as large as fits between.
    const float holdTop = top + kTitleHeight + 12;
    const float holdBottom = buttonsTop - 20;
    const Rect boxes[] = {{lefts[0], holdTop, column, holdBottom - holdTop},
                          {lefts[1], holdTop, column, holdBottom - holdTop}};
    // Tells the ship screen where to lay out the player's hold while it is lent to this screen.
    // ShowHolds runs Arrange before it asks for that hold, so the box is in place by then, and
    // UnloadView takes it back.
    if (shipView) shipView->CargoBox = boxes[0];
    if (ui.Holds) {
        Node& holds = ui.Holds->GetNode();
        const char* titles[] = {"PlayerHoldTitle", "OtherHoldTitle"};
        for (int i = 0; i < 2; ++i)
            if (Node* title = holds.FindChild(titles[i]))
                RectOf(*title).Pin(Anchor::TopLeft, {lefts[i], top}, {column, kTitleHeight});
    }
    if (ui.OtherCargo && ui.OtherGrid) {
        const float padding = shiplayout::CargoPadding;
        // Fit is given the room inside the padding and the largest cell allowed, and its result is
        // taken as the size of the grid. The panel is then built around that size, so it hugs the
        // grid and does not fill the whole box.
        const glm::vec2 grid = ui.OtherGrid->Fit({column - 2 * padding, boxes[1].h - 2 * padding},
                                                 std::min(playerCell, shiplayout::MaxCell));
        const glm::vec2 panel = grid + glm::vec2{2 * padding, 2 * padding};
        // Centred across the column but held to the top of the box, so that a small hold stays
        // close under its title.
        ui.OtherCargo->Pin(Anchor::TopLeft, {boxes[1].x + (column - panel.x) / 2, boxes[1].y}, panel);
        // The panel is larger than the grid by twice the padding each way, so this offset leaves
        // an equal margin on all four sides.
        RectOf(ui.OtherGrid->GetNode()).SetPivot({0, 0}).SetAnchors({0, 0}, {0, 0}).SetPosition({padding, padding});
    }
    if (ui.PanelCargoButtons) {
        const char* names[2][2] = {{"TransferAllPlayerToOther", "DismantlePlayerSpaceShip"},
                                   {"TransferAllOtherToPlayer", "DismantleOtherSpaceShip"}};
        // Two buttons and the 16 between them never exceed the column: 752 gives the full 300
        // each, while 500 gives 242 each, and 242 + 16 + 242 fills it exactly.
        const float width = std::min(300.0F, (column - 16) / 2);
        for (int i = 0; i < 2; ++i)
            for (int k = 0; k < 2; ++k)
                if (Node* button = ui.PanelCargoButtons->FindChild(names[i][k])) {
                    // The transfer button (k = 0) goes left of the column's middle and the
                    // dismantle button right of it. In a column of 752 starting at 32 the centres
                    // are 408 - 158 = 250 and 408 + 158 = 566.
                    const float centre = lefts[i] + column / 2 + (k == 0 ? -width / 2 - 8 : width / 2 + 8);
                    RectOf(*button).Pin(Anchor::TopLeft, {centre - width / 2, buttonsTop},
                                        {width, theme::ButtonHeight});
                }
    }
}

// Works everything out from the two start times and keeps no progress of its own, so a skipped or
// long frame only makes the movement jump ahead. Once both times have run out it sets the same
// final values each frame.
void AbandonedSpaceShipView::Animate() {
    const double now = World::Current().Now();
    // "Show" brings the holds in and takes the ships out; "Hide" the reverse. Each ends inactive once faded.
    const float t = EaseOut((now - _switchedAt) / SwitchSeconds);
    // The share of the holds in the cross-fade; the ships get the rest, so the two alphas add up
    // to 1. LoadView dates the switch back by its full length, which makes t 1 at once and shows
    // the ships without a fade.
    const float holds = _cargoShown ? t : 1 - t;
    if (auto* group = ui.Holds.Get()) {
        group->alpha = holds;
        // Follows the new state from the first frame of the fade, not from its end, so the side
        // that is leaving is disabled while it can still be seen.
        group->interactable = _cargoShown;
        // Only the side on its way out is put to sleep, and only when its fade is over. ShowHolds
        // wakes it again before the next fade in.
        if (!_cargoShown && t >= 1) group->GetNode().SetActive(false);
    }
    if (auto* group = ui.Ships.Get()) {
        group->alpha = 1 - holds;
        group->interactable = !_cargoShown;
        if (_cargoShown && t >= 1) group->GetNode().SetActive(false);
    }
    // The arrival: the player's ship glides in beside the derelict, which comes out of the dark.
    const float arrive = EaseOut((now - _arrivedAt) / ArriveSeconds);
    // Starts 220 left of its resting place and fully transparent. Half way through the arrival the
    // eased value is 0.875, so the picture is 27.5 short of its place.
    if (auto* picture = ui.SpaceShipPicture.Get()) {
        picture->color = picture->color.WithAlpha(arrive);
        RectOf(picture->GetNode())
            .Pin(Anchor::TopLeft, {_pictureHome.x - (1 - arrive) * kArriveGlide, _pictureHome.y},
                 {_pictureHome.w, _pictureHome.h});
    }
    // Never fully dark: the alpha runs from 0.2 to 1 and is 0.9 half way through the arrival.
    if (auto* picture = ui.OtherSpaceShipPicture.Get()) picture->color = picture->color.WithAlpha(0.2F + 0.8F * arrive);
}
