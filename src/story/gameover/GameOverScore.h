#pragma once

#include "core/Enums.h"

class GameplayManager;
namespace engine {
class SettingsStore;
}

/// Everything a finished run's score is made of, read off the run once it is over: the ship's three bonus
/// multipliers, the counters kept along the way, and how the run ended.
struct ScoreSheet {
    float BonusPower = 1;
    float BonusEcosystem = 1;
    float BonusResistance = 1;
    int StarIndex = 0;
    int StarsVisited = 0;
    int StarsDestroyed = 0;
    int PlanetsTerraformed = 0;
    int RacesDiscovered = 0;
    int TechnologiesLearnt = 0;
    int SpaceShipsUsed = 0;
    int LastChancesUsed = 0;
    int WormholeJumps = 0;
    GameOverType End = GameOverType::None;
    bool EasyGame = false;
    /// Tons of humans aboard; they count only when the sleepers were brought to their new world.
    int Humans = 0;
};

/// The points that each ending is worth and that each human brings home, as the game manager is tuned.
struct EndingPoints {
    int Green = 20000, Blue = 40000, Red = 60000, Yellow = 50000, Orange = 50000, PerHuman = 1000;
};

/// The ship's three marks, each a whole number rounded half up, reckoned in single precision as the score always
/// has been, so that a ship scores the same on every machine.
struct ShipMarks {
    int Power = 0, Ecosystem = 0, Resistance = 0;
};

[[nodiscard]] ShipMarks ComputeShipMarks(float bonusPower, float bonusEcosystem, float bonusResistance);

/// The ending's own points: nothing for a run lost or given up.
[[nodiscard]] int EndingScore(GameOverType end, const EndingPoints& points);

/// The run's score. The sum is taken in single precision and rounded up; an easy game keeps seven tenths of it,
/// cut to a whole number; the humans brought home are added after that, in full.
[[nodiscard]] int ComputeRunScore(const ScoreSheet& sheet, const EndingPoints& points);

/// The sheet of the run that the manager holds, and the tuning of its endings.
[[nodiscard]] ScoreSheet ReadScoreSheet(const GameplayManager& manager);
[[nodiscard]] EndingPoints ReadEndingPoints(const GameplayManager& manager);

/// The score kept on this device: the best ever reached, raised when beaten, and the last run's. Both are written
/// to the store at once. Answers the best score after this run.
int RecordScore(engine::SettingsStore& store, int score);
