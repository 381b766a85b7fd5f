#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// Writes a whole file so that it is either the new content or the old, never a mix or nothing: the bytes go to
/// a file beside the target, which is synced, renamed over the target, and the folder synced after it. The folder
/// is made when missing. False, with a log line, when any step fails; the old file is then untouched.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

} // namespace engine
