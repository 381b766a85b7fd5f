/*
 * Ties a voice to the device that is current when it is made, and holds the OpenAL helpers for
 * errors, sources and states.
 */
#include "engine/audio/Voice.h"

#include <AL/al.h>

#include "engine/Log.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/OpenAl.h"

namespace engine {

Voice::Voice(AudioChannel channel) : device_(&AudioDevice::Current()), channel_(channel) { device_->Join(*this); }

Voice::~Voice() {
    if (device_) device_->Leave(*this);
}

bool Voice::Audible() const { return device_ && !device_->IsSilent(); }

float Voice::ChannelGain() const { return device_ ? device_->Gain(channel_) : 0.0F; }

bool AlFailed(std::string_view doing) {
    // Reading the error also clears it, and OpenAL keeps the first one until it is read. An
    // unchecked failure from an earlier call would therefore be logged under this call's
    // description.
    const ALenum error = alGetError();
    if (error == AL_NO_ERROR) return false;
    const char* text = alGetString(error);
    Log::Warning("OpenAL failed to {}: {}", doing, text ? text : "unknown error");
    return true;
}

unsigned MakeFlatSource() {
    ALuint source = 0;
    alGenSources(1, &source);
    if (AlFailed("make a sound source")) return 0;
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0F, 0.0F, 0.0F);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0F);
    return source;
}

int SourceState(unsigned source) {
    ALint state = AL_INITIAL;
    if (source != 0) alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

} // namespace engine
