/*
 * Checks the arithmetic of the score without a running game: the marks of a ship, the total for a
 * run, the points for each ending, and the storing of the last and best scores. The score tables
 * start from a plain ship worth 1980 points and change a few fields in a copy, so a row shows just
 * what it adds. The storage tests use a real settings file in a temporary folder and open it anew
 * to see what was written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/files/SettingsStore.h"
#include "story/gameover/GameOverScore.h"

namespace fs = std::filesystem;

namespace {
// A ship whose marks are 10, 10 and 0: 1980 points from the ship alone.
ScoreSheet PlainShip() {
    // The marks add up to 20 and each is worth 99 points, which makes the 1980. Every other field
    // keeps its default and adds nothing.
    ScoreSheet sheet;
    sheet.BonusPower = 0.3F;
    sheet.BonusEcosystem = 1.35F;
    sheet.BonusResistance = 1;
    return sheet;
}

// A standard run lost at star 12: twelve stars, two peoples met, three technologies learnt, one ship.
ScoreSheet LostAtStar12() {
    ScoreSheet sheet = PlainShip();
    sheet.End = GameOverType::OutOfFuel;
    sheet.StarIndex = 12;
    sheet.StarsVisited = 12;
    sheet.RacesDiscovered = 2;
    sheet.TechnologiesLearnt = 3;
    sheet.SpaceShipsUsed = 1;
    return sheet;
}

// The sheet is taken by value, so a change made for one row never reaches another.
template <class Change>
ScoreSheet With(ScoreSheet sheet, Change change) {
    change(sheet);
    return sheet;
}
} // namespace

TEST(GameOverScore, ShipMarksRoundHalfUpInSinglePrecision) {
    struct Case {
        const char* what;
        float power, ecosystem, resistance;
        int p, e, r;
    };
    // A power of 0.125 above 0.3 costs half a mark. At that rate a power of 1, which is 0.7 above,
    // costs 2.8, and 7.2 rounds to the 7 expected. Marks are not held between 0 and 10: the table
    // has a 12 and a -1.
    const Case cases[] = {
        {"the reference ship", 0.3F, 1.35F, 1, 10, 10, 0},
        // In single precision 0.425 - 0.3 is exactly 0.125 and the mark is 9.5, rounded up; taken in double the
        // float's error leaves it a hair under 9.5.
        {"a power exactly on the half", 0.425F, 1.35F, 1, 10, 10, 0},
        {"a resistance mark of one half rounds up", 1, 1, 1.7F, 7, 11, 1},
        {"heavy factors score low, a strong hull high", 2, 2, 8, 3, 9, 5},
        {"a weak hull marks below nothing", 1, 1, 0.1F, 7, 11, -1},
        {"factors lighter than the reference score above ten", 0.05F, 0.5F, 1, 11, 12, 0},
    };
    for (const auto& c : cases) {
        const ShipMarks marks = ComputeShipMarks(c.power, c.ecosystem, c.resistance);
        EXPECT_EQ(marks.Power, c.p) << c.what;
        EXPECT_EQ(marks.Ecosystem, c.e) << c.what;
        EXPECT_EQ(marks.Resistance, c.r) << c.what;
    }
}

TEST(GameOverScore, TheRunsScore) {
    // The default points. Taking the ship's 1980 from the rows below leaves 20000 for green, 40000
    // for blue, 60000 for red, and 50000 each for orange and yellow.
    const EndingPoints points;
    struct Case {
        const char* what;
        ScoreSheet sheet;
        int score;
    };
    // The first row adds up as 1980 + 108 + 1188 + 100 + 2997 + 999 = 7372. Seven tenths of that
    // is 5160.4, and the easy game drops the fraction.
    const Case cases[] = {
        // 99 x 20 + 9 x 12 + 99 x 12 + 50 x 2 + 999 x 3 + 999 x 1.
        {"a standard run lost at star 12", LostAtStar12(), 7372},
        {"the same run in an easy game keeps seven tenths, cut",
         With(LostAtStar12(), [](auto& s) { s.EasyGame = true; }), 5160},
        // 1980 x 0.7 taken in single precision is 1386 exactly; with the factor widened to double it is a hair
        // under, and would be cut to 1385.
        {"seven tenths of a round base land on the whole number", With(PlainShip(), [](auto& s) { s.EasyGame = true; }),
         1386},
        {"each star destroyed, planet terraformed, wormhole and last chance",
         With(PlainShip(),
              [](auto& s) {
                  // The counts differ so that each shows in the sum: one star and two planets make
                  // the first 999 x 3, three jumps the second, and four last chances the 4000,
                  // 11974 in all.
                  s.StarsDestroyed = 1;
                  s.PlanetsTerraformed = 2;
                  s.WormholeJumps = 3;
                  s.LastChancesUsed = 4;
              }),
         1980 + 999 * 3 + 999 * 3 + 1000 * 4},
        {"the green ending", With(PlainShip(), [](auto& s) { s.End = GameOverType::GreenEnding; }), 21980},
        {"the blue ending", With(PlainShip(), [](auto& s) { s.End = GameOverType::BlueEnding; }), 41980},
        {"the red ending", With(PlainShip(), [](auto& s) { s.End = GameOverType::RedEnding; }), 61980},
        {"the orange ending", With(PlainShip(), [](auto& s) { s.End = GameOverType::OrangeEnding; }), 51980},
        {"the yellow ending brings each human home for a thousand",
         With(PlainShip(),
              [](auto& s) {
                  s.End = GameOverType::YellowEnding;
                  s.Humans = 15;
              }),
         51980 + 15000},
        {"the humans are added after the easy game's factor, in full",
         With(PlainShip(),
              [](auto& s) {
                  // 1980 + 50000 is 51980, and seven tenths of it is 36386. Only then do the 15
                  // humans add 1000 each, for 51386.
                  s.End = GameOverType::YellowEnding;
                  s.Humans = 15;
                  s.EasyGame = true;
              }),
         36386 + 15000},
        {"humans aboard at any other end count for nothing",
         With(PlainShip(),
              [](auto& s) {
                  s.End = GameOverType::GiveUp;
                  s.Humans = 15;
              }),
         1980},
        {"giving up is worth no ending points", With(LostAtStar12(), [](auto& s) { s.End = GameOverType::GiveUp; }),
         7372},
    };
    for (const auto& c : cases) EXPECT_EQ(ComputeRunScore(c.sheet, points), c.score) << c.what;
}

TEST(GameOverScore, TheEndingsPointsFollowTheTuning) {
    // Small values, all different, so that points taken from the wrong ending would show. Yellow
    // with three humans gives 1980 + 4 + 3 x 10 = 2014.
    const EndingPoints tuned{.Green = 1, .Blue = 2, .Red = 3, .Yellow = 4, .Orange = 5, .PerHuman = 10};
    const auto sheet = With(PlainShip(), [](auto& s) {
        s.End = GameOverType::YellowEnding;
        s.Humans = 3;
    });
    EXPECT_EQ(ComputeRunScore(sheet, tuned), 1980 + 4 + 30);
    EXPECT_EQ(EndingScore(GameOverType::RedEnding, tuned), 3);
    // Ends without a colour bring no points, whatever the tuning.
    for (auto end : {GameOverType::None, GameOverType::OutOfFuel, GameOverType::OutOfOxygen, GameOverType::OutOfHull,
                     GameOverType::GiveUp})
        EXPECT_EQ(EndingScore(end, tuned), 0) << static_cast<int>(end);
}

namespace {
struct ScoreStore : ::testing::Test {
    // Named after the running test, so tests running side by side do not share a settings file. It
    // is declared before file, which is built from it.
    fs::path folder = fs::temp_directory_path() /
                      ("vv-score-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::path file = folder / "settings.json";
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }
};
} // namespace

TEST_F(ScoreStore, TheBestScoreRisesOnlyWhenBeatenAndTheLastRunsIsAlwaysKept) {
    {
        // The inner scope ends this store before the next opens the same file, so the best score
        // can only pass between them through the disk.
        engine::SettingsStore store(file);
        EXPECT_EQ(RecordScore(store, 7372), 7372) << "a first score is the best";
    }
    {
        engine::SettingsStore store(file);
        // RecordScore returns the best score after recording, not the score it was given.
        EXPECT_EQ(RecordScore(store, 5160), 7372) << "a lower score leaves the best";
    }
    engine::SettingsStore reread(file);
    EXPECT_EQ(reread.GetInt("BestScore"), 7372);
    EXPECT_EQ(reread.GetInt("CurrentScore"), 5160) << "written to the file, not only kept in memory";
    EXPECT_EQ(RecordScore(reread, 9000), 9000);
    // Opened while reread is still alive, which shows that the score is on disk as soon as
    // RecordScore returns.
    EXPECT_EQ(engine::SettingsStore(file).GetInt("BestScore"), 9000);
}

TEST_F(ScoreStore, ABestScoreOfAnotherKindCountsAsNone) {
    engine::SettingsStore store(file);
    // A text where a number belongs: it must neither stop the recording nor count as a score to
    // beat, and the 12 takes its place.
    store.SetString("BestScore", "lots");
    EXPECT_EQ(RecordScore(store, 12), 12);
    EXPECT_EQ(store.GetInt("BestScore"), 12);
}
