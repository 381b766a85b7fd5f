#include "engine/anim/Animator.h"
#include "engine/anim/Bind.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/intro/IntroScene.h"
#include "frontend/intro/IntroSceneCanvas.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"

using namespace engine;

namespace {
// How far the scenery reaches past each edge before the zoom-out: the intro opens close in.
constexpr float kCloseIn = 220;
// The zoom-out holds the last caption long enough to read before the panel goes.
constexpr double kZoomSeconds = 3.6;
constexpr double kPanelHeld = 2.2;

/// The scenery, larger than the screen until the zoom-out brings it in to the edges.
RectTransform& Scenery(Node& screen) {
    auto& rect = ui::Child(screen, "Scenery");
    rect.Stretch(Insets::All(-kCloseIn));
    auto& image = rect.Add<Image>(Texture::Load("Texture/Intro/Panorama.png"));
    image.raycastTarget = false;
    return rect;
}

/// The caption in its panel, low in the middle, with the tooltip and its "next" button under it.
Text& CaptionPanel(Node& panel, IntroSceneCanvas& intro) {
    auto& box = kit::PanelBox(panel, "CaptionBox");
    box.Pin(Anchor::Bottom, {0, -128}, {820, 150});
    TextStyle style;
    style.font = kit::FontOf(kit::Face::Reading);
    style.size = theme::HeadingSize - 4;
    style.color = theme::Ink;
    auto& line = ui::Child(box.GetNode(), "Text");
    line.Stretch({36, 24, 36, 24});
    auto& text = line.Add<Text>("", style);
    text.SetAlign(HAlign::Center, VAlign::Middle).SetWrap(true);
    auto& captionGroup = line.Add<CanvasGroup>();
    line.Add<IntroTooltip>();

    auto& tip = ui::Child(panel, "ToolTip");
    tip.Pin(Anchor::Bottom, {0, -40}, {820, theme::ButtonHeight});
    auto& hint =
        kit::Label(tip.GetNode(), "Hint", "introNextTooltip", theme::SmallSize, kit::Face::Reading, theme::QuietInk);
    hint.Box().Stretch({0, 0, 260, 0});
    hint.SetAlign(HAlign::Left, VAlign::Middle);
    auto& next = kit::PrimaryButton(tip.GetNode(), "NextMessage", "introNext", HANDLER(intro, NextMessage));
    next.GetNode().Get<RectTransform>()->Pin(Anchor::Right, {0, 0}, {240, theme::ButtonHeight});
    intro.ui.ToolTip = tip.GetNode();

    // "Show": the line fades out, the next one is read in, and it fades back.
    auto& animator = line.Add<Animator>();
    auto& layer = animator.Layer("Caption");
    auto alpha = bind::Alpha(captionGroup);
    layer.AddState(Clip("Shown").Track(alpha, {{0, 1}}));
    layer.AddState(
        Clip("Show", 0.5).Track(alpha, {{0, 1}, {0.2, 0}, {0.5, 1}}, Ease::InOutSine).Event(0.2, "ReadNextMessage"));
    layer.AddAnyTransition("Show").OnTrigger("Show");
    layer.AddTransition("Show", "Shown").ExitTime(1);
    auto& tooltip = *line.GetNode().Get<IntroTooltip>();
    animator.OnEvent("ReadNextMessage", HANDLER(tooltip, ReadNextMessage));
    intro.ui.Animator = animator;
    return text;
}

/// "ZoomOut": the panel fades, the scenery draws back to the edges, and the screen goes dark into the game.
Animator& ZoomOut(Node& screen, RectTransform& scenery, CanvasGroup& panel, IntroSceneCanvas& intro) {
    auto& veilRect = ui::Child(screen, "Veil");
    veilRect.Stretch();
    auto& veil = veilRect.Add<Image>(theme::DeepSpace.WithAlpha(0));
    veil.raycastTarget = false;

    auto& animator = screen.Add<Animator>();
    auto& layer = animator.Layer("Camera");
    // The scenery covers the screen at its own shape: what the window's shape leaves over is cropped, not squeezed.
    const Setter<float> closeIn = [rect = Ref<RectTransform>(scenery),
                                   image = Ref<Image>(*scenery.GetNode().Get<Image>())](float reach) {
        if (!rect || !image || !image->texture) return;
        rect->Stretch(Insets::All(-reach));
        const glm::vec2 box = Camera::CanvasSize() + glm::vec2(2 * reach);
        const float picture =
            static_cast<float>(image->texture->Width()) / static_cast<float>(image->texture->Height());
        const float shown = box.x / box.y;
        image->uv = shown > picture ? Rect{0, (1 - picture / shown) / 2, 1, picture / shown}
                                    : Rect{(1 - shown / picture) / 2, 0, shown / picture, 1};
    };
    layer.AddState(Clip("Close").Track(closeIn, {{0, kCloseIn}}));
    layer.AddState(Clip("ZoomOut", kZoomSeconds)
                       .Track(closeIn, {{0, kCloseIn}, {kZoomSeconds, 0}}, Ease::InOutSine)
                       .Track(bind::Alpha(panel), {{0, 1}, {kPanelHeld, 1}, {kPanelHeld + 0.5, 0}}, Ease::InOutSine)
                       .Track(bind::Member<Graphic, Color>(veil, &Graphic::color),
                              {{0, theme::DeepSpace.WithAlpha(0)},
                               {kZoomSeconds - 0.8, theme::DeepSpace.WithAlpha(0)},
                               {kZoomSeconds, theme::DeepSpace}})
                       .Event(kZoomSeconds, "LoadGameChoice"));
    layer.AddAnyTransition("ZoomOut").OnTrigger("ZoomOut");
    animator.OnEvent("LoadGameChoice", HANDLER(intro, LoadGameChoice));
    intro.ui.AnimatorZoomOut = animator;
    return animator;
}
} // namespace

IntroSceneCanvas& IntroSceneCanvas::Build(Node& canvas) {
    auto& screen = ui::Child(canvas, "IntroSceneCanvas");
    screen.Stretch();
    screen.Add<Image>(theme::DeepSpace).raycastTarget = false;
    screen.Add<IntroScene>();
    auto& intro = screen.Add<IntroSceneCanvas>();

    auto& scenery = Scenery(screen.GetNode());
    auto& panel = ui::Child(screen.GetNode(), "Panel");
    panel.Stretch();
    auto& group = panel.Add<CanvasGroup>();
    intro.ui.Panel = panel.GetNode();
    intro.ui.Text = CaptionPanel(panel.GetNode(), intro);
    auto& skip = kit::Button(panel.GetNode(), "SkipIntroScene", "skip", HANDLER(intro, SkipIntroScene));
    skip.GetNode().Get<RectTransform>()->Pin(Anchor::TopRight, {-32, 32}, {200, theme::ButtonHeight});
    ZoomOut(screen.GetNode(), scenery, group, intro);
    return intro;
}
