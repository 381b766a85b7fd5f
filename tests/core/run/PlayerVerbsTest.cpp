/*
 * Checks the verbs that act on a Player by name: get, lose, learn, break, destroy, forget and
 * warp, along with the lookups they rest on. Names are texts such as "t18" or "r0", and "rand"
 * asks for a draw, which ScriptedDraws supplies in the order the code must take it. A verb answers
 * with a text of what happened, often an empty one when nothing did. An empty script asserts that
 * no draw is made at all.
 */
#include "RunFixture.h"

#include <array>

#include "LogCapture.h"
#include "core/StarChart.h"

using R = ResourceType;
using T = TechnologyType;

namespace {

// Each word stands for one case: SOLEIL is ordinary, AMOUR also unlocks an achievement, PORTE can
// be learnt by name but not by chance, and NOM is replaced at run time and cannot be learnt.
void AddWords(TestRun& run) {
    auto& words = run.catalogue.data.Words;
    words.push_back({.Human = "SOLEIL", .Alien = "#sol"});
    words.push_back({.Human = "AMOUR", .Alien = "#amr"});
    words.push_back({.Human = "PORTE", .Alien = "#prt", .CanLearnRandomly = false});
    words.push_back({.Human = "NOM", .Alien = "#nom", .DynamiclyReplaced_CannotBeLearned = true});
}

// Returns the catalogue's own entry, so a test can change its rules in place; the type is added
// first if the catalogue lacks it.
Technology& Record(TestRun& run, T type) {
    for (auto& technology : run.catalogue.data.Technologies)
        if (technology.Type == type) return technology;
    return run.catalogue.Add(type);
}

} // namespace

TEST(PlayerLookups, UnknownNamesAreLoggedAndMappedToTheirDefaults) {
    TestRun run;
    LogCapture log;
    EXPECT_EQ(run.player.GetTechnologyType("t18"), T::Drill);
    EXPECT_EQ(run.player.GetResourceType("r2"), R::Oxygen);
    EXPECT_EQ(Player::GetSpaceShipResourceType("vital"), SpaceShipResourceType::Oxygen);
    EXPECT_TRUE(log.errors.empty());

    // Each lookup has its own fallback: None for a technology, but iron and fuel for the other
    // two. A mistyped resource name therefore still yields a real resource, and the logged error
    // is the only sign of it.
    EXPECT_EQ(run.player.GetTechnologyType("laser"), T::None);
    EXPECT_EQ(run.player.GetResourceType("ore"), R::Iron);
    EXPECT_EQ(Player::GetSpaceShipResourceType("shield"), SpaceShipResourceType::Fuel);
    EXPECT_EQ(log.errors, (std::vector<std::string>{"Technologie introuvable : laser", "Ressource introuvable : ore",
                                                    "Ressource de vaisseau introuvable : shield"}));
}

TEST(PlayerLookups, OnlyTheFirstInstalledTechnologyOfATypeDecidesWhetherItWorks) {
    TestRun run;
    // The broken drill sits in the earlier slot and hides the working one in slot 1, so the type
    // counts as installed but not working.
    run.Install(T::Drill, 0)->SetOutOfService();
    run.Install(T::Drill, 1);
    EXPECT_TRUE(run.player.HasTechnology(T::Drill));
    EXPECT_TRUE(run.player.HasTechnology("t18"));
    EXPECT_FALSE(run.player.HasWorkingTechnology(T::Drill));
    EXPECT_FALSE(run.player.HasWorkingTechnology("t18"));
    EXPECT_FALSE(run.player.HasTechnology(T::Telescope));
}

