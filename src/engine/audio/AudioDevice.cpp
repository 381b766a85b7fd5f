/*
 * Opens and closes the one sound output and keeps the list of voices playing on it. The three ways
 * of opening end in a device registered in `open`, through which Current finds it; a failed OpenAL
 * start falls back to a silent device, which has no Output. Each frame Update visits the voices,
 * while volume and mute changes reach them through RefreshGains. Closing follows a strict order,
 * because sources and buffers need the context they were made in.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/Log.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
// Not owned: the caller's unique_ptr decides how long the device lives, and its destructor clears
// this.
AudioDevice* open = nullptr;
uint64_t nextSerial = 1;

// OpenAL Soft's own name for its backend that plays to nowhere, which it may fall back on.
constexpr const char* kNoOutput = "No Output";

struct LoopbackCalls {
    LPALCLOOPBACKOPENDEVICESOFT openDevice = nullptr;
    LPALCISRENDERFORMATSUPPORTEDSOFT isFormatSupported = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;
};

template <class F>
F Find(const char* name) {
    return reinterpret_cast<F>(alcGetProcAddress(nullptr, name));
}

// Looked up once, on first use. Without the extension all three pointers stay null, which
// OpenLoopback takes as unavailable.
LoopbackCalls& Loopback() {
    static LoopbackCalls calls = [] {
        LoopbackCalls found;
        if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return found;
        found.openDevice = Find<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT");
        found.isFormatSupported = Find<LPALCISRENDERFORMATSUPPORTEDSOFT>("alcIsRenderFormatSupportedSOFT");
        found.render = Find<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT");
        return found;
    }();
    return calls;
}

void RequireNoneOpen() {
    if (open) throw std::logic_error("only one audio device may be open at a time");
}

// SDL's name for its driver that plays nothing; the game takes it as a wish for silence.
bool SilenceWished() {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    return driver && std::strcmp(driver, "dummy") == 0;
}

std::unique_ptr<AudioDevice> GoSilent() {
    Log::Info("No sound device: the game runs silent");
    return AudioDevice::OpenSilent();
}
} // namespace

// Owns the device from the moment it is opened, so each early return in the opening functions
// closes it. The context must be released and destroyed before the device, as OpenAL will not
// close a device that still has one.
struct AudioDevice::Output {
    explicit Output(ALCdevice* device) : device(device) {}
    ~Output() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        alcCloseDevice(device);
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    ALCdevice* device;
    ALCcontext* context = nullptr;
};

AudioDevice::AudioDevice(std::unique_ptr<Output> output, bool loopback, int sampleRate)
    : output_(std::move(output)), loopback_(loopback), sampleRate_(sampleRate), serial_(nextSerial++) {}

std::unique_ptr<AudioDevice> AudioDevice::Open(std::unique_ptr<Output> output, const int* attributes, bool loopback,
                                               int rate) {
    output->context = alcCreateContext(output->device, attributes);
    // On failure `open` has not been set yet, so the caller can still fall back on OpenSilent
    // without tripping RequireNoneOpen.
    if (!output->context || !alcMakeContextCurrent(output->context)) return nullptr;
    // A real output picks its own rate, so ask for it; a loopback device keeps the rate it was
    // given.
    if (!loopback) alcGetIntegerv(output->device, ALC_FREQUENCY, 1, &rate);
    std::unique_ptr<AudioDevice> result(new AudioDevice(std::move(output), loopback, rate));
    // Registered before the one-shot source is built, so that anything asking for Current() during
    // its construction gets this device.
    open = result.get();
    result->oneShots_ = std::make_unique<SoundSource>();
    return result;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault() {
    RequireNoneOpen();
    if (SilenceWished()) return GoSilent();
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return GoSilent();
    auto output = std::make_unique<Output>(device);
    // Older OpenAL Soft gives its backend's name only as the long form.
    const char* name = alcGetString(device, ALC_ALL_DEVICES_SPECIFIER);
    if (!name || !*name) name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    // Copied, since the name belongs to OpenAL and is still needed for the log after the context
    // is made.
    const std::string shown = name ? name : "the default device";
    if (shown == kNoOutput) return GoSilent();
    auto result = Open(std::move(output), nullptr, false, 0);
    if (!result) return GoSilent();
    Log::Info("Sound plays on {} at {} Hz", shown, result->sampleRate_);
    return result;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate) {
    RequireNoneOpen();
    auto& calls = Loopback();
    ALCdevice* device = calls.openDevice && calls.render ? calls.openDevice(nullptr) : nullptr;
    auto output = device ? std::make_unique<Output>(device) : nullptr;
    if (!output || !calls.isFormatSupported(device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        Log::Warning("OpenAL cannot mix into memory: the loopback device is silent");
        return OpenSilent();
    }
    // Pairs of attribute and value, ended by a 0.
    const int attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    auto result = Open(std::move(output), attributes, true, sampleRate);
    if (!result) {
        Log::Warning("OpenAL cannot make a context on the loopback device: it is silent");
        return OpenSilent();
    }
    return result;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenSilent() {
    RequireNoneOpen();
    std::unique_ptr<AudioDevice> result(new AudioDevice(nullptr, false, 0));
    open = result.get();
    result->oneShots_ = std::make_unique<SoundSource>();
    return result;
}

AudioDevice& AudioDevice::Current() {
    if (open) return *open;
    static AudioDevice standIn(nullptr, false, 0);
    return standIn;
}

bool AudioDevice::Exists() { return open != nullptr; }

AudioDevice::~AudioDevice() {
    // Sources go before the buffers they play, and both before the context they belong to.
    for (auto* voice : voices_) {
        if (!voice) continue;
        if (output_) voice->Release();
        // A voice may outlive the device, so it must not keep a pointer to it.
        voice->device_ = nullptr;
    }
    voices_.clear();
    oneShots_.reset();
    if (output_)
        for (unsigned buffer : buffers_) alDeleteBuffers(1, &buffer);
    output_.reset();
    if (open == this) open = nullptr;
}

std::vector<float> AudioDevice::Render(int frames) {
    // Two samples a frame: 512 frames give 1024 floats. A negative count gives an empty result.
    std::vector<float> samples(static_cast<size_t>(std::max(frames, 0)) * 2, 0.0F);
    // Checked before the loopback test, so a silent device answers with zeros instead of throwing.
    if (IsSilent() || frames <= 0) return samples;
    if (!loopback_) throw std::logic_error("only a loopback device renders into memory");
    Loopback().render(output_->device, samples.data(), frames);
    return samples;
}

void AudioDevice::SetVolume(AudioChannel channel, float volume) {
    volumes_[Index(channel)] = std::clamp(volume, 0.0F, 1.0F);
    RefreshGains(channel);
}

void AudioDevice::SetMuted(AudioChannel channel, bool muted) {
    muted_[Index(channel)] = muted;
    RefreshGains(channel);
}

// Muting leaves the stored volume alone, so unmuting brings it back.
float AudioDevice::Gain(AudioChannel channel) const { return IsMuted(channel) ? 0.0F : Volume(channel); }

void AudioDevice::RefreshGains(AudioChannel channel) {
    for (size_t i = 0; i < voices_.size(); ++i)
        if (auto* voice = voices_[i]; voice && voice->Channel() == channel) voice->ApplyGain();
}

void AudioDevice::PlayOneShot(const std::shared_ptr<const SoundClip>& clip, float volume) {
    if (oneShots_) oneShots_->PlayOneShot(clip, volume);
}

void AudioDevice::Attach(World& world) {
    // The world cannot drop a system: this one finds its device each time, and does nothing once it has closed.
    world.AddSystem(World::Phase::AfterFrame, [serial = serial_] {
        // The serial is captured instead of `this`, which could dangle. After a close, Current()
        // gives a device with another serial.
        if (auto& device = Current(); device.serial_ == serial) device.Update();
    });
}

// updating_ counts nested calls. Only the outermost sweeps out the nulls, since erasing in an
// inner call would shift entries under the outer loop.
void AudioDevice::Update() {
    ++updating_;
    // Goes by index because a voice that joins meanwhile may reallocate voices_; it is then
    // visited in this same pass.
    for (size_t i = 0; i < voices_.size(); ++i)
        if (auto* voice = voices_[i]) voice->Update();
    if (--updating_ == 0) std::erase(voices_, nullptr);
}

void AudioDevice::Leave(Voice& voice) {
    auto it = std::find(voices_.begin(), voices_.end(), &voice);
    if (it == voices_.end()) return;
    // Erasing during an update would skip a voice: with A, B, C, if B leaves at index 1, C moves
    // to 1 while the loop goes on to 2.
    if (updating_ > 0)
        *it = nullptr;
    else
        voices_.erase(it);
}

} // namespace engine
