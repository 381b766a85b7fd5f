/*
 * Runs the jump screen from its start to its single end. LoadView starts the effects and a timer;
 * the timer leads to FadeOutWhite, whose fade ends in SkipTravel, while the skip button reaches
 * SkipTravel directly. The first to arrive sets _isAllreadyEnded, which turns the others away
 * until LoadView clears it for the next jump.
 */
#include "galaxy/map/WarpZone.h"

#include <algorithm>

#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "screens/FadeToBlack.h"
#include "screens/sound/SoundReference.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"

using namespace engine;

void WarpZone::LoadView() {
    _isAllreadyEnded = false;
    shownAt_ = GetNode().GetWorld().Now();
    if (SoundReference::Instance) SoundReference::Instance->PlaySpaceTravel();
    if (auto* particles = ui.ParticleSystem.Get()) {
        particles->GetNode().SetActive(EnableParticles);
        particles->Clear();
        particles->Play();
    }
    if (auto* camera = ui.CameraWarpZone.Get()) {
        camera->GetNode().SetActive(true);
        // Copied before the next line can clear it, so that a later jump with EnablePostProcess on
        // again has something to restore.
        if (!tiltShift_) tiltShift_ = camera->tiltShift;
        camera->tiltShift = EnablePostProcess ? tiltShift_ : std::nullopt;
    }
    fadeOutWhite_.Cancel();
    fadeOutWhite_ = GetNode().GetWorld().After(AnimationDuration, Action<>(*this, [this] { FadeOutWhite(); }));
}

void WarpZone::UnloadView() {
    // A timer left running would fade to white over whatever screen came next and end a jump no one is on.
    fadeOutWhite_.Cancel();
    if (auto* camera = ui.CameraWarpZone.Get()) camera->GetNode().SetActive(false);
}

void WarpZone::FadeOutWhite() {
    if (_isAllreadyEnded) return;
    SetArrivalFade(false); // the white is cover enough
    if (View::Instance && View::Instance->FadeToBlack)
        View::Instance->FadeToBlack->StartFadeOutWhite(Action<>(*this, [this] { SkipTravel(); }));
    else
        SkipTravel();
}

void WarpZone::SkipTravel(bool manualSkip) {
    if (_isAllreadyEnded) return;
    // Set before the callbacks run, so nothing they trigger can end the same jump twice.
    _isAllreadyEnded = true;
    fadeOutWhite_.Cancel();
    if (IsGameOver && IsGameOver()) {
        if (ShowGameOver) ShowGameOver();
    } else {
        // Must come before ArriveOnMap, so that the map's transition is already set when the map
        // is shown.
        if (manualSkip) SetArrivalFade(true);
        if (ArriveOnMap) ArriveOnMap(ConsumeResource);
    }
    if (manualSkip && SoundReference::Instance) SoundReference::Instance->StopSound();
}

void WarpZone::SetArrivalFade(bool fadeToBlack) {
    auto* map = ui.MapView.Get();
    if (map && map->ScreenTransitions.size() > 1) map->ScreenTransitions[1].NoFadeToBlack = !fadeToBlack;
}

void WarpZone::OnFrame() {
    // The backdrop stretches away from the viewer as the jump gathers speed.
    if (auto* backdrop = ui.Backdrop.Get()) {
        const double elapsed = GetNode().GetWorld().Now() - shownAt_;
        // Squaring this makes the stretch start slowly: halfway, at 1.6 of 3.2 seconds, the
        // backdrop is 55 wider and 15 taller on each side, against 220 and 60 at the end.
        const float t = std::clamp(static_cast<float>(elapsed / AnimationDuration), 0.0F, 1.0F);
        const float wider = 220 * t * t, taller = 60 * t * t;
        backdrop->Stretch({-wider, -taller, -wider, -taller});
    }
}
