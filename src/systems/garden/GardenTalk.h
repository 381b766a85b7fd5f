#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Enums.h"
#include "core/Result.h"

/// What the people of a garden say and what they trade, apart from any screen: the phrases of their language, the
/// resources they may ask for, and what each way an encounter ends brings the player.
namespace garden {

/// How an encounter ended.
enum class AlienRelationShip {
    Afraid = 0,
    GetVexiL = 1,
    LearnTech = 2,
    Hostile = 3,
    TradeFailed = 4,
    TradeCancelled = 5
};

/// The first words of a people that is not afraid, then its question: with a negative question a yes offends it,
/// with an affirmative one a no does.
extern const std::array<std::string_view, 10> Intros;
extern const std::array<std::string_view, 5> Affirmatives;
extern const std::array<std::string_view, 5> Negatives;
/// What a people offers, by its diplomacy less one: a Vexil for a resource, a technology for one, or a Vexil for
/// nothing, out of fear. "[wantRes]" stands for the resource asked for.
extern const std::array<std::string_view, 3> DiplomacyTypes;
extern const std::array<std::string_view, 10> Hostiles;
extern const std::string_view TradingEnded;

/// The resources a people may ask for, in the order in which a player meets them.
extern const std::array<ResourceType, 12> TradeCandidates;

/// How many of the candidates a people may ask for of a player who has visited that many stars: the farther the
/// voyage, the rarer what is asked.
[[nodiscard]] int CandidateCount(int visitedStars);
/// The first `count` candidates that the ship holds, in the candidates' order: the icons of the offer, packed.
[[nodiscard]] std::vector<ResourceType> Offer(int count, const std::function<bool(ResourceType)>& holds);
/// The phrase with "[wantRes]" naming the resource of that abbreviation, whose word it then becomes.
[[nodiscard]] std::string WithWanted(std::string_view phrase, const std::string& abbreviation);
/// What an ending brings, in order: `given` and `wanted` are the abbreviations of the resource handed over and of
/// the one asked for.
[[nodiscard]] std::vector<Result> Rewards(AlienRelationShip outcome, const std::string& given,
                                          const std::string& wanted);

} // namespace garden
