#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioDevice;

/// A short sound held whole in memory, loaded by asset path from an Ogg Vorbis or WAVE file ("Sound/Drill.ogg"),
/// and shared: loading a path again gives the same clip. It goes to OpenAL on first play on a device, and comes
/// back from the file again only after ClearCache. Long music streams instead (MusicStream).
class SoundClip {
public:
    /// The clip at an asset path. A missing or broken file is logged with its path and what is wrong, and gives
    /// none; the failure is remembered too, so the log says it once.
    static std::shared_ptr<const SoundClip> Load(std::string_view asset);
    /// Forgets every clip loaded; those still held elsewhere live on.
    static void ClearCache();

    ~SoundClip();
    SoundClip(const SoundClip&) = delete;
    SoundClip& operator=(const SoundClip&) = delete;

    [[nodiscard]] const std::string& Path() const { return path_; }
    [[nodiscard]] int Channels() const { return channels_; }
    [[nodiscard]] int SampleRate() const { return sampleRate_; }
    [[nodiscard]] size_t Frames() const { return samples_.size() / static_cast<size_t>(channels_); }
    /// Seconds, at normal pitch.
    [[nodiscard]] double Length() const { return static_cast<double>(Frames()) / sampleRate_; }

    /// The OpenAL buffer holding this clip on `device`, made the first time it is asked for; 0 on a silent device
    /// or when OpenAL refuses it.
    [[nodiscard]] unsigned BufferOn(AudioDevice& device) const;

private:
    SoundClip(std::string path, std::vector<int16_t> samples, int channels, int sampleRate);

    std::string path_;
    std::vector<int16_t> samples_;
    int channels_;
    int sampleRate_;
    mutable unsigned buffer_ = 0;
    mutable uint64_t bufferDevice_ = 0; // the serial of the device that holds buffer_
};

} // namespace engine
