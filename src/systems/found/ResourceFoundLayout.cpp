// The found screen's look: a panel in the ship screen's right column, its title, the find's six slots, and the
// three buttons beneath (leave, mine again, take all), while the ship's cargo shows on the left.

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "ship/cargo/CargoGrid.h"
#include "ship/cargo/CargoHandling.h"
#include "ship/screen/ShipScreenLayout.h"
#include "systems/found/ResourceFoundView.h"

using namespace engine;

namespace {
// The title's strip; Arrange starts the grid of slots right below it.
constexpr float kTitleHeight = 76;
// Room for two rows of buttons. The strip that holds them runs from this height above the panel's
// bottom edge to 24 above it, so the rows end up 16 + 28 - 24 = 20 units apart.
constexpr float kButtonsHeight = 2 * theme::ButtonHeight + 16 + 28;
} // namespace

// Builds the tree once and hands its parts to view.ui, which the view's other methods read. The
// panel gets no place or size here: both depend on the canvas width and are set by Arrange when
// the screen loads.
ResourceFoundView& ResourceFoundView::Build(Node& canvas) {
    auto& rect = ui::Child(canvas, "ResourceFoundView");
    rect.Stretch();
    Node& screen = rect.GetNode();
    shiplayout::UnderMovingStacks(canvas, screen);
    auto& view = rect.Add<ResourceFoundView>();
    Instance = view;
    auto& configuration = rect.Add<ViewConfiguration>();
    ScreenTransition record;
    record.IsLayer = true;
    record.NoFadeToBlack = true;
    record.KeepPreviousBackground = true;
    record.ShowGalaxyButton = record.ShowSolarSystemButton = record.ShowSpaceShipButton = false;
    configuration.ScreenTransitions.push_back(record);

    auto& panel = kit::PanelBox(screen, "FoundPanel");
    panel.Add<CanvasGroup>();
    view.ui.Panel = panel;
    auto& title = kit::Label(panel.GetNode(), "FoundTitle", "cargoFound", theme::HeadingSize, kit::Face::Title);
    title.Box().SetAnchors({0, 0}, {1, 0}).SetPivot({0, 0}).SetOffsets({32, 24}, {-32, 64});
    auto style = title.Style();
    style.capitals = true;
    style.wrap = false;
    title.SetStyle(style);

    auto& slots = ui::Child(panel.GetNode(), "EmptySlots");
    // This grid shows the find's own panel and not the ship's hold, hence the flag. LoadView fills
    // it, since the panel's slots do not exist yet.
    auto& grid = slots.Add<CargoGrid>();
    grid.Prefix = "Other ";
    grid.IsShip = false;
    view.ui.EmptySlots = grid;

    auto& buttons = ui::Child(panel.GetNode(), "PanelButton");
    buttons.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5F, 1}).SetOffsets({24, -kButtonsHeight}, {-24, -24});
    view.ui.PanelButton = buttons.GetNode();
    auto& take = kit::PrimaryButton(buttons.GetNode(), "TakeAllAction", "cargoTakeAll", HANDLER(view, TakeAllAction));
    RectOf(take.GetNode()).SetAnchors({0, 0}, {1, 0}).SetPivot({0.5F, 0}).SetOffsets({0, 0}, {0, theme::ButtonHeight});
    view.ui.TakeAllActionButton = take;
    auto& leave =
        kit::Button(buttons.GetNode(), "HideResourceFoundView", "cargoLeave", HANDLER(view, HideResourceFoundView));
    RectOf(leave.GetNode())
        .SetAnchors({0, 1}, {0.5F, 1})
        .SetPivot({0.5F, 1})
        .SetOffsets({0, -theme::ButtonHeight}, {-8, 0});
    auto& again = kit::Button(buttons.GetNode(), "SecondAction", "probe", HANDLER(view, SecondAction));
    RectOf(again.GetNode())
        .SetAnchors({0.5F, 1}, {1, 1})
        .SetPivot({0.5F, 1})
        .SetOffsets({8, -theme::ButtonHeight}, {0, 0});
    view.ui.ActionButton = again;
    // The label is kept because LoadView rewrites it on the way in: "drill" over a land or garden
    // screen, "probe" over an orbital one. The key given above is only the starting text.
    view.ui.TextActionButton = again.GetNode().GetInChildren<Text>(true);

    // The panel joins the zones of the ship screen's cargo handling only if that screen is already
    // registered, so the ship screen has to be built before this one.
    if (auto* registry = View::Instance.Get(); registry && registry->SpaceShipScreen)
        if (auto* hands = registry->SpaceShipScreen->GetNode().Get<CargoHandling>()) hands->Zones.emplace_back(panel);
    screen.SetActive(false);
    if (auto* registry = View::Instance.Get()) registry->ResourceFoundScreen = configuration;
    return view;
}

// Runs at load and then every frame, so it returns at once while the canvas width stays the same.
// The width is the only canvas measure the layout is computed from.
void ResourceFoundView::Arrange() {
    auto* panel = ui.Panel.Get();
    if (!panel || !ui.EmptySlots) return;
    const Rect canvas = RectOf(GetNode()).GetRect();
    if (canvas.w == _arrangedWidth) return;
    _arrangedWidth = canvas.w;
    const auto layout = shiplayout::Compute(canvas.w, 1);
    const float inner = layout.right.w - 2 * 32;
    // The grid may take what the title, the buttons and 64 units of spacing leave of the column,
    // while the panel below adds back only 40 of those 64. A grid using all the height offered
    // thus gives a panel 24 units shorter than the column, with 12 free above and 12 below.
    const glm::vec2 grid =
        ui.EmptySlots->Fit({inner, layout.right.h - kTitleHeight - kButtonsHeight - 64}, shiplayout::MaxCell);
    const float height = kTitleHeight + grid.y + 40 + kButtonsHeight;
    panel->Pin(Anchor::TopLeft, {layout.right.x, layout.right.y + (layout.right.h - height) / 2},
               {layout.right.w, height});
    RectOf(ui.EmptySlots->GetNode())
        .SetAnchors({0.5F, 0}, {0.5F, 0})
        .SetPivot({0.5F, 0})
        .SetPosition({0, kTitleHeight});
}
