#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/Data.h"
#include "ship/ShipObserver.h"
#include "ship/SpaceShip.h"

/// A small catalogue of the tests' own: every resource, the technologies that a test describes, and one ship type
/// whose grid a test draws as rows of text ('#' any slot, '+' cargo only, '.' none).
struct TestCatalogue {
    Data data;

    TestCatalogue() {
        for (int type = 0; type <= static_cast<int>(ResourceType::Cocoon); ++type) {
            Resource resource;
            resource.Type = static_cast<ResourceType>(type);
            resource.abbreviation = "r" + std::to_string(type);
            data.Resources.push_back(resource);
        }
    }

    Technology& Add(TechnologyType type) {
        Technology technology;
        technology.Type = type;
        technology.abbreviation = "t" + std::to_string(static_cast<int>(type));
        data.Technologies.push_back(technology);
        return data.Technologies.back();
    }

    /// Replaces the one ship type (Nomad) by this grid and caravan row.
    SpaceShipData& Grid(std::initializer_list<std::string> rows, const std::string& caravan = "") {
        SpaceShipData ship;
        int y = 0;
        for (const auto& row : rows) {
            for (int x = 0; x < static_cast<int>(row.size()); ++x)
                if (row[static_cast<size_t>(x)] != '.') ship.Slots.push_back({x, y, row[static_cast<size_t>(x)] == '+'});
            ++y;
        }
        for (int x = 0; x < static_cast<int>(caravan.size()); ++x) ship.CaravanSlots.push_back({x, 0, true});
        data.SpaceShips = {ship};
        return data.SpaceShips.back();
    }

    std::unique_ptr<SpaceShip> Ship() { return std::make_unique<SpaceShip>(data.SpaceShips.at(0), data); }
};

/// Writes down what a ship told it.
struct RecordingObserver : ShipObserver {
    std::vector<std::string> created;
    std::vector<std::string> killed;
    std::vector<AchievementType> achievements;
    int changes = 0;
    /// What the ship held when it asked for an embryo.
    size_t itemsAtCreation = 0;

    std::string CreateEmbryo(SpaceShip& ship) override {
        itemsAtCreation = ship.GetSlotItems().size();
        created.push_back("embryo" + std::to_string(created.size() + 1));
        return created.back();
    }
    void KillEmbryo(const std::string& id) override { killed.push_back(id); }
    void UnlockAchievement(AchievementType achievement) override { achievements.push_back(achievement); }
    void ShipChanged(SpaceShip&) override { ++changes; }
};

/// The tons of each stack in slot order, with the slot: {slot, tons}.
inline std::vector<std::pair<int, int>> Stacks(const SpaceShip& ship) {
    std::vector<std::pair<int, int>> stacks;
    for (auto* stack : ship.GetResources()) stacks.emplace_back(stack->IndexSlot, stack->Tons);
    return stacks;
}
