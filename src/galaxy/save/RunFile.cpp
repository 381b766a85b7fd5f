/*
 * Writes the run to its file and brings it back in one of three ways, chosen by LoadGame:
 * continued from the run file, revived from an embryo's snapshot, or started new from a fresh
 * seed. A load turns a document into a record and checks it against the catalogue, then against
 * the map rebuilt from the seed, before laying it over the RunScene. A revival loads the run file
 * in part, then lays the snapshot over it.
 */
#include <utility>

#include "core/Player.h"
#include "core/save/EmbryoManager.h"
#include "core/save/Parameters.h"
#include "core/save/SaveManager.h"
#include "engine/Log.h"
#include "galaxy/AbandonnedSpaceShipInfo.h"
#include "galaxy/Star.h"
#include "galaxy/save/GalaxyMap.h"
#include "galaxy/save/RunRecords.h"
#include "galaxy/save/RunScene.h"

#include "core/save/RunDocument.h"

using engine::Log;

bool SaveManager::SaveGame(const std::string& file, const RunScene& run) {
    const UXmlDocument document = WriteRunDocument(CaptureRun(run));
    // The error code keeps a failed folder from throwing; the write is still tried, and its result
    // is what the caller gets.
    std::error_code error;
    std::filesystem::create_directories(GetSavePath(), error);
    if (error) Log::Error("Cannot make the save folder: {}", error.message());
    return WriteDocumentFile(GetSavePath() + file, document);
}

namespace {
// For a file that could be read but whose content fails a check. One that ReadDocumentFile itself
// turns down does not come here.
LoadResult Refuse(const std::filesystem::path& file, const std::string& fault) {
    Log::Error("Cannot load {}: {}", file.string(), fault);
    QuarantineFile(file);
    return {FileState::Damaged, fault};
}
} // namespace

LoadResult SaveManager::LoadSavedGame(bool partialLoad, RunScene& run) {
    const std::filesystem::path file = GetSavePath() + STD_FILE_NAME;
    UXmlDocument document;
    if (const FileState state = ReadDocumentFile(file, document); state != FileState::Read)
        return {state, state == FileState::Missing ? "no run file" : "the run file could not be read"};
    RunRecord record;
    try {
        record = ReadRunDocument(document, !partialLoad);
    } catch (const SaveFormatError& error) {
        return Refuse(file, error.what());
    }
    if (auto fault = CheckRunRecord(record, run.Catalogue, !partialLoad); !fault.empty()) return Refuse(file, fault);
    // The seed must be set before the map is created, since saved stars are matched to the rebuilt
    // ones by index; the second check needs that map.
    SeedGalaxy(record.Player.Seed);
    run.Map.CreateGalaxy();
    if (auto fault = CheckRunRecordOnMap(record, run.Map, !partialLoad); !fault.empty()) return Refuse(file, fault);
    LayRunRecord(std::move(record), run, partialLoad);
    return {FileState::Read, {}};
}

LoadResult SaveManager::LoadEmbryoGame(const std::string& file, RunScene& run) {
    const std::filesystem::path path = GetSavePath() + file;
    UXmlDocument document;
    if (const FileState state = ReadDocumentFile(path, document); state != FileState::Read)
        return {state, "the embryo's snapshot could not be read"};
    RunRecord snapshot;
    try {
        snapshot = ReadRunDocument(document, false);
    } catch (const SaveFormatError& error) {
        return Refuse(path, error.what());
    }
    if (auto fault = CheckRunRecord(snapshot, run.Catalogue, false); !fault.empty()) return Refuse(path, fault);

    const int starIndex = EmbryoManager::Instance ? EmbryoManager::Instance->GetEmbryoSysyemIdx(file) : -1;
    // The snapshot has passed its catalogue check by now, so one that fails it is refused before
    // the run is touched. This part load rebuilds the galaxy and leaves the ship and current star
    // to the steps below.
    if (LoadResult laid = LoadSavedGame(true, run); !laid.Loaded()) return laid;
    if (auto fault = CheckRunRecordOnMap(snapshot, run.Map, false); !fault.empty()) return Refuse(path, fault);
    Star* star = run.Map.StarAt(starIndex);
    auto* derelict = star ? star->GetSpatialObjectInfo<AbandonnedSpaceShipInfo>() : nullptr;
    if (!derelict) {
        Log::Error("Cannot revive {}: no ship waits at star {}", file, starIndex);
        return {FileState::Damaged, "no ship waits at the embryo's star"};
    }

    LaySnapshot(std::move(snapshot), run);
    // LaySnapshot has replaced the player's seed, so the generator is seeded again from it.
    SeedGalaxy(run.Player.Seed);
    if (!LoadEmbryoSpaceship(*derelict, run.Player)) return {FileState::Damaged, "the catalogue has no such ship"};
    // The ship is taken from the derelict first, as the pointer must not be used after this. With
    // four bodies and the derelict at position 2, the last one moves from 3 to 2.
    std::erase_if(star->ListSpatialObjectInfos, [derelict](const auto& body) { return body.get() == derelict; });
    // The bodies keep their places in the list: their index is their position.
    for (size_t i = 0; i < star->ListSpatialObjectInfos.size(); ++i)
        star->ListSpatialObjectInfos[i]->Index = static_cast<int>(i);
    SettleRun(run, *star);
    // The snapshot and its entry stay: only a reset removes them.
    SaveGame(STD_FILE_NAME, run);
    return {FileState::Read, {}, true};
}

bool SaveManager::LoadEmbryoSpaceship(const AbandonnedSpaceShipInfo& abandonedSpaceShipInfo, ::Player& player) {
    ShipRecord ship = abandonedSpaceShipInfo.Ship;
    // The embryo has been used: its technology does not come back with the ship.
    ship.AliveEmbryoId.clear();
    std::erase_if(ship.Slots, [](const SlotRecord& line) {
        return line.What == SlotRecord::Kind::Technology && line.Technology == TechnologyType::Embryo;
    });
    return player.LoadSpaceShip(ship);
}

LoadResult SaveManager::LoadGame(RunScene& run) {
    // The id crosses from the ended run; it is used once, whatever comes of it.
    const std::string embryo = std::exchange(run.Player.EmbryoToRestaure, {});
    if (EmbryoManager::IsEmbryoId(embryo)) {
        run.Player.IsLoadingGame = true;
        LoadResult result = LoadEmbryoGame(embryo, run);
        // The part load can change the settings to the run file's difficulty, so they are read
        // after it.
        run.Player.SetEasyGame(run.Settings.EasyGame);
        return result;
    }
    if (run.Player.IsLoadingGame) {
        LoadResult result = LoadSavedGame(false, run);
        // A continued run has laid its own difficulty over the settings.
        run.Player.SetEasyGame(run.Settings.EasyGame);
        return result;
    }
    run.Player.SetEasyGame(run.Settings.EasyGame);
    // A new run keeps its drawn seed in the player, and the same seed then creates the map.
    run.Player.Seed = Dice::NewRunSeed();
    SeedGalaxy(run.Player.Seed);
    run.Map.CreateGalaxy();
    run.Map.InitGame();
    return {FileState::Read, {}};
}
