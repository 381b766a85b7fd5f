// The prices of moves and the hull damage of orbits. Everything is worked in single precision in the order of the
// formulas, so that a cost that lands on a whole number is not pushed over it by rounding.

#include <cmath>
#include <limits>

#include "core/Dice.h"
#include "core/GameplayManager.h"
#include "ship/SpaceShip.h"

namespace {

// A ship without resistance divides by nothing: its damage is as large as an integer holds, so that it empties the
// hull rather than wrapping round to a repair.
int Up(float value) {
    const float up = std::ceil(value);
    if (std::isnan(up)) return 0;
    if (up >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    // Not the smallest integer: callers pay a cost by its negation.
    if (up <= -static_cast<float>(std::numeric_limits<int>::max())) return -std::numeric_limits<int>::max();
    return static_cast<int>(up);
}

} // namespace

const SpaceShip& GameplayManager::Ship() const { return *Player.SpaceShip; }

float GameplayManager::PowerFactor() const { return Ship().GetPower() * Ship().BonusPower; }

float GameplayManager::EcosystemFactor() const { return Ship().GetEcosystem() * Ship().BonusEcosystem; }

float GameplayManager::ResistanceFactor() const { return Ship().GetResistance() * Ship().BonusResistance; }

int GameplayManager::ComputeFuelConsumptionTravelToStar(float d) const { return Up(PowerFactor() * 2 * d); }

int GameplayManager::ComputeOxygenConsumptionTravelToStar(float d) const { return Up(EcosystemFactor() * 2 * d / 10); }

int GameplayManager::ComputeFuelConsumptionTravelToSpatialObject() const { return Up(PowerFactor() * 5); }

int GameplayManager::ComputeOxygenConsumptionTravelToSpatialObject() const { return Up(EcosystemFactor()); }

int GameplayManager::ComputeFuelConsumptionLandOnRocky() const { return Up(PowerFactor() * 2); }

int GameplayManager::ComputeFuelConsumptionLandOnGarden() const { return Up(PowerFactor() * 2); }

int GameplayManager::ComputeDamagesLandOnGarden() const { return Up(100 / (ResistanceFactor() * 5)); }

int GameplayManager::ComputeFuelConsumptionLeaveRocky() const { return Up(PowerFactor() * 2); }

int GameplayManager::ComputeFuelConsumptionLeaveGarden() const { return Up(PowerFactor() * 2); }

int GameplayManager::ComputeOxygenConsumptionLeaveRocky() const { return Up(EcosystemFactor()); }

int GameplayManager::ComputeOxygenConsumptionLeaveGarden() const { return Up(EcosystemFactor()); }

/// 1 to n - 1 hull, with n the base over the resistance rounded up; 1 when n is 1.
int GameplayManager::OrbitDamage(float base) const { return Dice::Range(1, Up(base / ResistanceFactor())); }

int GameplayManager::ComputeDamagesOrbitGasPlanet() const { return OrbitDamage(100); }

int GameplayManager::ComputeDamagesOrbitStar() const { return OrbitDamage(200); }

int GameplayManager::ComputeDamagesOrbitNeutronStar() const { return OrbitDamage(300); }

int GameplayManager::ComputeDamagesOrbitRedDwarf() const { return OrbitDamage(100); }

int GameplayManager::ComputeDamagesOrbitBlueGiant() const { return OrbitDamage(150); }

int GameplayManager::ComputeDamagesOrbitBlackHole() const { return Up(15 / ResistanceFactor()); }
