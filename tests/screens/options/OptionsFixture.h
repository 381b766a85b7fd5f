#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "TempAssets.h"
#include "TestGame.h"
#include "core/save/Parameters.h"

class PopupOptions;
namespace engine {
class MusicStream;
class SoundSource;
} // namespace engine

/// The game's own assets with one more language beside English: every French text is the English one behind
/// "[fr] ", so a test can tell which texts were read again.
class WithFrenchTexts {
public:
    static constexpr const char* kMark = "[fr] ";
    WithFrenchTexts();
    [[nodiscard]] const TempAssets& Assets() const { return assets_; }

private:
    std::filesystem::path real_; // taken before the mirror becomes the root
    TempAssets assets_;
};

/// The title screen with the options open, the title music settled.
struct OptionsAtTitle {
    std::unique_ptr<TestGame> game = TestGame::AtTitle();

    OptionsAtTitle();
    [[nodiscard]] PopupOptions& Popup() const;
    [[nodiscard]] static Parameters& Settings();
    [[nodiscard]] nlohmann::json Stored() const;
    [[nodiscard]] static engine::MusicStream& Music();
    [[nodiscard]] static engine::SoundSource& Effects();
    /// What the visible text of that field reads now.
    [[nodiscard]] std::string Shown(const std::string& name);
    /// Opens the popup, with the settings set as given first.
    void Open();
};
