/*
 * Lists the technologies the player knows in a scrolling popup, with or without build buttons. The
 * bars form a pool: CreateTechnologyBar makes one for each catalogue record, and LoadInfo hides
 * them all, then fills as many as it needs. The two ShowPopup methods open the popup first and
 * load it afterwards; Show alone opens it with the rows it had.
 */
#include "ship/technology/PopupTechnology.h"

#include <algorithm>

#include "core/GameplayManager.h"
#include "core/TutorialLink.h"
#include "core/catalogue/Data.h"
#include "core/catalogue/Technology.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Text.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"
#include "screens/sound/SoundReference.h"
#include "ship/EmptySlot.h"
#include "ship/technology/TechnologyBar.h"

using namespace engine;

namespace {
// Room around the rows: the title above, the close button below, and at least this much on either side.
constexpr float kTop = 96, kBottom = 112, kSide = 40, kLeastSide = 12, kHeight = 700;
} // namespace

void PopupTechnology::ShowPopupBuildOptions(EmptySlot& parentSlot) {
    // A slot of no ship offers nothing to build.
    if (!parentSlot.SpaceShip) return;
    Show();
    LoadInfo(true, &parentSlot);
}

void PopupTechnology::ShowPopupNoBuildOptions() {
    Show();
    LoadInfo(false, nullptr);
}

void PopupTechnology::Show() {
    Popup::Show();
    if (SoundReference::Instance) SoundReference::Instance->PlayTechWin();
}

// Starts from the bars that already exist, so a second call adds only those missing: with 12 bars
// and 15 records it makes 3.
void PopupTechnology::CreateTechnologyBar() {
    // While the scene is being built its catalogue is not yet published.
    const Data* data = GetNode().GetInParents<Data>();
    if (!data) data = Data::Instance.Get();
    if (!data || !ui.Panel) return;
    for (size_t i = ui.TechnologyBar.size(); i < data->Technologies.size(); ++i) {
        auto& bar = TechnologyBar::Build(ui.Panel->GetNode());
        bar.GetNode().SetActive(false);
        ui.TechnologyBar.emplace_back(bar);
    }
}

// The slot serves only as a condition here: build buttons need one that belongs to a ship.
void PopupTechnology::LoadInfo(bool showBuildButtons, EmptySlot* parentSlot) {
    if (showBuildButtons && (!parentSlot || !parentSlot->SpaceShip)) return;
    auto* manager = GameplayManager::Instance.Get();
    if (!manager || !Data::Instance) return;

    const float rowWidth = showBuildButtons ? kRowWidthBuild : kRowWidthCatalogue;
    // The panel fits the rows, and the canvas when the window is narrow.
    const float canvasWidth = Camera::CanvasSize().x;
    // For rows of 900, a canvas of 1200 gives a width of 980 and sides of 40. A canvas of 800
    // gives 784; half the difference is then -58, so the sides stop at 12.
    const float width = std::min(rowWidth + 2 * kSide, canvasWidth - 16);
    const float side = std::max(kLeastSide, (width - rowWidth) / 2);
    if (ui.PanelRect) ui.PanelRect->SetSize({width, std::min(kHeight, Camera::kCanvasHeight - 40)});
    if (ui.ScrollRect) ui.ScrollRect->Stretch({side, kTop, side, kBottom});

    // Bars left from a longer list would otherwise remain below the new rows.
    for (auto& bar : ui.TechnologyBar)
        if (bar) bar->GetNode().SetActive(false);
    // Counts the bars used, not the types read, so a known type without a catalogue record leaves
    // no gap.
    size_t next = 0;
    for (TechnologyType type : manager->Player.ListKnownTechnologies) {
        if (next >= ui.TechnologyBar.size()) break;
        const auto& technologies = Data::Instance->Technologies;
        const auto record = std::ranges::find(technologies, type, &Technology::Type);
        if (record == technologies.end()) continue;
        auto* bar = ui.TechnologyBar[next++].Get();
        if (!bar) continue;
        bar->GetNode().SetActive(true);
        bar->Init(*record, showBuildButtons);
    }
    // The popup is reused, so it goes back to the top of the list.
    if (ui.Scrollbar) ui.Scrollbar->SetOffset(0);
    // Comes last, so that the tutorial is told only once the rows are in place.
    if (manager->Player.IsPlayingTutorial && TutorialLink::Current) TutorialLink::Current->ListFilled();
}

PopupTechnology& PopupTechnology::Build(Node& canvas) {
    auto& popup = kit::AddPopup<PopupTechnology>(canvas, "PopupTechnology", {kRowWidthBuild + 2 * kSide, kHeight});
    Node& panel = *popup.GetNode().FindChild("Panel");
    popup.ui.PanelRect = RectOf(panel);
    auto& title = kit::Label(panel, "Title", "technologiesTitle", theme::HeadingSize, kit::Face::Title, theme::Amber);
    title.Box().Pin(Anchor::TopLeft, {kSide, 34}, {600, 40});

    auto& window = ui::Child(panel, "Rows");
    window.Stretch({kSide, kTop, kSide, kBottom});
    popup.ui.ScrollRect = window;
    auto& scroll = window.Add<ScrollArea>();
    popup.ui.Scrollbar = scroll;
    auto& rows = ui::Child(window.GetNode(), "Panel");
    // Rows keep their own width, centred at the top, instead of stretching; the fitter makes this
    // node as long as its rows.
    rows.Add<Column>(Column::Options{.spacing = 10, .align = Anchor::Top, .stretchCross = false});
    rows.Add<ContentSizeFitter>();
    popup.ui.Panel = rows;

    auto& close = kit::Button(panel, "Hide", "technologyClose", HANDLER(popup, Hide));
    RectOf(close.GetNode()).Pin(Anchor::Bottom, {0, -30}, {240, theme::ButtonHeight});
    popup.EscapeButton = close;
    // Must follow the assignment of ui.Panel: without it the call returns and makes no bars.
    popup.CreateTechnologyBar();
    return popup;
}
