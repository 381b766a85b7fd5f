#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

/// The key-value settings store: one flat JSON object in a file, read once, kept in memory and written whole
/// by Save. Values are integers, reals or texts; asking for a key under another kind gives the default.
class SettingsStore {
public:
    /// The store of this run; tests and the playtest driver open one in a folder of their own.
    static SettingsStore& Current();
    static void Open(const std::filesystem::path& file);

    explicit SettingsStore(std::filesystem::path file);

    [[nodiscard]] bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    [[nodiscard]] int GetInt(const std::string& key, int fallback = 0) const;
    [[nodiscard]] float GetFloat(const std::string& key, float fallback = 0) const;
    [[nodiscard]] std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    /// Writes the file; false, with a log line, when it can't, and the file on disk is then the last good one.
    bool Save();
    [[nodiscard]] const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
    nlohmann::json values_ = nlohmann::json::object();
};

} // namespace engine
