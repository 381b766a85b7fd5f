// The effect verbs that story results apply to the run: get, lose, hit, heal, learn, break, destroy, forget, warp.

#include <algorithm>
#include <charconv>

#include "core/Dice.h"
#include "core/GameplayManager.h"
#include "core/GameplayScreens.h"
#include "core/Player.h"
#include "core/StarChart.h"
#include "core/catalogue/Data.h"
#include "engine/Log.h"
#include "ship/SpaceShip.h"

namespace {

/// Reads a whole integer; false for anything else, so that a bad text never becomes a number by accident.
bool ReadInteger(std::string_view text, int& value) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars can succeed on a mere prefix, so "12x" is refused because the parse stops before
    // the end. Empty text, a leading space or a leading "+" fail as well.
    return error == std::errc{} && stop == end;
}

/// "a;b" as its two bounds.
bool ReadRange(const std::string& text, int& low, int& high) {
    // Splits at the first ";": "-3;4" gives -3 and 4, while "1;2;3" fails because "2;3" is not one
    // integer.
    const auto split = text.find(';');
    if (split == std::string::npos) return false;
    return ReadInteger(std::string_view(text).substr(0, split), low) &&
           ReadInteger(std::string_view(text).substr(split + 1), high);
}

} // namespace

// Tries the forms in turn: a range, "rand", then a plain integer. The caller's bounds serve "rand"
// alone, so each verb sets its own spread. As the upper bound is excluded, "3;6" draws 3, 4 or 5.
int Player::DrawQuantity(const std::string& quantity, int randMin, int randMax) {
    int low = 0;
    int high = 0;
    if (ReadRange(quantity, low, high)) return Dice::Range(low, high);
    if (quantity == "rand") return Dice::Range(randMin, randMax);
    int value = 0;
    if (!ReadInteger(quantity, value)) engine::Log::Error("Not a quantity: {}", quantity);
    return value;
}

void Player::Unlock(AchievementType achievement) const {
    if (Manager && Manager->Achievements) Manager->Achievements->UnlockAchievement(achievement);
}

std::string Player::GetResource(const std::string& name, int tons, ::SpaceShip* ship) {
    ::SpaceShip* target = ship ? ship : SpaceShip.get();
    if (!target) return {};
    // AddResource gives back the tons that were not stored: with 10 offered and 4 returned, 6 went
    // in and the text ends in ";6".
    const int stored = tons - target->AddResource(GetResourceType(name), tons);
    if (stored <= 0) return {};
    return name + ";" + std::to_string(stored);
}

std::string Player::GetResource(ResourceType type, int tons, ::SpaceShip* ship) {
    return GetResource(AbbreviationOf(type), tons, ship);
}

std::string Player::LoseResource(const std::string& name, const std::string& quantity) {
    if (!SpaceShip || SpaceShip->GetResources().empty()) return {};
    const int tons = DrawQuantity(quantity, 1, 20);
    std::string lostName = name;
    ResourceType type = ResourceType::undef;
    if (name == "rand") {
        std::vector<ResourceType> types = SpaceShip->GetResourceTypeInCargo();
        // Filters the draw only; a named resource is not held to it. A cargo of nothing but Alien
        // stacks leaves no candidates, so the empty test must follow this erase.
        std::erase(types, ResourceType::Alien);
        if (types.empty()) return {};
        // The upper bound is excluded, so three types give index 0, 1 or 2. The other draws from a
        // list work the same way, and each needs a list that is not empty.
        type = types[static_cast<size_t>(Dice::Range(0, static_cast<int>(types.size())))];
        lostName = AbbreviationOf(type);
    } else {
        type = GetResourceType(name);
    }
    const int lost = SpaceShip->LoseResource(type, tons);
    if (lost <= 0) return {};
    return lostName + ";" + std::to_string(lost);
}

