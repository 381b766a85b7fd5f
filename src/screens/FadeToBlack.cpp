/*
 * Hides a change of screen behind a fade. A start method stores the callback and fires a trigger;
 * the clip's event at its midpoint calls LoadNextScreen, which runs the callback while the cover
 * is opaque, and the clip then clears and returns to its resting state.
 */
#include "screens/FadeToBlack.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Bind.h"
#include "engine/ui/Image.h"
#include "screens/kit/Theme.h"

using namespace engine;

void FadeToBlack::StartFadeToBlack(Action<> action) {
    // A start before full cover replaces the callback still waiting, which then never runs.
    _action = std::move(action);
    if (ui.Animator) ui.Animator->SetTrigger("FadeToBlack");
}

void FadeToBlack::StartFadeOutWhite(Action<> action) {
    _action = std::move(action);
    if (ui.Animator) ui.Animator->SetTrigger("FadeOutWhite");
}

void FadeToBlack::LoadNextScreen() {
    // The field is emptied before the call, so a callback that starts another fade can store its
    // own action without losing it.
    auto action = std::move(_action);
    _action.Clear();
    action();
}

FadeToBlack& FadeToBlack::Build(Node& canvas) {
    auto& rect = ui::Child(canvas, "FadeToBlack");
    rect.Stretch();
    auto& cover = rect.Add<Image>(Color{0, 0, 0, 0});
    cover.raycastTarget = false; // it covers the screen but never takes a tap
    auto& fader = rect.Add<FadeToBlack>();
    auto& animator = rect.Add<Animator>();
    auto& layer = animator.Layer("Base");
    auto tint = bind::Member<Graphic, Color>(cover, &Graphic::color);
    const double half = theme::FadeSeconds;
    const Color black{0, 0, 0, 1}, white{1, 1, 1, 1};
    // The keys change alpha and keep the colour, so the white fade does not pass through grey.
    layer.AddState(Clip("Clear").Track(tint, {{0, black.WithAlpha(0)}}));
    layer.AddState(
        Clip("FadeToBlack", 2 * half)
            .Track(tint, {{0, black.WithAlpha(0)}, {half, black}, {2 * half, black.WithAlpha(0)}}, Ease::InOutSine)
            .Event(half, "LoadNextScreen"));
    layer.AddState(
        Clip("FadeOutWhite", 2 * half)
            .Track(tint, {{0, white.WithAlpha(0)}, {half, white}, {2 * half, white.WithAlpha(0)}}, Ease::InOutSine)
            .Event(half, "LoadNextScreen"));
    layer.AddAnyTransition("FadeToBlack").OnTrigger("FadeToBlack");
    layer.AddAnyTransition("FadeOutWhite").OnTrigger("FadeOutWhite");
    // At the clip's end the layer goes back to the transparent state, ready for the next trigger.
    layer.AddTransition("FadeToBlack", "Clear").ExitTime(1);
    layer.AddTransition("FadeOutWhite", "Clear").ExitTime(1);
    animator.OnEvent("LoadNextScreen", Action<>(fader, [&fader] { fader.LoadNextScreen(); }));
    fader.ui.Animator = animator;
    return fader;
}
