/*
 * Launches the mining tool at bodies with known stock and checks what is found, what is left and
 * what happens to the tool. The order of draws matters throughout: rolls for rare resources come
 * first, then a cocoon roll if a planet was emptied, then up to three tool rolls. Tests script the
 * draws in that order and often check that none is left over, which pins the number of rolls too.
 * Results are read from the manager's finding, the body's stock and the recorded screens.
 */
#include "RunFixture.h"

#include <algorithm>

using R = ResourceType;
using T = TechnologyType;
using K = SpatialObjectType;

namespace {

// A launch takes tons straight out of this list, so tests read what remains from stock. The
// manager gets a pointer to the body, which must outlive the launch.
struct Body : IHasResources {
    std::vector<ResourceQuantity> stock;
    std::vector<ResourceQuantity>& ListResourceQuantity() override { return stock; }
    const std::vector<ResourceQuantity>& ListResourceQuantity() const override { return stock; }
};

/// Three misses of the tool's draws.
constexpr double Miss = 99.9;

// Flattens the finding to pairs so that a whole list, order included, can be compared in one
// check.
std::vector<std::pair<R, int>> Found(const GameplayManager& manager) {
    std::vector<std::pair<R, int>> found;
    for (const auto& line : manager.ListResourceFound) found.emplace_back(line.ResourceType, line.Tons);
    return found;
}

// The tool rolls in the order they are made: broken, destroyed, extraordinary. A hit ends the
// sequence, so later words are used only after misses.
std::deque<uint32_t> ToolDraws(double first, double second, double third) {
    return {ScriptedDraws::Percent(first), ScriptedDraws::Percent(second), ScriptedDraws::Percent(third)};
}

/// A launch that empties a planet first rolls for a cocoon: these draws fail that roll.
std::deque<uint32_t> AfterEmptying(std::deque<uint32_t> tool) {
    // Goes in front because the cocoon roll comes before the tool's. A roll of 4 is too high to
    // win one.
    tool.push_front(ScriptedDraws::Int(0, 5, 4));
    return tool;
}

} // namespace

TEST(Mining, YieldFollowsTonsLevelAndDrillCapacityOnTheGroundOnly) {
    struct Case {
        K kind;
        float capacity;
        int level, tons;
        int found, left;
        bool emptied;
    };
    // The finding is tons × level / 10, times the drill capacity on terrestrial and garden
    // planets, and at least 1. So 30 tons at level 5 with capacity 2 give 30 on a garden planet
    // but 15 on a gas planet. The finding is not capped by the stock: 7 tons at level 10 with
    // capacity 2 give 14 and leave -7.
    for (const Case c :
         {Case{K::TerrestrialPlanet, 1, 10, 7, 7, 0, true}, Case{K::TerrestrialPlanet, 2, 10, 7, 14, -7, true},
          Case{K::GardenPlanet, 2, 5, 30, 30, 0, true}, Case{K::GasPlanet, 2, 5, 30, 15, 15, false},
          Case{K::Star, 3, 3, 50, 15, 35, false}, Case{K::TerrestrialPlanet, 1, 1, 0, 1, -1, false},
          Case{K::TerrestrialPlanet, 0, 10, 50, 1, 49, false}}) {
        TestRun run;
        run.player.DrillCapacity = c.capacity;
        Body body;
        // The carbon follows the same formula as the iron, so the emptied flag holds for the body
        // as a whole and not just its first resource.
        body.stock = {{R::Iron, c.tons}, {R::Carbon, 1000}};
        const auto tool = ToolDraws(Miss, Miss, Miss);
        ScriptedDraws draws(c.emptied ? AfterEmptying(tool) : tool);
        run.manager.SearchResource(c.level, {&body, c.kind});
        ASSERT_EQ(run.manager.ListResourceFound.size(), 2U);
        EXPECT_EQ(Found(run.manager)[0], std::make_pair(R::Iron, c.found)) << int(c.kind) << " level " << c.level;
        EXPECT_EQ(body.stock[0].Tons, c.left);
        // Proves that the cocoon roll was made exactly in the cases marked emptied.
        EXPECT_EQ(draws.Left(), 0U);
        EXPECT_TRUE(run.screens.messages.empty());
    }
}

