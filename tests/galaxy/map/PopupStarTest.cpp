/*
 * Checks the star popup in two stages. ReportStar turns the facts about a star, with one flag for
 * the jump's range and one for the telescope's, into a plain report, which is tested without a
 * scene. The popup is then built in a small world, where it gets its facts through a callback,
 * fills its texts and panels, and hands travel and dismissal back through two more callbacks. Its
 * showing and hiding take time, so those tests step the world before they look.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "galaxy/PlanetInfo.h"
#include "galaxy/Star.h"
#include "galaxy/map/PopupStar.h"
#include "screens/LanguageDictionary.h"
#include "screens/RenderingReference.h"
#include "screens/popup/PopupManager.h"

using namespace engine;
using Block = StarReport::Block;
using Enemies = StarReport::Enemies;
using Tone = StarReport::Tone;

namespace {

// A yellow dwarf with two gas giants, a rocky planet held by enemies, and a station.
std::unique_ptr<Star> Yellow(bool contentReady = true) {
    auto star = std::make_unique<Star>();
    star->Type = SolarSystemType::YellowDwarf;
    // The bodies are added whatever this flag says, so a star that is not ready shows that the
    // report goes by the flag and not by an empty list.
    star->IsInitializationFinished = contentReady;
    star->AddSpatialObjectInfo(std::make_unique<SpatialObjectInfo>(SpatialObjectType::GasPlanet));
    star->AddSpatialObjectInfo(std::make_unique<SpatialObjectInfo>(SpatialObjectType::GasPlanet));
    auto rocky = std::make_unique<PlanetInfo>(SpatialObjectType::TerrestrialPlanet);
    rocky->IsOccupiedByEnemy = true;
    star->AddSpatialObjectInfo(std::move(rocky));
    star->AddSpatialObjectInfo(std::make_unique<SpatialObjectInfo>(SpatialObjectType::SpaceStation));
    return star;
}

// The base from which the tests switch off one thing at a time. The facts only point at the star,
// so it must outlive them. Fuel and oxygen differ, so that a mix-up of the two would show.
PopupStarFacts AllInstruments(const Star& star) {
    return {.star = &star,
            .telescope = true,
            .interferometer = true,
            .ansible = true,
            .blueObjectiveVisible = true,
            .fuel = 22,
            .oxygen = 5};
}

} // namespace

TEST(ReportStar, TheTypeLineSaysWhatTheTelescopeCanSee) {
    const auto star = Yellow();
    struct Case {
        bool telescope, inRange;
        std::string key;
        Tone tone;
    };
    // A missing telescope outranks the distance: without one the line reads reqTel both in and out
    // of range. Only with a telescope does the range decide between the type and outOfRange.
    for (const Case& c : {Case{true, true, "yellowDwarf", Tone::Green}, Case{false, true, "reqTel", Tone::Red},
                          Case{false, false, "reqTel", Tone::Red}, Case{true, false, "outOfRange", Tone::Grey}}) {
        PopupStarFacts facts = AllInstruments(*star);
        facts.telescope = c.telescope;
        const StarReport report = ReportStar(facts, true, c.inRange);
        EXPECT_EQ(report.TypeKey, c.key);
        EXPECT_EQ(report.TypeTone, c.tone) << c.key;
    }
    EXPECT_TRUE(ReportStar(PopupStarFacts{}, true, true).TypeKey.empty()); // no star selected
}

TEST(ReportStar, TheCountsNeedTheInterferometerAndTheTelescopesReach) {
    const auto star = Yellow();
    struct Case {
        const char* what;
        bool interferometer, broken, telescope, inRange;
        Block block;
    };
    // A broken interferometer is reported even out of range, while one that is simply absent hides
    // the block. With a working one, the block still depends on the telescope and its range.
    for (const Case& c : {
             Case{"every instrument", true, false, true, true, Block::Counts},
             Case{"no telescope", true, false, false, true, Block::NeedsTelescope},
             Case{"out of range", true, false, true, false, Block::Hidden},
             Case{"no interferometer", false, false, true, true, Block::Hidden},
             Case{"a broken interferometer", false, true, true, true, Block::Broken},
             Case{"a broken one, out of range", false, true, true, false, Block::Broken},
         }) {
        PopupStarFacts facts = AllInstruments(*star);
        facts.interferometer = c.interferometer;
        facts.interferometerBroken = c.broken;
        facts.telescope = c.telescope;
        EXPECT_EQ(ReportStar(facts, true, c.inRange).Bodies, c.block) << c.what;
    }
    // Two gas giants, one rocky planet, none of the third kind and one station, in the order of
    // the popup's rows.
    EXPECT_EQ(ReportStar(AllInstruments(*star), true, true).Counts, (std::array<int, 4>{2, 1, 0, 1}));
}

TEST(ReportStar, CountsAndEnemiesWaitForTheStarsContent) {
    const auto star = Yellow(false);
    StarReport report = ReportStar(AllInstruments(*star), true, true);
    EXPECT_TRUE(report.WaitsForContent);
    EXPECT_EQ(report.Bodies, Block::Hidden);
    EXPECT_EQ(report.Enemy, Enemies::Hidden);
    EXPECT_EQ(report.TypeKey, "yellowDwarf"); // the rest is known at once
    EXPECT_EQ(report.Fuel, 22);

    star->IsInitializationFinished = true;
    report = ReportStar(AllInstruments(*star), true, true);
    EXPECT_FALSE(report.WaitsForContent);
    EXPECT_EQ(report.Enemy, Enemies::Present);
    PopupStarFacts early = AllInstruments(*star);
    early.blueObjectiveVisible = false; // enemies are known only once the blue goal is revealed
    // The rocky planet is still held by enemies here. With the ansible but without the revealed
    // goal the report says Absent; without the ansible it says nothing at all.
    EXPECT_EQ(ReportStar(early, true, true).Enemy, Enemies::Absent);
    early.ansible = false;
    EXPECT_EQ(ReportStar(early, true, true).Enemy, Enemies::Hidden);
}

TEST(ReportStar, BlackHoleModeOffersAFreeTripWithinTheTelescope) {
    const auto star = Yellow();
    PopupStarFacts facts = AllInstruments(*star);
    EXPECT_TRUE(ReportStar(facts, true, false).TravelButton);
    EXPECT_FALSE(ReportStar(facts, false, true).TravelButton);
    facts.blackHoleMode = true;
    const StarReport inside = ReportStar(facts, false, true);
    EXPECT_TRUE(inside.BlackHoleTravel);
    EXPECT_TRUE(inside.TravelButton);
    // The mode replaces the jump's rule and does not add to it: a star within the jump but beyond
    // the telescope gets no button.
    EXPECT_FALSE(ReportStar(facts, true, false).TravelButton);
}

TEST(PopupStarIcons, ShowADashForNoneAndOneIconPerBody) {
    World world;
    Node& row = world.SceneRoot().AddChild("Row");
    std::vector<Ref<Node>> icons;
    // Index 0 is the dash for none, and 1 to 3 stand for bodies.
    for (int i = 0; i < 4; ++i) icons.emplace_back(row.AddChild("Icon" + std::to_string(i)));
    world.FlushPending();
    const auto shown = [&] {
        std::vector<bool> flags;
        for (auto& icon : icons) flags.push_back(icon->ActiveSelf());
        return flags;
    };
    PopupStar::ShowInterferometerIndicator(0, icons);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false}));
    PopupStar::ShowInterferometerIndicator(3, icons);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true, true}));
    // Going from three to one must put icons 2 and 3 away again, so each call has to set the whole
    // row.
    PopupStar::ShowInterferometerIndicator(1, icons);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false, false}));
    // More bodies than icons fill the row and stop there: 5 shows the same three as 3.
    PopupStar::ShowInterferometerIndicator(5, icons);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true, true}));
}

namespace {

// A world with one popup wired to this fixture. The star is declared before the facts because
// members are initialised in that order and the facts take its address.
struct StarPopupScene : ::testing::Test {
    World world;
    PopupStar* popup = nullptr;
    std::unique_ptr<Star> star = Yellow();
    PopupStarFacts facts = AllInstruments(*star);
    int travels = 0, dismissals = 0;

    void SetUp() override {
        world.RegisterScene("map", [this](Node& root) {
            root.Add<LanguageDictionary>();
            root.Add<PopupManager>();
            Node& canvas = root.AddChild("Canvas");
            canvas.Add<Camera>();
            popup = &PopupStar::Build(canvas);
            // Hands out the fixture's facts as they stand at the time of the call, so a test
            // changes them before it calls Show.
            popup->Facts = [this] { return facts; };
            popup->OnTravel = [this] { ++travels; };
            popup->OnDismiss = [this] { ++dismissals; };
        });
        world.LoadSceneNow("map");
        Wait(0.05);
    }
    void Wait(double seconds) {
        // Simulated time, in steps of a sixtieth of a second: 0.4 seconds is about 24 steps, with
        // no real waiting.
        for (double t = 0; t < seconds; t += 1 / 60.0) world.Step(1 / 60.0);
    }
    // Asks about the tree and not the node's own flag, since a panel can be put away through its
    // parent. A null node counts as not shown.
    static bool Shown(Node* node) { return node && node->ActiveInTree(); }
};

} // namespace

TEST_F(StarPopupScene, FillsItselfOnceInPlace) {
    // The first flag says that the star is within the jump, the second that it is within the
    // telescope's range.
    popup->Show(true, true);
    Wait(0.4);
    EXPECT_TRUE(popup->IsVisible);
    EXPECT_EQ(popup->TextStarType->Get(), LanguageDictionary::Instance->GetInterfaceDesc("yellowDwarf"));
    EXPECT_EQ(popup->TextFuel->Get(), "22");
    EXPECT_EQ(popup->TextOxygen->Get(), "5");
    EXPECT_TRUE(Shown(popup->InterferometerGas.Get()));
    // Two gas giants light icons 1 and 2 and leave 3 dark. The garden row has none to count, so it
    // shows its dash at index 0.
    EXPECT_TRUE(Shown(popup->IconInterferometerGas[2].Get()));
    EXPECT_FALSE(Shown(popup->IconInterferometerGas[3].Get()));
    EXPECT_TRUE(Shown(popup->IconInterferometerGarden[0].Get()));
    EXPECT_EQ(popup->TextAnsible->Get(), LanguageDictionary::Instance->GetInterfaceDesc("isEnemies"));
    EXPECT_TRUE(Shown(&popup->TravelButtonPanel->GetNode()));
    EXPECT_FALSE(Shown(popup->VexilTravel.Get()));
}

TEST_F(StarPopupScene, AStarStillBeingMadeShowsItsCountsOnlyWhenComplete) {
    star->IsInitializationFinished = false;
    popup->Show(true, true);
    Wait(0.4);
    EXPECT_FALSE(Shown(&popup->InterferometerPanel->GetNode()));
    EXPECT_FALSE(Shown(&popup->AnsiblePanel->GetNode()));
    // The trip does not depend on the star's content, so its button is there from the start.
    EXPECT_TRUE(Shown(&popup->TravelButtonPanel->GetNode()));
    star->IsInitializationFinished = true;
    // Show is not called again: the open popup notices the finished star by itself as the world
    // steps.
    Wait(0.05);
    EXPECT_TRUE(Shown(&popup->InterferometerPanel->GetNode()));
    EXPECT_TRUE(Shown(&popup->AnsiblePanel->GetNode()));
}

TEST_F(StarPopupScene, ASecondStarReplaysThePopupAndRefillsIt) {
    popup->Show(true, true);
    Wait(0.4);
    auto other = Yellow();
    other->Type = SolarSystemType::RedDwarf;
    facts = AllInstruments(*other);
    facts.fuel = 40;
    // The popup is already open, so it first goes and then returns with the new facts, both within
    // the 0.4 seconds below.
    popup->Show(false, true);
    EXPECT_FALSE(popup->IsVisible); // going
    Wait(0.4);
    EXPECT_TRUE(popup->IsVisible); // and back
    EXPECT_EQ(popup->TextStarType->Get(), LanguageDictionary::Instance->GetInterfaceDesc("redDwarf"));
    EXPECT_EQ(popup->TextFuel->Get(), "40");
    EXPECT_FALSE(Shown(&popup->TravelButtonPanel->GetNode())); // beyond the jump
}

TEST_F(StarPopupScene, InBlackHoleModeTheCostsGiveWayToTheFreeTrip) {
    facts.blackHoleMode = true;
    // The star lies beyond the jump, so the travel button can only come from the mode.
    popup->Show(false, true);
    Wait(0.4);
    EXPECT_TRUE(Shown(popup->VexilTravel.Get()));
    EXPECT_FALSE(Shown(popup->InfosTravel.Get()));
    EXPECT_TRUE(Shown(&popup->TravelButtonPanel->GetNode()));
}

TEST_F(StarPopupScene, ClosingDismissesTheSelectionAndTravelAsksTheMap) {
    popup->Show(true, true);
    Wait(0.4);
    popup->AbstractTravelToSelectesStar();
    EXPECT_EQ(travels, 1);
    popup->Close();
    // The dismissal is reported at once, while the popup itself still needs time to go.
    EXPECT_EQ(dismissals, 1);
    Wait(0.5);
    EXPECT_FALSE(popup->IsVisible);
}
