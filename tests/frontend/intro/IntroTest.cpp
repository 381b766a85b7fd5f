/*
 * Plays whole games in steps of a sixtieth of a second and checks the scene, the texts on screen,
 * the logged errors and the game time that passed. IntoTheIntro takes the player's road from the
 * menu, LoadScene jumps straight to a scene, and TimeIn measures how long a scene lasts. Tests
 * that lay files over the assets make the overlay before the game, so that the files are there
 * when it starts and outlive it.
 */
#include <gtest/gtest.h>

#include "AssetOverlay.h"
#include "TestGame.h"
#include "core/Constant.h"
#include "core/GameplayManager.h"
#include "engine/anim/Animator.h"
#include "engine/movie/MoviePlayer.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "frontend/Scenes.h"
#include "frontend/intro/IntroCaptions.h"
#include "frontend/intro/IntroSceneCanvas.h"
#include "frontend/intro/IntroSceneVideo.h"
#include "frontend/intro/IntroSceneVideoMobile.h"
#include "screens/sound/Audio.h"

// The intros as a player meets them: the film of a new run on the road from the menu to the game, and the
// captioned film and the animated intro that no road takes yet, each played in its own scene.

namespace {

using Files = std::map<std::string, std::optional<std::string>>;
const std::string kFilm = IntroSceneVideoMobile::kIntroMovie;

/// From the title through New game into the intro scene, on the first frame of its scene.
std::unique_ptr<TestGame> IntoTheIntro() {
    auto game = TestGame::AtTitle();
    game->Tap("NewGame");
    game->Wait(0.5);
    game->Key("Return"); // the new run's choices, as they stand
    // At most 200 frames, a little over three seconds, so a road that leads elsewhere cannot hang
    // the test. The game is handed back even then, and the caller finds the wrong scene.
    for (int i = 0; i < 200 && game->Scene() != Constant::INTRO_ID_SCENE_MOBILE; ++i) game->Wait(1.0 / 60);
    game->Wait(1.0 / 60);
    return game;
}

/// Steps until the scene changes from `scene`, and answers how long it took.
double TimeIn(TestGame& game, const std::string& scene, double limit = 60) {
    // Another scene at the start gives 0, and a scene that does not end gives about `limit`, so
    // both show up as a wrong time in the caller's check.
    double waited = 0;
    while (game.Scene() == scene && waited < limit) {
        game.Wait(1.0 / 60);
        waited += 1.0 / 60;
    }
    return waited;
}

/// The texts of that name on screen now.
std::string TextShown(TestGame& game, const std::string& name) {
    // The first text of that name counts. A name that is not on screen reads as empty, just like a
    // text that is shown blank.
    const auto screen = game.Look();
    for (const auto& text : screen["texts"])
        if (text["name"] == name) return text["text"];
    return {};
}

// A failed ASSERT_EQ leaves only this helper, and the caller runs on. The two frames spent here
// are missing from any time the caller measures afterwards.
void LoadScene(TestGame& game, const std::string& scene) {
    game.Driver().Game().World().LoadScene(scene);
    game.Wait(2.0 / 60);
    ASSERT_EQ(game.Scene(), scene);
}

TEST(IntroFilm, NewGamePlaysTheFilmToItsEndThenLoadsTheRunASecondLater) {
    AssetOverlay assets(Files{{kFilm, AssetOverlay::FilmBytes({.seconds = 2})}});
    auto game = IntoTheIntro();
    ASSERT_EQ(game->Scene(), Constant::INTRO_ID_SCENE_MOBILE);
    EXPECT_TRUE(engine::Platform::Current().screenKeptAwake);
    EXPECT_NE(Audio::Instance->CurrentAudioSource().Track(), "Music/Title.ogg") << "the title music fades out";

    // Starts at one frame because IntoTheIntro has already run one inside the scene.
    double untilFilm = 1.0 / 60, film = 0;
    while (!engine::movie::MoviePlayer::Playing() && untilFilm < 2) game->Wait(1.0 / 60), untilFilm += 1.0 / 60;
    EXPECT_NEAR(untilFilm, 0.5, 0.05) << "half a second of black first";
    while (engine::movie::MoviePlayer::Playing() && film < 5) game->Wait(1.0 / 60), film += 1.0 / 60;
    EXPECT_NEAR(film, 2.0, 0.1) << "the whole film";
    // Counted from the frame on which the film stopped, so the whole scene lasts about 0.5 + 2 + 1
    // = 3.5 seconds.
    EXPECT_NEAR(TimeIn(*game, Constant::INTRO_ID_SCENE_MOBILE), 1.0, 0.05);

    EXPECT_EQ(game->Scene(), Constant::LOADING_SCENE);
    EXPECT_EQ(Audio::Instance->CurrentAudioSource().Track(), "Music/Title.ogg") << "the title music again";
    TimeIn(*game, Constant::LOADING_SCENE, 2);
    EXPECT_EQ(game->Scene(), Constant::GAME_SCENE);
    EXPECT_TRUE(game->Look()["errors"].empty()) << game->Look()["errors"].dump();
}

TEST(IntroFilm, ATouchEndsTheFilmAndTheRunLoadsASecondLater) {
    AssetOverlay assets(Files{{kFilm, AssetOverlay::FilmBytes({.seconds = 20})}});
    auto game = IntoTheIntro();
    // Half a second of black and about one second of film have passed by now. With 20 seconds of
    // film, an end right after the tap cannot be the film's own.
    game->Wait(1.5);
    ASSERT_NE(engine::movie::MoviePlayer::Playing(), nullptr);
    game->Driver().Tap({640, 360});
    EXPECT_EQ(engine::movie::MoviePlayer::Playing(), nullptr);
    EXPECT_NEAR(TimeIn(*game, Constant::INTRO_ID_SCENE_MOBILE), 1.0, 0.05);
    EXPECT_EQ(game->Scene(), Constant::LOADING_SCENE);
}

TEST(IntroFilm, AMissingOrBrokenFilmIsLoggedAndTheRoadGoesOn) {
    struct Case {
        const char* name;
        std::optional<std::string> film;
    };
    // No value takes the path out of the overlay, so the film is missing even where the game's own
    // has been built. The 5000 equal bytes make a file that exists but cannot be played.
    for (const Case& c : {Case{"missing", std::nullopt}, Case{"broken", std::string(5000, '\x17')}}) {
        SCOPED_TRACE(c.name);
        AssetOverlay assets(Files{{kFilm, c.film}});
        auto game = IntoTheIntro();
        EXPECT_NEAR(TimeIn(*game, Constant::INTRO_ID_SCENE_MOBILE), 1.5, 0.05) << "half a second, no film, a second";
        EXPECT_EQ(game->Scene(), Constant::LOADING_SCENE);
        const auto errors = game->Look()["errors"];
        // Exactly one error, so the failure may not be logged again on each frame, and it must
        // name the film's path.
        ASSERT_EQ(errors.size(), 1U) << errors.dump();
        EXPECT_NE(errors[0].get<std::string>().find(kFilm), std::string::npos) << errors.dump();
        TimeIn(*game, Constant::LOADING_SCENE, 2);
        EXPECT_EQ(game->Scene(), Constant::GAME_SCENE);
    }
}

TEST(CaptionedFilm, ShowsTheCaptionsFromTheThirdOnAlongTheFilmAndEndsInTheLoadingScene) {
    AssetOverlay assets(Files{{kFilm, AssetOverlay::FilmBytes({.seconds = 32, .sound = false})},
                              {"Text/introVideo.json", CaptionsOf({"zero", "one", "two", "three", "four"})}});
    auto game = TestGame::AtTitle();
    LoadScene(*game, Constant::INTRO_ID_SCENE_PC);
    std::vector<std::string> seen;
    double played = 0;
    // The bound of 40 seconds lies well past the film's 32, so a film that fails to move on gives
    // a wrong time instead of an endless loop.
    for (int frame = 0; game->Scene() == Constant::INTRO_ID_SCENE_PC && played < 40; ++frame) {
        // The screen is read on every 15th frame, four times a second. Other frames give an empty
        // string, which the next line passes over just as it does a blank caption.
        const auto caption = frame % 15 == 0 ? TextShown(*game, "_text") : std::string();
        // A caption is noted when it differs from the last one noted, so one that stays for many
        // looks is listed once.
        if (!caption.empty() && (seen.empty() || seen.back() != caption)) seen.push_back(caption);
        game->Wait(1.0 / 60);
        played += 1.0 / 60;
    }
    // Five places on the film; the asset has only three captions past the first two, so the last two are empty.
    EXPECT_EQ(seen, (std::vector<std::string>{"two", "three", "four"}));
    EXPECT_NEAR(played, 32, 0.1) << "the film's end moves on";
    EXPECT_EQ(game->Scene(), Constant::LOADING_SCENE);
}

TEST(CaptionedFilm, AClickOrValidationLoadsTheLoadingSceneAtOnceAndNoOtherKey) {
    AssetOverlay assets(Files{{kFilm, AssetOverlay::FilmBytes({.seconds = 20})}});
    struct Case {
        const char* name;
        const char* key; // none: a click
        bool leaves;
    };
    for (const Case c :
         {Case{"click", nullptr, true}, Case{"Validation", "Return", true}, Case{"another key", "X", false}}) {
        SCOPED_TRACE(c.name);
        auto game = TestGame::AtTitle();
        LoadScene(*game, Constant::INTRO_ID_SCENE_PC);
        // Two seconds into a film of 20, a change of scene within the next two frames can only
        // come from the input.
        game->Wait(2);
        ASSERT_EQ(game->Scene(), Constant::INTRO_ID_SCENE_PC);
        if (c.key)
            game->Key(c.key);
        else
            game->Driver().Tap({100, 100});
        game->Wait(2.0 / 60);
        EXPECT_EQ(game->Scene(), c.leaves ? Constant::LOADING_SCENE : Constant::INTRO_ID_SCENE_PC);
        if (!c.leaves) {
            ASSERT_NE(engine::movie::MoviePlayer::Playing(), nullptr) << "the film plays on";
        }
    }
}

TEST(CaptionedFilm, TheBrowsersOwnReadsItsLanguageOnceAtTheStart) {
    AssetOverlay assets(
        Files{{kFilm, AssetOverlay::FilmBytes({.seconds = 20})},
              {"Text/introVideo.json", R"([{}, {}, {"text": {"en": "in English", "fr": "en français"}}])"}});
    auto game = TestGame::AtTitle();
    // Set before the scene is loaded, so that the choice between the two texts of the third
    // element is settled when it starts.
    GameplayManager::Instance->Parameters.Language = Language::en;
    auto& world = game->Driver().Game().World();
    // The test registers this scene itself, under a name of its own, and builds the browser's
    // variant on the usual scene essentials.
    world.RegisterScene("IntroWebGL", [](engine::Node& root) {
        IntroSceneVideoBase::Build<IntroSceneVideoWebGL>(AddSceneEssentials(root));
    });
    LoadScene(*game, "IntroWebGL");
    game->Wait(4);
    EXPECT_EQ(TextShown(*game, "_text"), "in English");
}

TEST(IntroCaptions, AMissingElementTextOrLanguageGivesAnEmptyCaption) {
    const auto captions = nlohmann::json::parse(R"([
        {"text": {"en": "First", "fr": "Premier"}},
        {"nottext": {"en": "x"}},
        {"text": "not an object"},
        {"text": {"en": 7}},
        "not an element"
    ])");
    struct Case {
        int index;
        const char* language;
        const char* caption;
    };
    // Index 0 lacks only Russian. Element 1 has no "text", 2 has a string where the object
    // belongs, 3 has a number for its caption, and 4 is no object at all. With five elements, 5 is
    // one past the end and -1 lies before the start.
    for (const Case c :
         {Case{0, "en", "First"}, Case{0, "fr", "Premier"}, Case{0, "ru", ""}, Case{1, "en", ""}, Case{2, "en", ""},
          Case{3, "en", ""}, Case{4, "en", ""}, Case{5, "en", ""}, Case{-1, "en", ""}}) {
        SCOPED_TRACE(testing::Message() << c.index << " " << c.language);
        EXPECT_EQ(IntroCaptions::At(captions, c.index, c.language), c.caption);
    }
    EXPECT_EQ(IntroCaptions::At(nlohmann::json(), 0, "en"), "") << "no asset at all";
}

