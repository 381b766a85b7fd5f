/*
 * Turns a finished run into one whole-number score and keeps the result in the settings store.
 * ReadScoreSheet and ReadEndingPoints copy what is needed out of the game manager, ComputeRunScore
 * works on those copies alone, and RecordScore writes the outcome. The arithmetic therefore needs
 * neither a manager nor a ship, and the same sheet and points give the same score again.
 */
#include "story/gameover/GameOverScore.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/GameplayManager.h"
#include "engine/files/SettingsStore.h"
#include "galaxy/Star.h"
#include "ship/SpaceShip.h"

namespace {
// Halves go up for negative values too: -2.5 becomes -2, where std::round would give -3.
float RoundHalfUp(float x) { return std::floor(x + 0.5F); }

// A float past the range of int has no integer to become; the score stops at the edge instead.
int ToInt(float x) {
    // The largest int, 2147483647, has no exact float and becomes 2147483648, one past the range.
    // That is why a value equal to kTop must already count as too large.
    constexpr auto kTop = static_cast<float>(std::numeric_limits<int>::max());
    constexpr auto kBottom = static_cast<float>(std::numeric_limits<int>::min());
    // Written as a negation so that a NaN, which fails every comparison, is caught here and never
    // reaches the cast.
    if (!(x < kTop)) return std::numeric_limits<int>::max();
    if (!(x > kBottom)) return std::numeric_limits<int>::min();
    return static_cast<int>(x);
}
} // namespace

ShipMarks ComputeShipMarks(float bonusPower, float bonusEcosystem, float bonusResistance) {
    // A lighter power factor and ecosystem factor score higher, a stronger hull higher; each lands near 0 to 10.
    ShipMarks marks;
    // Marks are not clamped. With all three multipliers at 1, power gives 72 / 10 = 7.2, so 7;
    // ecosystem gives 106.3 / 10 = 10.63, so 11; resistance gives 0.
    marks.Power = ToInt(RoundHalfUp(((bonusPower - 0.3F) * -40.0F + 100.0F) / 10.0F));
    marks.Ecosystem = ToInt(RoundHalfUp(((bonusEcosystem - 1.35F) * -18.0F + 100.0F) / 10.0F));
    marks.Resistance = ToInt(RoundHalfUp((bonusResistance - 1.0F) * 100.0F / 14.0F / 10.0F));
    return marks;
}

int EndingScore(GameOverType end, const EndingPoints& points) {
    switch (end) {
    case GameOverType::GreenEnding:
        return points.Green;
    case GameOverType::BlueEnding:
        return points.Blue;
    case GameOverType::RedEnding:
        return points.Red;
    case GameOverType::YellowEnding:
        return points.Yellow;
    case GameOverType::OrangeEnding:
        return points.Orange;
    default:
        return 0;
    }
}

int ComputeRunScore(const ScoreSheet& sheet, const EndingPoints& points) {
    const ShipMarks marks = ComputeShipMarks(sheet.BonusPower, sheet.BonusEcosystem, sheet.BonusResistance);
    const auto f = [](int value) { return static_cast<float>(value); };
    // Term by term in single precision, in this order: the sum is not exact past 2^24, and it must come out the
    // same wherever it is taken.
    float base = 99.0F * (f(marks.Power) + f(marks.Ecosystem) + f(marks.Resistance));
    base += 9.0F * f(sheet.StarIndex);
    base += 99.0F * f(sheet.StarsVisited);
    base += 999.0F * (f(sheet.StarsDestroyed) + f(sheet.PlanetsTerraformed));
    base += 50.0F * f(sheet.RacesDiscovered);
    base += 999.0F * f(sheet.TechnologiesLearnt);
    base += 999.0F * f(sheet.SpaceShipsUsed);
    base += 1000.0F * f(sheet.LastChancesUsed);
    base += 999.0F * f(sheet.WormholeJumps);
    base += f(EndingScore(sheet.End, points));
    base = std::ceil(base);
    // The cast drops the fraction: 18 marks and nothing else make 99 * 18 = 1782, and an easy game
    // keeps 1247 of 1247.4.
    int score = ToInt(base * (sheet.EasyGame ? 0.7F : 1.0F));
    if (sheet.End != GameOverType::YellowEnding) return score;
    // Worked in 64 bits, since the product can outgrow an int: 3,000,000 humans at 1000 each are
    // 3,000,000,000. The clamp then brings the total back into range.
    const auto total = int64_t{score} + int64_t{points.PerHuman} * sheet.Humans;
    return static_cast<int>(
        std::clamp<int64_t>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

ScoreSheet ReadScoreSheet(const GameplayManager& manager) {
    const Player& run = manager.Player;
    ScoreSheet sheet;
    // Without a ship the sheet keeps its defaults, multipliers of 1 and no humans, so the marks
    // still come out as 7, 11 and 0.
    if (const SpaceShip* ship = run.SpaceShip.get()) {
        sheet.BonusPower = ship->BonusPower;
        sheet.BonusEcosystem = ship->BonusEcosystem;
        sheet.BonusResistance = ship->BonusResistance;
        sheet.Humans = ship->GetResourceCount(ResourceType::Human);
    }
    sheet.StarIndex = run.CurrentStar() ? run.CurrentStar()->Index : 0;
    sheet.StarsVisited = run.CountVisitedStars;
    sheet.StarsDestroyed = run.CountStarsDestroyed;
    sheet.PlanetsTerraformed = run.CountPlanetsTerraformed;
    sheet.RacesDiscovered = static_cast<int>(run.AlienRacesIdDiscovered.size());
    sheet.TechnologiesLearnt = static_cast<int>(run.ListLearnTechnologies.size());
    sheet.SpaceShipsUsed = run.CountSpaceShipUsed;
    sheet.LastChancesUsed = run.LastChanceUsed;
    sheet.WormholeJumps = run.CountWormholeJumps;
    sheet.End = run.GameOver;
    sheet.EasyGame = manager.Parameters.EasyGame;
    return sheet;
}

EndingPoints ReadEndingPoints(const GameplayManager& manager) {
    return {.Green = manager.ScoreGreenEnding,
            .Blue = manager.ScoreBlueEnding,
            .Red = manager.ScoreRedEnding,
            .Yellow = manager.ScoreYellowEnding,
            .Orange = manager.ScoreOrangeEnding,
            .PerHuman = manager.ScorePerHuman};
}

int RecordScore(engine::SettingsStore& store, int score) {
    // A missing key counts as 0, so a first score of 0 leaves BestScore unwritten and the answer
    // is 0.
    int best = store.HasKey("BestScore") ? store.GetInt("BestScore") : 0;
    if (score > best) {
        best = score;
        store.SetInt("BestScore", best);
    }
    // Written even when the best score stands; the one Save below then covers both values.
    store.SetInt("CurrentScore", score);
    store.Save();
    return best;
}
