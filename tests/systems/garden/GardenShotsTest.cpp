#include "GardenGame.h"
#include "engine/Log.h"

// The garden walked by taps from 4:3 to 21:9: the landing, the question, the trade and its end. Every text shown
// fits its box and nothing logs an error; with VASTRINE_SHOTS set, a picture of each is kept for a look.

namespace {
using R = ResourceType;

void Check(BodyGame& game, const std::vector<std::string>& errors, const std::string& name) {
    SCOPED_TRACE(name);
    const auto look = game->Look();
    EXPECT_EQ(look["screen"], "GardenView");
    for (const auto& text : look["texts"]) EXPECT_TRUE(text["fits"].get<bool>()) << text.dump();
    EXPECT_TRUE(errors.empty()) << testing::PrintToString(errors);
    game.Shot(name);
}
} // namespace

TEST(GardenShots, EveryStepFitsFromNarrowToWide) {
    for (const auto& [size, label] : std::vector<std::pair<glm::ivec2, std::string>>{
             {{1024, 768}, "4x3"}, {{1280, 720}, "16x9"}, {{1680, 720}, "21x9"}}) {
        BodyGame game(size, 7);
        std::vector<std::string> errors;
        const int listener = engine::Log::AddListener([&errors](engine::Log::Level level, std::string_view line) {
            if (level == engine::Log::Level::Error) errors.emplace_back(line);
        });
        StageGarden(game, {.visitedStars = 12, .hold = {{R::Iron, 4}, {R::Hafnium, 2}, {R::Hydrogen, 5}}});
        game.Orbit(1);
        game->Tap("ShowPopupLand");
        game->Wait(0.4);
        game->Tap("Land");
        game->Wait(1.5);
        Check(game, errors, "garden-oxygen-" + label);
        game->Tap("Hide");
        game->Wait(0.5);
        Check(game, errors, "garden-" + label);
        game->Tap("ShowDiplomacy");
        game->Wait(0.8);
        Check(game, errors, "garden-question-" + label);
        game->Tap("Approve");
        game->Wait(0.8);
        Check(game, errors, "garden-trade-" + label);
        game->Tap("SelectResource 1");
        game->Tap("GiveResource");
        game->Wait(0.8);
        Check(game, errors, "garden-given-" + label);
        engine::Log::RemoveListener(listener);
    }
}
