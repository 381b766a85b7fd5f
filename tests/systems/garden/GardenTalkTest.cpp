#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "systems/garden/GardenTalk.h"

using garden::AlienRelationShip;
using R = ResourceType;

// The farther the voyage, the more of the candidates a people may ask for: one for a beginner, all twelve past
// sixty stars.
TEST(GardenTalk, CandidatesGrowWithTheStarsVisited) {
    const std::pair<int, int> table[] = {{0, 1},  {3, 1},  {4, 2},  {5, 2},  {9, 2},   {10, 3},  {18, 3},
                                         {19, 4}, {36, 4}, {37, 5}, {60, 5}, {61, 12}, {400, 12}};
    for (const auto& [visited, count] : table) EXPECT_EQ(garden::CandidateCount(visited), count) << visited;
}

// The offer holds what the ship has among the candidates asked, packed from the first icon, in the candidates'
// order; a candidate beyond the count is never offered.
TEST(GardenTalk, TheOfferIsPackedInTheCandidatesOrder) {
    auto holding = [](std::vector<R> hold) -> std::function<bool(R)> {
        return [hold](R type) { return std::ranges::find(hold, type) != hold.end(); };
    };
    EXPECT_EQ(garden::Offer(3, holding({R::Hafnium})), std::vector<R>{R::Hafnium});
    EXPECT_TRUE(garden::Offer(2, holding({R::Hafnium})).empty()) << "Hafnium is the third candidate";
    EXPECT_EQ(garden::Offer(12, holding({R::Cobalt, R::Iron, R::Gold, R::Oxygen})),
              (std::vector<R>{R::Iron, R::Gold, R::Cobalt}));
    EXPECT_EQ(garden::Offer(2, holding({R::Hydrogen, R::Iron})), (std::vector<R>{R::Iron, R::Hydrogen}));
}

// The wanted resource's abbreviation takes the place of "wantRes", so that the phrase names its word.
TEST(GardenTalk, TheWantedResourceBecomesItsWord) {
    EXPECT_EQ(garden::WithWanted(garden::DiplomacyTypes[0], "fe"),
              "[MOI] [PEUPLE] [raceName].\n[MOI] [PEUPLE] [BON].\n[MOI] [VOULOIR] [fe].\n[MOI] [DONNER] [vexil].");
    EXPECT_EQ(garden::WithWanted("[wantRes] [wantRes]", "h2"), "[h2] [h2]");
    EXPECT_EQ(garden::WithWanted(garden::DiplomacyTypes[2], "fe"), garden::DiplomacyTypes[2]);
}

// What each ending brings, in the order the result screen shows it.
TEST(GardenTalk, EachEndingBringsItsResults) {
    auto lines = [](AlienRelationShip outcome) {
        std::vector<std::string> shown;
        for (const auto& r : garden::Rewards(outcome, "h2", "fe"))
            shown.push_back(r.Action + " " + r.Key + " " + r.Value);
        return shown;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(lines(AlienRelationShip::Afraid), (V{"get vexil 1", "learn word rand", "learn word vexil"}));
    EXPECT_EQ(lines(AlienRelationShip::GetVexiL), (V{"get vexil 1", "learn word rand", "learn word rand",
                                                     "learn word vexil", "learn word fe", "learn rand ", "lose h2 1"}));
    EXPECT_EQ(lines(AlienRelationShip::LearnTech),
              (V{"learn word rand", "learn word rand", "learn word fe", "learn rand ", "lose h2 1"}));
    EXPECT_EQ(lines(AlienRelationShip::Hostile), (V{"learn word rand"}));
    EXPECT_EQ(lines(AlienRelationShip::TradeFailed), (V{"learn word rand", "lose h2 1"}));
    EXPECT_TRUE(lines(AlienRelationShip::TradeCancelled).empty());
}
