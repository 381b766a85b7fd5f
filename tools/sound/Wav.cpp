/*
 * Writes a 44-byte header and then the samples, with every number passing through Put, lowest byte
 * first whatever the machine's own order.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "Dsp.h"

namespace sound {
namespace {

void Put(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

bool WriteWav(const std::filesystem::path& file, const std::vector<float>& samples, int channels) {
    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    const uint32_t data = static_cast<uint32_t>(samples.size() * 2);
    // The RIFF size leaves out its own first 8 bytes: 2000 samples give 4000 bytes of data and a
    // size of 4036.
    out.write("RIFF", 4), Put(out, 36 + data, 4), out.write("WAVE", 4);
    out.write("fmt ", 4), Put(out, 16, 4), Put(out, 1, 2), Put(out, uint32_t(channels), 2), Put(out, kRate, 4);
    Put(out, uint32_t(kRate * channels * 2), 4), Put(out, uint32_t(channels * 2), 2), Put(out, 16, 2);
    out.write("data", 4), Put(out, data, 4);
    for (float s : samples) {
        // Clamped before scaling, as 1.2 would become 39320 and not fit 16 bits.
        const auto value = static_cast<int16_t>(std::lround(std::clamp(s, -1.0F, 1.0F) * 32767.0F));
        Put(out, static_cast<uint16_t>(value), 2);
    }
    return static_cast<bool>(out);
}

} // namespace sound
