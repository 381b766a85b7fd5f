/*
 * Reads the settings file once to judge it, then opens the store either on that file or on an
 * empty path. The state returned tells the caller which fault, if any, was met.
 */
#include "core/save/SettingsFile.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/files/SettingsStore.h"

FileState OpenSettingsFile(const std::filesystem::path& file) {
    const FileBytes read = ReadWholeFile(file);
    if (read.state == FileState::Unopenable) {
        engine::Log::Error("The settings in {} are not used nor written until the game starts again", file.string());
        engine::SettingsStore::Open({});
        return FileState::Unopenable;
    }
    FileState state = read.state;
    if (state == FileState::Read) {
        // The `false` turns off exceptions: a text that does not parse, an empty one included,
        // comes back as a discarded value.
        const auto parsed = nlohmann::json::parse(read.bytes, nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object()) {
            state = FileState::Damaged;
            if (!QuarantineFile(file)) { // still in the way: a save would write over it
                engine::SettingsStore::Open({});
                return state;
            }
        }
    }
    // Reached for a good file, a missing one, and a damaged one that has been moved out of the
    // way.
    engine::SettingsStore::Open(file);
    return state;
}
