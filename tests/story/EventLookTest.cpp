#include "TestGame.h"
#include "core/GameplayManager.h"
#include "core/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/view/View.h"
#include "story/AdventureView.h"
#include "story/PopupAdventure.h"

namespace {

/// A quick game at that window size, on its map, with the adventure screen in its scene.
std::unique_ptr<TestGame> InGameAt(glm::ivec2 size) {
    auto game = std::make_unique<TestGame>(size, 7);
    for (int i = 0; i < 100 && game->Scene() != "2_MainMenuConsole"; ++i) game->Wait(0.1);
    game->Wait(0.5);
    game->Tap("QuickGame");
    for (int i = 0; i < 100 && game->Look()["screen"] != "GalaxyView"; ++i) game->Wait(0.1);
    if (!AdventureView::Instance && View::Instance) AdventureView::Build(*View::Instance->Canvas);
    game->Wait(0.1);
    return game;
}

} // namespace

// Every word of an event shows whole, from the smallest window to the widest: the longest lines of its text are
// not cut by the box they scroll in, and an answer that costs a resource shows its badge and count in place.
TEST(EventLook, TheTextAndTheAnswersShowWholeAtEverySize) {
    for (glm::ivec2 size : {glm::ivec2{800, 600}, glm::ivec2{1280, 720}, glm::ivec2{2560, 1080}}) {
        const std::string at = std::to_string(size.x) + "x" + std::to_string(size.y);
        auto game = InGameAt(size);
        ASSERT_TRUE(AdventureView::Instance) << at;
        Adventure event;
        event.Type = AdventureType::Adventure;
        event.Text = "A buoy blinks at the ship, three long and one short, the old call of a beacon that has waited "
                     "a long while for somebody to answer it. Its lamp is cracked and its battery nearly flat.";
        event.ListChoices = {
            {.ButtonText = "Answer the lamp with our own", .ResultText = "It sends thorium."},
            {.ButtonText = "Feed it some hydrogen", .ConditionKey = "resource", .ConditionValue = "h2"},
            {.ButtonText = "Fly on", .ResultText = "Nothing happens."},
        };
        AdventureView::Instance->ShowAdventure(event);
        game->Wait(0.6);
        EXPECT_TRUE(game->CanTap("ChooseAction 1")) << at << ": the cargo holds hydrogen";

        const auto look = game->Look();
        for (auto& text : look["texts"]) EXPECT_TRUE(text["fits"].get<bool>()) << at << ": " << text.dump();
        auto& popup = *AdventureView::Instance->ui.PopupAdventure;
        const auto window = popup.ui.Container->GetRect();
        const auto words = popup.Description->GetRect();
        // Glyphs drawn small come out a little wider than measured: the lines keep clear of the window's edge.
        EXPECT_LE(words.x + words.w, window.x + window.w - 12) << at;

        // The badge of the answer that costs hydrogen: a picture or nothing, never a blank square.
        auto* answer = popup.ui.ButtonsPanel->FindChild("ChooseAction 1");
        ASSERT_NE(answer, nullptr) << at;
        auto* badge = answer->FindChild("ResourceQuantity");
        ASSERT_NE(badge, nullptr) << at;
        const auto* image = badge->Get<engine::Image>();
        EXPECT_TRUE(image->texture || image->color.a == 0) << at;
        game->Driver().Shot(game->Home() / ("event-" + at + ".png"));
    }
}
