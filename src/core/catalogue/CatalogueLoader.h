#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class ContentReport;
class Data;

/// The catalogue's files, inside the asset folder. Each is one JSON object whose members are fields of `Data`
/// under their own names: Data/Technologies.json holds { "Technologies": [ ... ] }.
[[nodiscard]] std::span<const std::string_view> CatalogueFiles();

/// Reads every catalogue file into `data`. A mistake is logged and returned with its file and key, as in
/// "assets/Data/Technologies.json: Technologies[3].Type: unknown technology 'Foo'"; none means all is well. A
/// record with a mistake is left out, so the game should not run on a catalogue that has any.
std::vector<std::string> LoadCatalogue(Data& data);

/// Reads one catalogue file, already parsed, into `data`: the fields it holds are replaced.
void ReadCatalogueFile(Data& data, std::string_view asset, const nlohmann::json& document, ContentReport& report);
