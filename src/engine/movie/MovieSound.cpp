/*
 * Streams a film's sound through one OpenAL source and turns what has been played into the film's
 * time. Queue fills a buffer, taken from the spare list or newly made, and counts its frames;
 * TakeBackPlayed moves heard buffers to the spare list and adds their frames to the played count.
 * Update and Position both run it, so the count is current whichever comes first. With no source,
 * queueing does nothing and the position stays 0.
 */
#include "engine/movie/MovieSound.h"

#include <AL/al.h>

#include "engine/audio/OpenAl.h"

namespace engine::movie {

MovieSound::MovieSound() : Voice(AudioChannel::Music) {
    if (Audible()) source_ = MakeFlatSource();
    ApplyGain();
}

MovieSound::~MovieSound() {
    if (Audible()) Release();
}

void MovieSound::Release() {
    if (source_ == 0) return;
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    alDeleteSources(1, &source_);
    TakeBackPlayed();
    for (unsigned buffer : spare_) alDeleteBuffers(1, &buffer);
    spare_.clear();
    source_ = 0;
}

void MovieSound::Queue(const int16_t* samples, int frames, int sampleRate, double time) {
    if (source_ == 0 || frames <= 0 || sampleRate <= 0) return;
    // The first run alone sets the start; later runs are taken to follow without a gap, so film
    // time is this start plus counted frames.
    if (start_ < 0) start_ = time;
    sampleRate_ = sampleRate;
    ALuint buffer = 0;
    if (!spare_.empty()) {
        buffer = spare_.back();
        spare_.pop_back();
    } else {
        alGenBuffers(1, &buffer);
        if (AlFailed("make a movie sound buffer")) return;
    }
    alBufferData(buffer, AL_FORMAT_STEREO16, samples, static_cast<ALsizei>(frames) * 2 * sizeof(int16_t), sampleRate);
    if (AlFailed("fill a movie sound buffer")) {
        spare_.push_back(buffer);
        return;
    }
    alSourceQueueBuffers(source_, 1, &buffer);
    queued_.push_back(frames);
    queuedFrames_ += frames;
    // Starting at 0.5 with 24000 frames queued at 48000 a second, this gives 1.0.
    queuedUntil_ = start_ + static_cast<double>(queuedFrames_) / sampleRate_;
}

void MovieSound::Start() {
    started_ = true;
    if (source_ != 0 && !queued_.empty()) alSourcePlay(source_);
}

void MovieSound::Stop() {
    started_ = false;
    if (source_ != 0) alSourceStop(source_);
}

void MovieSound::TakeBackPlayed() {
    if (source_ == 0) return;
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    for (ALint i = 0; i < processed && !queued_.empty(); ++i) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        // OpenAL gives buffers back oldest first, so the front count belongs to the buffer just
        // unqueued.
        playedFrames_ += queued_.front();
        queued_.pop_front();
        spare_.push_back(buffer);
    }
}

void MovieSound::Update() {
    if (source_ == 0 || !started_) return;
    TakeBackPlayed();
    // Ran dry before the decoder caught up: play on once there is sound again.
    if (!queued_.empty() && SourceState(source_) != AL_PLAYING) alSourcePlay(source_);
}

double MovieSound::Position() {
    if (source_ == 0 || start_ < 0 || sampleRate_ == 0) return 0;
    TakeBackPlayed();
    // The offset counts from the oldest buffer still queued; a source that ran dry has heard them all.
    ALint offset = 0;
    const int state = SourceState(source_);
    if (!queued_.empty() && (state == AL_PLAYING || state == AL_PAUSED))
        alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
    // With a start of 0, 48000 frames taken back and an offset of 12000 at 48000 a second, the
    // listener is at 1.25.
    return start_ + static_cast<double>(playedFrames_ + offset) / sampleRate_;
}

bool MovieSound::Drained() {
    TakeBackPlayed();
    return queued_.empty();
}

void MovieSound::ApplyGain() {
    if (source_ != 0) alSourcef(source_, AL_GAIN, ChannelGain());
}

} // namespace engine::movie
