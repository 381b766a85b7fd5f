/*
 * Turns the bytes of a RIFF WAVE file into 16-bit samples. ReadWav walks the chunks first, noting
 * the format and where the sound data lies, and converts only once the walk is done, so the two
 * chunks may come in either order. The checks on format, channels and rate then run before
 * anything is divided or allocated, and Sample brings each stored value to 16 bits.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
constexpr uint16_t kIntegerFormat = 1;
constexpr uint16_t kFloatFormat = 3;
constexpr uint16_t kExtensibleFormat = 0xFFFE;
constexpr int kHighestRate = 384000;

uint32_t Little(std::string_view bytes, size_t at, int size) {
    uint32_t value = 0;
    for (int i = 0; i < size; ++i) value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
    return value;
}

int16_t Sample(std::string_view data, size_t at, uint16_t format, int bits) {
    if (format == kFloatFormat) {
        const uint32_t raw = Little(data, at, 4);
        float value = 0;
        std::memcpy(&value, &raw, sizeof value);
        // A NaN would pass through the clamp and has no defined rounding, so it becomes silence,
        // as do the infinities.
        if (!std::isfinite(value)) value = 0;
        // Full scale maps evenly both ways: 1.0 gives 32767 and -1.0 gives -32767.
        return static_cast<int16_t>(std::lround(std::clamp(value, -1.0F, 1.0F) * 32767.0F));
    }
    // Samples of 8 bits are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and 255
    // becomes 32512.
    if (bits == 8) return static_cast<int16_t>((static_cast<int>(static_cast<uint8_t>(data[at])) - 128) << 8);
    // Wider samples keep their top 16 bits: the byte order is little-endian, so those are the last two bytes.
    return static_cast<int16_t>(Little(data, at + bits / 8 - 2, 2));
}
} // namespace

// On failure the channels and rate may already have been overwritten; the samples are replaced
// only after every check has passed.
bool ReadWav(std::string_view bytes, Pcm& pcm, std::string& error) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        error = "the file is neither Ogg Vorbis nor WAVE";
        return false;
    }
    uint16_t format = 0;
    int bits = 0;
    std::string_view data;
    bool haveFormat = false, haveData = false;
    // Chunks follow one another, each padded to an even length; unknown ones are skipped.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const size_t size = Little(bytes, at + 4, 4);
        const size_t body = at + 8;
        // The loop condition keeps body within the file, so this subtraction can't wrap, whatever
        // size the chunk claims.
        if (size > bytes.size() - body) {
            error = "the file is cut short";
            return false;
        }
        if (id == "fmt " && size >= 16) {
            format = static_cast<uint16_t>(Little(bytes, body, 2));
            pcm.channels = static_cast<int>(Little(bytes, body + 2, 2));
            // Capped one above the limit, so a huge unsigned rate can't turn negative as an int
            // yet still fails the range check below.
            pcm.sampleRate = static_cast<int>(std::min<uint32_t>(Little(bytes, body + 4, 4), kHighestRate + 1));
            bits = static_cast<int>(Little(bytes, body + 14, 2));
            // The extensible form keeps its real format code in the first two bytes of the
            // sub-format, at offset 24, hence the need for 26 bytes.
            if (format == kExtensibleFormat && size >= 26) format = static_cast<uint16_t>(Little(bytes, body + 24, 2));
            haveFormat = true;
        } else if (id == "data") {
            data = bytes.substr(body, size);
            haveData = true;
        }
        at = body + size + (size & 1);
    }
    if (!haveFormat || !haveData) {
        error = haveFormat ? "the file has no sound data" : "the file has no format chunk";
        return false;
    }
    const bool integer = format == kIntegerFormat && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    if (!integer && !(format == kFloatFormat && bits == 32)) {
        error = "the file's samples are in a form the game does not read (format " + std::to_string(format) + ", " +
                std::to_string(bits) + " bits)";
        return false;
    }
    if (pcm.channels != 1 && pcm.channels != 2) {
        error = "the file has " + std::to_string(pcm.channels) + " channels; only mono and stereo play";
        return false;
    }
    if (pcm.sampleRate <= 0 || pcm.sampleRate > kHighestRate) {
        error = "the file's sample rate of " + std::to_string(pcm.sampleRate) + " Hz is out of reach";
        return false;
    }
    const size_t width = static_cast<size_t>(bits / 8);
    // Rounded down to whole frames, so a trailing partial one is dropped: 16 bytes of 24-bit
    // stereo hold 5 whole samples, of which 4 are kept.
    const size_t count = data.size() / width / static_cast<size_t>(pcm.channels) * static_cast<size_t>(pcm.channels);
    pcm.samples.resize(count);
    for (size_t i = 0; i < count; ++i) pcm.samples[i] = Sample(data, i * width, format, bits);
    return true;
}

} // namespace engine
