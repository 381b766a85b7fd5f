/*
 * Checks which answers of an adventure become buttons for a player, each carrying its position in
 * the full list, not among the visible ones.
 */
#include "story/AnswerButtons.h"
#include "core/run/RunFixture.h"

namespace {

Choice Answer(std::string button, std::string conditionKey = {}, std::string conditionValue = {}) {
    return {.ButtonText = std::move(button),
            .ConditionKey = std::move(conditionKey),
            .ConditionValue = std::move(conditionValue)};
}

} // namespace

TEST(AnswerButtons, ClosedAnswersAreHiddenTheOthersKeepTheirIndexesAndNoneOpenShowsOk) {
    TestRun run;
    // The hydrogen is what opens the "r3" answer below, while no drill is installed for "t18".
    // With Drill closed, the buttons left keep indexes 1 and 2, and with every answer closed a
    // single Ok stands in.
    run.Ship().AddResource(ResourceType::Hydrogen, 2);
    const AnswerButton ok{AnswerButton::Ok, "ok"};
    struct Case {
        const char* name;
        std::vector<Choice> choices;
        std::vector<AnswerButton> buttons;
    };
    const std::vector<Case> cases = {
        {"no answers", {}, {ok}},
        {"all open", {Answer("Yes"), Answer("No")}, {{0, "Yes"}, {1, "No"}}},
        {"one closed",
         {Answer("Drill", "equipment", "t18"), Answer("Trade", "resource", "r3"), Answer("Go")},
         {{1, "Trade"}, {2, "Go"}}},
        {"all closed", {Answer("Drill", "equipment", "t18"), Answer("Sell", "resource", "r0")}, {ok}},
    };
    for (const Case& c : cases) {
        Adventure adventure;
        adventure.ListChoices = c.choices;
        EXPECT_EQ(AnswerButtons(adventure, run.player), c.buttons) << c.name;
    }
}
