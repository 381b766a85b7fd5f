#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "engine/audio/Voice.h"

namespace engine {

class SoundClip;
class SoundSource;
class World;

/// The sound output: an OpenAL device and its context, the master volumes of effects and music, and a small pool
/// of sources for one-shot effects. There is one open at a time. Without a usable device the game runs silent:
/// the device returned plays nothing, and everything that plays on it works and does nothing.
/// A loopback device mixes into memory instead of a speaker, so that a test can listen to what would be heard.
class AudioDevice {
public:
    /// The machine's default output. Never fails: the result is silent when there is no sound device, when
    /// SDL_AUDIODRIVER names a driver that plays nothing (dummy), when ALSOFT_DRIVERS leads OpenAL to none, or
    /// when OpenAL fails.
    static std::unique_ptr<AudioDevice> OpenDefault();
    /// A device that mixes only when Render is called: stereo floats at `sampleRate`. Silent when OpenAL can't
    /// render to memory.
    static std::unique_ptr<AudioDevice> OpenLoopback(int sampleRate = 44100);
    /// A device that plays nothing, on purpose.
    static std::unique_ptr<AudioDevice> OpenSilent();

    /// The open device; while none is, a silent one that is always there.
    static AudioDevice& Current();
    [[nodiscard]] static bool Exists();

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    [[nodiscard]] bool IsSilent() const { return output_ == nullptr; }
    [[nodiscard]] bool IsLoopback() const { return loopback_; }
    [[nodiscard]] int SampleRate() const { return sampleRate_; }

    /// Loopback only: mixes the next `frames` frames of what is playing, as interleaved left and right samples.
    /// A silent device gives silence.
    [[nodiscard]] std::vector<float> Render(int frames);

    // --- Master volumes, 0 to 1, and mute switches, one pair for each channel ---
    void SetVolume(AudioChannel channel, float volume);
    [[nodiscard]] float Volume(AudioChannel channel) const { return volumes_[Index(channel)]; }
    void SetMuted(AudioChannel channel, bool muted);
    [[nodiscard]] bool IsMuted(AudioChannel channel) const { return muted_[Index(channel)]; }
    /// The volume, or 0 when the channel is muted.
    [[nodiscard]] float Gain(AudioChannel channel) const;

    /// Plays an effect to its end on a source nobody has to keep; the oldest gives way when all are busy.
    void PlayOneShot(const std::shared_ptr<const SoundClip>& clip, float volume = 1.0F);

    /// Refills music streams and moves their fades on, once a frame after the frame's hooks, routines and
    /// delayed calls. Call once for the world the game runs in.
    void Attach(World& world);
    /// What Attach runs each frame.
    void Update();

private:
    friend class Voice;
    friend class SoundClip;
    struct Output; // the OpenAL device and context
    AudioDevice(std::unique_ptr<Output> output, bool loopback, int sampleRate);
    static std::unique_ptr<AudioDevice> Open(std::unique_ptr<Output> output, const int* attributes, bool loopback,
                                             int rate);
    static size_t Index(AudioChannel channel) { return static_cast<size_t>(channel); }
    void Join(Voice& voice) { voices_.push_back(&voice); }
    void Leave(Voice& voice);
    void RefreshGains(AudioChannel channel);

    std::unique_ptr<Output> output_;
    bool loopback_ = false;
    int sampleRate_ = 0;
    float volumes_[2] = {1.0F, 1.0F};
    bool muted_[2] = {false, false};
    std::vector<Voice*> voices_; // a voice that leaves during an update leaves a null, swept afterwards
    int updating_ = 0;
    uint64_t serial_ = 0;        // tells devices apart over the process's life: a clip's buffer is no good on another
    std::set<unsigned> buffers_; // made for clips; deleted at close unless their clip deleted them first
    std::unique_ptr<SoundSource> oneShots_;
};

} // namespace engine
