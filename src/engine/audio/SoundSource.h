#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/Voice.h"

namespace engine {

class SoundClip;

/// Plays sounds on the current device: one clip at a time, once or looped, with its own volume, pitch and mute,
/// and one-shot sounds over it that end by themselves. Volume, mute, pause and stop apply to all it plays.
/// It is a plain object, not a component: whoever owns it decides how long it lives, and it falls silent when it
/// goes. On a silent device every call works and nothing plays: IsPlaying stays false.
class SoundSource final : public Voice {
public:
    /// One-shots at once on one source; a new one beyond this cuts the oldest.
    static constexpr size_t kMaxOneShots = 16;

    explicit SoundSource(AudioChannel channel = AudioChannel::Effects);
    ~SoundSource() override;

    /// Stops the clip that plays and takes this one for the next Play.
    void SetClip(std::shared_ptr<const SoundClip> clip);
    [[nodiscard]] const std::shared_ptr<const SoundClip>& Clip() const { return main_.clip; }
    /// Applies at once: a looping clip switched off plays to the end of its round and stops.
    void SetLoop(bool loop);
    [[nodiscard]] bool Loop() const { return loop_; }
    /// From 0 to 1, times the channel's master volume.
    void SetVolume(float volume);
    [[nodiscard]] float Volume() const { return volume_; }
    /// A rate of play: 2 sounds an octave higher and ends in half the time.
    void SetPitch(float pitch);
    [[nodiscard]] float Pitch() const { return pitch_; }
    /// A muted source plays on unheard.
    void SetMuted(bool muted);
    [[nodiscard]] bool IsMuted() const { return muted_; }

    /// The clip from its start.
    void Play();
    /// Plays `clip` once over whatever this source plays, at `volumeScale` times its volume.
    void PlayOneShot(std::shared_ptr<const SoundClip> clip, float volumeScale = 1.0F);
    /// Holds everything that plays where it is, until Resume.
    void Pause();
    void Resume();
    /// Silences the clip and every one-shot.
    void Stop();
    /// The clip or a one-shot plays (heard or muted).
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsPaused() const;

private:
    struct Slot {
        unsigned source = 0;
        std::shared_ptr<const SoundClip> clip; // held while the source may play it
        float scale = 1.0F;
        uint64_t started = 0;
    };

    void ApplyGain() override;
    void Release() override;
    [[nodiscard]] unsigned MakeSource() const;
    void SetGain(const Slot& slot) const;
    Slot* FreeOneShot();
    template <class F>
    void ForEachSource(F&& f) const;

    bool loop_ = false;
    float volume_ = 1.0F;
    float pitch_ = 1.0F;
    bool muted_ = false;
    Slot main_;
    std::vector<Slot> oneShots_;
    uint64_t plays_ = 0;
};

} // namespace engine
