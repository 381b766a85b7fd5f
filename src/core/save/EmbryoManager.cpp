#include "core/save/EmbryoManager.h"

#include <algorithm>
#include <filesystem>
#include <random>

#include "core/Constant.h"
#include "core/GameplayManager.h"
#include "core/catalogue/Data.h"
#include "core/save/RunDocument.h"
#include "core/save/SaveFormatError.h"
#include "core/save/SaveManager.h"
#include "engine/Log.h"
#include "engine/files/SettingsStore.h"
#include "engine/scene/World.h"
#include "galaxy/AbandonnedSpaceShipInfo.h"
#include "galaxy/Star.h"
#include "galaxy/map/GalaxyView.h"
#include "galaxy/save/GalaxyMap.h"
#include "galaxy/save/RunRecords.h"
#include "galaxy/save/RunScene.h"
#include "ship/SpaceShip.h"

using engine::Log;
using engine::SettingsStore;

namespace {
bool IsIdChar(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

/// The snapshot is whole: it decrypts, parses, reads as a run record and names only what the catalogue and the
/// map hold, as the revival will ask of it. A damaged one is set aside on the way.
bool SnapshotReads(const std::string& id, const Data* catalogue, const GalaxyMap* map) {
    UXmlDocument document;
    if (ReadDocumentFile(SaveManager::GetSavePath() + id, document) != FileState::Read) return false;
    RunRecord snapshot;
    try {
        snapshot = ReadRunDocument(document, false);
    } catch (const SaveFormatError& error) {
        Log::Error("[Embryo] Snapshot {} can't be read: {}", id, error.what());
        return false;
    }
    std::string fault = catalogue ? CheckRunRecord(snapshot, *catalogue, false) : std::string{};
    if (fault.empty() && map) fault = CheckRunRecordOnMap(snapshot, *map, false);
    if (!fault.empty()) Log::Error("[Embryo] Snapshot {} can't be laid: {}", id, fault);
    return fault.empty();
}
} // namespace

bool EmbryoManager::IsEmbryoId(const std::string& id) {
    constexpr std::string_view kSuffix = ".ebr";
    if (id.size() != 12 + kSuffix.size() || !id.ends_with(kSuffix) || id[8] != '_') return false;
    for (size_t i = 0; i < 12; ++i)
        if (i != 8 && !IsIdChar(id[i])) return false;
    return true;
}

std::string EmbryoManager::NewEmbryoId() {
    static constexpr std::string_view kChars = "abcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, kChars.size() - 1);
    std::string id;
    for (int i = 0; i < 11; ++i) {
        if (i == 8) id += '_';
        id += kChars[pick(generator)];
    }
    return id + ".ebr";
}

std::string EmbryoManager::CreateEmbryo() {
    Log::Info("[Embryo] CreateEmbryo");
    std::string id = NewEmbryoId();
    while (SaveManager::ExistSaveFilePath(id)) id = NewEmbryoId();
    // The run file is not written here: the id must first be on its ship, or a reload would make another embryo.
    // The ship's owner writes it once the ship holds the id.
    SaveRun(id);
    ListEmbyos.push_back(id);
    return id;
}

void EmbryoManager::SetEmbryoProgress(const std::string& id, int starIndex) {
    Log::Info("[Embryo] SetEmbryoProgress for embryo {} in system {}", id, starIndex);
    if (!IsEmbryoId(id)) return;
    SettingsStore::Current().SetInt(id, starIndex);
    WriteRunFile();
}

void EmbryoManager::ResetEmbryoProgress(const std::string& id) {
    if (ForgetStay(id)) WriteRunFile();
}

bool EmbryoManager::ForgetStay(const std::string& id) {
    Log::Info("[Embryo] ResetEmbryoProgress for embryo {}", id);
    if (!IsEmbryoId(id)) return false;
    SettingsStore::Current().DeleteKey(id);
    return true;
}

int EmbryoManager::GetEmbryoSysyemIdx(const std::string& id) const {
    if (!IsEmbryoId(id)) return -1;
    const auto& store = SettingsStore::Current();
    const int index = store.GetInt(id, -1);
    if (index != -1) return index;
    try {
        return SaveNumbers::ParseInt(store.GetString(id, "-1"));
    } catch (const SaveFormatError&) {
        return -1;
    }
}

void EmbryoManager::KillEmbryo(const std::string& embryoId) {
    // A copy: the caller's text may be the very list entry that is about to go.
    const std::string id = embryoId;
    Log::Info("[Embryo] KillEmbryo {}", id);
    const auto found = std::find(ListEmbyos.begin(), ListEmbyos.end(), id);
    if (found == ListEmbyos.end()) return;
    ListEmbyos.erase(found);
    if (ForgetStay(id)) SaveManager::DeleteSavedGame(id);
    WriteRunFile();
}

void EmbryoManager::DeleteLastEmbryo() {
    Log::Info("[Embryo] DeleteLastEmbryo");
    if (!ListEmbyos.empty()) KillEmbryo(ListEmbyos.back());
}

EmbryoResult EmbryoManager::GetLastEmbryoStatus() {
    Log::Info("[Embryo] GetLastEmbryoStatus");
    if (ListEmbyos.empty()) {
        Log::Info("[Embryo] No more Embryos");
        return EmbryoResult::NoMore;
    }
    const std::string& id = ListEmbyos.back();
    // An id of another form names no file and no entry of ours: it is garbage, never a path.
    if (!IsEmbryoId(id)) {
        Log::Error("[Embryo] Old embryo garbage, ignore...");
        return EmbryoResult::Inconsistent;
    }
    const auto& store = SettingsStore::Current();
    if (!store.HasKey(id)) {
        Log::Info("[Embryo] Unviabel Embryos (same spaceship)");
        return EmbryoResult::Unviabel;
    }
    const int starIndex = GetEmbryoSysyemIdx(id);
    Log::Info("[Embryo] Embryo star = {}", starIndex);
    // A snapshot that can't be read is found now, before the revival leaves the scene.
    if (!SnapshotReads(id, Catalogue(), Stars())) {
        Log::Error("[Embryo] Old embryo garbage, ignore...");
        return EmbryoResult::Inconsistent;
    }
    Log::Info("[Embryo] Embryo {} Viable", id);
    const GalaxyMap* stars = Stars();
    const Star* star = stars ? stars->StarAt(starIndex) : nullptr;
    if (star && star->GetSpatialObjectInfo<AbandonnedSpaceShipInfo>()) return EmbryoResult::Viable;
    Log::Error("[Embryo] No spaceship in the last embryo position...");
    return EmbryoResult::Inconsistent;
}

void EmbryoManager::ReviveLastEmbryo() {
    if (ListEmbyos.empty()) return;
    const std::string id = ListEmbyos.back();
    Log::Info("[Embryo] ReviveLastEmbryo embryo {}", id);
    ListEmbyos.pop_back();
    // The run file keeps the list as it was: the revived run takes the snapshot's own list.
    if (auto* player = RunPlayer()) player->EmbryoToRestaure = id;
    engine::World::Current().LoadScene(Constant::LOADING_SCENE);
}

void EmbryoManager::ResetAll() {
    auto& store = SettingsStore::Current();
    Log::Info("[Embryo] Deleting all embryos snapshots");
    const std::filesystem::path folder = SaveManager::GetSavePath();
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) {
        std::vector<std::filesystem::path> snapshots;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            // By the name's end only: the folder's own name may hold anything.
            if (entry.is_regular_file(error) && entry.path().filename().string().ends_with(".ebr"))
                snapshots.push_back(entry.path());
        for (const auto& file : snapshots) {
            Log::Info(" - removing {}", file.string());
            std::filesystem::remove(file, error);
            if (error) Log::Error("Cannot delete {}: {}", file.string(), error.message());
            const std::string id = file.filename().string();
            if (store.HasKey(id)) store.DeleteKey(id);
        }
    }
    if (auto* manager = Instance.Get()) {
        Log::Info("[Embryo] Deleting all pending embryos system data");
        for (const auto& id : manager->ListEmbyos) {
            if (!store.HasKey(id)) continue;
            Log::Info(" - removing {}", id);
            store.DeleteKey(id);
        }
        manager->ListEmbyos.clear();
    }
    store.Save();
}