TEST(PlayerLookups, PassengersAndCocoonAreFoundInSlotOrder) {
    TestRun run;
    // The third argument is the passenger's race. The iron between the two passengers takes slot
    // 1, which puts race 7 in slot 2.
    run.Ship().AddResource(R::Alien, 1, 3);
    run.Ship().AddResource(R::Iron, 4);
    run.Ship().AddResource(R::Alien, 1, 7);
    EXPECT_TRUE(run.player.HasAlienOfRace(7));
    EXPECT_FALSE(run.player.HasAlienOfRace(5));
    EXPECT_EQ(run.player.GetAlienOfRace(7)->IndexSlot, 2);
    EXPECT_EQ(run.player.GetAliens().size(), 2U);
    EXPECT_EQ(run.player.GetCocoon(), nullptr);
    EXPECT_TRUE(run.player.HasResource("r0"));
    EXPECT_TRUE(run.player.HasFreeSlot());
}

TEST(PlayerVerbs, GetStoresWhatFitsAndReportsIt) {
    TestRun run({"#"});
    // One slot holds 20 tons, so 10 of the 30 are dropped and the answer names the stored amount,
    // not the requested one.
    EXPECT_EQ(run.player.GetResource("r0", 30), "r0;20");
    EXPECT_EQ(run.player.GetResource(R::Iron, 5), "") << "the hold is full";
    TestRun other;
    auto derelict = other.catalogue.Ship();
    // A ship passed as the last argument receives the goods in place of the player's own.
    EXPECT_EQ(other.player.GetResource(R::Carbon, 3, derelict.get()), "r1;3");
    EXPECT_EQ(derelict->GetResourceCount(R::Carbon), 3);
    EXPECT_FALSE(other.player.HasResource(R::Carbon));
}

TEST(PlayerVerbs, LoseDrawsTheQuantityFirstAndReportsWhatWasLost) {
    {
        TestRun run;
        run.Ship().AddResource(R::Iron, 3);
        // Three tons are held, so the loss is cut from 5 to 3 and reported as such.
        EXPECT_EQ(run.player.LoseResource("r0", "5"), "r0;3");
        EXPECT_EQ(run.player.LoseResource("r0", "5"), "") << "an empty hold loses nothing";
    }
    {
        TestRun run;
        // A passenger is not a resource that can be lost at random, so this hold offers no
        // candidate.
        run.Ship().AddResource(R::Alien, 1, 2);
        ScriptedDraws draws({ScriptedDraws::Int(1, 20, 7)});
        EXPECT_EQ(run.player.LoseResource("rand", "rand"), "");
        EXPECT_EQ(draws.Left(), 0U) << "the quantity is drawn even when no resource can be";
        EXPECT_TRUE(run.player.HasAlienOfRace(2));
    }
    {
        TestRun run;
        run.Ship().AddResource(R::Iron, 10);
        run.Ship().AddResource(R::Alien, 1, 2);
        run.Ship().AddResource(R::Oxygen, 10);
        // The upper end of "2;5" is exclusive, so 4 is the most it can give. The second draw picks
        // among iron and oxygen, the passenger being left out: index 1 is oxygen, and 10 - 4
        // leaves 6.
        ScriptedDraws draws({ScriptedDraws::Int(2, 5, 4), ScriptedDraws::Int(0, 2, 1)});
        EXPECT_EQ(run.player.LoseResource("rand", "2;5"), "r2;4");
        EXPECT_EQ(run.Ship().GetResourceCount(R::Oxygen), 6);
        EXPECT_EQ(run.Ship().GetResourceCount(R::Iron), 10);
    }
    {
        TestRun run;
        run.Ship().AddResource(R::Iron, 10);
        LogCapture log;
        EXPECT_EQ(run.player.LoseResource("r0", "lots"), "") << "a quantity that is no number loses nothing";
        EXPECT_EQ(log.errors.size(), 1U);
        EXPECT_EQ(run.Ship().GetResourceCount(R::Iron), 10);
    }
}

