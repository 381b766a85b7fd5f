#pragma once

#include <cstdint>
#include <vector>

#include "core/Dice.h"
#include "core/StarChart.h"

class Star;

/// The star map as the run record needs it: rebuilt from the seed at every load, then set up once the record is
/// laid over it. The map screen implements it; the record only ever touches the stars' own records.
class GalaxyMap : public StarChart {
public:
    /// Rebuilds every star of the map from the game's generator, which the caller has just seeded (SeedGalaxy).
    virtual void CreateGalaxy() = 0;
    /// Every star of the map, in the map's order.
    [[nodiscard]] virtual std::vector<Star*> Stars() const = 0;
    /// An explored star shows its discovered look.
    virtual void ShowStarSprite(Star& /*star*/) {}
    /// Completes the map's set-up for a loaded run once the player's ship and current star are in place; among
    /// other things it draws the start star's system anew.
    virtual void InitGame() = 0;
};

/// Seeds the game's generator with a run's seed: the one road both a new run and a load take before the galaxy is
/// built, so that the same seed gives the same map.
inline void SeedGalaxy(int seed) { Dice::Seed(static_cast<uint32_t>(seed)); }
