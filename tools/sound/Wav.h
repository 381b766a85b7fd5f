#pragma once

#include <filesystem>
#include <vector>

namespace sound {

/// Writes interleaved samples as 16-bit PCM WAV, for tools that take a plain file (the intro film's encoder).
/// False when the file can't be written.
bool WriteWav(const std::filesystem::path& file, const std::vector<float>& samples, int channels);

} // namespace sound