TEST(PlayerVerbs, LearningAWordGivesItsGlyphsAndTranslationOnce) {
    TestRun run;
    AddWords(run);
    // The answer joins the glyphs with the text the screens give for the word, which the recording
    // screens put in angle brackets.
    EXPECT_EQ(run.player.Learn("word", "SOLEIL"), "#sol : <SOLEIL>");
    EXPECT_EQ(run.player.LearnWord("SOLEIL"), "");
    EXPECT_EQ(run.player.LearnWord("NOM"), "") << "a replaced word is never learnt";
    EXPECT_EQ(run.player.LearnWord("AMOUR"), "#amr : <AMOUR>");
    EXPECT_EQ(run.screens.achievements, std::vector{AchievementType::LearnLoveWord});
    {
        LogCapture log;
        // A word missing from the catalogue is logged as an error, unlike one that is already
        // known or may not be learnt.
        EXPECT_EQ(run.player.LearnWord("VENT"), "");
        EXPECT_EQ(log.errors.size(), 1U);
    }
    EXPECT_EQ(run.player.ListKnownWords, (std::vector<std::string>{"SOLEIL", "AMOUR"}));
}

TEST(PlayerVerbs, ARandomWordComesFromTheUnknownLearnableOnesUntilNoneIsLeft) {
    TestRun run;
    AddWords(run);
    run.player.ListKnownWords = {"SOLEIL"};
    {
        // The candidates are AMOUR and NOM, in catalogue order; PORTE is never drawn.
        ScriptedDraws draws({ScriptedDraws::Int(0, 2, 0)});
        EXPECT_EQ(run.player.Learn("word", "rand"), "#amr : <AMOUR>");
        EXPECT_EQ(draws.Left(), 0U);
    }
    // With NOM gone no candidate is left: SOLEIL and AMOUR are known, and PORTE is barred from
    // random learning.
    run.catalogue.data.Words.pop_back(); // NOM
    {
        ScriptedDraws none({});
        // An empty name asks for a random word, just as "rand" does.
        EXPECT_EQ(run.player.Learn("word", ""), "");
    }
    EXPECT_EQ(run.screens.achievements,
              (std::vector{AchievementType::LearnLoveWord, AchievementType::LearnAllAliensWords}));
    EXPECT_EQ(run.player.Learn("word", "PORTE"), "#prt : <PORTE>") << "a named word needs no random flag";
}

TEST(PlayerVerbs, LearningATechnologyAddsItOnceToTheKnownAndTheLearnt) {
    TestRun run;
    run.player.ListKnownTechnologies = {T::SpaceFolder};
    EXPECT_EQ(run.player.Learn("t18", ""), "t18");
    EXPECT_EQ(run.player.Learn("t18", ""), "");
    // This is SpaceFolder, known from the start; it must not slip into the learnt list either.
    EXPECT_EQ(run.player.Learn("t12", ""), "") << "already known";
    {
        LogCapture log;
        EXPECT_EQ(run.player.Learn("laser", ""), "");
    }
    EXPECT_EQ(run.player.ListKnownTechnologies, (std::vector{T::SpaceFolder, T::Drill}));
    EXPECT_EQ(run.player.ListLearnTechnologies, (std::vector{T::Drill}));
}

TEST(PlayerVerbs, ARandomTechnologyIsDrawnUntilAnUnknownOneComesUp) {
    TestRun run;
    const auto& all = run.catalogue.data.Technologies;
    const int count = static_cast<int>(all.size());
    run.player.ListKnownTechnologies = {all[0].Type, all[1].Type};
    // The draw runs over the whole catalogue and is repeated on a known entry: indexes 1 and 0 are
    // known and rejected, 3 is accepted.
    ScriptedDraws draws(
        {ScriptedDraws::Int(0, count, 1), ScriptedDraws::Int(0, count, 0), ScriptedDraws::Int(0, count, 3)});
    EXPECT_EQ(run.player.Learn("rand", ""), all[3].abbreviation);
    EXPECT_EQ(draws.Left(), 0U);

    for (const auto& technology : all) run.player.LearnTechnology(technology.Type);
    // Once everything is known, the code must notice before drawing, because repeating until an
    // unknown one turns up would never end.
    ScriptedDraws none({});
    EXPECT_EQ(run.player.Learn("rand", ""), "");
}

