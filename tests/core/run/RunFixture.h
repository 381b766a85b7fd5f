#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/Dice.h"
#include "core/GameplayManager.h"
#include "core/GameplayScreens.h"
#include "ship/ShipFixture.h"

/// Writes down what the rules asked of the screens, and keeps the closing action of every popup so that a test can
/// close it.
struct RecordingScreens : GameplayScreens, AchievementReporter {
    struct Animation {
        SpaceShipResourceType gauge;
        int from, to;
    };
    struct Number {
        SpaceShipResourceType gauge;
        int value, index;
    };
    struct Message {
        std::string key, placeholder;
        PopupAnchor anchor;
        std::function<void()> onClose;
    };
    std::vector<Animation> animations;
    std::vector<Number> numbers;
    std::vector<Message> messages;
    std::vector<std::vector<Result>> resultScreens;
    std::vector<AchievementType> achievements;
    int lastChancePopups = 0;
    std::vector<std::vector<int>> gaugeValues;

    void AnimateGauge(SpaceShipResourceType gauge, int from, int to) override {
        animations.push_back({gauge, from, to});
    }
    void ShowFloatingNumber(SpaceShipResourceType gauge, int value, int index) override {
        numbers.push_back({gauge, value, index});
    }
    void SetGaugeValues(int fuel, int oxygen, int hull) override { gaugeValues.push_back({fuel, oxygen, hull}); }
    void ShowMessagePopup(const std::string& key, const std::string& placeholder, PopupAnchor anchor,
                          std::function<void()> onClose) override {
        messages.push_back({key, placeholder, anchor, std::move(onClose)});
    }
    void ShowPopupLastChance() override { ++lastChancePopups; }
    void ShowResultValues(std::vector<Result> results, std::function<void()>) override {
        resultScreens.push_back(std::move(results));
    }
    std::string WordText(const std::string& key) override { return "<" + key + ">"; }
    std::string TechnologyName(TechnologyType type) override { return "name" + std::to_string(int(type)); }
    void UnlockAchievement(AchievementType achievement) override { achievements.push_back(achievement); }

    /// Closes the newest message popup, running its action.
    void CloseMessage() {
        ASSERT_FALSE(messages.empty());
        if (messages.back().onClose) messages.back().onClose();
    }
};

/// Gives the dice a script of draws, in order; a draw beyond the script fails the test.
class ScriptedDraws {
public:
    /// The word that `Dice::Range(min, max)` turns into `draw`: above every rejection threshold of a span up to a
    /// million.
    static uint32_t Int(int min, int max, int draw) {
        const auto span = static_cast<uint32_t>(max - min);
        return span * 4000U + static_cast<uint32_t>(draw - min);
    }
    /// The word that `Dice::Range(0.0F, 100.0F)` turns into about `draw`.
    static uint32_t Percent(double draw) { return static_cast<uint32_t>(std::llround(draw / 100 * 4294967295.0)); }

    explicit ScriptedDraws(std::deque<uint32_t> words)
        : words_(std::move(words)), scripted_([this] {
              if (words_.empty()) {
                  ADD_FAILURE() << "a draw beyond the script";
                  return 0U;
              }
              const uint32_t word = words_.front();
              words_.pop_front();
              return word;
          }) {}
    [[nodiscard]] size_t Left() const { return words_.size(); }

private:
    std::deque<uint32_t> words_;
    Dice::ScriptedWords scripted_;
};

/// A run on the tests' catalogue: a manager wired to recording screens, a player whose ship has the grid given.
struct TestRun {
    TestCatalogue catalogue;
    RecordingScreens screens;
    GameplayManager manager;
    Player& player = manager.Player;

    explicit TestRun(std::initializer_list<std::string> grid = {"######"}) {
        catalogue.Grid(grid, "");
        for (auto type : {TechnologyType::SpaceFolder, TechnologyType::Telescope, TechnologyType::Drill,
                          TechnologyType::HydrogenProbe, TechnologyType::Ultraprobe, TechnologyType::PlanetaryExpansion,
                          TechnologyType::InterplanetaryReactor, TechnologyType::Cryonics})
            catalogue.Add(type);
        player.Catalogue = &catalogue.data;
        manager.Screens = &screens;
        manager.Achievements = &screens;
        player.SetSpaceShip(catalogue.Ship());
    }

    SpaceShip& Ship() { return *player.SpaceShip; }
    TechnologyItem* Install(TechnologyType type, int slot) { return Ship().CreateTechnologyItem(type, slot); }
    static std::string Name(TechnologyType type) { return "t" + std::to_string(static_cast<int>(type)); }
    static std::string Name(ResourceType type) { return "r" + std::to_string(static_cast<int>(type)); }
};
