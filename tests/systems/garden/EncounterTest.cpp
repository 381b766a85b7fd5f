#include "GardenGame.h"
#include "core/GameplayScreens.h"
#include "engine/anim/Animator.h"
#include "ship/SlotItem.h"
#include "systems/garden/RoundPortrait.h"

namespace {
using R = ResourceType;

GardenView& Garden() { return *GardenView::Instance; }

// The result screen's lines shown, closed, and the talk's hide played out.
void CloseResults(BodyGame& game) {
    game->Wait(0.5);
    game->Key("Return");
    game->Wait(1);
}

// The achievements reported while it is in place.
struct Reported final : AchievementReporter {
    std::vector<AchievementType> unlocked;
    void UnlockAchievement(AchievementType achievement) override { unlocked.push_back(achievement); }
};

void Answer(BodyGame& game, bool approve) {
    game->Tap(approve ? "Approve" : "Disapprove");
    game->Wait(0.6);
}
} // namespace

// The right answer opens the trade and the wrong one offends the people, whatever the question's tone: approving
// a negative question, or disapproving an affirmative one, ends in a hostile word and one random word learnt.
TEST(Encounter, TheAnswerMatchesTheQuestionsTone) {
    for (const int approving : {0, 1})
        for (const bool approve : {true, false}) {
            BodyGame game;
            auto& planet = StageGarden(game, {.approving = approving, .hold = {{R::Iron, 3}}});
            LandOnGarden(game);
            const size_t words = BodyGame::player().ListKnownWords.size();
            Meet(game);
            ASSERT_TRUE(game.Has("Approve"));
            EXPECT_FALSE(game.Has("ShowPopupTakeOff")) << "the talk comes first";
            EXPECT_FALSE(game.Text("AlienText").empty());
            EXPECT_EQ(game.Text("AlienRaceName"), Data::Instance->AlienRaces[2].RaceName);
            Answer(game, approve);
            const bool matches = approve == (approving == 0);
            SCOPED_TRACE(::testing::Message() << "approving " << approving << " approve " << approve);
            EXPECT_EQ(game.Has("GiveResource"), matches);
            EXPECT_EQ(game.Has("RewardHostile"), !matches);
            if (matches) continue;
            game->Tap("RewardHostile");
            CloseResults(game);
            EXPECT_EQ(BodyGame::player().ListKnownWords.size(), words + 1);
            EXPECT_FALSE(planet.CanEncounterLife);
            EXPECT_FALSE(game.Has("ShowDiplomacy")) << "the people will not talk again";
            EXPECT_TRUE(game.Has("ShowPopupTakeOff")) << "the panel is back";
        }
}

// A short voyage offers at most Iron and Hydrogen and asks for one of them; a long one may ask for any of the
// twelve.
TEST(Encounter, TheVoyagesLengthChoosesWhatIsAsked) {
    const std::vector<std::pair<R, int>> everything = {{R::Iron, 2},    {R::Hydrogen, 2}, {R::Hafnium, 2},
                                                       {R::Thorium, 2}, {R::Tungsten, 2}, {R::Platinum, 2}};
    for (const int visited : {5, 61}) {
        BodyGame game;
        auto& planet = StageGarden(game, {.visitedStars = visited, .hold = everything});
        LandOnGarden(game);
        Meet(game);
        Answer(game, true);
        if (visited == 5) {
            EXPECT_EQ(Garden().OfferShown(), (std::vector<R>{R::Iron, R::Hydrogen}));
            EXPECT_TRUE(planet.ResourceTypeWantedByAlien == R::Iron || planet.ResourceTypeWantedByAlien == R::Hydrogen);
        } else {
            EXPECT_EQ(Garden().OfferShown().size(), everything.size());
            EXPECT_NE(std::ranges::find(garden::TradeCandidates, planet.ResourceTypeWantedByAlien),
                      garden::TradeCandidates.end());
        }
    }
}