TEST(PlayerVerbs, BreakPutsTheFirstOfItsTypeOutOfServiceAndReturnsTheNameEvenWhenNothingIsInstalled) {
    TestRun run;
    auto* first = run.Install(T::Drill, 0);
    auto* second = run.Install(T::Drill, 1);
    EXPECT_EQ(run.player.BreakTechnology("t18"), "t18");
    EXPECT_FALSE(first->IsWorking);
    EXPECT_TRUE(second->IsWorking);
    EXPECT_EQ(run.player.BreakTechnology("t1"), "t1") << "not installed: nothing breaks, the name comes back";
    EXPECT_TRUE(second->IsWorking);

    TestRun bare;
    ScriptedDraws none({});
    EXPECT_EQ(bare.player.BreakTechnology("rand"), "") << "nothing works, so nothing can be drawn";
}

TEST(PlayerVerbs, ARandomBreakDrawsAmongTheWorkingTypes) {
    TestRun run;
    run.Install(T::Drill, 0)->SetOutOfService();
    run.Install(T::Telescope, 1);
    auto* probe = run.Install(T::HydrogenProbe, 2);
    // The broken drill is not a candidate, so the range covers telescope and probe, and index 1 is
    // the probe.
    ScriptedDraws draws({ScriptedDraws::Int(0, 2, 1)});
    EXPECT_EQ(run.player.BreakTechnology("rand"), "t3");
    EXPECT_FALSE(probe->IsWorking);
}

TEST(PlayerVerbs, DestroyDismantlesTheFirstOfItsTypeGivesItsResourcesBackAndMayBreakItsSlot) {
    // The two rolls sit on either side of the limit: 10 still breaks the freed slot, 11 leaves it
    // whole.
    for (int roll : {10, 11}) {
        TestRun run;
        Record(run, T::Drill).ToScavenge = {{R::Iron, 5}, {R::Carbon, 2}};
        run.Install(T::Drill, 3);
        run.Install(T::Drill, 4);
        std::string name = "rand";
        // The first draw has a range of one although two drills are installed, because it picks
        // among types, not items. The second is the roll for the slot.
        ScriptedDraws draws({ScriptedDraws::Int(0, 1, 0), ScriptedDraws::Int(0, 100, roll)});
        const auto results = run.player.DestroyTechnology(name);
        EXPECT_EQ(name, "t18") << "the drawn name is written back";
        ASSERT_EQ(results.size(), 2U);
        // Every recovered resource comes back as its own "get" result, in the order of ToScavenge.
        EXPECT_EQ(results[0].Action, "get");
        EXPECT_EQ(results[0].Key, "r0");
        EXPECT_EQ(results[0].Value, "5");
        EXPECT_EQ(results[0].ResultName, "r0;5");
        EXPECT_EQ(results[1].ResultName, "r1;2");
        EXPECT_EQ(run.Ship().FindSlot(3)->IsBroken, roll == 10);
        EXPECT_NE(run.Ship().FindSlot(4)->Item(), nullptr) << "only the first goes";
        EXPECT_EQ(run.Ship().GetResourceCount(R::Iron), 5);
    }
    // With nothing installed there is nothing to dismantle, whether the technology is named or
    // random, and "rand" is not overwritten.
    TestRun run;
    std::string missing = "t18";
    EXPECT_TRUE(run.player.DestroyTechnology(missing).empty());
    std::string none = "rand";
    EXPECT_TRUE(run.player.DestroyTechnology(none).empty());
    EXPECT_EQ(none, "rand");
}

