/*
 * Plays music on two streams that swap roles at each cross-fade. CrossFade flips the current index
 * and notes the start time; OnFrame then moves the volumes until the time is up and stops the
 * stream left behind. The settings' music volume scales every level set here.
 */
#include "screens/sound/Audio.h"

#include "core/save/Parameters.h"
#include "engine/scene/World.h"
#include "screens/sound/SoundSettings.h"

void Audio::OnWake() {
    if (Instance && Instance.Get() != this) {
        GetNode().Destroy();
        // Leaving here keeps a later instance from starting its own track over the music already
        // playing.
        return;
    }
    Instance = this;
    if (!GetNode().Parent()) GetNode().KeepAcrossScenes();
    const auto& settings = SoundSettings::Get();
    for (auto& source : AudioSources) source.SetMuted(!settings.MusicState);
    AudioSources[CurrentMusicIndex].SetVolume(settings.MusicVolume);
    if (!StartTrack.empty()) AudioSources[CurrentMusicIndex].Play(StartTrack);
}

void Audio::OnDestroy() {
    for (auto& source : AudioSources) source.Stop();
}

void Audio::CrossFade(const std::string& track, double durationFadeOut) {
    _durationFadeOut = durationFadeOut;
    _isUpdated = false;
    _starTimeFadeOut = engine::World::Current().Now();
    CurrentMusicIndex = 1 - CurrentMusicIndex;
    if (track.empty()) return;
    auto& source = CurrentAudioSource();
    // Silence comes before Play, so the track is not heard at the stream's old volume until the
    // next frame.
    source.SetVolume(0.0F);
    source.Play(track, source.Loop());
}

void Audio::PlayMusic(const std::string& track, double durationCrossFade, bool loop) {
    // CrossFade must come first: it changes which stream is current, and the loop flag belongs to
    // the new one.
    CrossFade(track, durationCrossFade);
    CurrentAudioSource().SetLoop(loop);
}

void Audio::ApplyVolumes(float current, float other) {
    const auto& settings = SoundSettings::Get();
    AudioSources[CurrentMusicIndex].SetVolume(current * settings.MusicVolume);
    AudioSources[1 - CurrentMusicIndex].SetVolume(other * settings.MusicVolume);
    for (auto& source : AudioSources) source.SetMuted(!settings.MusicState);
}

void Audio::OnFrame() {
    const double now = engine::World::Current().Now();
    // A fade of zero length fails this test at once, so the division below never sees a zero
    // duration. Half a second into a 2-second fade, t is 0.25: the new stream plays at a quarter,
    // the old at three quarters.
    if (now < _starTimeFadeOut + _durationFadeOut) {
        const auto t = static_cast<float>((now - _starTimeFadeOut) / _durationFadeOut);
        ApplyVolumes(t, 1.0F - t);
        return;
    }
    if (_isUpdated) return;
    // The closing step runs once per cross-fade; CrossFade clears the flag again.
    _isUpdated = true;
    ApplyVolumes(1.0F, 0.0F);
    AudioSources[1 - CurrentMusicIndex].Stop();
}