TEST(Mining, ARareResourceIsFoundOnlyWhenItsRollAtTenTimesTheLevelSucceeds) {
    // At level 1 the chance is 10 × 1 = 10 and the roll may equal it: 10 finds the platinum, 11
    // does not.
    for (int draw : {10, 11}) {
        TestRun run;
        run.catalogue.data.Resources[int(R::Platinum)].IsRare = true;
        run.player.DrillCapacity = 1;
        Body body;
        body.stock = {{R::Platinum, 40}, {R::Iron, 40}};
        // A single rarity roll is scripted, because iron is not rare and is found without one.
        std::deque<uint32_t> words = {ScriptedDraws::Int(0, 100, draw)};
        for (auto w : ToolDraws(Miss, Miss, Miss)) words.push_back(w);
        ScriptedDraws draws(words);
        run.manager.SearchResource(1, {&body, K::TerrestrialPlanet});
        if (draw == 10) {
            // Both stocks give 40 × 1 / 10 = 4 tons, so the rare one is down to 36.
            EXPECT_EQ(Found(run.manager), (std::vector<std::pair<R, int>>{{R::Platinum, 4}, {R::Iron, 4}}));
            EXPECT_EQ(body.stock[0].Tons, 36);
        } else {
            EXPECT_EQ(Found(run.manager), (std::vector<std::pair<R, int>>{{R::Iron, 4}}));
            EXPECT_EQ(body.stock[0].Tons, 40) << "a skipped rare stock stays";
        }
        EXPECT_EQ(draws.Left(), 0U);
    }
}

TEST(Mining, AnEmptiedPlanetMayGiveACocoonWhenThePlayerCarriesNone) {
    struct Case {
        K kind;
        bool carriesCocoon, newContent;
        int roll;
        bool rolled, cocoon;
    };
    // Rolls of 0 and 1 win, 2 loses. With new content off the roll is still made but gives
    // nothing, while a cocoon already in the hold or a star as target skips the roll altogether.
    for (const Case c :
         {Case{K::TerrestrialPlanet, false, true, 1, true, true},
          Case{K::TerrestrialPlanet, false, true, 2, true, false},
          Case{K::TerrestrialPlanet, false, false, 0, true, false},
          Case{K::TerrestrialPlanet, true, true, 0, false, false}, Case{K::Star, false, true, 0, false, false}}) {
        TestRun run;
        run.player.DrillCapacity = 1;
        if (c.carriesCocoon) run.Ship().AddResource(R::Cocoon, 1);
        run.manager.ENABLENEWCONTENT = c.newContent;
        Body body;
        // 5 tons at level 10 are taken whole, which empties the body and makes the cocoon roll
        // possible.
        body.stock = {{R::Iron, 5}};
        std::deque<uint32_t> words;
        if (c.rolled) words.push_back(ScriptedDraws::Int(0, 5, c.roll));
        for (auto w : ToolDraws(Miss, Miss, Miss)) words.push_back(w);
        ScriptedDraws draws(words);
        run.manager.SearchResource(10, {&body, c.kind});
        EXPECT_EQ(draws.Left(), 0U);
        // The cocoon is expected as a second entry of 1 ton, after the iron. The size is tested
        // first so that index 1 is not read from a shorter list.
        const bool hasCocoon = run.manager.ListResourceFound.size() == 2 &&
                               run.manager.ListResourceFound[1].ResourceType == R::Cocoon &&
                               run.manager.ListResourceFound[1].Tons == 1;
        EXPECT_EQ(hasCocoon, c.cocoon) << "roll " << c.roll;
    }
}

