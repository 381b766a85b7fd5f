#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// Assets by path, relative to the asset folder: "Text/en/interface.json", "Texture/Icons/Fuel.png".
/// The folder is found beside the executable (build/assets), whatever the working directory.
namespace Assets {

/// The asset folder in use. Tests and tools may point it elsewhere.
[[nodiscard]] const std::filesystem::path& Root();
void SetRoot(std::filesystem::path root);

[[nodiscard]] std::filesystem::path PathOf(std::string_view asset);
[[nodiscard]] bool Exists(std::string_view asset);
/// The file's bytes; none, with a log line naming the path, when it can't be read.
[[nodiscard]] std::optional<std::string> ReadText(std::string_view asset);
/// The file parsed as JSON; none, with a log line naming the path and what is wrong, when it can't be.
[[nodiscard]] std::optional<nlohmann::json> ReadJson(std::string_view asset);

} // namespace Assets
} // namespace engine
