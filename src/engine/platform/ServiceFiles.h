#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine::service_files {

/// The JSON object kept in `file`: empty when there is none yet. A file that is not a JSON object is logged and
/// counts as empty; it is first copied beside itself (".broken"), so that the next write does not lose it.
[[nodiscard]] nlohmann::ordered_json ReadObject(const std::filesystem::path& file);
/// Writes the object whole and atomically; false, logged, when it could not be written.
bool WriteObject(const std::filesystem::path& file, const nlohmann::ordered_json& object);
/// The time now, in UTC, as "2026-12-30T09:31:43Z".
[[nodiscard]] std::string TimestampNow();

} // namespace engine::service_files
