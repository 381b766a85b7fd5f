/*
 * Checks how a list of story results changes a run and what the screen is told about it. Each test
 * builds a run on a small star chart, passes results to ApplyResults, and looks at the player's
 * state, at the returned lines and marks, or at the list itself. That list is edited in place:
 * results get a name for what really happened, gains can be inserted, and entries that make no
 * sense are removed.
 */
#include <set>

#include "LogCapture.h"
#include "core/StarChart.h"
#include "core/run/RunFixture.h"
#include "galaxy/Star.h"
#include "story/ResultLines.h"

using R = ResourceType;
using T = TechnologyType;

// Lets GoogleTest print a readable line when a comparison fails. It is found through the type of
// its argument, so it stays outside the unnamed namespace. A line without an icon prints "-".
void PrintTo(const ResultLine& line, std::ostream* out) {
    *out << "{" << line.Description << " | " << line.Value << " | " << line.SharedIcon << " | "
         << (line.Icon ? line.Icon->Path : "-") << " | " << line.Count << (line.Warning ? " | warning}" : "}");
}

namespace {

/// Stars 0 .. 20, each at a position that names it.
struct Chart : StarChart {
    std::vector<Star> stars = std::vector<Star>(21);
    Chart() {
        for (size_t i = 0; i < stars.size(); ++i) stars[i].Index = static_cast<int>(i);
    }
    // The highest index, not the number of stars stored, which is 21.
    int CountStar() const override { return 20; }
    Star* StarAt(int index) const override {
        // Null outside 0 to 20. The cast is needed because the interface hands out a mutable star
        // from a const method.
        return index < 0 || index > 20 ? nullptr : const_cast<Star*>(&stars[static_cast<size_t>(index)]);
    }
    int IndexOf(const Star& star) const override { return star.Index; }
    glm::vec3 PositionOf(const Star& star) const override { return {float(star.Index), 0, 0}; }
};

/// A run whose catalogue gives every record an icon of its own, to tell the lines' icons apart.
struct ResultRun : TestRun {
    Chart chart;
    explicit ResultRun(std::initializer_list<std::string> grid = {"######"}) : TestRun(grid) {
        for (auto& resource : catalogue.data.Resources) resource.Icon = ResourceReferenceSprite(Name(resource.Type));
        // Makes sure both records exist before the loop below, which gives an icon only to
        // technologies already in the catalogue.
        for (auto type : {T::Embryo, T::Cryonics}) Technology(type);
        for (auto& technology : catalogue.data.Technologies)
            technology.Icon = ResourceReferenceSprite(Name(technology.Type));
        // Star 10 is the middle of the chart, which leaves room to warp both ways.
        player.SetCurrentStar(chart.StarAt(10), {});
    }
    ::Technology& Technology(T type) {
        // Searches by type and adds a record only when none is found, so asking twice gives the
        // same one.
        for (auto& technology : catalogue.data.Technologies)
            if (technology.Type == type) return technology;
        return catalogue.Add(type);
    }
    const ResourceReferenceSprite* Icon(R type) const {
        // Resources are indexed by their enum value, so the catalogue must keep them in enum
        // order; technologies are searched for instead.
        return &catalogue.data.Resources[static_cast<size_t>(type)].Icon;
    }
    const ResourceReferenceSprite* Icon(T type) { return &Technology(type).Icon; }
    // Takes the list by reference so that a test can examine it afterwards. The returned lines
    // point at icons in this run's catalogue, so the run must outlive them.
    AppliedResults Apply(std::vector<Result>& results) { return ApplyResults(results, player, &chart); }
    // For tests that need only the returned value. The named parameter is an lvalue, so this calls
    // the overload above and not itself.
    AppliedResults Apply(std::vector<Result>&& results) { return Apply(results); }
};

Result Do(std::string action, std::string key, std::string value = {}) {
    return {std::move(action), std::move(key), std::move(value), {}};
}

} // namespace

