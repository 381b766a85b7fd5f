/*
 * Holds a garden people's phrases as constant tables and works out the terms of a trade without
 * touching any screen. Phrases are strings of bracketed words, with a line break between
 * sentences. CandidateCount turns a voyage's length into how much of TradeCandidates is open, and
 * Offer narrows that prefix to what the ship holds. WithWanted puts the chosen resource into a
 * phrase, and Rewards turns the outcome into the list of results. The functions keep no state
 * between calls.
 */
#include "systems/garden/GardenTalk.h"

namespace garden {

// The token raceName must keep this spelling: GardenView::Show looks up the catalogue word by it
// and gives that word the people's name. Literals without a comma between them join into one
// phrase, as in the seventh entry.
const std::array<std::string_view, 10> Intros{
    "[NOUS] [PEUPLE] [raceName].\n[NOUS] [DONNER] [AMOUR] [TOI].",
    "[PEUPLE] [raceName] [VOULOIR] [VIE] [TOI].\n[VIE] [DONNER] [TOI] [NOUS].",
    "[NOUS] [PEUR] [JA].\n[NOUS] [PEUR] [DIEU] [MORT].\n[NOUS] [PEUPLE] [raceName].",
    "[ETOILE] [DONNER] [VIE] [NOUS] [PEUPLE] [raceName].\n[ETOILE] [DONNER] [VIE] [TOI].",
    "[NOUS] [PEUPLE] [raceName] [BON].\n[raceName] [AMOUR] [ETOILE] [AMOUR] [VIE].",
    "[raceName] [VOULOIR] [VIE].\n[raceName] [VOULOIR] [AMOUR].\n[raceName] [TECHNOLOGIE].\n[NOUS] [raceName].",
    "[NOUS] [raceName] [PEUR] [PEUPLE] [MORT].\n[NOUS] [raceName] [AMOUR] [VIE] [AMOUR].\n[NOUS] [AMOUR] [PEUR] "
    "[TOI].",
    "[PEUPLE] [raceName] [AMI] [TECHNOLOGIE].\n[NOUS] [raceName].\n[PEUPLE] [MORT] [MAL] [JA] [MAL].",
    "[PEUPLE] [raceName] [AMI] [ETOILE] [fe].\n[NOUS] [AMI] [TOI].",
    "[raceName] [AMOUR] [PEUR] [TOI].\n[NOUS] [raceName].",
};

const std::array<std::string_view, 5> Affirmatives{
    "[TOI] [AMI] ?",
    "[TOI] [AMOUR] [PEUPLE] [raceName] ?",
    "[TOI] [ETOILE] [fe] [BON] ?",
    "[TOI] [VOULOIR] [AMI] [raceName] ?",
    "[TOI] [VOULOIR] [VIE] ?",
};

const std::array<std::string_view, 5> Negatives{
    "[TOI] [AMOUR] [JA] ?",       "[TOI] [AMI] [PEUPLE] [MORT] ?",    "[TOI] [VOULOIR] [MORT] [raceName] ?",
    "[TOI] [MAL] [TOI] [MORT] ?", "[TOI] [AMOUR] [MAL] [raceName] ?",
};

// The first two phrases hold the wantRes token that WithWanted fills in; the third has none and
// comes back from it unchanged.
const std::array<std::string_view, 3> DiplomacyTypes{
    "[MOI] [PEUPLE] [raceName].\n[MOI] [PEUPLE] [BON].\n[MOI] [VOULOIR] [wantRes].\n[MOI] [DONNER] [vexil].",
    "[MOI] [PEUPLE] [raceName].\n[MOI] [PEUPLE] [BON].\n[MOI] [VOULOIR] [wantRes].\n[MOI] [DONNER] [TECHNOLOGIE].",
    "[MOI] [PEUPLE] [raceName].\n[PEUPLE] [raceName] [PEUR] [DIEU].\n[PEUPLE] [raceName] [PEUR] [TOI].\n[TOI] "
    "[DIEU].\n[PEUPLE] [raceName] [DONNER] [vexil].",
};

const std::array<std::string_view, 10> Hostiles{
    "[MOI] [PEUR] [PEUR] [TOI].",
    "[TOI] [DONNER] [PEUR] [MOI].",
    "[TOI] [VOULOIR] [MAL].\n[PEUR] [PEUR].",
    "[TOI] [VOULOIR] [MORT] [AMI] [raceName].",
    "[TOI] [AMI] [MORT].\n[raceName] [PEUR] [TOI].",
    "[TOI] [ETOILE] [fe] [MAL].\n[MOI] [PEUR] [PEUR].",
    "[TOI] [DONNER] [MORT].\n[TOI] [DONNER] [PEUR].",
    "[TOI] [TECHNOLOGIE] [MORT].\n[MOI] [PEUR].",
    "[TOI] [AMI] [MORT] [AMI] [MAL].\n[MOI] [PEUPLE] [PEUR].",
    "[TOI] [JA].\n[TOI] [AMOUR] [MORT].",
};

const std::string_view TradingEnded = "[MOI] [PEUPLE] [raceName].\n[MOI] [PEUPLE] [BON].\n[MOI] [AMOUR] [TOI].";

// The order is a rule, since Offer reads from the front: a count of 1 opens Iron alone, and 5
// opens Iron to Tungsten. The last seven open together.
const std::array<ResourceType, 12> TradeCandidates{
    ResourceType::Iron,     ResourceType::Hydrogen, ResourceType::Hafnium, ResourceType::Thorium,
    ResourceType::Tungsten, ResourceType::Platinum, ResourceType::Silicon, ResourceType::Copper,
    ResourceType::Carbon,   ResourceType::Gold,     ResourceType::Helium,  ResourceType::Cobalt,
};

// The first four bounds are exclusive and the last is inclusive: 36 stars give 4, 37 and 60 give
// 5, and 61 gives the whole table. Zero or a negative number gives 1.
int CandidateCount(int visitedStars) {
    if (visitedStars < 4) return 1;
    if (visitedStars < 10) return 2;
    if (visitedStars < 19) return 3;
    if (visitedStars < 37) return 4;
    if (visitedStars <= 60) return 5;
    return static_cast<int>(TradeCandidates.size());
}

// The count limits the candidates tried, not the resources found. With a count of 3 and only Iron
// and Hafnium aboard, the result is Iron, Hafnium, so an index into it is not an index into
// TradeCandidates. It is empty when none of them is held or the count is zero or less.
std::vector<ResourceType> Offer(int count, const std::function<bool(ResourceType)>& holds) {
    std::vector<ResourceType> offer;
    // The second test keeps a count above the table's size from reading past its end.
    for (int i = 0; i < count && i < static_cast<int>(TradeCandidates.size()); ++i)
        if (holds(TradeCandidates[static_cast<size_t>(i)])) offer.push_back(TradeCandidates[static_cast<size_t>(i)]);
    return offer;
}

// Only the token's name is replaced and its brackets stay, so "[wantRes]" with "Fe" becomes
// "[Fe]".
std::string WithWanted(std::string_view phrase, const std::string& abbreviation) {
    std::string text(phrase);
    static constexpr std::string_view kWanted = "wantRes";
    // The search resumes after the inserted text, so an abbreviation that itself contained the
    // token could not make the loop endless.
    for (size_t at = text.find(kWanted); at != std::string::npos; at = text.find(kWanted, at + abbreviation.size()))
        text.replace(at, kWanted.size(), abbreviation);
    return text;
}

// The abbreviation `given` matters only to the loss and `wanted` only to its word, so neither
// affects the Afraid, Hostile or TradeCancelled lists. A failed trade still costs the resource
// handed over.
std::vector<Result> Rewards(AlienRelationShip outcome, const std::string& given, const std::string& wanted) {
    const Result vexil{"get", "vexil", "1", ""};
    const Result word{"learn", "word", "rand", ""};
    const Result vexilWord{"learn", "word", "vexil", ""};
    const Result wantedWord{"learn", "word", wanted, ""};
    const Result technology{"learn", "rand", "", ""};
    const Result loss{"lose", given, "1", ""};
    // With no default case, a compiler can warn when a new outcome is added to the enum and not
    // handled here.
    switch (outcome) {
    case AlienRelationShip::Afraid:
        return {vexil, word, vexilWord};
    case AlienRelationShip::GetVexiL:
        return {vexil, word, word, vexilWord, wantedWord, technology, loss};
    case AlienRelationShip::LearnTech:
        return {word, word, wantedWord, technology, loss};
    case AlienRelationShip::Hostile:
        return {word};
    case AlienRelationShip::TradeFailed:
        return {word, loss};
    case AlienRelationShip::TradeCancelled:
        return {};
    }
    // Reached only by a value that matches no enumerator, which then brings nothing.
    return {};
}

} // namespace garden
