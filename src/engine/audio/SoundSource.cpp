/*
 * Drives one OpenAL source for the main clip and a pool of further ones for one-shots, all under
 * the same volume, pitch and mute. The pool grows only when one-shots overlap, and its sources are
 * reused until Release deletes them. A source of 0 means there is nothing to play on, and the
 * OpenAL calls are skipped. Play and PlayOneShot number their starts from one counter, which tells
 * the oldest one-shot when the pool is full.
 */
#include "engine/audio/SoundSource.h"

#include <algorithm>

#include <AL/al.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/OpenAl.h"
#include "engine/audio/SoundClip.h"

namespace engine {

namespace {
// A paused one-shot counts as busy; otherwise a new sound would take its source while the pool
// still had room to grow.
bool Busy(unsigned source) {
    const int state = SourceState(source);
    return state == AL_PLAYING || state == AL_PAUSED;
}
} // namespace

SoundSource::SoundSource(AudioChannel channel) : Voice(channel) { main_.source = MakeSource(); }

SoundSource::~SoundSource() {
    if (Audible()) Release();
}

unsigned SoundSource::MakeSource() const {
    if (!Audible()) return 0;
    const unsigned source = MakeFlatSource();
    // OpenAL keeps pitch per source, so one made later must be given the pitch set earlier.
    if (source != 0) alSourcef(source, AL_PITCH, pitch_);
    return source;
}

template <class F>
void SoundSource::ForEachSource(F&& f) const {
    if (main_.source != 0) f(main_.source);
    for (auto& slot : oneShots_)
        if (slot.source != 0) f(slot.source);
}

void SoundSource::SetGain(const Slot& slot) const {
    if (slot.source == 0) return;
    // Mute leaves volume_ alone, so unmuting brings it back. Volume 0.5, scale 0.5 and channel
    // gain 0.8 give 0.2.
    const float gain = muted_ ? 0.0F : volume_ * slot.scale * ChannelGain();
    alSourcef(slot.source, AL_GAIN, gain);
}

void SoundSource::ApplyGain() {
    SetGain(main_);
    for (auto& slot : oneShots_) SetGain(slot);
}

void SoundSource::Release() {
    ForEachSource([](ALuint source) { alDeleteSources(1, &source); });
    main_.source = 0;
    oneShots_.clear();
}

void SoundSource::SetClip(std::shared_ptr<const SoundClip> clip) {
    if (main_.source != 0) {
        alSourceStop(main_.source);
        // A buffer changes only on a stopped source, and the old clip is let go only once it is off.
        const unsigned buffer = clip && Device() ? clip->BufferOn(*Device()) : 0;
        alSourcei(main_.source, AL_BUFFER, static_cast<ALint>(buffer));
        AlFailed("give a clip to a source");
    }
    main_.clip = std::move(clip);
}

void SoundSource::SetLoop(bool loop) {
    loop_ = loop;
    if (main_.source != 0) alSourcei(main_.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void SoundSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0F, 1.0F);
    ApplyGain();
}

void SoundSource::SetPitch(float pitch) {
    // Six octaves either way, as each octave doubles the rate and 2 to the sixth is 64. Zero or a
    // negative pitch becomes 1/64.
    pitch_ = std::clamp(pitch, 1.0F / 64, 64.0F);
    ForEachSource([this](ALuint source) { alSourcef(source, AL_PITCH, pitch_); });
}

void SoundSource::SetMuted(bool muted) {
    muted_ = muted;
    ApplyGain();
}

void SoundSource::Play() {
    if (main_.source == 0 || !main_.clip) return;
    SetGain(main_);
    // Rewound first, since playing a paused source would carry on from where it was.
    alSourceRewind(main_.source);
    alSourcePlay(main_.source);
    main_.started = ++plays_;
    AlFailed("play " + main_.clip->Path());
}

SoundSource::Slot* SoundSource::FreeOneShot() {
    for (auto& slot : oneShots_)
        if (!Busy(slot.source)) return &slot;
    if (oneShots_.size() < kMaxOneShots) {
        Slot slot;
        slot.source = MakeSource();
        if (slot.source == 0) return nullptr;
        oneShots_.push_back(std::move(slot));
        return &oneShots_.back();
    }
    // The pool is full and nothing is idle, so the lowest start number goes: of 5, 3 and 9 it is
    // 3. Reuse renumbers slots, so their order in the vector says nothing of age.
    return &*std::min_element(oneShots_.begin(), oneShots_.end(),
                              [](const Slot& a, const Slot& b) { return a.started < b.started; });
}

void SoundSource::PlayOneShot(std::shared_ptr<const SoundClip> clip, float volumeScale) {
    if (!clip || !Audible()) return;
    const unsigned buffer = clip->BufferOn(*Device());
    Slot* slot = buffer != 0 ? FreeOneShot() : nullptr;
    if (!slot) return;
    alSourceStop(slot->source);
    alSourcei(slot->source, AL_BUFFER, static_cast<ALint>(buffer));
    // Only now may the old clip go: its destructor can delete its buffer, which OpenAL refuses
    // while a source still holds it.
    slot->clip = std::move(clip);
    slot->scale = std::clamp(volumeScale, 0.0F, 1.0F);
    slot->started = ++plays_;
    SetGain(*slot);
    alSourcePlay(slot->source);
    AlFailed("play " + slot->clip->Path());
}

void SoundSource::Pause() {
    ForEachSource([](ALuint source) {
        if (SourceState(source) == AL_PLAYING) alSourcePause(source);
    });
}

void SoundSource::Resume() {
    ForEachSource([](ALuint source) {
        // Playing a stopped source would start it again from the beginning, so finished sounds are
        // passed over.
        if (SourceState(source) == AL_PAUSED) alSourcePlay(source);
    });
}

void SoundSource::Stop() {
    ForEachSource([](ALuint source) { alSourceStop(source); });
}

bool SoundSource::IsPlaying() const {
    bool playing = false;
    ForEachSource([&](ALuint source) { playing = playing || SourceState(source) == AL_PLAYING; });
    return playing;
}

// Can be true together with IsPlaying, when a one-shot starts after a pause.
bool SoundSource::IsPaused() const {
    bool paused = false;
    ForEachSource([&](ALuint source) { paused = paused || SourceState(source) == AL_PAUSED; });
    return paused;
}

} // namespace engine
