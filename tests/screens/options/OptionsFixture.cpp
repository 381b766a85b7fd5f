/*
 * Gives the options tests a game at the title, ways to read its settings, store, sound and visible
 * texts, and an asset root with a made-up French language. The mirror belongs before the game, so
 * that the game starts on it. Settings, music and effects come from singletons, so a game must be
 * running when they are asked for.
 */
#include "OptionsFixture.h"

#include <fstream>

#include <gtest/gtest.h>

#include "core/GameplayManager.h"
#include "engine/files/Assets.h"
#include "frontend/menu/MainMenu.h"
#include "screens/options/PopupOptions.h"
#include "screens/sound/Audio.h"
#include "screens/sound/SoundReference.h"

namespace fs = std::filesystem;

namespace {

// Changes strings in place and goes down through arrays and objects. Keys and numbers stay as they
// are, so {"desc": "High"} becomes {"desc": "[fr] High"}.
void Mark(nlohmann::json& value) {
    if (value.is_string()) value = WithFrenchTexts::kMark + value.get<std::string>();
    if (value.is_structured())
        for (auto& child : value) Mark(child);
}

} // namespace

WithFrenchTexts::WithFrenchTexts() : real_(fs::canonical(engine::Assets::Root())) {
    const fs::path mirror = engine::Assets::Root();
    // Text is put together below: were it a link too, the files written to Text/fr would land in
    // the real assets.
    for (const auto& entry : fs::directory_iterator(real_))
        if (entry.path().filename() != "Text")
            fs::create_directory_symlink(entry.path(), mirror / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(real_ / "Text")) {
        const fs::path target = mirror / "Text" / entry.path().filename();
        fs::create_directories(target.parent_path());
        if (entry.is_directory())
            fs::create_directory_symlink(entry.path(), target);
        else
            fs::create_symlink(entry.path(), target);
    }
    for (const auto& entry : fs::directory_iterator(real_ / "Text" / "en")) {
        auto texts = nlohmann::json::parse(std::ifstream(entry.path()));
        Mark(texts);
        assets_.Write("Text/fr/" + entry.path().filename().string(), texts.dump());
    }
}

OptionsAtTitle::OptionsAtTitle() { game->Wait(2.5); }

PopupOptions& OptionsAtTitle::Popup() const { return *MainMenu::Instance->ui.PopupOptions; }

Parameters& OptionsAtTitle::Settings() { return GameplayManager::Instance->Parameters; }

// Parsed from the file at each call, so it tells what was saved and not what the settings hold in
// memory.
nlohmann::json OptionsAtTitle::Stored() const {
    return nlohmann::json::parse(
        std::ifstream(game->Home() / "Brenvo Studio" / "VastrineVexilEdition" / "settings.json"));
}

engine::MusicStream& OptionsAtTitle::Music() { return Audio::Instance->CurrentAudioSource(); }

engine::SoundSource& OptionsAtTitle::Effects() { return SoundReference::Instance->AudioSource; }

// The first visible text of that name wins. With none, the test is marked as failed but goes on
// with an empty string.
std::string OptionsAtTitle::Shown(const std::string& name) {
    const auto look = game->Look();
    for (const auto& text : look["texts"])
        if (text["name"] == name) return text["text"];
    ADD_FAILURE() << "no visible text " << name;
    return {};
}

void OptionsAtTitle::Open() {
    game->Tap("ShowOptions");
    game->Wait(0.5);
}
