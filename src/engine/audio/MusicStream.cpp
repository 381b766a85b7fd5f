#include "engine/audio/MusicStream.h"

#include <algorithm>

#include <AL/al.h>

#include "engine/Log.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/OpenAl.h"
#include "engine/audio/VorbisFile.h"
#include "engine/files/Assets.h"
#include "engine/scene/World.h"

namespace engine {

MusicStream::MusicStream() : Voice(AudioChannel::Music) {
    if (!Audible()) return;
    source_ = MakeFlatSource();
    alGenBuffers(kBuffers, buffers_);
    if (AlFailed("make music buffers")) {
        std::fill(std::begin(buffers_), std::end(buffers_), 0U);
        if (source_ != 0) alDeleteSources(1, &source_);
        source_ = 0;
    }
}

MusicStream::~MusicStream() {
    if (Audible()) Release();
}

void MusicStream::Release() {
    if (source_ != 0) {
        alDeleteSources(1, &source_);
        alDeleteBuffers(kBuffers, buffers_);
    }
    source_ = 0;
    file_.reset();
    playing_ = false;
}

bool MusicStream::Play(std::string_view asset, bool loop) {
    Stop();
    const auto path = Assets::PathOf(asset);
    auto file = std::make_unique<VorbisFile>(path);
    if (!file->IsOpen()) {
        Log::Error("Cannot play music {}: {}", path.string(), file->Error());
        return false;
    }
    if (file->Channels() != 1 && file->Channels() != 2) {
        Log::Error("Cannot play music {}: the file has {} channels; only mono and stereo play", path.string(),
                   file->Channels());
        return false;
    }
    track_ = std::string(asset);
    duration_ = static_cast<double>(file->Frames()) / file->SampleRate();
    loop_ = loop;
    if (source_ == 0) return true;
    file_ = std::move(file);
    ended_ = false;
    for (unsigned buffer : buffers_) {
        if (!Fill(buffer)) break;
        alSourceQueueBuffers(source_, 1, &buffer);
    }
    ApplyGain();
    alSourcePlay(source_);
    playing_ = !AlFailed("play music " + track_);
    return true;
}

bool MusicStream::Fill(unsigned buffer) {
    if (ended_ || !file_) return false;
    const int channels = file_->Channels();
    scratch_.resize(static_cast<size_t>(kBufferFrames) * static_cast<size_t>(channels));
    long frames = 0;
    bool rewound = false; // a rewind that brings nothing means an empty file: stop rather than spin
    while (frames < kBufferFrames) {
        const long got = file_->Read(scratch_.data() + frames * channels, kBufferFrames - frames);
        if (got < 0) {
            Log::Error("Music {} stops: {}", track_, file_->Error());
            ended_ = true;
            break;
        }
        if (got > 0) {
            frames += got;
            rewound = false;
            continue;
        }
        // The end of the track: a loop carries on from the first frame in this same buffer, so the seam has no gap.
        if (!loop_ || rewound || !file_->Rewind()) {
            ended_ = true;
            break;
        }
        rewound = true;
    }
    if (frames == 0) return false;
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, scratch_.data(),
                 static_cast<ALsizei>(frames * channels * static_cast<long>(sizeof(int16_t))), file_->SampleRate());
    return !AlFailed("fill a music buffer");
}

void MusicStream::Refill() {
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    for (ALint i = 0; i < processed; ++i) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        if (Fill(buffer)) alSourceQueueBuffers(source_, 1, &buffer);
    }
    if (SourceState(source_) == AL_PLAYING) return;
    // Stopped: either every buffer ran dry before this update came (a long frame), or the track is over.
    ALint queued = 0;
    alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
    if (queued > 0) {
        alSourcePlay(source_);
        return;
    }
    playing_ = false;
    file_.reset();
}

void MusicStream::Update() {
    StepFade();
    if (playing_ && !paused_ && source_ != 0) Refill();
}

void MusicStream::Stop() {
    if (source_ != 0) {
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, 0); // unqueues every buffer of a stopped source
    }
    file_.reset();
    playing_ = paused_ = false;
    // Stopped part way down a fade-out, or at its end: the next Play starts at the volume from before it.
    if (fade_ && fade_->stopAtEnd) volume_ = fade_->restore;
    fade_.reset();
    ApplyGain();
}

void MusicStream::Pause() {
    if (!IsPlaying()) return;
    paused_ = true;
    if (source_ != 0) alSourcePause(source_);
}

void MusicStream::Resume() {
    if (!IsPaused()) return;
    paused_ = false;
    if (source_ != 0) alSourcePlay(source_);
}

void MusicStream::SetVolume(float volume) {
    fade_.reset();
    volume_ = std::clamp(volume, 0.0F, 1.0F);
    ApplyGain();
}

void MusicStream::SetMuted(bool muted) {
    muted_ = muted;
    ApplyGain();
}

void MusicStream::ApplyGain() {
    if (source_ != 0) alSourcef(source_, AL_GAIN, muted_ ? 0.0F : volume_ * ChannelGain());
}

void MusicStream::FadeTo(float volume, double seconds) {
    volume = std::clamp(volume, 0.0F, 1.0F);
    // Without a clock there is no time to fade over: the end comes at once.
    if (seconds <= 0.0 || !World::Exists()) {
        SetVolume(volume);
        return;
    }
    fade_ = Fade{Now(), Now() + seconds, volume_, volume, false, volume};
}

void MusicStream::FadeOut(double seconds) {
    const float restore = fade_ && fade_->stopAtEnd ? fade_->restore : volume_;
    if (seconds <= 0.0 || !World::Exists()) {
        fade_.reset();
        Stop();
        volume_ = restore;
        ApplyGain();
        return;
    }
    fade_ = Fade{Now(), Now() + seconds, volume_, 0.0F, true, restore};
}

void MusicStream::StepFade() {
    if (!fade_ || !World::Exists()) return;
    const Fade fade = *fade_;
    // Game time is a sum of frame lengths: a fade is over when that sum comes within a hair of its end.
    constexpr double kHair = 1e-9;
    const double t =
        Now() >= fade.end - kHair ? 1.0 : std::clamp((Now() - fade.start) / (fade.end - fade.start), 0.0, 1.0);
    volume_ = fade.from + (fade.to - fade.from) * static_cast<float>(t);
    ApplyGain();
    if (t < 1.0) return;
    if (fade.stopAtEnd)
        Stop();
    else
        fade_.reset();
}

} // namespace engine
