/*
 * Loads and saves the list of unlocked starting ships as one XML document, and keeps a failed open
 * from leading to lost unlocks. Load sorts the outcome by file state and sets the flag that Save
 * checks before it writes.
 */
#include "core/save/PersistentData.h"

#include <algorithm>

#include "core/save/SaveManager.h"
#include "engine/Log.h"

using engine::Log;

namespace {
std::filesystem::path ProfileFile() { return SaveManager::GetSavePath() + PersistentData::PERSISTENT_FILE_NAME; }

// The profile document: Root, with the list of unlocked ships.
constexpr const char* kRoot = "Root";
constexpr const char* kListPath = "/Root/UnlockedStartingShips";
constexpr const char* kList = "UnlockedStartingShips";
} // namespace

void PersistentData::KeepNomad() {
    // Goes in at the front, so the order of the others holds: a list of A, B becomes Nomad, A, B.
    if (std::find(UnlockedStartingShips.begin(), UnlockedStartingShips.end(), SpaceShipType::Nomad) ==
        UnlockedStartingShips.end())
        UnlockedStartingShips.insert(UnlockedStartingShips.begin(), SpaceShipType::Nomad);
}

void PersistentData::Load() {
    const auto file = ProfileFile();
    UXmlDocument document;
    const FileState state = ReadDocumentFile(file, document);
    // Set anew on each Load, so a later one that gets the file open lets Save write again.
    unread_ = state == FileState::Unopenable;
    if (state == FileState::Damaged) UnlockedStartingShips = {SpaceShipType::Nomad};
    if (state == FileState::Read) {
        try {
            if (document.Root().Name() != kRoot)
                throw SaveFormatError("the document element is not " + std::string(kRoot));
            UnlockedStartingShips = SaveManager::LoadGameList<SpaceShipType>(document, kListPath);
        } catch (const SaveFormatError& error) {
            Log::Error("The profile {} is not one: {}", file.string(), error.what());
            // Moved aside before the fresh list can be saved under the same name.
            QuarantineFile(file);
            UnlockedStartingShips = {SpaceShipType::Nomad};
        }
    }
    KeepNomad();
}

bool PersistentData::Save() const {
    if (unread_) {
        Log::Error("The profile {} could not be read earlier; it is not written over", ProfileFile().string());
        return false;
    }
    UXmlDocument document;
    SaveManager::SaveGameList(document.AddChild(kRoot), kList, UnlockedStartingShips);
    return WriteDocumentFile(ProfileFile(), document);
}