TEST(PlayerVerbs, ForgetAllKeepsTheUnforgettableInOrderAndANamedForgetIgnoresTheFlag) {
    TestRun run;
    Record(run, T::SpaceFolder).CanForget = false;
    Record(run, T::Cryonics).CanForget = false;
    run.player.ListKnownTechnologies = {T::Drill, T::SpaceFolder, T::Telescope, T::Cryonics};
    run.Install(T::Telescope, 0);
    // Drill and telescope go, while the two flagged entries stay in their original order.
    EXPECT_EQ(run.player.ForgetTechnology("all"), "all");
    EXPECT_EQ(run.player.ListKnownTechnologies, (std::vector{T::SpaceFolder, T::Cryonics}));
    EXPECT_TRUE(run.player.HasWorkingTechnology(T::Telescope)) << "what is installed stays";

    {
        ScriptedDraws none({});
        EXPECT_EQ(run.player.ForgetTechnology("rand"), "") << "nothing forgettable is known";
    }
    // This is Cryonics, which "all" has just spared: asking for it by name removes it in spite of
    // its flag.
    EXPECT_EQ(run.player.ForgetTechnology("t16"), "t16");
    EXPECT_EQ(run.player.ForgetTechnology("t16"), "");
    EXPECT_EQ(run.player.ListKnownTechnologies, (std::vector{T::SpaceFolder}));

    run.player.ListKnownTechnologies = {T::SpaceFolder, T::Drill, T::Telescope};
    // SpaceFolder is left out of the draw, so index 1 of the remaining two is the telescope.
    ScriptedDraws draws({ScriptedDraws::Int(0, 2, 1)});
    EXPECT_EQ(run.player.ForgetTechnology("rand"), "t1");
}

namespace {

/// A galaxy of opaque stars 0 .. 250, each at a position that names it.
struct Chart : StarChart {
    // The address of each element serves as a star's identity; the bytes themselves are never
    // read, and a Star pointer made from them must not be dereferenced.
    std::array<char, 251> stars{};
    // This equals the highest valid index, not the number of elements: indexes 0 to 250 make 251
    // stars.
    int CountStar() const override { return 250; }
    Star* StarAt(int index) const override {
        if (index < 0 || index > 250) return nullptr;
        return reinterpret_cast<Star*>(const_cast<char*>(&stars[static_cast<size_t>(index)]));
    }
    // Works by pointer distance, so it holds only for stars handed out by this same chart's
    // StarAt.
    int IndexOf(const Star& star) const override {
        return static_cast<int>(reinterpret_cast<const char*>(&star) - stars.data());
    }
    glm::vec3 PositionOf(const Star& star) const override { return {float(IndexOf(star)), 1, 0}; }
};

} // namespace

TEST(PlayerVerbs, WarpMovesByIndexesWithinTheGalaxy) {
    struct Case {
        int from;
        std::string range;
        // Left empty for a fixed distance, which must be applied without any draw.
        std::deque<uint32_t> draws;
        int to;
    };
    // A target outside the galaxy stops at its edge: 3 - 100 becomes 0 and 240 + 20 becomes 250.
    // For "2;6" from star 10 the target index itself is drawn, from 12 to below 16.
    const std::vector<Case> cases = {
        {3, "-100", {}, 0},
        {240, "20", {}, 250},
        {10, "5", {}, 15},
        {10, "2;6", {ScriptedDraws::Int(12, 16, 14)}, 14},
    };
    for (const auto& c : cases) {
        TestRun run;
        Chart chart;
        run.player.SetCurrentStar(chart.StarAt(c.from), {});
        ScriptedDraws draws(c.draws);
        EXPECT_EQ(run.player.Warp("anywhere", c.range, chart), c.range);
        EXPECT_EQ(run.player.CurrentStar(), chart.StarAt(c.to)) << c.range;
        EXPECT_EQ(run.player.SelectedStar(), chart.StarAt(c.to));
        EXPECT_EQ(run.player.CurrentStarPosition.x, float(c.to));
        // A warp neither counts as a visit nor burns fuel, unlike ordinary travel between stars,
        // which has a fuel cost.
        EXPECT_EQ(run.player.CountVisitedStars, 0);
        EXPECT_EQ(run.player.Fuel, 100);
    }
}