// The offer is packed, opens with its first icon chosen, and a tap on the chosen icon lets it go: giving nothing
// then only says so.
TEST(Encounter, GivingNothingOnlySaysSo) {
    BodyGame game;
    StageGarden(game, {.visitedStars = 12, .hold = {{R::Hafnium, 2}}});
    LandOnGarden(game);
    Meet(game);
    Answer(game, true);
    ASSERT_EQ(Garden().OfferShown(), std::vector<R>{R::Hafnium});
    EXPECT_EQ(Garden().SelectedResourceIndex(), 0);
    EXPECT_TRUE(game.Has("SelectResource 0"));
    EXPECT_FALSE(game.Has("SelectResource 1")) << "one icon for one resource held";
    game->Tap("SelectResource 0");
    EXPECT_EQ(Garden().SelectedResourceIndex(), -1);
    game->Tap("GiveResource");
    game->Wait(0.4);
    EXPECT_TRUE(game.PopupShown("Popup"));
    game->Tap("HidePopup");
    game->Wait(0.4);
    EXPECT_EQ(Tons(R::Hafnium), 2);
    EXPECT_TRUE(game.Has("GiveResource")) << "the trade is still open";
    // An icon past the offer stands for nothing: choosing it gives nothing either.
    Garden().SelectResource(5);
    game->Tap("GiveResource");
    game->Wait(0.4);
    EXPECT_TRUE(game.PopupShown("Popup"));
    game->Tap("HidePopup");
    game->Wait(0.4);
    EXPECT_EQ(Tons(R::Hafnium), 2);
    game->Tap("SelectResource 0");
    EXPECT_EQ(Garden().SelectedResourceIndex(), 0);
}

// Giving the wanted resource to a people of Vexils brings a Vexil, words, a technology when one is left, and costs
// one ton of it; the people then talks no more.
TEST(Encounter, TheWantedResourceBringsAVexilAndATechnology) {
    BodyGame game;
    auto& planet = StageGarden(game, {.hold = {{R::Iron, 3}}});
    LandOnGarden(game);
    auto& player = BodyGame::player();
    const size_t technologies = player.ListKnownTechnologies.size();
    const int vexils = Tons(R::Vexil);
    Meet(game);
    Answer(game, true);
    ASSERT_EQ(planet.ResourceTypeWantedByAlien, R::Iron) << "a beginner is asked for the first candidate";
    game->Tap("GiveResource");
    game->Wait(0.6);
    ASSERT_TRUE(game.Has("RewardTradeSuccess"));
    game->Tap("RewardTradeSuccess");
    CloseResults(game);
    EXPECT_EQ(Tons(R::Vexil), vexils + 1);
    EXPECT_EQ(Tons(R::Iron), 2);
    EXPECT_EQ(player.ListKnownTechnologies.size(), technologies + 1);
    for (const char* word : {"vexil", "fe"})
        EXPECT_NE(std::ranges::find(player.ListKnownWords, word), player.ListKnownWords.end()) << word;
    EXPECT_FALSE(planet.CanEncounterLife);
    EXPECT_FALSE(game.Has("ShowDiplomacy"));
    EXPECT_TRUE(game.Has("ShowPopupTakeOff"));
    EXPECT_EQ(game.Screen(), "GardenView");
}

// A trade turned down leaves the people willing; the next encounter's offer is made afresh, so that the resource
// given is the one its icon shows even when the hold has changed in between.
TEST(Encounter, ANewEncounterOffersAfresh) {
    BodyGame game;
    auto& planet = StageGarden(game, {.visitedStars = 5, .hold = {{R::Iron, 2}, {R::Hydrogen, 2}}});
    planet.ResourceTypeWantedByAlien = R::Hydrogen;
    LandOnGarden(game);
    Meet(game);
    Answer(game, true);
    ASSERT_EQ(Garden().OfferShown(), (std::vector<R>{R::Iron, R::Hydrogen}));
    game->Tap("RewardTradeCancelled");
    game->Wait(1);
    EXPECT_TRUE(planet.CanEncounterLife);
    ASSERT_TRUE(game.Has("ShowDiplomacy")) << "a trade turned down may be taken up again";
    for (ResourceItem* stack : BodyGame::player().SpaceShip->GetResources())
        if (stack->Type() == R::Iron) stack->Destroy();
    Meet(game);
    Answer(game, true);
    EXPECT_EQ(Garden().OfferShown(), std::vector<R>{R::Hydrogen});
    game->Tap("GiveResource");
    game->Wait(0.6);
    ASSERT_TRUE(game.Has("RewardTradeSuccess")) << "the icon shown was the one wanted";
    game->Tap("RewardTradeSuccess");
    CloseResults(game);
    EXPECT_EQ(Tons(R::Hydrogen), 1);
}

