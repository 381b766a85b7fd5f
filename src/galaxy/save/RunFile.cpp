#include "core/Player.h"
#include "core/save/Parameters.h"
#include "core/save/SaveManager.h"
#include "engine/Log.h"
#include "galaxy/save/GalaxyMap.h"
#include "galaxy/save/RunRecords.h"
#include "galaxy/save/RunScene.h"

#include "core/save/RunDocument.h"

using engine::Log;

bool SaveManager::SaveGame(const std::string& file, const RunScene& run) {
    const UXmlDocument document = WriteRunDocument(CaptureRun(run));
    std::error_code error;
    std::filesystem::create_directories(GetSavePath(), error);
    if (error) Log::Error("Cannot make the save folder: {}", error.message());
    return WriteDocumentFile(GetSavePath() + file, document);
}

namespace {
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
    SeedGalaxy(record.Player.Seed);
    run.Map.CreateGalaxy();
    if (auto fault = CheckRunRecordOnMap(record, run.Map, !partialLoad); !fault.empty()) return Refuse(file, fault);
    LayRunRecord(std::move(record), run, partialLoad);
    return {FileState::Read, {}};
}

LoadResult SaveManager::LoadGame(RunScene& run) {
    if (run.Player.IsLoadingGame) {
        LoadResult result = LoadSavedGame(false, run);
        // A continued run has laid its own difficulty over the settings.
        run.Player.SetEasyGame(run.Settings.EasyGame);
        return result;
    }
    run.Player.SetEasyGame(run.Settings.EasyGame);
    run.Player.Seed = Dice::NewRunSeed();
    SeedGalaxy(run.Player.Seed);
    run.Map.CreateGalaxy();
    run.Map.InitGame();
    return {FileState::Read, {}};
}