TEST(Mining, TheToolBreaksOrIsDestroyedAfterItsPopupAndTheBetterToolIsNamedWhenItWorks) {
    struct Case {
        K kind;
        std::deque<uint32_t> draws;
        bool upgradeWorks;
        std::string popup, action, tool;
        bool breakDrill;
    };
    // 39.9 hits the first roll and breaks the tool; 50 misses it, and 59.9 then hits the second
    // and destroys the tool. The expected key names the better tool when it works: t20 in place of
    // t18, t4 in place of t3. The BreakDrill achievement goes with t18 alone, whether broken or
    // destroyed.
    const std::vector<Case> cases = {
        {K::TerrestrialPlanet, {ScriptedDraws::Percent(39.9)}, false, "mineDrillBroken", "break", "t18", true},
        {K::TerrestrialPlanet,
         {ScriptedDraws::Percent(50), ScriptedDraws::Percent(59.9)},
         false,
         "mineDrillDestroyed",
         "destroy",
         "t18",
         true},
        {K::TerrestrialPlanet, {ScriptedDraws::Percent(39.9)}, true, "mineDrillBroken", "break", "t20", false},
        {K::GasPlanet, {ScriptedDraws::Percent(39.9)}, false, "mineProbeBroken", "break", "t3", false},
        {K::Star,
         {ScriptedDraws::Percent(50), ScriptedDraws::Percent(59.9)},
         true,
         "mineProbeDestroyed",
         "destroy",
         "t4",
         false},
    };
    for (const auto& c : cases) {
        TestRun run;
        run.player.DrillCapacity = 1;
        run.Install(T::Drill, 0);
        run.Install(T::HydrogenProbe, 1);
        const bool probe = c.kind != K::TerrestrialPlanet;
        auto* upgrade = run.Install(probe ? T::Ultraprobe : T::PlanetaryExpansion, 2);
        // The better tool stays installed but out of service, which shows that its working state
        // decides and not its presence.
        if (!c.upgradeWorks) upgrade->SetOutOfService();
        Body body;
        body.stock = {{R::Iron, 100}};
        // 100 tons at level 10 empty the body, so both kinds of planet need the cocoon roll in
        // front. The star makes none.
        ScriptedDraws draws(c.kind == K::Star ? c.draws : AfterEmptying(c.draws));
        run.manager.SearchResource(10, {&body, c.kind});
        EXPECT_EQ(draws.Left(), 0U) << "each draw is made only when the one before missed";
        ASSERT_EQ(run.screens.messages.size(), 1U);
        EXPECT_EQ(run.screens.messages[0].key, c.popup);
        EXPECT_EQ(run.screens.messages[0].anchor, PopupAnchor::UpperCenter);
        EXPECT_TRUE(run.screens.resultScreens.empty()) << "the result waits for the popup";
        // Closing the popup is what opens the result screen, so the checks below must come after
        // it.
        run.screens.CloseMessage();
        ASSERT_EQ(run.screens.resultScreens.size(), 1U);
        ASSERT_EQ(run.screens.resultScreens[0].size(), 1U);
        EXPECT_EQ(run.screens.resultScreens[0][0].Action, c.action);
        EXPECT_EQ(run.screens.resultScreens[0][0].Key, c.tool);
        const bool reported =
            std::ranges::find(run.screens.achievements, AchievementType::BreakDrill) != run.screens.achievements.end();
        EXPECT_EQ(reported, c.breakDrill) << c.popup << " " << c.tool;
    }
}

