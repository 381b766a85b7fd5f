/*
 * Starts a playtest driver in a fresh home folder and steers the game by polling what it reports.
 * OnMap builds on AtTitle, which builds on the constructor, and taps find their control by name in
 * a new Look.
 */
#include "TestGame.h"

#include <atomic>

#include <unistd.h>

namespace {
std::filesystem::path FreshHome() {
    static std::atomic<int> count{0};
    auto home = std::filesystem::temp_directory_path() /
                ("vv-test-" + std::to_string(::getpid()) + "-" + std::to_string(count++));
    // Process ids come round again, so a folder of this name may be left from an earlier run.
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    return home;
}
} // namespace

TestGame::TestGame(glm::ivec2 size, std::optional<uint64_t> seed, Switches switches) : home_(FreshHome()) {
    PlaytestDriver::Options options;
    options.home = home_;
    options.size = size;
    options.seed = seed;
    options.switches = std::move(switches);
    driver_ = std::make_unique<PlaytestDriver>(options);
}

TestGame::~TestGame() {
    // The driver goes first, so the game is gone before its home folder is deleted.
    driver_.reset();
    std::filesystem::remove_all(home_);
}

std::unique_ptr<TestGame> TestGame::AtTitle(std::optional<uint64_t> seed, Switches switches) {
    auto game = std::make_unique<TestGame>(glm::ivec2{1280, 720}, seed, std::move(switches));
    // Waits at most 100 times 0.1 seconds. A game that never gets to the title is returned all the
    // same, and the next step shows the failure.
    for (int i = 0; i < 100 && game->Scene() != "2_MainMenuConsole"; ++i) game->Wait(0.1);
    game->Wait(0.5);
    return game;
}

bool TestGame::CanTap(const std::string& control) {
    const auto screen = Look();
    for (auto& c : screen["controls"])
        if (c["name"] == control) return true;
    return false;
}

void TestGame::Tap(const std::string& control) {
    const auto screen = Look();
    for (auto& c : screen["controls"]) {
        if (c["name"] != control) continue;
        const auto& r = c["rect"];
        // The rect is x, y, width, height: {100, 40, 60, 20} is tapped at 130, 50.
        driver_->Tap({r[0].get<float>() + r[2].get<float>() / 2, r[1].get<float>() + r[3].get<float>() / 2});
        return;
    }
    ADD_FAILURE() << "no tap reaches " << control << " now: " << screen["controls"].dump();
}

std::unique_ptr<TestGame> TestGame::OnMap(uint64_t seed, Switches switches) {
    auto game = AtTitle(seed, std::move(switches));
    game->Tap("QuickGame");
    for (int i = 0; i < 100 && game->Look()["screen"] != "GalaxyView"; ++i) game->Wait(0.1);
    // The opening tour of the map, when there is one, takes a few seconds.
    game->Wait(6);
    return game;
}
