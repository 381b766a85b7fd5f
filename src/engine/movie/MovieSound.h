#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/audio/Voice.h"

namespace engine::movie {

/// A film's sound as it is decoded: runs of stereo samples queued on one OpenAL source, and how far the listener
/// has heard, which is the clock the pictures follow. It answers to the music volume. On a silent device it is
/// not audible, takes nothing, and the film runs by the game clock instead.
class MovieSound final : public Voice {
public:
    MovieSound();
    ~MovieSound() override;

    [[nodiscard]] bool IsAudible() const { return source_ != 0; }
    /// Appends `frames` left and right pairs that are due at `time` seconds of the film.
    void Queue(const int16_t* samples, int frames, int sampleRate, double time);
    /// Starts playing what is queued; later runs follow on.
    void Start();
    void Stop();
    /// The film's time that the listener hears now.
    [[nodiscard]] double Position();
    /// The film's time up to which sound is queued.
    [[nodiscard]] double QueuedUntil() const { return queuedUntil_; }
    /// Everything queued has been heard.
    [[nodiscard]] bool Drained();

private:
    void ApplyGain() override;
    void Update() override;
    void Release() override;
    void TakeBackPlayed();

    unsigned source_ = 0;
    std::vector<unsigned> spare_;
    std::deque<int> queued_;   // the frames of each buffer on the source, oldest first
    int64_t playedFrames_ = 0; // in buffers taken back
    int64_t queuedFrames_ = 0; // ever queued
    int sampleRate_ = 0;
    double start_ = -1;
    double queuedUntil_ = 0;
    bool started_ = false;
};

} // namespace engine::movie
