/*
 * Loads the scene's sound data, plays effects on one source and drives the music machine each
 * frame. StopSound only marks the time; the fade itself is stepped from OnFrame, and a new effect
 * cancels it.
 */
#include "screens/sound/SoundReference.h"

#include <algorithm>

#include "core/ContentReport.h"
#include "core/save/Parameters.h"
#include "engine/Log.h"
#include "engine/audio/SoundClip.h"
#include "engine/scene/World.h"
#include "screens/sound/SoundSettings.h"

void SoundReference::OnWake() {
    // Data handed over beforehand is kept, and the file is not read.
    if (SoundData) return;
    ContentReport report(SoundReferenceData::kAsset);
    SoundData = SoundReferenceData::Load(SoundReferenceData::kAsset, report);
    for (const auto& mistake : report.Mistakes()) engine::Log::Error(mistake);
    // The scene goes on silent rather than failing: every clip handle of empty data stays empty.
    if (!SoundData) SoundData = std::make_shared<SoundReferenceData>();
}

void SoundReference::OnEnable() {
    Instance = this;
    // Enabling again republishes the instance but must not add the states and transitions twice.
    if (!machineBuilt_) BuildMusicMachine();
}

void SoundReference::PlaySound(const ResourceReferenceAudioClip& clip) {
    const auto& settings = SoundSettings::Get();
    if (IsFadingOut()) {
        AudioSource.Stop();
        // Without clearing the mark, the next frames would go on lowering the volume and then stop
        // the new clip.
        _startFadeOut = kNoFadeOut;
    }
    AudioSource.SetLoop(false);
    AudioSource.SetVolume(settings.SoundVolume);
    if (auto sound = clip.Reference()) AudioSource.PlayOneShot(std::move(sound));
    AudioSource.SetMuted(!settings.SoundState);
}

void SoundReference::StopSound() {
    AudioSource.SetLoop(false);
    _startFadeOut = engine::World::Current().Now();
}

void SoundReference::StepEffectFadeOut() {
    if (!IsFadingOut()) return;
    const double soundVolume = SoundSettings::Get().SoundVolume;
    const double t = (engine::World::Current().Now() - _startFadeOut) / DurationFadeOutFX;
    // With 0.2 seconds of fade, 0.05 seconds in gives t = 0.25 and three quarters of the volume.
    // The clamp covers a long frame that carries t past 1.
    AudioSource.SetVolume(static_cast<float>(std::max(0.0, 1.0 - t) * soundVolume));
    if (t < 1.0) return;
    AudioSource.Stop();
    AudioSource.SetVolume(static_cast<float>(soundVolume));
    _startFadeOut = kNoFadeOut;
}

void SoundReference::OnFrame() {
    // The fade is stepped before the menu check, so effects fade out in the main menu too.
    StepEffectFadeOut();
    if (!IsMainMenu) _musicFSM.Update();
}
