/*
 * Turns raw event files into one drawn event at a time. ReadRandAdventure chooses a pool and
 * passes it to Read, which refills it when empty, takes an id out, has CutEntry extract that entry
 * and lets ReadChoices build its answers. The pools and entry counts are static, so each draw
 * narrows what later draws can give, in whichever run they come.
 */
#include "story/AdventureReader.h"

#include <algorithm>

#include "core/DebugMode.h"
#include "core/Dice.h"
#include "core/GameplayManager.h"
#include "core/Player.h"
#include "engine/Log.h"
#include "engine/files/Assets.h"
#include "story/AlienDictionnary.h"

namespace {

std::string AssetOf(const std::string& fileName) { return "Text/" + fileName + ".json"; }

/// The answers of the "choices" array, then the one answer of a trip report or an alien entry.
void ReadChoices(Adventure& adventure, const nlohmann::json& entry) {
    auto readCondition = [](Choice& choice, const nlohmann::json& node) {
        const auto condition = node.find("condition");
        // Key and value stay empty here, which CheckCondition takes as an answer that is always
        // open.
        if (condition == node.end() || !condition->is_object() || condition->empty()) return;
        choice.ConditionKey = condition->value("key", "");
        choice.ConditionValue = condition->value("value", "");
    };
    if (const auto choices = entry.find("choices"); choices != entry.end() && choices->is_array())
        for (const auto& node : *choices) {
            Choice choice;
            readCondition(choice, node);
            choice.ButtonText = AdventureReader::LocalText(node.value("button", nlohmann::json()));
            choice.ResultText =
                AlienDictionnary::Translate(AdventureReader::LocalText(node.value("text", nlohmann::json())));
            AdventureReader::ReadResults(choice, node);
            adventure.ListChoices.push_back(std::move(choice));
        }
    if (adventure.Type != AdventureType::TripReport && adventure.Type != AdventureType::Alien) return;
    // The entry itself serves as the node, so its results sit beside its text; button and result
    // text stay empty. The answer is added even without results, so ReadRandAdventure can take the
    // front of an alien entry's list.
    Choice single;
    AdventureReader::ReadResults(single, entry);
    if (adventure.Type == AdventureType::Alien) readCondition(single, entry);
    adventure.ListChoices.push_back(std::move(single));
}

} // namespace

std::optional<Adventure> AdventureReader::Read(AdventureType adventureType, const std::string& fileName,
                                               std::vector<int>& listId, int count) {
    const std::optional<std::string> text = engine::Assets::ReadText(AssetOf(fileName));
    if (!text) return std::nullopt; // logged by the asset reader
    auto known = entries_.find(fileName);
    if (known == entries_.end()) {
        known = entries_.emplace(fileName, CountEntries(*text, adventureType)).first;
        if (known->second < count)
            engine::Log::Warning("{} holds {} of its {} entries", AssetOf(fileName), known->second, count);
    }
    // The smaller bound wins: 130 entries with a count of 126 give ids 1 to 126, 120 entries give
    // 1 to 120. A changed count takes effect only at the next refill.
    if (listId.empty())
        for (int id = 1; id <= std::min(known->second, count); ++id) listId.push_back(id);
    if (listId.empty()) {
        engine::Log::Error("{} holds no entry", AssetOf(fileName));
        return std::nullopt;
    }
    // The upper bound is exclusive: a pool of 3 ids gives offsets 0 to 2, so the iterator never
    // reaches the end.
    auto drawn = listId.begin() + Dice::Range(0, static_cast<int>(listId.size()));
    // A developer may ask for one event by its number; the draw above is still made, so the run goes on alike.
    if (const int wanted = DebugMode::Read(&DebugSwitches::NextAdventureId); wanted != 0) {
        const auto found = std::ranges::find(listId, wanted);
        if (found != listId.end())
            drawn = found;
        else
            engine::Log::Warning("{}: no entry {} left to draw", AssetOf(fileName), wanted);
    }
    const int id = *drawn;
    // The id is copied first because erasing invalidates the iterator. Erasing before the cut
    // means an unreadable entry is not drawn again until the pool refills.
    listId.erase(drawn);

    const std::optional<nlohmann::json> entry = CutEntry(*text, adventureType, id);
    if (!entry) {
        engine::Log::Error("{}: entry {} can't be read", AssetOf(fileName), id);
        return std::nullopt;
    }
    Adventure adventure;
    adventure.Type = adventureType;
    adventure.Id = id;
    adventure.Text = AlienDictionnary::Translate(LocalText(entry->value("text", nlohmann::json())));
    ReadChoices(adventure, *entry);
    return adventure;
}

std::optional<Adventure> AdventureReader::ReadRandAdventure(const Player& player) {
    // The event asked for by number is one of the adventures, the pool that holds the numbered choices.
    if (DebugMode::Read(&DebugSwitches::NextAdventureId) != 0) {
        const bool newContent = !player.Manager || player.Manager->ENABLENEWCONTENT;
        return Read(AdventureType::Adventure, "adventures", ListAdventuresId,
                    newContent ? countAdventuresConsole : countAdventuresNotConsole);
    }
    // The die is rolled before the cargo is looked at, so the roll is made whatever the ship
    // carries.
    if (Dice::Range(0, 5) == 0 && player.HasResource(ResourceType::Alien)) {
        // Without a bound a cargo that no alien entry accepts would draw for ever: one pass, then an ordinary event.
        int draws = 0;
        // Rejected entries leave the pool too, and it may refill midway: with 2 ids left and 9
        // draws, the last 7 come from a fresh set.
        do {
            std::optional<Adventure> alien = Read(AdventureType::Alien, "alien", ListAliensId, countAliens);
            if (!alien) return std::nullopt;
            if (CheckCondition(alien->ListChoices.front(), player)) return alien;
        } while (++draws < std::min(entries_.at("alien"), countAliens));
        engine::Log::Info("No alien entry's condition holds: an ordinary event instead");
    }
    // Rolls 1 to 8: two give a log, three an adventure, three a trip report.
    const int pool = Dice::Range(1, 9);
    if (pool <= 2) return Read(AdventureType::Log, "log", ListLogsId, countLogs);
    if (pool <= 5) {
        const bool newContent = !player.Manager || player.Manager->ENABLENEWCONTENT;
        return Read(AdventureType::Adventure, "adventures", ListAdventuresId,
                    newContent ? countAdventuresConsole : countAdventuresNotConsole);
    }
    return Read(AdventureType::TripReport, "tripReport", ListTripReportsId, countTripReports);
}

bool AdventureReader::CheckCondition(const Choice& choice, const Player& player) {
    if (choice.ConditionKey == "equipment") return player.HasWorkingTechnology(choice.ConditionValue);
    if (choice.ConditionKey == "resource") return player.HasResource(choice.ConditionValue);
    if (choice.ConditionKey == "freeSlot") return player.HasFreeSlot();
    // An unknown key passes as well, not just an empty one.
    return true;
}

void AdventureReader::Reset() {
    ListLogsId.clear();
    ListAdventuresId.clear();
    ListTripReportsId.clear();
    ListAliensId.clear();
    entries_.clear();
    node_ = nlohmann::json();
    nodeFile_.clear();
}