// Makes the same call as HealSpaceShipResource and adds no sign of its own, so the quantity must
// arrive with the sign it is meant to have. Only the returned text differs: here the number alone,
// there the gauge's name before it.
std::string Player::HitSpaceShipResource(const std::string& gauge, int quantity) {
    const SpaceShipResourceType type = GetSpaceShipResourceType(gauge);
    if (Manager) Manager->ChangeSpaceShipResource(type, quantity);
    return std::to_string(quantity);
}

std::string Player::HealSpaceShipResource(const std::string& gauge, int quantity) {
    const SpaceShipResourceType type = GetSpaceShipResourceType(gauge);
    if (Manager) Manager->ChangeSpaceShipResource(type, quantity);
    return gauge + ";" + std::to_string(quantity);
}

// With "word", `detail` names the word or leaves it to chance; otherwise `thing` is itself the
// technology, or "rand", and `detail` is ignored. Empty text means that nothing new was learned.
std::string Player::Learn(const std::string& thing, const std::string& detail) {
    const Data& catalogue = Catalog();
    if (thing == "word") {
        if (!detail.empty() && detail != "rand") return LearnWord(detail);
        std::vector<const Word*> candidates;
        for (const auto& word : catalogue.Words)
            if (word.CanLearnRandomly && std::ranges::find(ListKnownWords, word.Human) == ListKnownWords.end())
                candidates.push_back(&word);
        if (candidates.empty()) {
            Unlock(AchievementType::LearnAllAliensWords);
            return {};
        }
        return LearnWord(candidates[static_cast<size_t>(Dice::Range(0, static_cast<int>(candidates.size())))]->Human);
    }
    std::string name = thing;
    if (thing == "rand") {
        const auto& all = catalogue.Technologies;
        auto unknown = [this](const Technology& t) {
            return std::ranges::find(ListKnownTechnologies, t.Type) == ListKnownTechnologies.end();
        };
        // The second test keeps the draws below from looping when the known list holds types outside the catalogue.
        if (ListKnownTechnologies.size() >= all.size() || std::ranges::none_of(all, unknown)) return {};
        const Technology* drawn = nullptr;
        do drawn = &all[static_cast<size_t>(Dice::Range(0, static_cast<int>(all.size())))];
        while (!unknown(*drawn));
        // The drawn abbreviation goes through the same lookup as a named technology, so it must
        // map back to a type or nothing is learned.
        name = drawn->abbreviation;
    }
    const TechnologyType type = GetTechnologyType(name);
    if (type == TechnologyType::None) return {};
    if (std::ranges::find(ListKnownTechnologies, type) != ListKnownTechnologies.end()) return {};
    LearnTechnology(type);
    return name;
}

std::string Player::LearnWord(const std::string& key) {
    if (std::ranges::find(ListKnownWords, key) != ListKnownWords.end()) return {};
    const auto& words = Catalog().Words;
    const auto word = std::ranges::find(words, key, &Word::Human);
    if (word == words.end()) {
        engine::Log::Error("Mot introuvable : {}", key);
        return {};
    }
    if (word->DynamiclyReplaced_CannotBeLearned) return {};
    // Without the screens there is no dictionary: the line then names the word by its key.
    const std::string human = Manager && Manager->Screens ? Manager->Screens->WordText(word->Human) : word->Human;
    // Stores the key and not the translated text, because the known-word tests here and in Learn
    // compare against Word::Human.
    ListKnownWords.push_back(key);
    if (word->Human == "AMOUR") Unlock(AchievementType::LearnLoveWord);
    return word->Alien + " : " + human;
}

std::string Player::BreakTechnology(const std::string& name) {
    std::string broken = name;
    if (name == "rand") {
        const auto types = SpaceShip ? SpaceShip->GetTechnologieTypeInCargo() : std::vector<TechnologyType>{};
        if (types.empty()) return {};
        broken = AbbreviationOf(types[static_cast<size_t>(Dice::Range(0, static_cast<int>(types.size())))]);
    }
    const TechnologyType type = GetTechnologyType(broken);
    // Puts at most one item out of service, the first of its type, even when the ship carries
    // several. The loop uses SpaceShip without a test of its own, relying on HasTechnology to be
    // false when there is no ship.
    if (type != TechnologyType::None && HasTechnology(type))
        for (auto* technology : SpaceShip->GetTechnologies())
            if (technology->Type() == type) {
                technology->SetOutOfService();
                break;
            }
    return broken;
}