TEST(ApplyResults, GaugesChangeWithoutEndingTheRunAndShowTheirLines) {
    ResultRun run;
    // A hit of 10 on 5 fuel stops at 0, yet the line still shows the -10 that was asked for.
    run.player.Fuel = 5;
    std::vector<Result> results = {Do("hit", "fuel", "-10"), Do("heal", "vital", "20"), Do("hit", "hull", "-3")};
    const auto applied = run.Apply(results);
    EXPECT_EQ(run.player.Fuel, 0);
    EXPECT_FALSE(run.player.IsGameOver) << "a story's hit never ends the run by itself";
    EXPECT_EQ(run.player.Hull, 97);
    EXPECT_EQ(applied.Lines, (std::vector<ResultLine>{
                                 {.Description = "lostFuel", .Value = "-10", .SharedIcon = "LostFuelIcon"},
                                 {.Description = "gainVital", .Value = "20", .SharedIcon = "GainOxygenIcon"},
                                 {.Description = "lostHull", .Value = "-3", .SharedIcon = "LostHullIcon"},
                             }));
    // The noted name is the bare amount for the fuel hit, but carries the key as well for the
    // vital heal.
    EXPECT_EQ(results[0].ResultName, "-10");
    EXPECT_EQ(results[1].ResultName, "vital;20");
}

TEST(ApplyResults, AGainShowsWhatFittedAndNothingWhenNothingDid) {
    ResultRun run({"#"});
    // The single cell has room for 20: of the first 5 iron only 3 fit on top of 17, and the second
    // gain finds no room at all.
    run.Ship().AddResource(R::Iron, 17);
    std::vector<Result> results = {Do("get", "r0", "5"), Do("get", "r0", "5")};
    const auto applied = run.Apply(results);
    EXPECT_EQ(applied.Lines,
              (std::vector<ResultLine>{
                  {.Description = "gainResources", .Value = "Iron", .Icon = run.Icon(R::Iron), .Count = 3}}));
    EXPECT_EQ(results[0].ResultName, "r0;3");
    EXPECT_EQ(results[1].ResultName, "") << "the hold was full: no line";
    EXPECT_FALSE(applied.Vexil);
}

