/*
 * Drives the garden screen with real taps and judges it by what the game reports about itself. One
 * test runs a table of walks at several window sizes: each walk gets its own game, is staged and
 * landed, and its named steps go to a common check that reads one snapshot of the screen together
 * with the errors logged since staging began. The other test lands once, opens the talk and writes
 * phrase after phrase straight into its text box, so the phrases need not come up in play to be
 * measured.
 */
#include "GardenGame.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "ship/EmptySlot.h"
#include "systems/landing/AlienSpeech.h"

// The garden walked by taps from 4:3 to 21:9, down to the smallest window: the landing, the question, each
// ending of the talk, the take-off and a passenger's homecoming. Every text shown fits its box and nothing logs an
// error; with VASTRINE_SHOTS set, a picture of each is kept for a look.

namespace {
using R = ResourceType;

// The list of errors belongs to the whole walk and is not emptied between looks. An error logged
// during a step without a name, such as {"Hide", ""}, therefore fails the next named look and
// those after it in that walk.
void Check(BodyGame& game, const std::vector<std::string>& errors, const std::string& name) {
    SCOPED_TRACE(name);
    const auto look = game->Look();
    EXPECT_EQ(look["screen"], "GardenView");
    for (const auto& text : look["texts"]) EXPECT_TRUE(text["fits"].get<bool>()) << text.dump();
    // A resource's icon never lies under the gift's buttons, where a tap on its edge would give or refuse.
    auto overlap = [](const nlohmann::json& a, const nlohmann::json& b) {
        // A rect is read as x, y, width, height. The comparisons are strict, so boxes that only
        // touch do not overlap: an icon at x 10 with width 20 ends at 30, and a button starting at
        // 30 is clear of it.
        const auto& r = a["rect"];
        const auto& s = b["rect"];
        return r[0].get<float>() < s[0].get<float>() + s[2].get<float>() &&
               s[0].get<float>() < r[0].get<float>() + r[2].get<float>() &&
               r[1].get<float>() < s[1].get<float>() + s[3].get<float>() &&
               s[1].get<float>() < r[1].get<float>() + r[3].get<float>();
    };
    for (const auto& icon : look["controls"]) {
        // The prefix is matched because each icon's name carries its index, as in "SelectResource
        // 0".
        if (!icon["name"].get<std::string>().starts_with("SelectResource")) continue;
        for (const auto& button : look["controls"])
            if (button["name"] == "GiveResource" || button["name"] == "RewardTradeCancelled") {
                EXPECT_FALSE(overlap(icon, button)) << icon.dump() << " under " << button.dump();
            }
    }
    EXPECT_TRUE(errors.empty()) << testing::PrintToString(errors);
    game.Shot(name);
}

// One walk through the garden: how it is staged, then the taps, each followed by a look under its name.
struct Walk {
    GardenStage stage;
    // Puts one alien of the stage's own race aboard and makes this garden its destination; a
    // homecoming needs both.
    bool passenger = false;
    // Pairs of a control to tap and a name to look under. An empty control looks at the screen as
    // it stands, and an empty name taps without checking.
    std::vector<std::pair<std::string, std::string>> steps;
};

// Steps build on the state the earlier ones left. In the first walk the trade opens with icon 0
// already chosen, so tapping "SelectResource 0" lets it go and "GiveResource" only raises the
// popup; after "HidePopup", choosing icon 1 makes the same button give.
const std::vector<Walk>& Walks() {
    static const std::vector<Walk> walks = {
        {.stage = {.visitedStars = 12, .hold = {{R::Iron, 4}, {R::Hafnium, 2}, {R::Hydrogen, 5}}},
         .steps = {{"", "garden-oxygen"},
                   {"Hide", "garden"},
                   {"ShowDiplomacy", "garden-question"},
                   {"Approve", "garden-trade"},
                   {"SelectResource 0", "garden-trade-none"},
                   {"GiveResource", "garden-nothing-chosen"},
                   {"HidePopup", ""},
                   {"SelectResource 1", ""},
                   {"GiveResource", "garden-given"}}},
        // A long voyage and a full hold: all twelve icons.
        {.stage = {.visitedStars = 61,
                   .hold = {{R::Iron, 1},
                            {R::Hydrogen, 1},
                            {R::Hafnium, 1},
                            {R::Thorium, 1},
                            {R::Tungsten, 1},
                            {R::Platinum, 1},
                            {R::Silicon, 1},
                            {R::Copper, 1},
                            {R::Carbon, 1},
                            {R::Gold, 1},
                            {R::Helium, 1},
                            {R::Cobalt, 1}}},
         .steps = {{"Hide", ""}, {"ShowDiplomacy", ""}, {"Approve", "garden-trade-full"}}},
        {.stage = {.approving = 0}, .steps = {{"Hide", ""}, {"ShowDiplomacy", ""}, {"Disapprove", "garden-hostile"}}},
        {.stage = {.diplomacy = AlienDiplomacyType::Afraid},
         .steps = {{"Hide", ""}, {"ShowDiplomacy", "garden-afraid"}}},
        {.stage = {}, .steps = {{"Hide", ""}, {"ShowDiplomacy", ""}, {"Approve", "garden-nothing-to-trade"}}},
        {.stage = {}, .steps = {{"Hide", ""}, {"ShowPopupTakeOff", "garden-take-off"}}},
        {.stage = {.race = 4}, .passenger = true, .steps = {{"", "garden-homecoming"}}},
    };
    return walks;
}
} // namespace

