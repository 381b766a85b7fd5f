#pragma once

#include <filesystem>
#include <vector>

namespace sound {

/// Encodes interleaved samples as Ogg Vorbis at `quality` (0 to 1). The encoder is given the same stream serial
/// every time, so the same samples give the same file. False when the file can't be written.
bool WriteOgg(const std::filesystem::path& file, const std::vector<float>& samples, int channels, float quality);

} // namespace sound
