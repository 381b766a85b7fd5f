// Applying results to the run and turning each effect into a line of the result screen.

#include <algorithm>
#include <charconv>
#include <optional>

#include "core/Dice.h"
#include "core/EnumNames.h"
#include "core/GameplayManager.h"
#include "core/GameplayScreens.h"
#include "core/Player.h"
#include "core/catalogue/Data.h"
#include "engine/Log.h"
#include "screens/LanguageDictionary.h"
#include "ship/SpaceShip.h"
#include "story/ResultLines.h"

namespace {

// The number must fill the whole text: "12" and "-5" pass, while "", "12t", "+5" and a value too
// large for int give none.
std::optional<int> Integer(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

/// A draw in [a, b) for "a;b", else the number itself.
std::optional<int> Quantity(const std::string& text) {
    // "2;5" draws 2, 3 or 4. A second semicolon, as in "2;5;7", leaves "5;7" for the upper bound,
    // which is no integer, so the result is none.
    const size_t split = text.find(';');
    if (split == std::string::npos) return Integer(text);
    const auto low = Integer(std::string_view(text).substr(0, split));
    const auto high = Integer(std::string_view(text).substr(split + 1));
    if (!low || !high) return std::nullopt;
    return Dice::Range(*low, *high);
}

/// Whether the verb will understand the value, without drawing it: the verb draws it itself.
bool IsQuantity(const std::string& text) {
    const size_t split = text.find(';');
    if (split == std::string::npos) return Integer(text).has_value();
    // The && asks whether both numbers were read, not whether they are nonzero, so "0;3" passes.
    // The accepted forms have to stay the same as in Quantity.
    return Integer(std::string_view(text).substr(0, split)) && Integer(std::string_view(text).substr(split + 1));
}

/// Builds the lines of one list, with the catalogue and the dictionary at hand.
class LineMaker {
public:
    // The player's own catalogue comes before the published one. Both may be absent, in which case
    // Find returns null and the lines go without a record's icon.
    LineMaker(Player& player, AppliedResults& applied)
        : player_(player), catalogue_(player.Catalogue ? player.Catalogue : Data::Instance.Get()), applied_(applied) {}

    // The four tables run in the same gauge order: oxygen is 2, so index 1 gives "lostVital" with
    // "LostOxygenIcon". A new gauge needs an entry in each.
    void Gauge(const Result& result, bool gain) {
        static constexpr const char* kLost[] = {"lostFuel", "lostVital", "lostHull"};
        static constexpr const char* kGain[] = {"gainFuel", "gainVital", "gainHull"};
        static constexpr const char* kLostIcon[] = {"LostFuelIcon", "LostOxygenIcon", "LostHullIcon"};
        static constexpr const char* kGainIcon[] = {"GainFuelIcon", "GainOxygenIcon", "GainHullIcon"};
        // The gauges count from 1: Fuel, Oxygen, Hull.
        const auto gauge = static_cast<size_t>(Player::GetSpaceShipResourceType(result.Key)) - 1;
        // A gain shows the amount asked for, a loss shows what the player's method returned, so
        // ResultName has to be set before this is called.
        Add({.Description = gain ? kGain[gauge] : kLost[gauge],
             .Value = gain ? result.Value : result.ResultName,
             .SharedIcon = gain ? kGainIcon[gauge] : kLostIcon[gauge]});
    }

    /// A "get" or "lose" outcome: "abbreviation;tons".
    void Resource(const std::string& outcome, const char* description) {
        // An empty outcome means that nothing was gained or lost, so it gets no line.
        if (outcome.empty()) return;
        // "X;12" gives the abbreviation "X" and the count 12. Without a semicolon, split + 1 wraps
        // to 0, the whole text is tried as a number, and when that fails the count is -1, which
        // the bar leaves out.
        const size_t split = outcome.find(';');
        const ResourceType type = player_.GetResourceType(outcome.substr(0, split));
        const ::Resource* record = Find(&Data::Resources, type, &::Resource::Type);
        const auto dictionary = LanguageDictionary::Instance.Get();
        const std::string name(NameOf(type));
        Add({.Description = description,
             .Value = dictionary ? dictionary->GetResourceName(name) : name,
             .Icon = record ? &record->Icon : nullptr,
             .Count = Integer(std::string_view(outcome).substr(split + 1)).value_or(-1)});
        // Gains and losses both come through here, so the description tells them apart: only a
        // gain sets the flag that picks the Vexil sound and unlocks its achievement. The
        // string_view makes this a comparison of text, not of pointers.
        if (type == ResourceType::Vexil && std::string_view(description) == "gainResources") applied_.Vexil = true;
    }

    void Technology(const std::string& abbreviation, const char* description, bool warning = false) {
        if (abbreviation.empty()) return;
        const TechnologyType type = player_.GetTechnologyType(abbreviation);
        const ::Technology* record = Find(&Data::Technologies, type, &::Technology::Type);
        const auto dictionary = LanguageDictionary::Instance.Get();
        Add({.Description = description,
             .Value = dictionary ? dictionary->GetTechnologyName(abbreviation) : abbreviation,
             .Icon = record ? &record->Icon : nullptr,
             .Warning = warning});
        // Learning, forgetting and destroying use this method too, but only a break of the embryo
        // raises this flag.
        if (std::string_view(description) == "equipmentBroken" && type == TechnologyType::Embryo)
            applied_.EmbryoBroken = true;
    }

    void Add(ResultLine line) { applied_.Lines.push_back(std::move(line)); }

private:
    /// The catalogue record of that type, whose icon the line shows; none without one.
    template <class Record, class Type>
    const Record* Find(std::vector<Record> Data::*list, Type type, Type Record::*field) const {
        if (!catalogue_) return nullptr;
        const auto& records = catalogue_->*list;
        const auto record = std::ranges::find(records, type, field);
        // The pointer leads into the catalogue's own vector and the line keeps the address of the
        // record's icon, so that list must not be resized while the lines are in use.
        return record == records.end() ? nullptr : &*record;
    }

    Player& player_;
    const Data* catalogue_;
    AppliedResults& applied_;
};

// Without a ship the count is 0 both before and after, so a destroy result then never counts as
// carried out.
size_t TechnologyCount(const Player& player) {
    return player.SpaceShip ? player.SpaceShip->GetTechnologies().size() : 0;
}

} // namespace

// Results are applied in list order, each to the state that the one before left. One that can't be
// read is logged and skipped without stopping the rest. On return `results` holds only those
// carried out, with ResultName filled in, including some that had no effect and so got no line.
AppliedResults ApplyResults(std::vector<Result>& results, Player& player, const StarChart* stars) {
    AppliedResults applied;
    LineMaker lines(player, applied);
    std::vector<Result> done;
    auto skip = [](const Result& result, const char* why) {
        engine::Log::Error("Result '{}' '{}' '{}' left out: {}", result.Action, result.Key, result.Value, why);
    };
    // Each result is a copy, so ResultName can be filled in and the copy moved to `done` while the
    // list being walked stays untouched.
    for (Result result : results) {
        const std::string& action = result.Action;
        if (action == "hit" || action == "heal") {
            // Gauges take a plain number only; a range such as "2;5" is refused here, though "get"
            // would accept it.
            const auto value = Integer(result.Value);
            if (!value) {
                skip(result, "not a number");
                continue;
            }
            result.ResultName = action == "hit" ? player.HitSpaceShipResource(result.Key, *value)
                                                : player.HealSpaceShipResource(result.Key, *value);
            lines.Gauge(result, action == "heal");
        } else if (action == "get") {
            // Here the amount is drawn before the player is called, while "lose" and "warp" hand
            // over the text and only check its form first.
            const auto tons = Quantity(result.Value);
            if (!tons) {
                skip(result, "not a quantity");
                continue;
            }
            result.ResultName = player.GetResource(result.Key, *tons);
            lines.Resource(result.ResultName, "gainResources");
        } else if (action == "lose") {
            if (result.Value != "rand" && !IsQuantity(result.Value)) {
                skip(result, "not a quantity");
                continue;
            }
            result.ResultName = player.LoseResource(result.Key, result.Value);
            lines.Resource(result.ResultName, "lostResources");
        } else if (action == "learn") {
            result.ResultName = player.Learn(result.Key, result.Value);
            if (result.Key != "word") {
                lines.Technology(result.ResultName, "technologyLearned");
            } else if (!result.ResultName.empty()) {
                // A learnt word has no technology record, so its line is made here, with a shared
                // icon. An empty name means nothing was learnt and adds no line.
                lines.Add({.Description = "learnWord", .Value = result.ResultName, .SharedIcon = "WordIcon"});
            }
        } else if (action == "forget") {
            // "word" names no technology: nothing to forget, and nothing to look up.
            result.ResultName = result.Key == "word" ? std::string() : player.ForgetTechnology(result.Key);
            // The line for "all" appears whatever ForgetTechnology returned; a single technology
            // needs a name that isn't empty.
            if (result.Key == "all")
                lines.Add({.Description = "technologyLostAll", .SharedIcon = "ForgetAllIcon"});
            else if (result.Key == "word")
                lines.Add({});
            else
                lines.Technology(result.ResultName, "technologyLost");
        } else if (action == "break") {
            result.ResultName = player.BreakTechnology(result.Key);
            lines.Technology(result.ResultName, "equipmentBroken", true);
        } else if (action == "destroy") {
            // The call returns the gains, not whether anything was destroyed, so the ship's
            // technologies are counted on both sides of it: 4 before and 3 after means one went.
            const size_t before = TechnologyCount(player);
            // The call gets its own copy of the key. What that copy holds afterwards becomes the
            // ResultName, while result.Key keeps what was asked for.
            std::string key = result.Key;
            std::vector<Result> gains = player.DestroyTechnology(key);
            const bool destroyed = TechnologyCount(player) < before;
            result.ResultName = destroyed ? key : std::string();
            lines.Technology(result.ResultName, "equipmentDestroyed", true);
            if (destroyed && player.Manager && player.Manager->Achievements)
                player.Manager->Achievements->UnlockAchievement(AchievementType::EquipmentDestroyed);
            // The destroyed technology is recorded ahead of its gains, in the order of the lines.
            // The gains are only shown and recorded here, not passed to GetResource. The
            // `continue` below keeps the moved-from result from being stored a second time.
            done.push_back(std::move(result));
            for (auto& gain : gains) {
                lines.Resource(gain.ResultName, "gainResources");
                done.push_back(std::move(gain));
            }
            continue;
        } else if (action == "warp") {
            // Both checks come before the call because it dereferences `stars`. When the chart is
            // missing, that is the reason logged, even if the quantity is bad as well.
            if (!IsQuantity(result.Value) || !stars) {
                skip(result, stars ? "not a quantity" : "no star chart");
                continue;
            }
            result.ResultName = player.Warp(result.Key, result.Value, *stars);
            lines.Add({.Description = "warped", .SharedIcon = "WarpedIcon"});
            applied.Warp = true;
        } else {
            skip(result, "unknown action");
            continue;
        }
        done.push_back(std::move(result));
    }
    // The caller's list is replaced only now, because the loop above was still walking it.
    results = std::move(done);
    return applied;
}