// Each test begins half a second into the animated intro, with c0 on screen.
class AnimatedIntro : public ::testing::Test {
protected:
    void SetUp() override {
        game = TestGame::AtTitle();
        LoadScene(*game, Constant::INTRO_ID_SCENE_CANVAS);
        game->Wait(0.5);
    }
    [[nodiscard]] std::string ZoomState() const {
        return IntroSceneCanvas::Instance->ui.AnimatorZoomOut->CurrentState();
    }

    // Declared before `game`: members are destroyed in reverse, so the game goes first and the
    // real asset folder comes back after it.
    AssetOverlay assets{Files{{"Text/intro.json", CaptionsOf({"c0", "c1", "c2", "c3", "c4", "c5", "c6", "c7"})}}};
    std::unique_ptr<TestGame> game;
};

TEST_F(AnimatedIntro, ReadsSevenCaptionsThenZoomsOutHidesTheTooltipAndLoads) {
    // The first caption is there without a tap. Six taps add c1 to c6, which makes seven, and the
    // asset's eighth, c7, must not appear.
    std::vector<std::string> seen{TextShown(*game, "Text")};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(ZoomState(), "Close");
        game->Tap("NextMessage");
        game->Wait(0.6);
        seen.push_back(TextShown(*game, "Text"));
    }
    game->Wait(1);
    EXPECT_EQ(TextShown(*game, "Text"), "c6") << "the last caption stays a while to be read";
    EXPECT_EQ(seen, (std::vector<std::string>{"c0", "c1", "c2", "c3", "c4", "c5", "c6"}));
    EXPECT_EQ(ZoomState(), "ZoomOut");
    EXPECT_FALSE(game->CanTap("NextMessage")) << "the tooltip and its button are gone";
    EXPECT_FALSE(IntroSceneCanvas::Instance->ui.ToolTip->ActiveSelf());
    // The zoom takes 3.6 seconds to reach the next scene, as the skip test below measures. Of
    // these, 0.6 passed after the last tap and 1 in the wait above, which leaves about 2; the 0.1
    // and the tolerance allow 1.9 to 2.3.
    EXPECT_NEAR(TimeIn(*game, Constant::INTRO_ID_SCENE_CANVAS, 5), 3.6 - 1.6 + 0.1, 0.2);
    EXPECT_EQ(game->Scene(), Constant::LOADING_SCENE);
}