// `name` goes in and out: "rand" is overwritten with the drawn abbreviation, so the caller learns
// what was picked.
std::vector<Result> Player::DestroyTechnology(std::string& name) {
    if (name == "rand") {
        const auto types = SpaceShip ? SpaceShip->GetTechnologieTypeInCargo() : std::vector<TechnologyType>{};
        if (types.empty()) return {};
        name = AbbreviationOf(types[static_cast<size_t>(Dice::Range(0, static_cast<int>(types.size())))]);
    }
    const TechnologyType type = GetTechnologyType(name);
    if (type == TechnologyType::None || !HasTechnology(type)) return {};
    TechnologyItem* first = nullptr;
    for (auto* technology : SpaceShip->GetTechnologies())
        if (technology->Type() == type) {
            first = technology;
            break;
        }
    std::vector<Result> results;
    // Each line that Destroy returns becomes a "get" with its ResultName already filled: 4 tons
    // give the Value "4" and a ResultName of the abbreviation followed by ";4".
    for (const auto& line : first->Destroy(true)) {
        const std::string resource = AbbreviationOf(line.ResourceType);
        const std::string tons = std::to_string(line.Quantity);
        results.push_back({"get", resource, tons, resource + ";" + tons});
    }
    return results;
}

std::string Player::ForgetTechnology(const std::string& name) {
    const Data& catalogue = Catalog();
    // A type without a catalogue record counts as one that cannot be forgotten, so "all" leaves it
    // known and "rand" does not draw it.
    auto canForget = [&catalogue](TechnologyType type) {
        const auto record = std::ranges::find(catalogue.Technologies, type, &Technology::Type);
        return record != catalogue.Technologies.end() && record->CanForget;
    };
    if (name == "all") {
        std::erase_if(ListKnownTechnologies, canForget);
        return "all";
    }
    TechnologyType type = TechnologyType::None;
    if (name == "rand") {
        std::vector<TechnologyType> candidates;
        std::ranges::copy_if(ListKnownTechnologies, std::back_inserter(candidates), canForget);
        if (candidates.empty()) return {};
        type = candidates[static_cast<size_t>(Dice::Range(0, static_cast<int>(candidates.size())))];
    } else {
        // CanForget is not consulted on this path: naming a technology removes it even where "all"
        // and "rand" would spare it.
        type = GetTechnologyType(name);
    }
    const auto known = std::ranges::find(ListKnownTechnologies, type);
    if (type == TechnologyType::None || known == ListKnownTechnologies.end()) return {};
    ListKnownTechnologies.erase(known);
    return AbbreviationOf(type);
}

// Moves by index relative to the current star: from 10, "-3;4" draws 7 to 13 and "5" aims at 15.
// The returned text is the range as given, not the step drawn.
std::string Player::Warp(const std::string& /*destination*/, const std::string& range, const StarChart& stars) {
    if (!currentStar_) {
        engine::Log::Error("Warp with no current star");
        return range;
    }
    const int current = stars.IndexOf(*currentStar_);
    int low = 0;
    int high = 0;
    int target =
        ReadRange(range, low, high) ? Dice::Range(current + low, current + high) : current + DrawQuantity(range, 0, 0);
    // Both ends are valid targets, so a jump past an edge aims at that edge: with a CountStar of
    // 12, 15 becomes 12 and -2 becomes 0.
    target = std::clamp(target, 0, stars.CountStar());
    if (Star* star = stars.StarAt(target)) {
        SetCurrentStar(star, stars.PositionOf(*star));
        SetSelectedStar(star);
    } else {
        engine::Log::Error("Warp: no star of index {}", target);
    }
    return range;
}
