#include <utility>

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/intro/IntroSceneVideo.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"

using namespace engine;

namespace {
// Over the film, which lies over every canvas.
constexpr int kCaptionDepth = 1001;
// The captions' places on the film's half minute, one to a shot: Neptune, the beacon waking, its call, the
// jump down the line of lights, the river.
const std::vector<IntroSceneVideoBase::Cue> kCues = [] {
    std::vector<IntroSceneVideoBase::Cue> cues;
    for (auto [from, to] : {std::pair{1.0, 5.5}, {7.0, 11.5}, {12.5, 17.5}, {18.5, 22.5}, {24.0, 29.0}}) {
        cues.push_back({from, IntroSceneVideoBase::Cue::Event::ReadNextMessage});
        cues.push_back({to, IntroSceneVideoBase::Cue::Event::ClearMesssage});
    }
    return cues;
}();
} // namespace

template <class T>
T& IntroSceneVideoBase::Build(Node& canvas) {
    auto& rect = ui::Child(canvas, "IntroSceneVideo");
    rect.Stretch();
    rect.Add<Image>(Color{0, 0, 0, 1});
    auto& captions = ui::Child(rect.GetNode(), "Captions");
    captions.Stretch();
    auto& camera = captions.Add<Camera>();
    camera.mode = Camera::Mode::Canvas;
    camera.depth = kCaptionDepth;
    auto& band = ui::Child(captions.GetNode(), "CaptionBand");
    band.SetAnchors(Anchor::BottomLeft, Anchor::BottomRight).SetOffsets({0, -200}, {0, -60});
    band.Add<Image>(theme::DeepSpace.WithAlpha(0.55F)).raycastTarget = false;
    band.GetNode().SetActive(false);
    // A line low on the film, across most of its width, wrapping to two when it must.
    auto& line = ui::Child(captions.GetNode(), "_text");
    line.SetAnchors(Anchor::BottomLeft, Anchor::BottomRight).SetOffsets({120, -190}, {-120, -70});
    TextStyle style;
    style.font = kit::FontOf(kit::Face::Reading);
    style.size = theme::HeadingSize;
    style.color = theme::Ink;
    auto& text = line.Add<Text>("", style);
    text.SetAlign(HAlign::Center, VAlign::Middle).SetWrap(true);

    auto& intro = rect.Add<T>();
    intro._text = text;
    intro.captionBand = band.GetNode();
    intro.cues = kCues;
    return intro;
}

template IntroSceneVideo& IntroSceneVideoBase::Build<IntroSceneVideo>(Node& canvas);
template IntroSceneVideoWebGL& IntroSceneVideoBase::Build<IntroSceneVideoWebGL>(Node& canvas);