TEST(ApplyResults, ARangedGainDrawsBelowItsUpperBound) {
    // The value "2;5" can give 2, 3 or 4 but not 5. Forty fixed seeds are enough to meet all
    // three, with the same outcome on every run.
    std::set<int> seen;
    for (int seed = 1; seed <= 40; ++seed) {
        ResultRun run;
        Dice::Seed(static_cast<uint64_t>(seed));
        const auto applied = run.Apply({Do("get", "r1", "2;5")});
        ASSERT_EQ(applied.Lines.size(), 1U);
        seen.insert(applied.Lines[0].Count);
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
}

TEST(ApplyResults, LossesShowWhatWasLostAndAnEmptyHoldShowsNothing) {
    ResultRun run;
    // A random loss from an empty hold has nothing to pick, so it makes no line.
    EXPECT_TRUE(run.Apply({Do("lose", "rand", "rand")}).Lines.empty());
    run.Ship().AddResource(R::Oxygen, 6);
    const auto applied = run.Apply({Do("lose", "r2", "4")});
    EXPECT_EQ(applied.Lines,
              (std::vector<ResultLine>{
                  {.Description = "lostResources", .Value = "Oxygen", .Icon = run.Icon(R::Oxygen), .Count = 4}}));
    EXPECT_EQ(run.Ship().GetResourceCount(R::Oxygen), 2);
}

TEST(ApplyResults, VexilAmongTheGainsMarksTheScreen) {
    ResultRun run;
    // The r13 gained is lost again in the same list, yet the mark stays: it records the gain, not
    // what the hold contains at the end.
    const auto applied = run.Apply({Do("get", "r0", "2"), Do("get", "r13", "1"), Do("lose", "r13", "1")});
    EXPECT_TRUE(applied.Vexil);
    EXPECT_FALSE(run.Apply({Do("get", "r0", "2")}).Vexil);
}

TEST(ApplyResults, DestroyShowsTheLossFirstThenWhatWasScavenged) {
    ResultRun run;
    // Two scavenged resources turn the two results into four: the destroy, 5 iron, 2 carbon, then
    // the hit. The inserted gains are applied like ordinary ones, with lines and names of their
    // own.
    run.Technology(T::Drill).ToScavenge = {{R::Iron, 5}, {R::Carbon, 2}};
    run.Install(T::Drill, 0);
    std::vector<Result> results = {Do("destroy", "t18"), Do("hit", "fuel", "-1")};
    const auto applied = run.Apply(results);
    EXPECT_FALSE(run.player.HasTechnology(T::Drill));
    ASSERT_EQ(applied.Lines.size(), 4U);
    EXPECT_EQ(
        applied.Lines[0],
        (ResultLine{.Description = "equipmentDestroyed", .Value = "t18", .Icon = run.Icon(T::Drill), .Warning = true}));
    EXPECT_EQ(applied.Lines[1],
              (ResultLine{.Description = "gainResources", .Value = "Iron", .Icon = run.Icon(R::Iron), .Count = 5}));
    EXPECT_EQ(applied.Lines[2].Value, "Carbon");
    EXPECT_FALSE(applied.Lines[2].Warning);
    EXPECT_EQ(applied.Lines[3].Description, "lostFuel");
    ASSERT_EQ(results.size(), 4U) << "the gains are inserted right after the destroy";
    EXPECT_EQ(results[0].ResultName, "t18");
    EXPECT_EQ(results[1].ResultName, "r0;5");
    EXPECT_EQ(results[3].Action, "hit");
    EXPECT_EQ(run.screens.achievements, std::vector<AchievementType>{AchievementType::EquipmentDestroyed});
}

TEST(ApplyResults, ADestroyThatDestroysNothingShowsNoLineAndReportsNothing) {
    // Three ways to destroy nothing: a drill that is not installed, a random pick that finds no
    // target, and a key that names no technology. The result stays in the list with an empty name.
    for (const char* key : {"t18", "rand", "laser"}) {
        ResultRun run;
        LogCapture log;
        std::vector<Result> results = {Do("destroy", key)};
        EXPECT_TRUE(run.Apply(results).Lines.empty()) << key;
        EXPECT_EQ(results.at(0).ResultName, "") << key;
        EXPECT_TRUE(run.screens.achievements.empty()) << key;
    }
}

TEST(ApplyResults, BreakingTheEmbryoMarksTheScreenAndShowsAWarning) {
    ResultRun run;
    run.Install(T::Embryo, 0);
    run.Install(T::Drill, 1);
    // Breaking the drill first shows that the mark belongs to the embryo and not to breaking as
    // such.
    auto applied = run.Apply({Do("break", "t18")});
    EXPECT_FALSE(applied.EmbryoBroken);
    applied = run.Apply({Do("break", "t25")});
    EXPECT_TRUE(applied.EmbryoBroken);
    EXPECT_EQ(applied.Lines,
              (std::vector<ResultLine>{
                  {.Description = "equipmentBroken", .Value = "t25", .Icon = run.Icon(T::Embryo), .Warning = true}}));
    EXPECT_FALSE(run.player.HasWorkingTechnology(T::Embryo));
}

TEST(ApplyResults, WarpMovesByIndexesWithinTheGalaxyAndMarksTheScreen) {
    struct Case {
        std::string value;
        int to;
    };
    // From star 10, 3 leads to 13, 40 would reach 50 and is held at 20, and -15 would reach -5 and
    // is held at 0.
    for (const Case& c : std::vector<Case>{{"3", 13}, {"40", 20}, {"-15", 0}}) {
        ResultRun run;
        std::vector<Result> results = {Do("warp", "", c.value)};
        const auto applied = run.Apply(results);
        EXPECT_TRUE(applied.Warp) << c.value;
        EXPECT_EQ(run.player.CurrentStar(), run.chart.StarAt(c.to)) << c.value;
        EXPECT_EQ(run.player.SelectedStar(), run.chart.StarAt(c.to)) << c.value;
        EXPECT_EQ(applied.Lines, (std::vector<ResultLine>{{.Description = "warped", .SharedIcon = "WarpedIcon"}}));
        // The name keeps the distance asked for, even where the edge of the chart cut the move
        // short.
        EXPECT_EQ(results[0].ResultName, c.value);
    }
    ResultRun run;
    EXPECT_FALSE(run.Apply({Do("hit", "fuel", "-1")}).Warp);
}

TEST(ApplyResults, LearningAndForgettingShowOnlyWhatChanged) {
    ResultRun run;
    run.catalogue.data.Words.push_back({.Human = "AMOUR", .Alien = "XAGAMA"});
    run.player.ListKnownTechnologies = {T::Drill};
    // The order matters: the second AMOUR and t18 are already known, t3 was never known, and t1
    // has to be learned before it can be forgotten. The drill stays known until "all" clears it.
    // Eight results thus give five lines, the last of them blank.
    std::vector<Result> results = {
        Do("learn", "word", "AMOUR"), Do("learn", "word", "AMOUR"), Do("learn", "t18"),  Do("learn", "t1"),
        Do("forget", "t3"),           Do("forget", "t1"),           Do("forget", "all"), Do("forget", "word")};
    LogCapture log;
    const auto applied = run.Apply(results);
    EXPECT_EQ(applied.Lines, (std::vector<ResultLine>{
                                 {.Description = "learnWord", .Value = "XAGAMA : <AMOUR>", .SharedIcon = "WordIcon"},
                                 {.Description = "technologyLearned", .Value = "t1", .Icon = run.Icon(T::Telescope)},
                                 {.Description = "technologyLost", .Value = "t1", .Icon = run.Icon(T::Telescope)},
                                 {.Description = "technologyLostAll", .SharedIcon = "ForgetAllIcon"},
                                 {},
                             }));
    EXPECT_TRUE(run.player.ListKnownTechnologies.empty());
    EXPECT_EQ(results.size(), 8U) << "results that did nothing stay in the list";
    EXPECT_TRUE(log.errors.empty()) << "forgetting a word is no mistake, only nothing";
}

TEST(ApplyResults, AResultThatCannotBeUnderstoodIsLoggedAndLeftOut) {
    // An unknown action, then amounts that are not whole numbers or complete ranges: words, a
    // fraction, an empty value, and ranges with a bad or missing end.
    const std::vector<Result> bad = {
        Do("teleport", "fuel", "5"), Do("hit", "fuel", "a lot"), Do("heal", "hull", "5.5"), Do("get", "r0", "x;3"),
        Do("get", "r0", ""),         Do("lose", "r0", "lots"),   Do("warp", "", "far"),     Do("warp", "", "2;"),
    };
    for (const Result& result : bad) {
        ResultRun run;
        run.Ship().AddResource(R::Iron, 10);
        LogCapture log;
        // The good gain behind the bad result shows that removal does not skip its neighbour: it
        // moves to index 0 and still applies. Unlike a result that merely did nothing, a bad one
        // leaves the list.
        std::vector<Result> results = {result, Do("get", "r1", "1")};
        const auto applied = run.Apply(results);
        EXPECT_EQ(log.errors.size(), 1U) << result.Action << " " << result.Value;
        ASSERT_EQ(results.size(), 1U) << result.Action << " " << result.Value;
        EXPECT_EQ(results[0].Key, "r1") << "the rest of the list still applies";
        EXPECT_EQ(applied.Lines.size(), 1U);
        // Gauges, iron and star keep their starting values, so a bad result is refused whole and
        // not half applied.
        EXPECT_EQ(run.player.Fuel, 100);
        EXPECT_EQ(run.player.Hull, 100);
        EXPECT_EQ(run.Ship().GetResourceCount(R::Iron), 10);
        EXPECT_EQ(run.player.CurrentStar(), run.chart.StarAt(10));
    }
}
