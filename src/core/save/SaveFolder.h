#pragma once

#include <filesystem>

/// The folder of the saves and the settings: the platform's local application-data folder, then
/// "Brenvo Studio", then "VastrineVexilEdition". Everything that reads or writes a save asks this one function.
[[nodiscard]] std::filesystem::path SaveFolder();
