#pragma once

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "../../systems/orbit/BodyGame.h"
#include "core/save/SaveManager.h"
#include "engine/Log.h"
#include "engine/files/Assets.h"
#include "screens/StoryTemplates.h"

// What the story scenes' tests share: a scene talked through by taps, what its file says it should say, and the
// marks a scene leaves on the run.
namespace scene_game {

/// One line as it showed: on the pilot's side or the other's.
struct Said {
    bool pilot = true;
    std::string text;
    friend bool operator==(const Said&, const Said&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Said& said) {
    return out << (said.pilot ? "pilot: " : "other: ") << said.text;
}

/// The lines of a story file in English, each on the side of its speaker.
inline std::vector<Said> Lines(const std::string& file) {
    std::vector<Said> lines;
    const auto document = engine::Assets::ReadJson("Text/" + file + ".json");
    if (!document) return lines;
    for (const auto& line : *document) lines.push_back({line.value("who", "") == "pilot", line["text"]["en"]});
    return lines;
}

/// The line on screen, once its box is the only one up: while one box gives way to the other both show.
inline std::optional<Said> LineUp(TestGame& game) {
    std::vector<Said> up;
    for (const auto look = game.Look(); const auto& text : look["texts"])
        if (text["name"] == "PlayerBoxText" || text["name"] == "OtherBoxText")
            up.push_back({text["name"] == "PlayerBoxText", text["text"]});
    if (up.size() != 1) return std::nullopt;
    return up.front();
}

/// The error lines logged while it lives, heard whoever else looks at the screen meanwhile.
class ErrorsHeard {
public:
    ErrorsHeard()
        : id_(engine::Log::AddListener([this](engine::Log::Level level, std::string_view line) {
              if (level == engine::Log::Level::Error) lines.emplace_back(line);
          })) {}
    ~ErrorsHeard() { engine::Log::RemoveListener(id_); }
    ErrorsHeard(const ErrorsHeard&) = delete;
    ErrorsHeard& operator=(const ErrorsHeard&) = delete;

    std::vector<std::string> lines;

private:
    int id_;
};

/// Taps for the next line whenever one has landed, while the scene `scene` talks, and gives what each turn showed.
inline std::vector<Said> TalkThrough(TestGame& game, const std::string& scene, int taps = 200) {
    std::vector<Said> said;
    // Once the talk is over its control goes, and the scene's end takes over.
    for (int i = 0, idle = 0; i < taps && game.Look()["screen"] == scene && idle < 5; ++i) {
        idle = game.CanTap("NextMessage") ? 0 : idle + 1;
        game.Wait(0.7);
        if (auto line = LineUp(game); line && (said.empty() || said.back() != *line)) said.push_back(*line);
        if (game.CanTap("NextMessage")) game.Tap("NextMessage");
    }
    return said;
}

/// Waits for the screen to become `screen`, for at most that long.
inline bool WaitForScreen(TestGame& game, const std::string& screen, double seconds = 8) {
    for (double t = 0; t < seconds && game.Look()["screen"] != screen; t += 0.1) game.Wait(0.1);
    return game.Look()["screen"] == screen;
}

/// Closes the result screen once it shows, and lets the play go on.
inline void CloseResults(TestGame& game) {
    for (int i = 0; i < 40 && !game.CanTap("HideResultValues"); ++i) game.Wait(0.1);
    if (game.CanTap("HideResultValues")) game.Tap("HideResultValues");
    game.Wait(1.5);
}

inline bool Unlocked(SpaceShipType type) {
    const auto& ships = GameplayManager::Instance->PersistentData.UnlockedStartingShips;
    return std::ranges::find(ships, type) != ships.end();
}

inline bool RunSaved() { return SaveManager::ExistSaveFilePath(SaveManager::STD_FILE_NAME); }

} // namespace scene_game
