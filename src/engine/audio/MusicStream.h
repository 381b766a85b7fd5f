#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Voice.h"

namespace engine {

class VorbisFile;

/// Music read from an Ogg Vorbis file while it plays: a few buffers stay queued and the device's update refills
/// them once a frame, so a track never sits whole in memory. A loop joins the track's last frame to its first
/// inside one buffer, with no gap at the seam. Volume can fade over game time; the fade moves on in the same
/// update. On a silent device Play still reads the track's length, and nothing plays.
class MusicStream final : public Voice {
public:
    static constexpr int kBuffers = 4;
    static constexpr long kBufferFrames = 16384; // a third of a second at 44.1 kHz: over a second queued in all

    MusicStream();
    ~MusicStream() override;

    /// Starts a track from its beginning at the volume set. False, with a log line naming the file and what is
    /// wrong, when it can't be read; then nothing plays.
    bool Play(std::string_view asset, bool loop = true);
    /// Applies to the track that plays: switched off, it ends at its next end.
    void SetLoop(bool loop) { loop_ = loop; }
    [[nodiscard]] bool Loop() const { return loop_; }
    void Stop();
    void Pause();
    void Resume();
    [[nodiscard]] bool IsPlaying() const { return playing_ && !paused_; }
    [[nodiscard]] bool IsPaused() const { return playing_ && paused_; }
    /// The asset path of the last track started, kept after it ends.
    [[nodiscard]] const std::string& Track() const { return track_; }
    /// That track's length in seconds.
    [[nodiscard]] double Duration() const { return duration_; }

    /// From 0 to 1, times the music master volume. Ends a fade.
    void SetVolume(float volume);
    /// The volume now, part way through a fade too.
    [[nodiscard]] float Volume() const { return volume_; }
    /// Moves the volume in a straight line to `volume`, reaching it `seconds` of game time from now.
    void FadeTo(float volume, double seconds);
    /// Fades to silence and stops; the volume is back where it was for the next Play.
    void FadeOut(double seconds);
    [[nodiscard]] bool IsFading() const { return fade_.has_value(); }
    /// A muted stream plays on unheard.
    void SetMuted(bool muted);
    [[nodiscard]] bool IsMuted() const { return muted_; }

private:
    struct Fade {
        double start, end;
        float from, to;
        bool stopAtEnd;
        float restore; // the volume to keep after a fade that stops
    };

    void ApplyGain() override;
    void Update() override;
    void Release() override;
    void Refill();
    bool Fill(unsigned buffer);
    void StepFade();

    std::unique_ptr<VorbisFile> file_;
    unsigned source_ = 0;
    unsigned buffers_[kBuffers] = {};
    std::vector<int16_t> scratch_;
    std::string track_;
    double duration_ = 0.0;
    bool loop_ = true;
    bool playing_ = false; // meant to play: the update restarts a source that ran dry
    bool paused_ = false;
    bool ended_ = false; // the file has given its last frame
    float volume_ = 1.0F;
    bool muted_ = false;
    std::optional<Fade> fade_;
};

} // namespace engine
