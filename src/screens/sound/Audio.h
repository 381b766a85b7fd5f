#pragma once

#include <string>

#include "engine/audio/MusicStream.h"
#include "engine/scene/Node.h"

/// The music player: one object for the whole game, kept across scene changes, with two streams between which it
/// cross-fades. Every scene may place one; the first to wake is published as `Instance` and kept, and a later one
/// destroys its own node. Volumes and the switch come from the settings, read every frame of a cross-fade.
class Audio final : public engine::Component {
public:
    static inline engine::Ref<Audio> Instance;

    /// The track the first instance starts with; may be empty.
    std::string StartTrack;
    /// Which stream plays the current music, 0 or 1.
    int CurrentMusicIndex = 0;
    engine::MusicStream AudioSources[2];

    /// Starts the cross-fade: the other stream becomes current and, when a track is given, starts it from silence.
    /// The stream left fades out over `durationFadeOut`; an empty track only fades the music out.
    void CrossFade(const std::string& track, double durationFadeOut);
    /// CrossFade, then the new stream loops or not.
    void PlayMusic(const std::string& track, double durationCrossFade, bool loop);
    void StopMusic(double crossFade = 2.0) { CrossFade({}, crossFade); }
    [[nodiscard]] engine::MusicStream& CurrentAudioSource() { return AudioSources[CurrentMusicIndex]; }

    /// What the menus and the tests may ask: a cross-fade is still under way.
    [[nodiscard]] bool IsCrossFading() const { return !_isUpdated; }

protected:
    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void ApplyVolumes(float current, float other);

    double _starTimeFadeOut = 0;
    double _durationFadeOut = 0;
    bool _isUpdated = true;
};
