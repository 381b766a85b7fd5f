#pragma once

#include <string>
#include <vector>

#include "story/Adventure.h"

class Player;

/// One button of an event's popup: an open answer, by its index among all the event's answers, or the "ok" that
/// closes an event with no answer open.
struct AnswerButton {
    static constexpr int Ok = -1;
    int ChoiceId = Ok;
    /// The answer's button text as written; for "ok", the interface key.
    std::string Label{};

    bool operator==(const AnswerButton&) const = default;
};

/// The open answers in order, or "ok" alone when none is: an event whose every answer is closed must still let the
/// player leave.
[[nodiscard]] std::vector<AnswerButton> AnswerButtons(const Adventure& adventure, const Player& player);
