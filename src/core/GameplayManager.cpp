/*
 * Changes the ship's three gauges, fuel, oxygen and hull, and tells the screens and the run's end
 * about it. The public changes funnel into one private step, which keeps the player's value in 0
 * to 100, animates the gauge and records a cause of death on the player. Screens and achievements
 * are optional: without them the values still change, but nothing is shown or unlocked.
 */
#include "core/GameplayManager.h"

#include <cstdlib>

#include "core/DebugMode.h"
#include "core/GameplayScreens.h"
#include "engine/platform/Platform.h"
#include "ship/SpaceShip.h"

GameplayManager::GameplayManager() { Player.Manager = this; }

bool GameplayManager::IsMobile() { return engine::Platform::Current().mobileLayout; }

void GameplayManager::UnlockAchievement(AchievementType achievement) const {
    if (Achievements) Achievements->UnlockAchievement(achievement);
}

void GameplayManager::ChangeFuel(int total, int unit, bool canLeadToGameOver) {
    ChangeGaugeValue(SpaceShipResourceType::Fuel, total, unit, canLeadToGameOver, Player.Fuel);
}

void GameplayManager::ChangeOxygen(int total, int unit, bool canLeadToGameOver) {
    ChangeGaugeValue(SpaceShipResourceType::Oxygen, total, unit, canLeadToGameOver, Player.Oxygen);
}

void GameplayManager::ChangeHull(int total, int unit, bool canLeadToGameOver) {
    ChangeGaugeValue(SpaceShipResourceType::Hull, total, unit, canLeadToGameOver, Player.Hull);
}

void GameplayManager::ChangeFuel(int total, bool canLeadToGameOver) {
    // With the whole change as its unit, the loss or gain shows as one number.
    ChangeFuel(total, std::abs(total), canLeadToGameOver);
}

void GameplayManager::ChangeOxygen(int total, bool canLeadToGameOver) {
    ChangeOxygen(total, std::abs(total), canLeadToGameOver);
}

void GameplayManager::ChangeHull(int total, bool canLeadToGameOver) {
    ChangeHull(total, std::abs(total), canLeadToGameOver);
}

// Passes false for the game over, so a loss larger than the gauge leaves it at 0 and the run goes
// on.
void GameplayManager::ChangeSpaceShipResource(SpaceShipResourceType gauge, int total) {
    switch (gauge) {
    case SpaceShipResourceType::Fuel:
        ChangeFuel(total, false);
        break;
    case SpaceShipResourceType::Oxygen:
        ChangeOxygen(total, false);
        break;
    case SpaceShipResourceType::Hull:
        ChangeHull(total, false);
        break;
    }
}

// Display only: the caller sets the player's own values first, as the cocoon rescue does.
void GameplayManager::SetGaugeValues(int fuel, int oxygen, int hull) {
    if (Screens) Screens->SetGaugeValues(fuel, oxygen, hull);
}

void GameplayManager::ChangeGaugeValue(SpaceShipResourceType gauge, int total, int unit, bool canLeadToGameOver,
                                       int& value) {
    const int old = value;
    // Summed wide: a change may be as large as an integer holds (a ship without resistance).
    const long long sum = static_cast<long long>(old) + total;
    const bool underflow = sum < 0;
    // The part of the change that fits: at 90, +25 applies 10; at 3, -5 applies -3 and counts as
    // underflow.
    int applied = total;
    if (underflow)
        applied = -old;
    else if (sum > 100)
        applied = 100 - old;
    value = old + applied;

    if (Screens) {
        Screens->AnimateGauge(gauge, old, value);
        // A change that applies nothing still shows one number, of value 0.
        const int step = std::abs(unit) <= std::abs(applied) ? unit : applied;
        // Unit 10 on an applied -30 gives three numbers of -10, with k as their order.
        const int count = step <= 0 ? 1 : std::abs(applied / step);
        const int sign = applied > 0 ? 1 : (applied < 0 ? -1 : 0);
        for (int k = 0; k < count; ++k) Screens->ShowFloatingNumber(gauge, sign * std::abs(step), k);
    }

    // Reaching exactly 0 is no underflow. The end itself is shown at the next screen change or arrival.
    if (canLeadToGameOver && underflow && !DebugMode::Read(&DebugSwitches::NoGameOver)) {
        // A later underflow of another gauge replaces the cause recorded here.
        switch (gauge) {
        case SpaceShipResourceType::Fuel:
            Player.GameOver = GameOverType::OutOfFuel;
            break;
        case SpaceShipResourceType::Oxygen:
            Player.GameOver = GameOverType::OutOfOxygen;
            break;
        case SpaceShipResourceType::Hull:
            Player.GameOver = GameOverType::OutOfHull;
            break;
        }
    }
}