TEST(Mining, AnExtraordinaryDrillGivesFuelAndAnExtraordinaryProbeTurnsEverythingToHelium) {
    TestRun drill;
    drill.player.DrillCapacity = 1;
    drill.player.Fuel = 30;
    Body rock;
    rock.stock = {{R::Iron, 100}};
    {
        // Two misses lead to the third roll, where 29.9 hits and fills the fuel from 30 to 100.
        ScriptedDraws draws(AfterEmptying(ToolDraws(Miss, Miss, 29.9)));
        drill.manager.SearchResource(10, {&rock, K::TerrestrialPlanet});
    }
    EXPECT_EQ(drill.player.Fuel, 100);
    ASSERT_EQ(drill.screens.messages.size(), 1U);
    EXPECT_EQ(drill.screens.messages[0].key, "mineDrillExtraordinary");
    // Nothing is attached to the closing of this popup, unlike the ones for a broken or destroyed
    // tool.
    EXPECT_FALSE(drill.screens.messages[0].onClose);
    EXPECT_EQ(Found(drill.manager), (std::vector<std::pair<R, int>>{{R::Iron, 100}}));

    TestRun probe;
    Body giant;
    // Two different resources show that each line turns to helium with its own tons and that the
    // lines are not merged into one of 150.
    giant.stock = {{R::Hydrogen, 100}, {R::Carbon, 50}};
    {
        ScriptedDraws draws(AfterEmptying(ToolDraws(Miss, Miss, 29.9)));
        probe.manager.SearchResource(10, {&giant, K::GasPlanet});
    }
    EXPECT_EQ(Found(probe.manager), (std::vector<std::pair<R, int>>{{R::Helium, 100}, {R::Helium, 50}}));
    EXPECT_EQ(giant.stock[0].ResourceType, R::Hydrogen) << "only the finding changes";
    EXPECT_EQ(probe.player.Fuel, 100);
    ASSERT_EQ(probe.screens.messages.size(), 1U);
    EXPECT_EQ(probe.screens.messages[0].key, "mineProbeExtraordinary");
}

TEST(Mining, BelowLevelNineNoLaunchIsExtraordinaryAndBelowSevenNoneBreaks) {
    // Level 6 is below the level at which a tool can break, level 8 above it.
    for (int level : {6, 8}) {
        TestRun run;
        run.player.DrillCapacity = 1;
        run.player.Fuel = 10;
        Body body;
        body.stock = {{R::Iron, 100}};
        // Draws of 0 would hit a roll with any chance at all, so silence at level 6 means no
        // chance was given. The launches take 60 and 80 of 100 tons, so no cocoon roll comes
        // first. Leftover draws are not checked, as a break at level 8 uses just one.
        ScriptedDraws draws(ToolDraws(0, 0, 0));
        run.manager.SearchResource(level, {&body, K::TerrestrialPlanet});
        if (level == 6) {
            EXPECT_TRUE(run.screens.messages.empty());
        } else {
            ASSERT_EQ(run.screens.messages.size(), 1U);
            EXPECT_EQ(run.screens.messages[0].key, "mineDrillBroken");
        }
        EXPECT_EQ(run.player.Fuel, 10);
    }
}

TEST(Mining, GoldIsReportedAndEachLaunchReplacesTheLastFinding) {
    TestRun run;
    run.player.DrillCapacity = 1;
    Body body;
    body.stock = {{R::Gold, 100}};
    {
        // Each launch has its own script in its own scope, so the first is gone before the second
        // is set up.
        ScriptedDraws draws(ToolDraws(Miss, Miss, Miss));
        run.manager.SearchResource(2, {&body, K::TerrestrialPlanet});
    }
    {
        ScriptedDraws draws(ToolDraws(Miss, Miss, Miss));
        run.manager.SearchResource(3, {&body, K::TerrestrialPlanet});
    }
    // The first launch takes 100 × 2 / 10 = 20 and leaves 80; the second takes 80 × 3 / 10 = 24
    // and leaves 56. The list holds 24, not the sum of 44.
    EXPECT_EQ(Found(run.manager), (std::vector<std::pair<R, int>>{{R::Gold, 24}}));
    EXPECT_EQ(body.stock[0].Tons, 56);
    // The achievement is reported once per launch that finds gold, so two launches give two
    // reports.
    EXPECT_EQ(std::ranges::count(run.screens.achievements, AchievementType::GetGold), 2);
}