TEST(GardenShots, EveryStepFitsFromNarrowToWide) {
    // Four sizes by seven walks make 28 games. The label ends each look's name, so "garden-trade"
    // at 1024 by 768 becomes "garden-trade-4x3".
    for (const auto& [size, label] : std::vector<std::pair<glm::ivec2, std::string>>{
             {{800, 600}, "800x600"}, {{1024, 768}, "4x3"}, {{1280, 720}, "16x9"}, {{1680, 720}, "21x9"}}) {
        for (const Walk& walk : Walks()) {
            BodyGame game(size, 7);
            std::vector<std::string> errors;
            // Listening starts before the garden is staged, so errors from staging and landing
            // count too; lines of other levels are ignored.
            const int listener = engine::Log::AddListener([&errors](engine::Log::Level level, std::string_view line) {
                if (level == engine::Log::Level::Error) errors.emplace_back(line);
            });
            auto& planet = StageGarden(game, walk.stage);
            // Boarding follows StageGarden because that call destroys the stacks in the hold
            // before filling it.
            if (walk.passenger) {
                planet.IsAlienObjective = true;
                auto& player = BodyGame::player();
                player.EscortObjectiveByAlienRace[walk.stage.race] = BodyGame::star().Index;
                auto& ship = *player.SpaceShip;
                if (EmptySlot* slot = ship.GetResourceItemForNewResource(R::Alien))
                    ship.CreateResourceItem(*slot, R::Alien, 1, walk.stage.race);
            }
            // Landed by hand because LandOnGarden would close the oxygen popup, which the first
            // walk looks at.
            game.Orbit(1);
            game->Tap("ShowPopupLand");
            game->Wait(0.4);
            game->Tap("Land");
            game->Wait(1.5);
            for (const auto& [tap, shot] : walk.steps) {
                if (!tap.empty()) {
                    // A control that cannot be tapped ends the whole test, since the following
                    // steps rely on this tap having worked.
                    ASSERT_TRUE(game->CanTap(tap)) << tap << " at " << label;
                    game->Tap(tap);
                    game->Wait(0.8);
                }
                if (!shot.empty()) Check(game, errors, shot + "-" + label);
            }
            engine::Log::RemoveListener(listener);
        }
    }
}

// Whatever the people says fits its words' box in the smallest window: every intro with every question, each
// manner's offer naming each resource, and every hostile answer.
TEST(GardenShots, EveryPhraseFitsTheTalk) {
    BodyGame game({800, 600}, 7);
    StageGarden(game, {.diplomacy = AlienDiplomacyType::Afraid});
    game.Orbit(1);
    game->Tap("ShowPopupLand");
    game->Wait(0.4);
    game->Tap("Land");
    game->Wait(1.5);
    game->Tap("Hide");
    game->Wait(0.5);
    game->Tap("ShowDiplomacy");
    game->Wait(0.8);
    std::vector<std::string> phrases;
    for (const auto intro : garden::Intros) {
        // Every intro is joined to every question: 2 intros with 3 affirmatives and 4 negatives
        // would give 2 * (3 + 4) = 14 phrases.
        for (const auto question : garden::Affirmatives)
            phrases.push_back(std::string(intro) + "\n" + std::string(question));
        for (const auto question : garden::Negatives)
            phrases.push_back(std::string(intro) + "\n" + std::string(question));
    }
    // Only resources that can be asked for are tried, once per manner. The abbreviation goes into
    // the offer, so its length is what counts here, not that of the full name.
    for (const auto& resource : Data::Instance->Resources)
        if (std::ranges::find(garden::TradeCandidates, resource.Type) != garden::TradeCandidates.end())
            for (const auto manner : garden::DiplomacyTypes)
                phrases.push_back(garden::WithWanted(manner, resource.abbreviation));
    for (const auto hostile : garden::Hostiles) phrases.emplace_back(hostile);
    phrases.emplace_back(garden::TradingEnded);
    // Index 2 is the stage's default race, so the speech is made with the name of the people
    // actually met.
    const std::string race = Data::Instance->AlienRaces[2].RaceName;
    for (const auto& phrase : phrases) {
        GardenView::Instance->ui.AlienText->Set(landing::AlienSpeech(phrase, race));
        game->Wait(0.02);
        // Without this flag a snapshot lacking "AlienText" would pass, as the loop would have
        // nothing to check.
        bool seen = false;
        const auto look = game->Look();
        for (const auto& text : look["texts"]) {
            if (text["name"] != "AlienText") continue;
            seen = true;
            EXPECT_TRUE(text["fits"].get<bool>()) << text.dump();
        }
        EXPECT_TRUE(seen) << phrase;
    }
}
