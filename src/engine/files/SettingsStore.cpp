/*
 * Keeps settings as one JSON object in memory, loaded by the constructor and written out only by
 * Save. Current and Open share a single store held in Slot, while stores constructed directly
 * stand apart from it. The setters change memory alone, so changes not followed by Save are lost
 * with the store.
 */
#include "engine/files/SettingsStore.h"

#include <fstream>
#include <memory>

#include "engine/Log.h"
#include "engine/files/AtomicFile.h"

namespace engine {

namespace {
std::unique_ptr<SettingsStore>& Slot() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}
} // namespace

SettingsStore& SettingsStore::Current() {
    auto& store = Slot();
    if (!store) store = std::make_unique<SettingsStore>(std::filesystem::path{}); // in memory until opened
    return *store;
}

// The former store is destroyed here along with its unsaved values, so references taken earlier
// from Current must not be used afterwards.
void SettingsStore::Open(const std::filesystem::path& file) { Slot() = std::make_unique<SettingsStore>(file); }

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {
    // With no path or no file yet, the values stay the empty object they begin as.
    if (file_.empty() || !std::filesystem::exists(file_)) return;
    std::ifstream in(file_);
    try {
        auto parsed = nlohmann::json::parse(in);
        // The lookups and setters work by key and so rely on the root being an object; an array or
        // a bare number is refused even though it parses.
        if (parsed.is_object()) {
            values_ = std::move(parsed);
            return;
        }
        Log::Error("Settings file {} is not a JSON object; starting from defaults", file_.string());
    } catch (const nlohmann::json::exception& error) {
        Log::Error("Settings file {} is broken ({}); starting from defaults", file_.string(), error.what());
    }
}

bool SettingsStore::HasKey(const std::string& key) const { return values_.contains(key); }

void SettingsStore::DeleteKey(const std::string& key) { values_.erase(key); }

void SettingsStore::DeleteAll() { values_ = nlohmann::json::object(); }

int SettingsStore::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    // Strict about the kind: a stored 2.0 is a real, so it gives the fallback here, whereas
    // GetFloat takes both 2 and 2.0.
    return it != values_.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

float SettingsStore::GetFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    return it != values_.end() && it->is_number() ? it->get<float>() : fallback;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it != values_.end() && it->is_string() ? it->get<std::string>() : fallback;
}

void SettingsStore::SetInt(const std::string& key, int value) { values_[key] = value; }

void SettingsStore::SetFloat(const std::string& key, float value) { values_[key] = value; }

void SettingsStore::SetString(const std::string& key, const std::string& value) { values_[key] = value; }

bool SettingsStore::Save() {
    if (file_.empty()) return true; // an in-memory store has nowhere to go
    return WriteFileAtomically(file_, values_.dump(1));
}

} // namespace engine
