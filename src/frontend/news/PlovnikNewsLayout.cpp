// The news window's look: a panel in the game's look over the right side of the menu, clear of the title and
// of the buttons on the left; a picture, the title and the scrolling text above two buttons, close and the
// item's own. It eases in from the right.

#include <algorithm>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/Bind.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Text.h"
#include "frontend/news/PlovnikNewsWindow.h"
#include "screens/LanguageDictionaryItem.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"

using namespace engine;

namespace {

constexpr glm::vec2 kPanel{420, 480};
constexpr glm::vec2 kPanelPlace{-48, -96}; // from the bottom right, above the corner link
constexpr float kMargin = 28;
constexpr float kTop = 40; // below the panel's amber tick
constexpr float kPictureHeight = 136;
constexpr float kTitleHeight = 80; // two lines of heading at most
constexpr float kButtonsRoom = theme::ButtonHeight + kMargin + 20;

// The service's words are shown as they stand: no tag of ours acts in them.
void Plain(Text& text) {
    auto style = text.Style();
    style.markup = false;
    text.SetStyle(style);
}

// The bottom of the scrolling text fades into the panel, so that a line cut by the edge reads as more to come.
void Fade(Node& scroll) {
    constexpr int kRows = 32;
    std::vector<uint8_t> pixels;
    for (int row = 0; row < kRows; ++row) {
        const auto fill = theme::PanelFill;
        const float alpha = 0.96F * static_cast<float>(row) / (kRows - 1);
        for (float channel : {fill.r, fill.g, fill.b, alpha}) pixels.push_back(static_cast<uint8_t>(channel * 255));
    }
    auto& rect = ui::Child(scroll, "Fade");
    rect.Pin(Anchor::Bottom, {0, 0}, {0, kRows}).StretchX();
    auto& image = rect.Add<Image>(Texture::FromPixels(1, kRows, std::move(pixels)));
    image.raycastTarget = false;
}

void EaseIn(PlovnikNewsWindow& window, RectTransform& panel) {
    Node& node = window.GetNode();
    auto& group = node.Add<CanvasGroup>();
    auto& animator = node.Add<Animator>();
    auto& layer = animator.Layer("Base");
    auto alpha = bind::Alpha(group);
    Ref<RectTransform> slider = panel;
    auto slide = [slider](float x) {
        if (slider) slider->SetPosition({kPanelPlace.x + x, kPanelPlace.y});
    };
    constexpr double t = 0.35;
    layer.AddState(Clip("Idle").Track(alpha, {{0, 1}}));
    layer.AddState(Clip("showMobile", t)
                       .Track(alpha, {{0, 0}, {t, 1}}, Ease::OutCubic)
                       .Track(slide, {{0, 60}, {t, 0}}, Ease::OutCubic));
    layer.AddAnyTransition("showMobile").OnTrigger("showMobile");
}

} // namespace

PlovnikNewsWindow& PlovnikNewsWindow::Build(Node& screen) {
    auto& rect = ui::Child(screen, "PopupNews");
    rect.Stretch();
    auto& window = rect.Add<PlovnikNewsWindow>();

    auto& panel = kit::PanelBox(rect.GetNode(), "Panel");
    panel.Pin(Anchor::BottomRight, kPanelPlace, kPanel);
    window.content = panel;
    Node& body = panel.GetNode();

    auto& picture = ui::Child(body, "Picture");
    picture.Pin(Anchor::TopLeft, {kMargin, kTop}, {kPanel.x - 2 * kMargin, kPictureHeight});
    auto& image = picture.Add<Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    window.imageContent = picture.GetNode();
    window.image = image;
    picture.GetNode().SetActive(false);

    auto& large = ui::Child(body, "LargePicture");
    large.Stretch({kMargin, kTop, kMargin, kButtonsRoom});
    auto& largeImage = large.Add<Image>();
    largeImage.preserveAspect = true;
    largeImage.raycastTarget = false;
    window.largeImage = largeImage;
    large.GetNode().SetActive(false);

    auto& title = kit::Caption(body, "Title", "", theme::HeadingSize, kit::Face::Title, theme::Amber);
    title.SetMaxLines(2);
    Plain(title);
    window.titleText = title;
    window.titleBox_ = title.Box();

    auto& scrollRect = ui::Child(body, "Scroll");
    auto& scroll = scrollRect.Add<ScrollArea>();
    auto& words = ui::Child(scrollRect.GetNode(), "Words");
    words.Add<Column>(Column::Options{.padding = {0, 0, 12, 12}});
    words.Add<ContentSizeFitter>();
    auto& text = kit::Caption(words.GetNode(), "Text", "", theme::ReadingSize);
    Plain(text);
    window.contentText = text;
    scroll.SetContent(words);
    Fade(scrollRect.GetNode());
    window.textBox_ = scrollRect;
    window.scroll_ = scroll;

    auto& close = kit::Button(body, "Close", "newsClose", HANDLER(window, Close));
    close.GetNode().Get<RectTransform>()->Pin(Anchor::BottomLeft, {kMargin, -kMargin}, {130, theme::ButtonHeight});
    auto& more = kit::PrimaryButton(body, "ShowMore", "", HANDLER(window, ShowMore));
    more.GetNode().Get<RectTransform>()->Pin(Anchor::BottomRight, {-kMargin, -kMargin},
                                             {kPanel.x - 2 * kMargin - 130 - 20, theme::ButtonHeight});
    // The caption is the item's, not a text of ours: nothing may replace it with a looked-up one.
    Node& caption = *more.GetNode().FindChild("Label");
    if (auto* item = caption.Get<LanguageDictionaryItem>()) item->Destroy();
    window.buttonText = caption.Get<Text>();
    Plain(*window.buttonText);

    EaseIn(window, panel);
    window.Arrange(false, false);
    panel.GetNode().SetActive(false);
    return window;
}

void PlovnikNewsWindow::Arrange(bool smallPicture, bool largePicture) {
    const float width = kPanel.x - 2 * kMargin;
    const float titleTop = smallPicture ? kTop + kPictureHeight + 16 : kTop;
    // A title of one line leaves its second line's room to the text.
    const float titleHeight = titleText ? std::min(kTitleHeight, titleText->HeightHint(width).preferred) : 0;
    if (titleBox_) {
        titleBox_->Pin(Anchor::TopLeft, {kMargin, titleTop}, {width, titleHeight});
        titleBox_->GetNode().SetActive(!largePicture);
    }
    if (textBox_) {
        textBox_->Stretch({kMargin, titleTop + titleHeight + 14, kMargin - 12, kButtonsRoom});
        textBox_->GetNode().SetActive(!largePicture);
    }
}
