#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Sound held whole: 16-bit samples, channels interleaved.
struct Pcm {
    std::vector<int16_t> samples;
    int channels = 0;
    int sampleRate = 0;
};

/// Reads the bytes of a RIFF WAVE file: integer samples of 8, 16, 24 or 32 bits, or 32-bit floats. Gives false,
/// with the reason in `error`, for anything else or for a file cut short.
bool ReadWav(std::string_view bytes, Pcm& pcm, std::string& error);

} // namespace engine
