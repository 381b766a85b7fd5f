/*
 * Turns the sound file into a SoundReferenceData. Load walks the table from Effects to fill the
 * clips, then reads the music tracks and playlists, and ReadValue handles each star playlist
 * entry. Mistakes gather in the caller's report, and the data is handed out only if the report is
 * still good at the end.
 */
#include "screens/sound/SoundReferenceData.h"

#include "core/ContentReader.h"
#include "core/ContentReport.h"
#include "core/catalogue/CatalogueReaders.h"
#include "engine/files/Assets.h"

// Global and static rather than unnamed, so that the list reader finds it by the record's namespace.
static bool ReadValue(const nlohmann::json& value, const std::string& key, ContentReport& report, StarPlaylist& field) {
    ObjectReader reader(value, key, report);
    if (!reader.IsObject()) return false;
    // The entry is read into a local and moved out only when both keys were read, so a faulty
    // entry leaves `field` untouched.
    StarPlaylist playlist;
    reader.Required("Type", playlist.Type);
    reader.Required("Playlist", playlist.Playlist);
    if (!reader.Ok()) return false;
    field = std::move(playlist);
    return true;
}

// Pairs each key with a pointer to its member, so one loop can read all the clips. A new effect
// needs its member and a line here; without the line it is never read from the file. The list is
// built on the first call and shared afterwards.
const std::vector<SoundReferenceData::Effect>& SoundReferenceData::Effects() {
    using D = SoundReferenceData;
    static const std::vector<Effect> effects = {
        {"AlienDialogue", &D::AlienDialogue},
        {"ButtonPush", &D::ButtonPush},
        {"Cancel", &D::Cancel},
        {"Close", &D::Close},
        {"Craft", &D::Craft},
        {"Dismantle", &D::Dismantle},
        {"Drill", &D::Drill},
        {"Equipment", &D::Equipment},
        {"Fuel", &D::Fuel},
        {"GrabResource", &D::GrabResource},
        {"Hull", &D::Hull},
        {"Vexil", &D::Vexil},
        {"Orbit", &D::Orbit},
        {"Probe", &D::Probe},
        {"ReleaseResource", &D::ReleaseResource},
        {"Repair", &D::Repair},
        {"Reward", &D::Reward},
        {"Shocked", &D::Shocked},
        {"SpaceTravel", &D::SpaceTravel},
        {"Tab", &D::Tab},
        {"TechWin", &D::TechWin},
        {"Terraform", &D::Terraform},
        {"TouchCube", &D::TouchCube},
        {"TouchStar", &D::TouchStar},
        {"TouchPlanet", &D::TouchPlanet},
        {"Vital", &D::Vital},
        {"Warning", &D::Warning},
    };
    return effects;
}

std::shared_ptr<SoundReferenceData> SoundReferenceData::Load(std::string_view asset, ContentReport& report) {
    auto document = engine::Assets::ReadJson(asset);
    if (!document) {
        report.FileMistake("missing or not JSON");
        // With no document there are no keys to check, so this one mistake is all that is
        // reported.
        return nullptr;
    }
    auto data = std::make_shared<SoundReferenceData>();
    {
        ObjectReader r(*document, "", report);
        // `effect.clip` names a member, not an object; `.*` applies it to this data to reach the
        // field to fill.
        for (const auto& effect : Effects()) r.Required(effect.name, (*data).*effect.clip);
        r.Required("GameplayMusic", data->GameplayMusic);
        r.Required("GameOverMusic", data->GameOverMusic);
        r.Required("AmbienceMusic", data->AmbienceMusic);
        r.Required("CinematicMusic", data->CinematicMusic);
        r.Required("EnemiesMusic", data->EnemiesMusic);
        r.Required("EndingMusic", data->EndingMusic);
        r.Required("GardenPlaylist", data->GardenPlaylist);
        r.Required("StarPlaylists", data->StarPlaylists);
    }
    // An empty playlist can be read without complaint, yet it leaves nothing to play, so it is a
    // mistake of its own.
    if (data->GardenPlaylist.Musics.empty()) report.Mistake("GardenPlaylist", "has no track");
    for (const auto& star : data->StarPlaylists)
        if (star.Playlist.Musics.empty()) report.Mistake("StarPlaylists", "a star type has no track");
    // The decision waits until here so that one load reports the mistakes of all keys together.
    return report.Ok() ? data : nullptr;
}
