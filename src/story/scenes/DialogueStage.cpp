// The dialogue stage's look: the scene's picture in beats under a soft vignette, the two speech boxes low on
// either side with their name plates, a quiet "next" hint, and the animators that move them.

#include "story/scenes/DialogueStage.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/Bind.h"
#include "engine/files/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "screens/helpers/CoverFit.h"
#include "screens/helpers/Relays.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"
#include "screens/view/ViewConfiguration.h"

using namespace engine;

namespace {

// Over the map and the screens about a body, under the fader and the shared popups; a stage over a screen of the
// main canvas lies over that canvas, and has nothing but its boxes to hide when the fader comes.
constexpr int kCanvasDepth = 8;
constexpr int kOverMainCanvasDepth = 11;
constexpr glm::vec2 kBoxSize{660, 236};
constexpr float kBoxMargin = 56;
// Seconds. kHide has to stay below kSwap: a swap fades the old box out until 0.22 and uses only
// the remaining 0.23 to bring in the new one.
constexpr double kShow = 0.3, kLineIn = 0.25, kHide = 0.22, kSwap = 0.45, kBeatIn = 0.9;

/// Pushes the picture slowly in, a little towards one side and back, so that no scene is ever still.
class PictureDrift final : public Component {
public:
    std::vector<Ref<CoverFit>> beats;

protected:
    void OnFrame() override {
        time_ += DeltaTime();
        const auto t = static_cast<float>(time_);
        for (auto& beat : beats)
            if (auto* fit = beat.Get()) {
                // The zoom swings between 1.005 and 1.075, about 140 seconds to a cycle, and so
                // stays above 1. The focus moves at two other speeds, about 90 seconds across and
                // 126 up and down, so the path does not visibly repeat.
                fit->zoom = 1.04F + 0.035F * std::sin(t * 0.045F);
                fit->focus = {0.5F + 0.012F * std::sin(t * 0.07F), 0.5F + 0.008F * std::cos(t * 0.05F)};
            }
    }

private:
    double time_ = 0;
};

Image& FullScreenImage(Node& parent, const std::string& name, std::shared_ptr<Texture> texture) {
    auto& rect = ui::Child(parent, name);
    rect.Stretch();
    auto& image = rect.Add<Image>(std::move(texture));
    // These pictures lie over the full-screen button that takes the player's tap, so they must let
    // the tap through.
    image.raycastTarget = false;
    return image;
}

/// The beats, each over the last, and the dim that cuts between lines; returns the drift's beats.
std::vector<Image*> Beats(Node& picture, const dialogue::StageOptions& options, PictureDrift& drift) {
    std::vector<Image*> beats;
    for (size_t k = 0; k < options.BeatFrom.size(); ++k) {
        // Pictures is joined on as it stands, so a folder must bring its own closing slash. The
        // files are numbered by beat from 0, not by the step at which the beat begins.
        const std::string path = options.Pictures + "Beat" + std::to_string(k) + ".png";
        auto& image =
            FullScreenImage(picture, "Beat" + std::to_string(k), Assets::Exists(path) ? Texture::Load(path) : nullptr);
        if (!image.texture) image.color = theme::DeepSpace;
        // Set after the fill colour, which would overwrite the alpha. Only the first beat starts
        // visible; the others wait for the Beats layer to fade them in.
        image.color.a = k == 0 ? 1 : 0;
        drift.beats.emplace_back(image.GetNode().Add<CoverFit>());
        beats.push_back(&image);
    }
    return beats;
}

/// A soft dark band over the lower third, so that the boxes read over any picture.
void Vignette(Node& stage) {
    auto& rect = ui::Child(stage, "Vignette");
    rect.Stretch();
    auto& shape = rect.Add<Shape>();
    shape.raycastTarget = false;
    constexpr int kBands = 16;
    for (int band = 0; band < kBands; ++band) {
        // The sixteen bands run from 0.55 of the height to the edge, each darker than the last:
        // the first covers 0.55 to 0.578 at an alpha of 0.034, the last ends at 1 with 0.55.
        const float y0 = 0.55F + 0.45F * static_cast<float>(band) / kBands;
        const float y1 = 0.55F + 0.45F * static_cast<float>(band + 1) / kBands;
        const float a = 0.55F * static_cast<float>(band + 1) / kBands;
        // The extra 0.002 laps each band over the next, so that rounding leaves no bright hairline
        // between them.
        shape.AddPolygon({{{0, y0}}, {{1, y0}}, {{1, y1 + 0.002F}}, {{0, y1 + 0.002F}}}, theme::DeepSpace.WithAlpha(a));
    }
}

// What the animator needs of one speech box. `group` fades the whole box and `line` the spoken
// text alone. The rectangle is kept as a Ref because the sliding setter goes on using it long
// after this struct is gone.
struct Box {
    CanvasGroup* group = nullptr;
    CanvasGroup* line = nullptr;
    Text* text = nullptr;
    Ref<RectTransform> rect;
};

Box SpeechBox(Node& stage, const std::string& name, const std::string& plate, bool left) {
    Box box;
    auto& rect = kit::PanelBox(stage, name);
    // The right box mirrors the left by the sign of its x offset. Slide writes this same resting
    // place again, so a change to the anchor offset here has to be made there too.
    rect.Pin(left ? Anchor::BottomLeft : Anchor::BottomRight, {left ? kBoxMargin : -kBoxMargin, -kBoxMargin}, kBoxSize);
    box.rect = rect;
    box.group = &rect.Add<CanvasGroup>();
    box.group->alpha = 0;
    // The box covers part of the full-screen button, and a tap on it should still bring the next
    // line.
    box.group->blocksRaycasts = false;
    auto& name_ = kit::Label(rect.GetNode(), "Name", plate, theme::SmallSize, kit::Face::Title, theme::Amber);
    name_.Box().Pin(Anchor::TopLeft, {32, 22}, {0, 26}).StretchX(32, 32);
    auto style = name_.Style();
    style.capitals = true;
    name_.SetStyle(style);
    auto& lineRect = ui::Child(rect.GetNode(), "Line");
    lineRect.Stretch({32, 58, 32, 26});
    // The line has a group of its own so that the panel and the name can be up while the text is
    // still hidden.
    box.line = &lineRect.Add<CanvasGroup>();
    auto& text = kit::Caption(lineRect.GetNode(), name + "Text", "", 24, kit::Face::Reading, theme::Ink);
    text.Box().Stretch();
    text.SetAlign(HAlign::Left, VAlign::Top).SetWrap(true).SetMaxLines(5);
    box.text = &text;
    return box;
}

/// The hint under the boxes that a tap brings the next line; it breathes while the player is awaited.
Node& NextHint(Node& stage) {
    auto& hint = kit::Label(stage, "NextHint", "dialogueNext", theme::SmallSize, kit::Face::Title, theme::QuietInk);
    hint.Box().Pin(Anchor::Bottom, {0, -22}, {400, 26});
    hint.SetAlign(HAlign::Center, VAlign::Middle);
    auto style = hint.Style();
    style.capitals = true;
    hint.SetStyle(style);
    auto& animator = hint.GetNode().Add<Animator>();
    animator.Layer("Breathe").AddState(
        Clip("Breathe", 2.4)
            .Track(Setter<Color>([text = Ref<Text>(hint)](Color c) {
                       if (auto* t = text.Get()) t->color = c;
                   }),
                   {{0, Color{1, 1, 1, 0.35F}}, {1.2, Color{1, 1, 1, 0.9F}}, {2.4, Color{1, 1, 1, 0.35F}}},
                   Ease::InOutCubic)
            .Loop());
    return hint.GetNode();
}

// Moves a box by `y` from its resting place, writing the whole position. Offsets grow downwards:
// at 18 the box lies at -38 instead of -56, a little lower, and it rises to rest as `y` goes to 0.
Setter<float> Slide(const Ref<RectTransform>& rect, bool left) {
    return [rect, left](float y) {
        if (auto* r = rect.Get()) r->SetPosition({left ? kBoxMargin : -kBoxMargin, -kBoxMargin + y});
    };
}

/// The turns: each side's box shown, shown with its line, hidden, and swapped to from the other side.
void TalkStates(Animator& animator, const Box& left, const Box& right, const dialogue::StageOptions& options) {
    // Idle answers only ShowWithoutHide and Hidden only Show, so the trigger has to suit the
    // state. From Shown a turn goes on either through Hide to Hidden, from where both sides can be
    // reached, or straight into a swap.
    auto& layer = animator.Layer("Talk");
    layer.AddState(Clip("Idle"));
    layer.AddState(Clip("Hidden"));
    // A hide with no box up is used up first, so that it cannot put away the next box as it lands.
    layer.AddTransition("Hidden", "Hidden").OnTrigger("Hide");
    layer.AddTransition("Idle", "Idle").OnTrigger("Hide");
    for (bool isLeft : {true, false}) {
        const Box& box = isLeft ? left : right;
        const Box& other = isLeft ? right : left;
        const std::string side = isLeft ? "Left" : "Right";
        const std::string read = isLeft ? "ReadNextMessagePlayer" : "ReadNextMessageOther";
        // A side without a name takes its turns in silence: it gets a Show state but no Shown,
        // Hide or SwapTo, and its box is never faded in.
        const bool speaks = !(isLeft ? options.PlayerName : options.OtherName).empty();
        auto alpha = bind::Alpha(*box.group);
        auto line = bind::Alpha(*box.line);
        if (speaks) {
            // The line is held at 0 while the box rises, and the read event comes only at the end,
            // so a text left from an earlier turn is not seen. Shown then fades the new line in,
            // which makes it complete 0.3 + 0.25 = 0.55 seconds after the trigger.
            layer.AddState(Clip("Show" + side, kShow)
                               .Track(alpha, {{0, 0}, {kShow, 1}}, Ease::OutCubic)
                               .Track(Slide(box.rect, isLeft), {{0, 18}, {kShow, 0}}, Ease::OutCubic)
                               .Track(line, {{0, 0}})
                               .Event(kShow, read));
            layer.AddState(Clip("Shown" + side, kLineIn)
                               .Track(line, {{0, 0}, {kLineIn, 1}}, Ease::OutCubic)
                               .Event(kLineIn, "LineShown"));
            layer.AddState(Clip("Hide" + side, kHide)
                               .Track(alpha, {{0, 1}, {kHide, 0}}, Ease::InCubic)
                               .Track(Slide(box.rect, isLeft), {{0, 0}, {kHide, 10}}, Ease::InCubic));
            // Both boxes are driven by one clip, so they keep time with each other: this side's
            // alpha is held at 0 until kHide, when the other box has gone, and the two are never
            // seen together.
            layer.AddState(Clip("SwapTo" + side, kSwap)
                               .Track(bind::Alpha(*other.group), {{0, 1}, {kHide, 0}}, Ease::InCubic)
                               .Track(alpha, {{0, 0}, {kHide, 0}, {kSwap, 1}}, Ease::OutCubic)
                               .Track(line, {{0, 1}})
                               .Event(kSwap, "LineShown"));
            // These three leave by themselves once the clip has run out; no trigger is involved.
            layer.AddTransition("Show" + side, "Shown" + side).ExitTime(1);
            layer.AddTransition("Hide" + side, "Hidden").ExitTime(1);
            layer.AddTransition("SwapTo" + side, "Shown" + side).ExitTime(1);
        } else {
            // Nothing is shown, so the turn is read at once and asks for the next step by itself
            // after kSilentTurn. It ends in Hidden, ready for the next Show without a Hide before
            // it.
            layer.AddState(
                Clip("Show" + side, dialogue::kSilentTurn).Event(0, read).Event(dialogue::kSilentTurn, "NextStep"));
            layer.AddTransition("Show" + side, "Hidden").ExitTime(1);
        }
        const std::string next = "NextTalkerIsLeftElseRight";
        // Both sides listen for the same triggers, and the flag decides between them: true takes
        // the left side, false the right. It has to be set by the time the trigger is taken.
        layer.AddTransition("Idle", "Show" + side).OnTrigger("ShowWithoutHide").IfFlag(next, isLeft);
        layer.AddTransition("Hidden", "Show" + side).OnTrigger("Show").IfFlag(next, isLeft);
    }
    // A hide is taken before a show set with it.
    for (bool isLeft : {true, false}) {
        const std::string side = isLeft ? "Left" : "Right", other = isLeft ? "Right" : "Left";
        // A silent side has no Shown state to leave.
        if ((isLeft ? options.PlayerName : options.OtherName).empty()) continue;
        layer.AddTransition("Shown" + side, "Hide" + side).OnTrigger("Hide");
        // A Show alone goes to the other side without looking at the flag, so a speaker who goes
        // on with another line needs a Hide as well. If the other side is silent there is no swap
        // at all, and the box has to be hidden first.
        if (!(isLeft ? options.OtherName : options.PlayerName).empty())
            layer.AddTransition("Shown" + side, "SwapTo" + other).OnTrigger("Show");
    }
}

/// The beats by step, the dim between lines, and the scan flash.
void PictureStates(Animator& animator, const std::vector<Image*>& beats, Image& dim, Image* flash,
                   const dialogue::StageOptions& options) {
    auto& layer = animator.Layer("Beats");
    // Every state sets the alpha of all the beats, not just its own, so the picture comes out
    // right whichever state came before. With three beats, Beat1 holds the first at 1, fades the
    // second in over 0.9 seconds and holds the third at 0. A stage over another screen has no
    // beats, and this layer stays empty.
    for (size_t k = 0; k < beats.size(); ++k) {
        Clip clip("Beat" + std::to_string(k), kBeatIn);
        for (size_t j = 0; j < beats.size(); ++j) {
            auto alpha = [image = Ref<Image>(*beats[j])](float a) {
                if (auto* i = image.Get()) i->color.a = a;
            };
            // Earlier beats stay opaque underneath, so the new one fades in over a picture and not
            // over nothing. The very first beat starts at 1 and has no fade.
            if (j < k)
                clip.Track(alpha, {{0, 1}});
            else if (j == k)
                clip.Track(alpha, {{0, k == 0 ? 1.0F : 0.0F}, {kBeatIn, 1}}, Ease::InOutCubic);
            else
                clip.Track(alpha, {{0, 0}});
        }
        layer.AddState(std::move(clip));
        // A beat holds from its own first step up to the one before the next beat's. With BeatFrom
        // {0, 4, 9}, step 5 is greater than 3 and less than 9, which gives Beat1; the last beat
        // has no upper bound. The list must rise from entry to entry, or a beat is left without
        // any step.
        auto& in =
            layer.AddAnyTransition("Beat" + std::to_string(k)).IfInt("Step", Compare::Greater, options.BeatFrom[k] - 1);
        if (k + 1 < beats.size()) in.IfInt("Step", Compare::Less, options.BeatFrom[k + 1]);
    }

    auto& cut = animator.Layer("Cut");
    auto dimAlpha = Setter<Color>([image = Ref<Image>(dim)](Color c) {
        if (auto* i = image.Get()) i->color = c;
    });
    const Color clear = theme::DeepSpace.WithAlpha(0), dark = theme::DeepSpace.WithAlpha(0.45F);
    cut.AddState(Clip("Clear").Track(dimAlpha, {{0, clear}}));
    cut.AddState(Clip("Cut", 0.7).Track(dimAlpha, {{0, clear}, {0.2, dark}, {0.7, clear}}, Ease::InOutCubic));
    // A Hide that comes while the 0.7 seconds of a cut are still running starts the cut again from
    // its beginning.
    cut.AddAnyTransition("Cut").OnTrigger("Hide").ToSelf();
    cut.AddTransition("Cut", "Clear").ExitTime(1);

    if (!flash || options.FlashAtStep < 0) return;
    auto& scan = animator.Layer("Scan");
    auto flashAlpha = [image = Ref<Image>(*flash)](float a) {
        if (auto* i = image.Get()) i->color.a = a;
    };
    // The line that the scan reads stays up a moment; then the light sweeps the cab and clears.
    constexpr double kStrike = 1.5, kWhite = 1.8, kHold = 2.1, kClear = 2.8;
    scan.AddState(Clip("Waiting").Track(flashAlpha, {{0, 0}}));
    scan.AddState(Clip("Scan", kClear)
                      .Track(flashAlpha, {{0, 0}, {kStrike, 0}, {kWhite, 1}, {kHold, 1}, {kClear, 0}}, Ease::InOutCubic)
                      .Event(kStrike, "PlaySoundShocked")
                      .Event(kClear, "EndWhiteFade"));
    // No transition leads out of here, so the scan plays once per stage even while Step still
    // equals FlashAtStep.
    scan.AddState(Clip("Done").Track(flashAlpha, {{0, 0}}));
    scan.AddTransition("Waiting", "Scan").IfInt("Step", Compare::Equal, options.FlashAtStep);
    scan.AddTransition("Scan", "Done").ExitTime(1);
}

} // namespace

