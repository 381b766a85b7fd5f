#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <unistd.h>

#include "core/save/SaveCipher.h"
#include "core/save/SaveFolder.h"
#include "engine/files/SettingsStore.h"
#include "engine/platform/Platform.h"

/// A save folder of the test's own: a headless platform whose data home is a fresh temporary folder, a settings
/// store in it, and the device language the test asks for. Everything is put back afterwards.
class SaveFolderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        static int count = 0;
        home = std::filesystem::temp_directory_path() /
               ("vv-saves-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
        std::filesystem::create_directories(home);
        auto platform = std::make_unique<engine::HeadlessPlatform>();
        platform->home = home;
        engine::Platform::Install(std::move(platform));
        folder = SaveFolder();
        std::filesystem::create_directories(folder);
        settingsFile = folder / "settings.json";
        engine::SettingsStore::Open(settingsFile);
        if (const char* lang = std::getenv("LANG")) previousLang = lang;
    }
    void TearDown() override {
        if (previousLang)
            ::setenv("LANG", previousLang->c_str(), 1);
        else
            ::unsetenv("LANG");
        engine::SettingsStore::Open({});
        engine::Platform::Install(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }

    static void SetDeviceLanguage(const char* lang) { ::setenv("LANG", lang, 1); }

    /// Writes `text` encrypted as the game would, but directly: no atomic replacement, for speed.
    void WriteEncrypted(const std::filesystem::path& file, const std::string& text) const {
        const auto cipher = SaveCipher::Encrypt(text, SaveCipher::Password());
        ASSERT_TRUE(cipher.ok);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << cipher.bytes;
    }

    static std::string ReadBytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    /// The plain text of an encrypted file, or none when it does not decrypt.
    static std::optional<std::string> Decrypted(const std::filesystem::path& file) {
        const auto plain = SaveCipher::Decrypt(ReadBytes(file), SaveCipher::Password());
        if (!plain.ok) return std::nullopt;
        return plain.bytes;
    }

    std::filesystem::path home;
    std::filesystem::path folder;
    std::filesystem::path settingsFile;

private:
    std::optional<std::string> previousLang;
};
