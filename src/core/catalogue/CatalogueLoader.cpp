/*
 * Reads the catalogue's JSON files into `Data` and gathers what is wrong with them. LoadCatalogue
 * walks the fixed list of paths and hands each parsed document to ReadCatalogueFile, which chooses
 * the fields to fill by the path. Four of the lists then get a further check for repeated types. A
 * file that is missing or does not parse adds a mistake and leaves its fields as they were, and
 * the walk goes on to the next.
 */
#include "core/catalogue/CatalogueLoader.h"

#include <array>
#include <set>

#include "core/ContentReader.h"
#include "core/catalogue/CatalogueReaders.h"
#include "core/catalogue/Data.h"
#include "engine/files/Assets.h"

using nlohmann::json;

namespace {

// Each path here needs a branch of the same spelling in ReadCatalogueFile, or its file ends in the
// "not a catalogue file" mistake.
constexpr std::array<std::string_view, 9> kFiles{
    "Data/SolarSystems.json", "Data/Resources.json",  "Data/Technologies.json",
    "Data/Words.json",        "Data/AlienRaces.json", "Data/Nebulas.json",
    "Data/Achievements.json", "Data/Artifacts.json",  "Data/SpaceShips.json",
};

/// Callers find a record by its type and take the first: a second record of a type would never be seen.
void ReportRepeatedTypes(const json& document, std::string_view list, std::string_view member, ContentReport& report) {
    // Works on the raw JSON, so that the index in the message is the record's place in the file
    // even when earlier records were left out.
    auto items = document.find(list);
    if (items == document.end() || !items->is_array()) return;
    std::set<std::string> seen;
    for (size_t i = 0; i < items->size(); ++i) {
        const json& item = (*items)[i];
        // The list has been read before this check, so malformed records are passed over here
        // instead of being reported twice.
        if (!item.is_object() || !item.contains(member) || !item[member].is_string()) continue;
        const auto& name = item[member].get_ref<const std::string&>();
        // Three records of one type give two mistakes, at the second and the third.
        if (!seen.insert(name).second)
            report.Mistake(fmt::format("{}[{}].{}", list, i, member), fmt::format("a second record for '{}'", name));
    }
}

} // namespace

std::span<const std::string_view> CatalogueFiles() { return kFiles; }

void ReadCatalogueFile(Data& data, std::string_view asset, const json& document, ContentReport& report) {
    ObjectReader top(document, "", report);
    if (asset == "Data/SolarSystems.json") {
        top.Required("SolarSystems", data.SolarSystems);
        top.Required("System2And3", data.System2And3);
        top.Required("BlueSystem", data.BlueSystem);
        ReportRepeatedTypes(document, "SolarSystems", "Type", report);
    } else if (asset == "Data/Resources.json") {
        top.Required("Resources", data.Resources);
        ReportRepeatedTypes(document, "Resources", "Type", report);
    } else if (asset == "Data/Technologies.json") {
        top.Required("Technologies", data.Technologies);
        ReportRepeatedTypes(document, "Technologies", "Type", report);
    } else if (asset == "Data/Words.json") {
        top.Required("Words", data.Words);
    } else if (asset == "Data/AlienRaces.json") {
        top.Required("AlienRaces", data.AlienRaces);
    } else if (asset == "Data/Nebulas.json") {
        top.Required("Nebulas", data.Nebulas);
    } else if (asset == "Data/Achievements.json") {
        top.Required("Achievements", data.Achievements);
    } else if (asset == "Data/Artifacts.json") {
        top.Required("Artifacts", data.Artifacts);
    } else if (asset == "Data/SpaceShips.json") {
        top.Required("SpaceShips", data.SpaceShips);
        ReportRepeatedTypes(document, "SpaceShips", "Type", report);
    } else {
        report.FileMistake("not a catalogue file");
    }
}

std::vector<std::string> LoadCatalogue(Data& data) {
    std::vector<std::string> mistakes;
    for (auto asset : kFiles) {
        // One report for each file, so that its mistakes carry that file's path.
        ContentReport report(asset);
        if (!engine::Assets::Exists(asset)) {
            report.FileMistake("missing");
        } else if (auto document = engine::Assets::ReadJson(asset)) {
            ReadCatalogueFile(data, asset, *document, report);
        } else {
            report.FileMistake("not readable as JSON");
        }
        mistakes.insert(mistakes.end(), report.Mistakes().begin(), report.Mistakes().end());
    }
    return mistakes;
}