namespace dialogue {

// Children are added from back to front: the tap catcher, the picture with its dim, the vignette,
// the boxes, the hint, the flash and the skip button. A change to this order changes what covers
// what. The pointers in the returned Stage own nothing; they point into the tree under `parent`
// and are good only as long as that tree is.
Stage Build(Node& parent, const StageOptions& options) {
    Stage stage;
    Node& root = parent.AddChild(options.Name);
    stage.Root = &root;
    auto& camera = root.Add<Camera>();
    camera.mode = Camera::Mode::Canvas;
    camera.depth = options.OverPreviousScreen ? kOverMainCanvasDepth : kCanvasDepth;
    auto& configuration = root.Add<ViewConfiguration>();
    ScreenTransition record;
    record.ShowBackground = false;
    record.ShowMain = false;
    record.ShowGalaxyButton = record.ShowSolarSystemButton = record.ShowSpaceShipButton = false;
    if (options.OverPreviousScreen) {
        record.IsLayer = true;
        record.NoFadeToBlack = true;
        record.KeepPreviousBackground = true;
    }

    auto& screen = ui::Child(root, "Stage");
    screen.Stretch();
    Node& node = screen.GetNode();

    // The whole screen asks for the next line.
    auto& catcher = ui::Child(node, "NextMessage");
    catcher.Stretch();
    // Fully transparent, yet needed: it gives the button an area to be hit, and unlike the
    // pictures above it, it keeps its raycastTarget.
    catcher.Add<Image>(Color{0, 0, 0, 0});
    stage.Next = &catcher.Add<Button>();
    record.ValidationButton = *stage.Next;

    auto& picture = ui::Child(node, "Picture");
    picture.Stretch();
    auto& drift = picture.Add<PictureDrift>();
    std::vector<Image*> beats;
    // Over another screen, that screen serves as the picture: no beats are made and the drift has
    // nothing to move. The dim is still added, because the Cut layer uses it in both cases.
    if (!options.OverPreviousScreen) beats = Beats(picture.GetNode(), options, drift);
    // Added after the beats so that it darkens whichever is showing, and inside Picture so that
    // the boxes keep their brightness during a cut.
    auto& dim = FullScreenImage(picture.GetNode(), "Dim", nullptr);
    dim.color = theme::DeepSpace.WithAlpha(0);
    Vignette(node);

    const Box left = SpeechBox(node, "PlayerBox", options.PlayerName, true);
    const Box right = SpeechBox(node, "OtherBox", options.OtherName, false);
    stage.PlayerText = left.text;
    stage.OtherText = right.text;
    stage.NextHint = &NextHint(node);

    Image* flash = nullptr;
    // Left null when no step asks for a flash; PictureStates then builds no Scan layer.
    if (options.FlashAtStep >= 0) {
        const std::string path = options.Pictures + "Flash.png";
        flash = &FullScreenImage(node, "Flash", Assets::Exists(path) ? Texture::Load(path) : nullptr);
        // Without a file a plain, faintly blue white takes the picture's place. The alpha is set
        // to 0 for both cases, since the Scan layer is what raises it.
        if (!flash->texture) flash->color = Color{0.92F, 0.96F, 1, 0};
        flash->color.a = 0;
        flash->GetNode().Add<CoverFit>().focus = {0.5F, 0.5F};
    }
    if (options.Skip) {
        // Added after the catcher and the flash, so it lies above both and takes its own taps.
        stage.Skip = &kit::Button(node, "SkipDialog", "skipDialog", {});
        stage.Skip->GetNode().Get<RectTransform>()->Pin(Anchor::TopRight, {-40, 36}, {380, theme::ButtonHeight});
    }

    // The animators come last because their setters capture Refs to the boxes and images, which
    // have to exist by then. Talk and picture have one each, as they run side by side.
    auto& talk = node.Add<Animator>();
    TalkStates(talk, left, right, options);
    stage.Talk = &talk;
    auto& pictureAnimator = picture.Add<Animator>();
    PictureStates(pictureAnimator, beats, dim, flash, options);
    stage.Picture = &pictureAnimator;
    stage.PictureEvents = &picture.Add<AnimationEventLinker>();

    // push_back stores a copy, so the record has to be complete by now, its ValidationButton
    // included; later changes to `record` would not reach the configuration.
    configuration.ScreenTransitions.push_back(record);
    // The stage is handed back switched off, and whoever asked for it has to activate its root to
    // show it.
    root.SetActive(false);
    return stage;
}

} // namespace dialogue