// The wrong resource is kept all the same, for one word; with nothing to trade the talk ends as if turned down.
TEST(Encounter, AWrongGiftOrNothingToGive) {
    for (const bool holds : {true, false}) {
        BodyGame game;
        auto& planet = StageGarden(game, {.visitedStars = 5});
        planet.ResourceTypeWantedByAlien = R::Hydrogen;
        if (holds) BodyGame::player().GetResource(R::Iron, 2);
        LandOnGarden(game);
        Meet(game);
        Answer(game, true);
        if (!holds) {
            ASSERT_TRUE(game.Has("RewardTradeCancelled"));
            EXPECT_FALSE(game.Has("GiveResource"));
            game->Tap("RewardTradeCancelled");
            game->Wait(1);
            EXPECT_TRUE(planet.CanEncounterLife);
            EXPECT_TRUE(game.Has("ShowDiplomacy"));
            continue;
        }
        const size_t words = BodyGame::player().ListKnownWords.size();
        game->Tap("GiveResource");
        game->Wait(0.6);
        ASSERT_TRUE(game.Has("RewardTradeFailed"));
        game->Tap("RewardTradeFailed");
        CloseResults(game);
        EXPECT_EQ(Tons(R::Iron), 1);
        EXPECT_EQ(BodyGame::player().ListKnownWords.size(), words + 1);
        EXPECT_FALSE(planet.CanEncounterLife);
    }
}

// A frightened people asks nothing and gives a Vexil and its word; meeting it makes its race known.
TEST(Encounter, AFrightenedPeopleGivesAVexil) {
    BodyGame game;
    auto& planet = StageGarden(game, {.diplomacy = AlienDiplomacyType::Afraid, .race = 5});
    auto& player = BodyGame::player();
    player.AlienRacesIdDiscovered.clear();
    LandOnGarden(game);
    const int vexils = Tons(R::Vexil);
    Meet(game);
    EXPECT_FALSE(game.Has("Approve"));
    ASSERT_TRUE(game.Has("RewardAfraid"));
    EXPECT_EQ(player.AlienRacesIdDiscovered, std::vector<int>{5});
    game->Tap("RewardAfraid");
    CloseResults(game);
    EXPECT_EQ(Tons(R::Vexil), vexils + 1);
    EXPECT_NE(std::ranges::find(player.ListKnownWords, "vexil"), player.ListKnownWords.end());
    EXPECT_FALSE(planet.CanEncounterLife);
}

// Drilling a garden ends its people's willingness to talk, and is remembered.
TEST(Encounter, ADrilledGardenTalksNoMore) {
    BodyGame game;
    auto& planet = StageGarden(game);
    BodyGame::Give(TechnologyType::Drill);
    LandOnGarden(game);
    Reported reported;
    auto* before = GameplayManager::Instance->Achievements;
    GameplayManager::Instance->Achievements = &reported;
    game->Tap("ShowPopupDrill");
    game->Wait(0.4);
    GameplayManager::Instance->Achievements = before;
    EXPECT_TRUE(game.PopupShown("PopupDrill"));
    EXPECT_EQ(reported.unlocked, std::vector<AchievementType>{AchievementType::DrillGarden});
    EXPECT_FALSE(planet.CanEncounterLife);
    EXPECT_FALSE(game.Has("ShowDiplomacy"));
}

