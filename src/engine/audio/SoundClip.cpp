/*
 * Turns an asset into 16-bit samples, keeps the clip in a shared cache and uploads it to OpenAL on
 * demand. Load looks in the cache first, then has Decode pick the Vorbis or WAVE reader and stores
 * the outcome. BufferOn makes the buffer lazily and enters it in the device's own set; the
 * destructor takes it out again. The device's serial ties a buffer to the device that made it.
 */
#include "engine/audio/SoundClip.h"

#include <fstream>
#include <map>
#include <sstream>

#include <AL/al.h>

#include "engine/Log.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/OpenAl.h"
#include "engine/audio/VorbisFile.h"
#include "engine/audio/WavFile.h"
#include "engine/files/Assets.h"

namespace engine {

namespace {
// The transparent std::less<> lets Load look up a string_view without building a string. A null
// value marks an asset that failed to load.
std::map<std::string, std::shared_ptr<const SoundClip>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const SoundClip>, std::less<>> cache;
    return cache;
}

// On false, pcm may be partly filled and must not be used; error then says why.
bool DecodeVorbis(const std::filesystem::path& file, Pcm& pcm, std::string& error) {
    VorbisFile vorbis(file);
    if (!vorbis.IsOpen()) {
        error = vorbis.Error();
        return false;
    }
    if (vorbis.Channels() != 1 && vorbis.Channels() != 2) {
        error = "the file has " + std::to_string(vorbis.Channels()) + " channels; only mono and stereo play";
        return false;
    }
    pcm.channels = vorbis.Channels();
    pcm.sampleRate = vorbis.SampleRate();
    pcm.samples.resize(static_cast<size_t>(vorbis.Frames()) * static_cast<size_t>(pcm.channels));
    size_t frames = 0;
    while (frames < static_cast<size_t>(vorbis.Frames())) {
        const long got = vorbis.Read(pcm.samples.data() + frames * static_cast<size_t>(pcm.channels),
                                     static_cast<long>(static_cast<size_t>(vorbis.Frames()) - frames));
        if (got < 0) {
            error = vorbis.Error();
            return false;
        }
        if (got == 0) break;
        frames += static_cast<size_t>(got);
    }
    // The file may give fewer frames than it announced, so the samples shrink to what came: 1000
    // stereo frames announced and 900 read leave 1800 samples.
    pcm.samples.resize(frames * static_cast<size_t>(pcm.channels));
    return true;
}

bool Decode(const std::filesystem::path& file, Pcm& pcm, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = std::filesystem::exists(file) ? "the file cannot be read" : "no such file";
        return false;
    }
    // The first bytes tell the kind; the name may lie.
    char magic[4] = {};
    in.read(magic, sizeof magic);
    if (in.gcount() == sizeof magic && std::string_view(magic, sizeof magic) == "OggS") {
        in.close();
        return DecodeVorbis(file, pcm, error);
    }
    // A file shorter than four bytes leaves the stream in a failed state, in which neither the
    // seek nor the copy would work until it is cleared.
    in.clear();
    in.seekg(0);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return ReadWav(bytes.str(), pcm, error);
}
} // namespace

SoundClip::SoundClip(std::string path, std::vector<int16_t> samples, int channels, int sampleRate)
    : path_(std::move(path)), samples_(std::move(samples)), channels_(channels), sampleRate_(sampleRate) {}

std::shared_ptr<const SoundClip> SoundClip::Load(std::string_view asset) {
    auto& cache = Cache();
    if (auto it = cache.find(asset); it != cache.end()) return it->second;
    Pcm pcm;
    std::string error;
    std::shared_ptr<const SoundClip> clip;
    if (!Decode(Assets::PathOf(asset), pcm, error))
        Log::Error("Cannot load sound {}: {}", Assets::PathOf(asset).string(), error);
    else if (pcm.samples.empty())
        Log::Error("Cannot load sound {}: the file holds no sound", Assets::PathOf(asset).string());
    else
        clip.reset(new SoundClip(std::string(asset), std::move(pcm.samples), pcm.channels, pcm.sampleRate));
    cache.emplace(std::string(asset), clip);
    return clip;
}

void SoundClip::ClearCache() { Cache().clear(); }

SoundClip::~SoundClip() {
    // Only the open device can still delete its buffer; a closed one took its buffers with it.
    if (buffer_ != 0 && AudioDevice::Exists() && AudioDevice::Current().serial_ == bufferDevice_) {
        alDeleteBuffers(1, &buffer_);
        AudioDevice::Current().buffers_.erase(buffer_);
    }
}

unsigned SoundClip::BufferOn(AudioDevice& device) const {
    if (device.IsSilent()) return 0;
    if (bufferDevice_ == device.serial_) return buffer_;
    // The serial is noted before the upload, so a failure leaves buffer_ at 0 for this device, and
    // later calls return that 0 at once instead of trying and logging again. A device with another
    // serial gets a fresh try.
    bufferDevice_ = device.serial_;
    buffer_ = 0;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (AlFailed("make a buffer for " + path_)) return 0;
    // The size is in bytes over both channels: 1000 stereo frames are 2000 samples, so 4000 bytes.
    alBufferData(buffer, channels_ == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples_.data(),
                 static_cast<ALsizei>(samples_.size() * sizeof(int16_t)), sampleRate_);
    if (AlFailed("fill the buffer of " + path_)) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    device.buffers_.insert(buffer);
    buffer_ = buffer;
    return buffer_;
}

} // namespace engine
