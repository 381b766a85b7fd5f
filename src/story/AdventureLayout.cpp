// The adventure screen's look: the event popup with the day, its scrolled text and a column of answers; the same
// popup for the text after an answer, with one button on to the results; and the results popup, a list of lines
// over one amber button.

#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Text.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"
#include "screens/popup/Popup.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "story/AdventureView.h"
#include "story/PopupAdventure.h"

using namespace engine;

namespace {

constexpr glm::vec2 kEventPanel{760, 640};
constexpr float kResultWidth = 640;
constexpr float kLineHeight = 60;
constexpr float kLineSpacing = 10;

Image& Gradient(Node& parent, const std::string& name, glm::vec2 anchor) {
    auto& rect = ui::Child(parent, name);
    rect.Pin(anchor, {0, 0}, {0, 28}).StretchX();
    auto& image = rect.Add<Image>(theme::PanelFill);
    image.raycastTarget = false;
    return image;
}

// The text of an event, scrolled within its box, whose edges fade while there is more to read past them.
void ScrolledText(Node& panel, PopupAdventure& popup) {
    auto& container = ui::Child(panel, "Container");
    container.Stretch({40, 80, 40, 130});
    auto& window = ui::Child(container.GetNode(), "Scroll");
    window.Stretch();
    auto& scroll = window.Add<ScrollArea>();
    auto& content = ui::Child(window.GetNode(), "Panel");
    // Room on the right: glyphs drawn at a small window's pixel size come out a little wider than measured, and
    // the scroll window would cut the end of the longest lines.
    content.Add<Column>(Column::Options{.padding = {0, 12, 24, 12}});
    content.Add<ContentSizeFitter>();
    auto& words = kit::Caption(content.GetNode(), "Description", "", theme::ReadingSize);
    popup.Description = words;
    popup.ScrollBar = scroll;
    popup.ui.Container = container;
    popup.ui.Panel = content;
    popup.ui.GradientTop = Gradient(container.GetNode(), "GradientTop", Anchor::Top);
    popup.ui.GradientBottom = Gradient(container.GetNode(), "GradientBottom", Anchor::Bottom);
}

PopupAdventure& EventPopup(Node& canvas, const std::string& name, bool withChoices) {
    auto& popup = kit::AddPopup<PopupAdventure>(canvas, name, kEventPanel);
    popup.IsPopupWithChoices = withChoices;
    Node& panel = *popup.GetNode().FindChild("Panel");
    popup.ui.DayTip = kit::Caption(panel, "DayTip", "", theme::SmallSize, kit::Face::Title, theme::Amber);
    popup.ui.DayTip->Box().Pin(Anchor::TopLeft, {40, 34}, {500, 30});
    ScrolledText(panel, popup);
    auto& buttons = ui::Child(panel, "ButtonsPanel");
    buttons.Pin(Anchor::Bottom, {0, -30}, {680, theme::ButtonHeight});
    buttons.Add<Column>(Column::Options{.spacing = 12});
    popup.ui.ButtonsPanel = buttons.GetNode();
    return popup;
}

Popup& ResultValuesPopup(Node& canvas, AdventureView& view) {
    auto& popup = kit::AddPopup<Popup>(canvas, "PopupResultValues", {kResultWidth, 300});
    Node& panel = *popup.GetNode().FindChild("Panel");
    auto& window = ui::Child(panel, "Lines");
    window.Stretch({40, 40, 40, 124});
    auto& scroll = window.Add<ScrollArea>();
    auto& lines = ui::Child(window.GetNode(), "PopupResultValuePanel");
    lines.Add<Column>(Column::Options{.spacing = kLineSpacing});
    lines.Add<ContentSizeFitter>();
    popup.ScrollBar = scroll;
    view.ui.PopupResultValuePanel = lines.GetNode();
    auto& close = kit::PrimaryButton(panel, "HideResultValues", "ok", HANDLER(view, HideResultValues));
    RectOf(close.GetNode()).Pin(Anchor::Bottom, {0, -30}, {240, theme::ButtonHeight});
    popup.EscapeButton = close;
    popup.ValidateButton = close;
    return popup;
}

} // namespace

AdventureView& AdventureView::Build(Node& canvas) {
    auto& screen = ui::Child(canvas, "AdventureView");
    screen.Stretch();
    auto& view = screen.Add<AdventureView>();
    Instance = view;
    // An event keeps the star behind it and the gauges in sight, and takes the main buttons away until it ends.
    auto& configuration = screen.Add<ViewConfiguration>();
    ScreenTransition record;
    record.KeepPreviousBackground = true;
    record.ShowGalaxyButton = record.ShowSolarSystemButton = record.ShowSpaceShipButton = false;
    configuration.ScreenTransitions.push_back(record);
    screen.GetNode().SetActive(false);

    view.ui.PopupAdventure = EventPopup(canvas, "PopupAdventure", true);
    auto& resultText = EventPopup(canvas, "PopupResultText", false);
    view.ui.PopupResultText = resultText;
    view.ui.PopupResultTextText = resultText.Description;
    auto& next = kit::PrimaryButton(*resultText.ui.ButtonsPanel, "ShowResultValues", "continue",
                                    HANDLER(view, ShowResultValues));
    resultText.ValidateButton = next;
    view.ui.PopupResultValues = ResultValuesPopup(canvas, view);

    if (View* registry = View::Instance.Get()) registry->AdventureScreen = configuration;
    return view;
}

void AdventureView::FitResultValues(size_t lines) {
    const float count = static_cast<float>(std::min<size_t>(lines, 7));
    const float list = count * kLineHeight + (count - 1) * kLineSpacing;
    if (auto* panel = ui.PopupResultValues ? ui.PopupResultValues->GetNode().FindChild("Panel") : nullptr)
        RectOf(*panel).SetSize({kResultWidth, list + 40 + 124});
}
