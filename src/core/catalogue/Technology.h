#pragma once

#include <string>
#include <vector>

#include "core/Enums.h"
#include "core/ResourceReferenceSprite.h"
#include "core/catalogue/Resource.h"

/// A bonus that a working technology gets while a given neighbour works too.
struct Synergy {
    /// The neighbour that must work.
    TechnologyType Technology = TechnologyType::None;
    TechnologyCompetenceType Competence = TechnologyCompetenceType::Fuel;
    float Bonus = 0;
};

/// What a technology is, does while it works, and costs. A multiplier or range of 0 has no effect.
struct Technology {
    TechnologyType Type = TechnologyType::None;
    /// Its name in story texts and its key in the technology texts.
    std::string abbreviation;
    ResourceReferenceSprite Icon;
    /// Percentage chance that an abandoned ship carries it.
    int ProbaAbandonedSpaceShip = 0;
    /// The technology that this one upgrades.
    TechnologyType IsUpgradeOf = TechnologyType::None;
    /// Whether a story may make the player forget it.
    bool CanForget = true;
    /// Range steps of 64 map units added while it works.
    int TelescopeRange = 0;
    int SpaceFolderRange = 0;
    /// Power, resistance, ecosystem and drill multipliers while it works.
    float Tcc = 0;
    float Res = 0;
    float Trv = 0;
    float Drill = 0;
    std::vector<Synergy> Synergies;
    /// What building and repairing cost, and what dismantling gives back.
    std::vector<ResourceComposition> ToBuild;
    std::vector<ResourceComposition> ToRepair;
    std::vector<ResourceComposition> ToScavenge;
};
