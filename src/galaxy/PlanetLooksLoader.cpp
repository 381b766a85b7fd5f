/*
 * Fills the planet looks from JSON and gathers the mistakes in a `ContentReport`.
 * `LoadPlanetLooks` opens the asset and hands the parsed document to `ReadPlanetLooks`. From there
 * the `ReadValue` overloads nest: a look reads its atmosphere and its surfaces through the other
 * two.
 */
#include "galaxy/PlanetLooksLoader.h"

#include "core/ContentReader.h"
#include "core/catalogue/CatalogueReaders.h"
#include "core/catalogue/ReadRecord.h"
#include "engine/files/Assets.h"
#include "galaxy/PlanetTexture.h"

using nlohmann::json;

bool ReadValue(const json& value, const std::string& key, ContentReport& report, SurfacePlanet& field) {
    return ReadRecord(value, key, report, field, [](ObjectReader& r, SurfacePlanet& x) {
        r.Required("BackgroundTemplate", x.BackgroundTemplate);
        r.Optional("ColorStarShip", x.ColorStarShip);
    });
}

bool ReadValue(const json& value, const std::string& key, ContentReport& report, PlanetAtmosphere& field) {
    return ReadRecord(value, key, report, field, [](ObjectReader& r, PlanetAtmosphere& x) {
        r.Optional("Glow", x.Glow);
        r.Optional("Clouds", x.Clouds);
    });
}

bool ReadValue(const json& value, const std::string& key, ContentReport& report, RenderingPlanet3D& field) {
    return ReadRecord(value, key, report, field, [](ObjectReader& r, RenderingPlanet3D& x) {
        // Remembers whether the type was read: without it the ground check below would judge the
        // look by a family the file never gave, and add a second mistake to the first.
        const bool typed = r.Required("Type", x.Type);
        r.Required("InSolarSystem", x.InSolarSystem);
        r.Optional("Atmosphere", x.Atmosphere);
        r.Optional("BackLight", x.BackLight);
        r.Optional("Surfaces", x.Surfaces);
        // A lander on a world with no ground would have nowhere to stand.
        if (typed && x.Type != PlanetType::Gas && x.Surfaces.empty())
            r.Mistake("Surfaces", "a rocky or garden look needs one");
    });
}

void ReadPlanetLooks(PlanetTexture& looks, const json& document, ContentReport& report) {
    ObjectReader top(document, "", report);
    // The list should be in place before the first `PlanetTexture::Count`, which keeps its tallies
    // until `RemoveNewContent` drops them.
    top.Required("RenderingPlanet3D", looks.Looks);
    top.Optional("RenderingEarth", looks.RenderingEarth);
}

// A missing file and a broken one are reported apart, and both leave `looks` untouched, since only
// `ReadPlanetLooks` writes to it.
std::vector<std::string> LoadPlanetLooks(PlanetTexture& looks) {
    ContentReport report(kPlanetLooksFile);
    if (!engine::Assets::Exists(kPlanetLooksFile))
        report.FileMistake("missing");
    else if (auto document = engine::Assets::ReadJson(kPlanetLooksFile))
        ReadPlanetLooks(looks, *document, report);
    else
        report.FileMistake("not readable as JSON");
    return report.Mistakes();
}
