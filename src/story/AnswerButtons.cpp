/*
 * Turns an event's answers into popup buttons that keep their index in the full list: with the
 * first of three answers closed, the ids are 1 and 2.
 */
#include "story/AnswerButtons.h"

#include "story/AdventureReader.h"

std::vector<AnswerButton> AnswerButtons(const Adventure& adventure, const Player& player) {
    std::vector<AnswerButton> buttons;
    for (size_t i = 0; i < adventure.ListChoices.size(); ++i)
        if (AdventureReader::CheckCondition(adventure.ListChoices[i], player))
            buttons.push_back({static_cast<int>(i), adventure.ListChoices[i].ButtonText});
    if (buttons.empty()) buttons.push_back({AnswerButton::Ok, "ok"});
    return buttons;
}
