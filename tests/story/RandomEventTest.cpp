/*
 * Checks how a random event is chosen: one draw decides whether to try an alien, another picks the
 * pool, and a last one picks an entry. The pools are id lists that AdventureReader shares between
 * calls; they shrink with each pick and refill once empty, so the fixture resets them around each
 * test. Scripted draws state the range of every roll as well as its result, which also checks how
 * many ids a pool held.
 */
#include "EventFixture.h"

using events::Entry;
using D = ScriptedDraws;

namespace {

/// Every alien entry asks for a resource that the hold lacks, except the ones named.
Entry AlienAsking(const std::string& resource) {
    return {{"result", {{{"action", "learn"}, {"key", "word"}, {"value", "rand"}}}},
            {"condition", {{"key", "resource"}, {"value", resource}}}};
}

} // namespace

class RandomEvents : public EventFiles {
protected:
    void SetUp() override {
        EventFiles::SetUp();
        assets.Write("Text/log.json", events::NumberedFile(4));
        assets.Write("Text/adventures.json", events::NumberedFile(4));
        assets.Write("Text/tripReport.json", events::TripReportFile(4));
        // Two entries ask for iron and the third for carbon, so a test opens entry 3 alone by
        // loading carbon.
        assets.Write("Text/alien.json",
                     events::NumberedFile(3, {{1, AlienAsking("r0")}, {2, AlienAsking("r0")}, {3, AlienAsking("r1")}}));
    }
    void Passenger() { run.Ship().AddResource(ResourceType::Alien, 1, 2); }
};

TEST_F(RandomEvents, TheSecondDrawChoosesThePool) {
    struct Case {
        int pool;
        AdventureType type;
    };
    // With a passenger aboard, it is the first draw of 1 that rules out an alien here, not an
    // empty seat.
    Passenger();
    for (const Case& c : std::vector<Case>{{1, AdventureType::Log},
                                           {2, AdventureType::Log},
                                           {3, AdventureType::Adventure},
                                           {5, AdventureType::Adventure},
                                           {6, AdventureType::TripReport},
                                           {8, AdventureType::TripReport}}) {
        AdventureReader::Reset();
        ScriptedDraws draws({D::Int(0, 5, 1), D::Int(1, 9, c.pool), D::Int(0, 4, 2)});
        const auto adventure = AdventureReader::ReadRandAdventure(run.player);
        ASSERT_TRUE(adventure) << c.pool;
        EXPECT_EQ(adventure->Type, c.type) << c.pool;
        // Index 2 of the untouched ids 1 to 4 is entry 3, whichever pool was chosen.
        EXPECT_EQ(adventure->Id, 3) << c.pool;
        EXPECT_EQ(draws.Left(), 0U);
    }
}

TEST_F(RandomEvents, AnAlienEntryNeedsAPassengerAndItsConditionToHold) {
    {
        // The first draw of 0 calls for an alien, but without a passenger no alien id is drawn and
        // the pool draw comes next.
        ScriptedDraws draws({D::Int(0, 5, 0), D::Int(1, 9, 1), D::Int(0, 4, 0)});
        EXPECT_EQ(AdventureReader::ReadRandAdventure(run.player)->Type, AdventureType::Log) << "no passenger";
    }
    Passenger();
    run.Ship().AddResource(ResourceType::Carbon, 1);
    // Entries 1 then 3: the first asks for Iron, the second for Carbon, which the hold has.
    ScriptedDraws draws({D::Int(0, 5, 0), D::Int(0, 3, 0), D::Int(0, 2, 1)});
    const auto alien = AdventureReader::ReadRandAdventure(run.player);
    ASSERT_TRUE(alien);
    EXPECT_EQ(alien->Type, AdventureType::Alien);
    EXPECT_EQ(alien->Id, 3);
    // Index 0 took id 1 from {1, 2, 3}, then index 1 took id 3 from {2, 3}.
    EXPECT_EQ(AdventureReader::ListAliensId, std::vector<int>{2}) << "each redraw takes an id";
}

TEST_F(RandomEvents, AlienRedrawsStopAfterOnePassAndAnOrdinaryEventFollows) {
    Passenger();
    // Id 2 is tried and the pool refills; ids 1 and 2 follow, which leaves 3. That makes three
    // tries, as many as the file has entries, and the empty hold meets no condition.
    AdventureReader::ListAliensId = {2};
    // The last id of the pool, then the refilled pool's three; none holds; then a trip report.
    ScriptedDraws draws(
        {D::Int(0, 5, 0), D::Int(0, 1, 0), D::Int(0, 3, 0), D::Int(0, 2, 0), D::Int(1, 9, 7), D::Int(0, 4, 0)});
    const auto adventure = AdventureReader::ReadRandAdventure(run.player);
    ASSERT_TRUE(adventure);
    EXPECT_EQ(adventure->Type, AdventureType::TripReport);
    EXPECT_EQ(draws.Left(), 0U);
    EXPECT_EQ(AdventureReader::ListAliensId, std::vector<int>{3});
}

TEST_F(RandomEvents, WithoutTheNewContentFewerAdventuresAreDrawn) {
    assets.Write("Text/adventures.json", events::NumberedFile(130));
    for (bool newContent : {true, false}) {
        AdventureReader::Reset();
        run.manager.ENABLENEWCONTENT = newContent;
        ScriptedDraws draws({D::Int(0, 5, 3), D::Int(1, 9, 4), D::Int(0, newContent ? 130 : 126, 0)});
        ASSERT_TRUE(AdventureReader::ReadRandAdventure(run.player));
        // One id is gone after the draw: 129 of 130, or 125 of the 126 offered without the new
        // content.
        EXPECT_EQ(AdventureReader::ListAdventuresId.size(), newContent ? 129U : 125U);
    }
}

TEST_F(RandomEvents, AnUnreadableEntryGivesNoEvent) {
    // The broken "choices" spoils only the inside of the entry: it still counts as one id to draw,
    // and the failure comes when it is read. The pools are still empty here, so the new file is
    // used without a reset.
    assets.Write("Text/log.json", R"([{"id": 1, "text": {"en": "a"}, "choices": [}, {"id": 2}])");
    ScriptedDraws draws({D::Int(0, 5, 1), D::Int(1, 9, 1), D::Int(0, 1, 0)});
    EXPECT_FALSE(AdventureReader::ReadRandAdventure(run.player));
    EXPECT_FALSE(log.errors.empty());
}
