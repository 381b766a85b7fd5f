#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "TestGame.h"
#include "core/EnumNames.h"
#include "core/GameplayManager.h"
#include "core/save/SaveFolder.h"
#include "engine/platform/GameService.h"
#include "engine/ui/RectTransform.h"
#include "galaxy/PlanetInfo.h"
#include "galaxy/Star.h"
#include "screens/Screen.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "ship/SpaceShip.h"
#include "ship/TechnologyItem.h"

/// Whether the game service keeps the achievement as earned, in full.
inline bool Earned(AchievementType achievement) {
    std::ifstream in(SaveFolder() / engine::LocalGameService::kAchievementsFile);
    const auto file = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!file.is_object() || !file.contains("achievements")) return false;
    const std::string id = "vexil.achievement." + NameOf(achievement);
    return std::ranges::any_of(file["achievements"], [&id](const nlohmann::json& entry) {
        return entry.is_object() && entry.value("id", "") == id && entry.value("percent", 0.0) == 100.0;
    });
}

/// The real game at its first star, whose system is laid out as a test needs it: a few bodies of chosen kinds and
/// stocks, a ship with chosen technologies. Everything after is played by taps.
class BodyGame {
public:
    explicit BodyGame(uint64_t seed = 7) : game_(TestGame::OnMap(seed)) {}
    /// The same in a window of that size, to see the screens from 4:3 to 21:9.
    BodyGame(glm::ivec2 size, uint64_t seed) : game_(std::make_unique<TestGame>(size, seed)) {
        for (int i = 0; i < 100 && game_->Scene() != "2_MainMenuConsole"; ++i) game_->Wait(0.1);
        game_->Wait(0.5);
        game_->Tap("QuickGame");
        for (int i = 0; i < 100 && game_->Look()["screen"] != "GalaxyView"; ++i) game_->Wait(0.1);
        game_->Wait(6);
    }

    TestGame& operator*() { return *game_; }
    TestGame* operator->() { return game_.get(); }
    static Player& player() { return GameplayManager::Instance->Player; }
    static Star& star() { return *player().CurrentStar(); }

    /// Empties the current star's system but for the star itself.
    void ClearSystem() { star().ListSpatialObjectInfos.resize(1); }
    PlanetInfo& AddPlanet(SpatialObjectType kind, std::vector<ResourceQuantity> stock = {{ResourceType::Iron, 30}},
                          int look = 0) {
        auto& planet = star().AddSpatialObjectInfo(std::make_unique<PlanetInfo>(kind));
        planet.IndexRendering = look;
        planet.IndexBackground = 0;
        planet.ListResourceQuantity() = std::move(stock);
        return planet;
    }
    SpaceStationInfo& AddStation(SpaceShipResourceType gauge) {
        auto& station = star().AddSpatialObjectInfo(std::make_unique<SpaceStationInfo>());
        station.TypeJauge = gauge;
        return station;
    }
    /// Installs a working technology of that type unless one works already.
    static void Give(TechnologyType type) {
        if (!player().SpaceShip->HasWorkingTechnology(type)) player().SpaceShip->CreateTechnologyItem(type);
    }
    /// Takes out every technology of that type.
    static void TakeAway(TechnologyType type) {
        auto& ship = *player().SpaceShip;
        while (auto* item = ship.GetTechnology(type)) item->Destroy(false);
    }

    /// From the map to the system screen, then into the orbit of body `index`, paying for it.
    void Orbit(int index) {
        if (game_->Look()["screen"] != "SolarSystemView") {
            game_->Tap("ShowSolarSystemView");
            game_->Wait(1.5);
        }
        game_->Tap("Body " + std::to_string(index));
        game_->Wait(0.4);
        game_->Tap("OrbitToSpatialObject");
        game_->Wait(1.5);
    }
    [[nodiscard]] std::string Screen() { return game_->Look()["screen"]; }
    [[nodiscard]] bool Has(const std::string& control) { return game_->CanTap(control); }
    [[nodiscard]] std::vector<std::string> Popups() { return game_->Popups(); }
    [[nodiscard]] bool PopupShown(const std::string& name) {
        const auto popups = Popups();
        return std::ranges::find(popups, name) != popups.end();
    }
    /// The text shown by the first visible text of that name, empty when none shows.
    [[nodiscard]] std::string Text(const std::string& name) {
        for (const auto look = game_->Look(); const auto& text : look["texts"])
            if (text["name"] == name) return text["text"];
        return "";
    }
    /// A stand-in for the find screen: a screen that lies over the one that mined, as the real one does.
    static ViewConfiguration& FindScreen() {
        auto& view = *View::Instance;
        if (view.ResourceFoundScreen) return *view.ResourceFoundScreen;
        auto& rect = engine::ui::Child(*view.Canvas, "ResourceFoundView");
        rect.Stretch();
        rect.Add<::Screen>();
        auto& configuration = rect.Add<ViewConfiguration>();
        ScreenTransition record;
        record.IsLayer = true;
        record.KeepPreviousBackground = true;
        configuration.ScreenTransitions.push_back(record);
        rect.GetNode().SetActive(false);
        view.ResourceFoundScreen = configuration;
        return configuration;
    }
    [[nodiscard]] static bool InFind() {
        return View::Instance->ResourceFoundScreen &&
               View::Instance->CurrentView.Get() == &View::Instance->ResourceFoundScreen->GetNode();
    }

    /// A picture of the screen for a look beside the mock-ups, in the folder that VASTRINE_SHOTS names; none
    /// without it.
    void Shot(const std::string& name) {
        const char* folder = std::getenv("VASTRINE_SHOTS");
        if (!folder || !*folder) return;
        std::filesystem::create_directories(folder);
        game_->Driver().Shot(std::filesystem::path(folder) / (name + ".png"));
    }

private:
    std::unique_ptr<TestGame> game_;
};
