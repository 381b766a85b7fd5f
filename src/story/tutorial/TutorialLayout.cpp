// How the tutorial looks: a reading panel with one button, a smaller panel without one beside what to press, and
// two arrows, all on a layer of their own over every screen and popup.

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/hud/MainView.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"
#include "screens/popup/Popup.h"
#include "story/tutorial/TutorialArrow.h"
#include "story/tutorial/TutorialView.h"

using namespace engine;

namespace {
constexpr glm::vec2 kPopupSize{720, 196};
constexpr glm::vec2 kTooltipSize{480, 112};
// The words' margins in a panel: sides, top, and the bottom of each kind (the popup's holds its button).
constexpr float kSide = 32, kTop = 26, kPopupBottom = 98, kTooltipBottom = 22;

Popup& TextPanel(Node& layer, const std::string& name, glm::vec2 size, float bottomInset) {
    auto& popup = kit::AddPopup<Popup>(layer, name, size, false);
    Node& panel = *popup.GetNode().FindChild("Panel");
    auto& words = kit::Caption(panel, "Description", "", theme::ReadingSize);
    words.Box().Stretch({kSide, kTop, kSide, bottomInset});
    words.SetAlign(HAlign::Left, VAlign::Middle);
    popup.Description = words;
    return popup;
}

TutorialArrow& Arrow(Node& layer, const std::string& name) {
    auto& rect = ui::Child(layer, name);
    rect.SetAnchors({0, 0}, {0, 0}).SetPivot({0.5F, 0.5F}).SetSize({TutorialArrow::kSize, TutorialArrow::kSize});
    auto& picture = ui::Child(rect.GetNode(), "Image");
    picture.Stretch();
    auto& image = picture.Add<Image>(Texture::Load("Texture/Icons/TutorialArrow.png"));
    image.color = theme::Amber;
    image.raycastTarget = false;
    picture.GetNode().SetActive(false);
    return rect.Add<TutorialArrow>();
}
// The pause button again, over the modal backdrop: in the tutorial the pause panel stays within reach while a
// popup is open. It sits where the heads-up display's own one does.
Button& RaisedPause(Node& layer, TutorialView& view) {
    auto& rect = ui::Child(layer, "ShowPausePanel");
    rect.Pin(Anchor::TopRight, {-24, 20}, {66, 66});
    rect.Add<Image>(Color{0, 0, 0, 0});
    auto& button = rect.Add<Button>(Action<>(view, [] {
        if (MainView::Instance) MainView::Instance->ShowPausePanel();
    }));
    auto& icon = ui::Child(rect.GetNode(), "Icon");
    icon.Pin(Anchor::TopLeft, {15, 15}, {36, 36});
    auto& image = icon.Add<Image>(Texture::Load("Texture/Icons/Pause.png"));
    image.color = theme::Ink;
    image.preserveAspect = true;
    image.raycastTarget = false;
    button.target = image;
    button.tints.hover = Color{1, 0.8F, 0.5F, 1};
    rect.GetNode().SetActive(false);
    return button;
}
} // namespace

void TutorialView::FitPanel(Popup& popup, bool popupWithButton) {
    Node* panel = popup.GetNode().FindChild("Panel");
    Text* words = popup.Description.Get();
    if (!panel || !words) return;
    const float bottom = popupWithButton ? kPopupBottom : kTooltipBottom;
    // The tooltip is as wide as its line asks, within bounds; the popup keeps its width, for its button.
    const float width = popupWithButton
                            ? kPopupSize.x
                            : std::clamp(words->WidthHint().preferred + 2 * kSide + 4, 280.0F, kTooltipSize.x);
    const float lines = words->HeightHint(width - 2 * kSide).preferred;
    const float least = popupWithButton ? 170.0F : 76.0F;
    RectOf(*panel).SetSize({width, std::max(least, lines + kTop + bottom + 8)});
}

TutorialView& TutorialView::Build(Node& canvas) {
    auto& layer = ui::Child(canvas, "TutorialView");
    layer.Stretch();
    layer.Add<CanvasGroup>();
    auto& view = layer.Add<TutorialView>();
    TutorialLink::Current = &view;

    Popup& popup = TextPanel(layer.GetNode(), "PopupTutorial", kPopupSize, kPopupBottom);
    Node& panel = *popup.GetNode().FindChild("Panel");
    // The button does nothing of its own: it is the trigger of the steps that wait for the player to read.
    auto& next = kit::PrimaryButton(panel, "NextStep", "tutorialNext", Action<>(view, [] {}));
    RectOf(next.GetNode()).Pin(Anchor::BottomRight, {-28, -22}, {240, theme::ButtonHeight});
    view.ui.PopupTutorial = popup;
    view.ui.PopupButton = next;
    view.ui.TooltipTutorial = TextPanel(layer.GetNode(), "TooltipTutorial", kTooltipSize, kTooltipBottom);

    view.ui.PauseButton = RaisedPause(layer.GetNode(), view);
    view.ui.Arrow1 = Arrow(layer.GetNode(), "Arrow1");
    view.ui.Arrow2 = Arrow(layer.GetNode(), "Arrow2");
    layer.GetNode().SetActive(false);
    return view;
}
