#include "engine/anim/Animator.h"
#include "engine/anim/Bind.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "frontend/splash/GameSplashScreen.h"
#include "screens/kit/Theme.h"

using namespace engine;

GameSplashScreen& GameSplashScreen::Build(Node& canvas) {
    auto& screen = ui::Child(canvas, "GameSplashScreen");
    // No backdrop of its own: the frame's clear is already deep space, so the very first frame is only a clear.
    screen.Stretch();
    auto& mark = ui::Child(screen.GetNode(), "Logo");
    mark.Pin(Anchor::Center, {0, 0}, {640, 320});
    auto& logo = mark.Add<Image>(Texture::Load("Texture/Logos/Brenvo.png"));
    logo.preserveAspect = true;
    auto& group = mark.Add<CanvasGroup>();
    group.alpha = 0;

    auto& splash = screen.Add<GameSplashScreen>();
    auto& animator = screen.Add<engine::Animator>();
    auto& layer = animator.Layer("Base");
    auto alpha = bind::Alpha(group);
    // Dark until the menu stands ready; then the mark rises, holds and fades, and from early on a key may skip.
    layer.AddState(Clip("Dark").Track(alpha, {{0, 0}}));
    layer.AddState(Clip("FadeSplashScreen_In", 2.4)
                       .Track(alpha, {{0, 0}, {0.8, 1}, {1.8, 1}, {2.4, 0}}, Ease::InOutSine)
                       .Event(0.3, "CanSkip")
                       .Event(2.4, "ShowMainMenu"));
    // The quit road: the mark shows once more on the way out.
    layer.AddState(Clip("FadeSplashScreen_Out", 1.2)
                       .Track(alpha, {{0, 0}, {0.5, 1}, {1.2, 0}}, Ease::InOutSine)
                       .Event(0.3, "CanSkip"));
    animator.OnEvent("CanSkip", Action<>(splash, [&splash] { splash.canSkip = true; }));
    animator.OnEvent("ShowMainMenu", Action<>(splash, [&splash] { splash.ShowMainMenu(); }));
    splash.Animator = animator;
    return splash;
}
