#pragma once

#include "../orbit/BodyGame.h"
#include "core/catalogue/Data.h"
#include "ship/SlotItem.h"
#include "systems/garden/GardenView.h"

/// A garden at the first star, its people staged through the planet's record, and the taps that land on it and
/// meet them.
struct GardenStage {
    AlienDiplomacyType diplomacy = AlienDiplomacyType::GiveVexil;
    /// 1: the people asks a negative question, 0 an affirmative one.
    int approving = 0;
    int race = 2;
    int visitedStars = 0;
    std::vector<std::pair<ResourceType, int>> hold{};
};

inline PlanetInfo& StageGarden(BodyGame& game, const GardenStage& stage = {}) {
    game.ClearSystem();
    auto& planet = game.AddPlanet(SpatialObjectType::GardenPlanet, {{ResourceType::Carbon, 30}});
    planet.DiplomacyType = stage.diplomacy;
    planet.IsAlienApproving = stage.approving;
    planet.AlienId = stage.race;
    auto& player = BodyGame::player();
    player.CountVisitedStars = stage.visitedStars;
    // The hold holds what the stage says and nothing else.
    for (ResourceItem* stack : player.SpaceShip->GetResources()) stack->Destroy();
    for (const auto& [type, tons] : stage.hold) player.GetResource(type, tons);
    return planet;
}

inline void LandOnGarden(BodyGame& game) {
    game.Orbit(1);
    game->Tap("ShowPopupLand");
    game->Wait(0.4);
    game->Tap("Land");
    game->Wait(1.5);
    if (game.PopupShown("PopupGainOxygen")) {
        game->Tap("Hide");
        game->Wait(0.4);
    }
}

inline void Meet(BodyGame& game) {
    game->Tap("ShowDiplomacy");
    game->Wait(0.6);
}

inline int Tons(ResourceType type) { return BodyGame::player().SpaceShip->GetResourceCount(type); }