void EmbryoManager::OnFrame() {
    if (!createEmbryoNow) return;
    createEmbryoNow = false;
    auto* player = RunPlayer();
    if (!player || !player->SpaceShip) return;
    auto* ship = player->SpaceShip.get();
    if (ship->CreateTechnologyItem(TechnologyType::Embryo)) player->ComputeBonus();
}

bool EmbryoManager::SaveRun(const std::string& file) const {
    if (Run) return SaveManager::SaveGame(file, *Run);
    return GameplayManager::Instance && GameplayManager::Instance->SaveGame(file);
}

void EmbryoManager::WriteRunFile() const {
    // The store first: the run file names embryos whose entries must be there when it is read again.
    SettingsStore::Current().Save();
    // A run that has ended keeps its last save: written now, it would come back with its gauge spent.
    const ::Player* player = RunPlayer();
    if (player && player->GameOver != GameOverType::None) return;
    SaveRun(SaveManager::STD_FILE_NAME);
}

const GalaxyMap* EmbryoManager::Stars() const {
    if (Run) return &Run->Map;
    return GalaxyView::Instance.Get();
}

const Data* EmbryoManager::Catalogue() const {
    if (Run) return &Run->Catalogue;
    return Data::Instance.Get();
}

Player* EmbryoManager::RunPlayer() const {
    if (Run) return &Run->Player;
    return GameplayManager::Instance ? &GameplayManager::Instance->Player : nullptr;
}
