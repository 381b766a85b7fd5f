/*
 * Loads and saves JSON objects as whole files, and formats the current time as text. Reading
 * reports no failure to the caller: a missing file and an unusable one both come back as an empty
 * object.
 */
#include "engine/platform/ServiceFiles.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fmt/chrono.h>

#include "engine/Log.h"
#include "engine/files/AtomicFile.h"

namespace engine::service_files {

nlohmann::ordered_json ReadObject(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return nlohmann::ordered_json::object();
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    auto object = nlohmann::ordered_json::parse(bytes.str(), nullptr, false);
    // With exceptions off, a syntax error yields a discarded value; valid JSON such as [1, 2] is
    // turned away too, as it is no object.
    if (in && !object.is_discarded() && object.is_object()) return object;

    auto aside = file;
    aside += ".broken";
    // An earlier copy is overwritten, so only the latest broken content is kept.
    std::filesystem::copy_file(file, aside, std::filesystem::copy_options::overwrite_existing, error);
    Log::Error("{} cannot be read and counts as empty{}", file.filename().string(),
               error ? "" : "; it was kept as " + aside.filename().string());
    return nlohmann::ordered_json::object();
}

bool WriteObject(const std::filesystem::path& file, const nlohmann::ordered_json& object) {
    return WriteFileAtomically(file, object.dump(2) + "\n");
}

std::string TimestampNow() {
    // Cut to whole seconds, or the seconds would print with a fraction.
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", now);
}

} // namespace engine::service_files
