// The jump's look: the warp backdrop stretching away, streaks of stars rushing out from the middle, and the skip
// button at the bottom right.

#include "engine/fx/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "galaxy/map/WarpZone.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"
#include "screens/view/ViewConfiguration.h"

using namespace engine;

namespace {

void Streaks(Node& screen, WarpZone& warp) {
    auto& centre = ui::Child(screen, "ParticleSystem");
    centre.Pin(Anchor::Center, {0, 0}, {0, 0});
    auto& particles = centre.Add<ParticleSystem>();
    auto& s = particles.settings;
    s.rate = 160;
    s.maxParticles = 400;
    s.lifetime = {0.6F, 1.2F};
    s.startSize = {2, 5};
    s.startSpeed = {260, 900};
    // A full circle, so the streaks leave the middle in every direction.
    s.spread = 360;
    s.radius = 40;
    s.startColor = {Color::Hex("#DCE6FF").WithAlpha(0.5F), Color::Hex("#FFFFFF")};
    s.gravity = {0, 0, 0};
    // Additive blending makes streaks brighten the backdrop and each other where they overlap,
    // without covering them.
    s.blend = Blend::Additive;
    s.texture = Texture::Load("Texture/Fx/StarSparkle.png");
    warp.ui.ParticleSystem = particles;
}

} // namespace

// The camera, MapView and the three callbacks are not set here: they are for the caller to fill
// in, and the screen's methods test each before using it.
WarpZone& WarpZone::Build(Node& canvas) {
    auto& screen = ui::Child(canvas, "WarpZone");
    screen.Stretch();
    auto& warp = screen.Add<WarpZone>();
    auto& record = screen.Add<ViewConfiguration>().ScreenTransitions.emplace_back();
    record.ShowBackground = false;
    record.ShowMain = false; // the gauges and buttons wait for the arrival

    auto& backdrop = ui::Child(screen.GetNode(), "Backdrop");
    backdrop.Stretch();
    auto& picture = backdrop.Add<Image>(Texture::Load("Texture/Backdrops/Warp.png"));
    picture.color = Color{1, 1, 1, 1};
    // The picture fills the screen and must not catch clicks meant for the skip button.
    picture.raycastTarget = false;
    warp.ui.Backdrop = backdrop;
    Streaks(screen.GetNode(), warp);

    // Goes through SkipTravelManually, so a skip also asks for the black arrival fade and stops
    // the travel sound; the timer's own end does neither.
    auto& skip = kit::Button(screen.GetNode(), "SkipTravel", "skip", HANDLER(warp, SkipTravelManually));
    RectOf(skip.GetNode()).Pin(Anchor::BottomRight, {-48, -40}, {220, theme::ButtonHeight});
    warp.ui.SkipButton = skip;
    // Built switched off, so it stays hidden until a jump opens it.
    screen.GetNode().SetActive(false);
    return warp;
}
