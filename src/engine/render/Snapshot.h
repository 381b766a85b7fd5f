#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include <glm/ext/vector_int2.hpp>

namespace engine {

/// Writes RGBA pixels, the top row first, as a PNG file; false, with a log line naming the file, when it can't.
bool SavePng(const std::filesystem::path& file, glm::ivec2 size, const std::vector<uint8_t>& rgba);

} // namespace engine