TEST_F(AnimatedIntro, QuickTapsOnNextNeverSkipACaption) {
    std::vector<std::string> seen{TextShown(*game, "Text")};
    for (int frame = 0; frame < 150; ++frame) {
        // A tap every fourth frame is up to 15 a second, far quicker than the 0.6 seconds between
        // taps in the test above. CanTap is asked first because the button may be out of reach for
        // a while.
        if (frame % 4 == 0 && game->CanTap("NextMessage")) game->Tap("NextMessage");
        game->Wait(1.0 / 60);
        // Read from the text component on each frame, so that a caption shown for a single frame
        // is still noted.
        const auto caption = IntroSceneCanvas::Instance->ui.Text->Get();
        if (caption != seen.back()) seen.push_back(caption);
    }
    // Without this, a button that did nothing would pass, since c0 alone is in the right order.
    ASSERT_GE(seen.size(), 3U);
    // A caption that was passed over shows as a shift: after c0 and c2, place 1 would hold c2
    // where c1 is expected.
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], "c" + std::to_string(i));
}

TEST_F(AnimatedIntro, SkipZoomsOutAtOnceAndLoads) {
    game->Tap("SkipIntroScene");
    EXPECT_EQ(ZoomState(), "ZoomOut");
    EXPECT_EQ(TextShown(*game, "Text"), "c0");
    EXPECT_NEAR(TimeIn(*game, Constant::INTRO_ID_SCENE_CANVAS, 5), 3.6, 0.1);
    EXPECT_EQ(game->Scene(), Constant::LOADING_SCENE);
}

TEST(GameChoice, WaitsAMomentThenLoadsTheLoadingScene) {
    auto game = TestGame::AtTitle();
    LoadScene(*game, Constant::GAME_CHOICE_SCENE);
    // The scene lasts 0.3 seconds, and LoadScene has already used two frames of it, so about 0.27
    // are left to measure.
    EXPECT_NEAR(TimeIn(*game, Constant::GAME_CHOICE_SCENE, 2), 0.3 - 2.0 / 60, 0.05);
    EXPECT_EQ(game->Scene(), Constant::LOADING_SCENE);
}

} // namespace
