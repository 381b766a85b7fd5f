/*
 * Turns a ship's base and bonus-multiplied statistics into spec bar counts, each through its own
 * fixed formula and none clamped to the ten bars.
 */
#include "ship/Specs.h"

#include <cmath>

#include "ship/SpaceShip.h"

int Specs::ComputePowerValue(float v) {
    // At 1 this is 1.44 - 8.64 + 13.96 = 6.76, so 7 bars.
    const float value = 1.44f * v * v - 8.64f * v + 13.96f;
    // Halves go to the even neighbour.
    return static_cast<int>(std::nearbyint(value));
}

int Specs::ComputeEcosystemValue(float v) {
    // Adding 0.5 before the floor rounds to nearest, halves upward: 1 gives 10.63, so 11.
    return static_cast<int>(std::floor(((v - 1.35f) * -18.0f + 100.0f) / 10.0f + 0.5f));
}

int Specs::ComputeResistanceValue(float v) {
    return static_cast<int>(std::floor((v - 1.0f) * 100.0f / 14.0f / 10.0f + 0.5f));
}

Specs Specs::Of(const SpaceShip& ship) {
    Specs specs;
    specs.Power = {ComputePowerValue(ship.GetPower()), ComputePowerValue(ship.GetPower() * ship.BonusPower)};
    specs.Ecosystem = {ComputeEcosystemValue(ship.GetEcosystem()),
                       ComputeEcosystemValue(ship.GetEcosystem() * ship.BonusEcosystem)};
    specs.Resistance = {ComputeResistanceValue(ship.GetResistance()),
                        ComputeResistanceValue(ship.GetResistance() * ship.BonusResistance)};
    return specs;
}