// The talk's four motions are brief and each does its work at its moment: the answer is resolved halfway through
// the words' turn, the gift's answer halfway through the player's, and the panel comes back once the talk is gone.
TEST(Encounter, TheTalksMotionsAreBriefAndTimely) {
    BodyGame game;
    StageGarden(game, {.hold = {{R::Iron, 3}}});
    LandOnGarden(game);
    auto& animator = *Garden().ui.Animator;
    game->Tap("ShowDiplomacy");
    game->Wait(0.05);
    EXPECT_EQ(animator.CurrentState(), "GardenPlanet_DialogueShow");
    game->Wait(0.5);
    EXPECT_EQ(animator.CurrentState(), "Shown");
    game->Tap("Approve");
    game->Wait(0.05);
    EXPECT_EQ(animator.CurrentState(), "GardenPlanet_DialogueReload");
    EXPECT_FALSE(game.Has("GiveResource")) << "the question turns over first";
    game->Wait(0.5);
    EXPECT_EQ(animator.CurrentState(), "Shown");
    game->Tap("GiveResource");
    game->Wait(0.05);
    EXPECT_EQ(animator.CurrentState(), "GardenPlanet_PlayerDialogueShow");
    game->Wait(0.5);
    ASSERT_TRUE(game.Has("RewardTradeSuccess"));
    game->Tap("RewardTradeSuccess");
    game->Wait(0.5);
    game->Key("Return");
    game->Wait(0.1);
    EXPECT_EQ(animator.CurrentState(), "GardenPlanet_DialogueHide");
    EXPECT_FALSE(game.Has("ShowPopupTakeOff")) << "the panel waits for the talk to go";
    game->Wait(0.5);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_FALSE(Garden().ui.Talk->ActiveSelf());
    EXPECT_TRUE(game.Has("ShowPopupTakeOff"));
}

// The people met shows its portrait in the round frame; a people not drawn yet shows a silhouette there, never an
// empty frame.
TEST(Encounter, ThePeoplesPortraitOrItsSilhouette) {
    int undrawn = -1;
    for (const bool drawn : {true, false}) {
        BodyGame game;
        const auto& races = Data::Instance->AlienRaces;
        if (undrawn < 0)
            for (int i = 0; i < static_cast<int>(races.size()) && undrawn < 0; ++i)
                if (races[static_cast<size_t>(i)].Portrait.Path.empty()) undrawn = i;
        ASSERT_GE(undrawn, 0) << "every people is drawn: the silhouette is no longer needed here";
        StageGarden(game, {.diplomacy = AlienDiplomacyType::Afraid, .race = drawn ? 0 : undrawn});
        LandOnGarden(game);
        Meet(game);
        const auto& portrait = *Garden().ui.AlienPortrait;
        EXPECT_TRUE(portrait.GetNode().ActiveInTree());
        EXPECT_EQ(portrait.HasPicture(), drawn) << (drawn ? "the portrait" : "the silhouette");
        EXPECT_TRUE(game->Look()["errors"].empty()) << game->Look()["errors"].dump();
    }
}

// Meeting a people counts the peoples met; each count's achievement is reported while its count holds, and a
// people met before is not counted twice.
TEST(Encounter, ThePeoplesMetCountTowardsTheirAchievements) {
    using A = AchievementType;
    struct Case {
        int metBefore;
        bool again;
        std::vector<A> reported;
    };
    const Case cases[] = {
        {0, false, {A::MeetFirstAlien}},
        {1, false, {}},
        {0, true, {A::MeetFirstAlien}},
        {3, false, {}},
        {4, false, {A::Meet5Aliens}},
        {9, false, {A::Meet5Aliens, A::Meet10Aliens}},
        {14, false, {A::Meet5Aliens, A::Meet10Aliens, A::Meet15Aliens}},
        {18, false, {A::Meet5Aliens, A::Meet10Aliens, A::Meet15Aliens}},
        {19, false, {A::Meet5Aliens, A::Meet10Aliens, A::Meet15Aliens, A::Meet20Aliens}},
        {29, false, {A::Meet5Aliens, A::Meet10Aliens, A::Meet15Aliens, A::Meet20Aliens, A::Meet30Aliens}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.metBefore << " met before" << (c.again ? ", this one among them" : ""));
        BodyGame game;
        StageGarden(game, {.diplomacy = AlienDiplomacyType::Afraid, .race = 2});
        auto& met = BodyGame::player().AlienRacesIdDiscovered;
        met.clear();
        for (int i = 0; i < c.metBefore; ++i) met.push_back(100 + i);
        if (c.again) met = {2};
        LandOnGarden(game);
        Reported reported;
        auto* before = GameplayManager::Instance->Achievements;
        GameplayManager::Instance->Achievements = &reported;
        Meet(game);
        GameplayManager::Instance->Achievements = before;
        EXPECT_EQ(met.size(), static_cast<size_t>(c.again ? 1 : c.metBefore + 1));
        EXPECT_EQ(reported.unlocked, c.reported);
    }
}
