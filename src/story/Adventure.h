#pragma once

#include <string>
#include <vector>

#include "core/Result.h"

/// The four pools of random events that a newly reached star draws from.
enum class AdventureType : int { Log = 0, Adventure = 1, TripReport = 2, Alien = 3 };

/// One answer to an event: its button, the condition that shows it, the text after it and what it does.
struct Choice {
    /// As written in the current language; the alien words of a button are never translated.
    std::string ButtonText{};
    /// "equipment", "resource" or "freeSlot" with its value; empty for an answer that is always open.
    std::string ConditionKey{};
    std::string ConditionValue{};
    std::string ResultText{};
    std::vector<Result> ListResults{};
};

/// A random event read from its file: its number there, its translated text and its answers. Trip reports and
/// alien entries have exactly one answer, made from the entry itself.
struct Adventure {
    int Id = 0;
    std::string Text{};
    std::vector<Choice> ListChoices{};
    AdventureType Type = AdventureType::Log;
};
