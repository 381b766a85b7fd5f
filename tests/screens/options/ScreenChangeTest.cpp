/*
 * Follows changes of window size, full screen and quality made in the options popup, from the
 * title, across a restart and in a running game. Apply stores the choices at once, but the window
 * changes later: a cover appears first, then the change is made, then the cover goes. Tests that
 * check this order step single frames, and the others wait longer and look at the end result.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <unistd.h>

#include "OptionsFixture.h"
#include "core/GameplayManager.h"
#include "engine/files/SettingsStore.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "frontend/menu/MainMenu.h"
#include "screens/Messages.h"
#include "screens/hud/MainView.h"
#include "screens/options/PopupOptions.h"
#include "screens/view/View.h"

namespace {

void Frame(TestGame& game) { game.Wait(PlaytestDriver::kFrame); }

// A cover that does not exist counts as not shown.
bool CoverShown(const PopupOptions& popup) { return popup.screenCleaner && popup.screenCleaner->ActiveSelf(); }

/// Hears the quality change and notes the level the engine held then.
class QualityListener final : public engine::Component, public QualityChangeMessage {
public:
    std::vector<int> heard;
    // Asks the engine for its level while the message is being handled, so a message sent before
    // the change records the old level.
    void QualityChange() override { heard.push_back(engine::Platform::Current().QualityLevel()); }
};

} // namespace

TEST(OptionsScreen, ApplyChangesTheScreenOnlyWhenItsChoicesChanged) {
    struct Case {
        const char* change;
        std::vector<const char*> taps;
        bool starts;
        glm::ivec2 size;
        bool fullScreen;
        int quality;
    };
    // The window starts full screen at 1280 x 720, the third of the headless sizes, at the highest quality.
    const Case cases[] = {
        {"nothing", {}, false, {1280, 720}, true, 1},
        {"a sound and the travel animation", {"ToggleMusic", "ToggleSkipTravelAnimation"}, false, {1280, 720}, true, 1},
        {"there and back", {"ChangeResolution 1", "ChangeResolution -1"}, false, {1280, 720}, true, 1},
        {"the resolution", {"ChangeResolution 1"}, true, {1024, 768}, true, 1},
        {"full screen", {"ToggleFullScreen"}, true, {1280, 720}, false, 1},
        {"the quality", {"ChangeQuality -1"}, true, {1280, 720}, true, 0},
        {"all three", {"ChangeResolution -1", "ToggleFullScreen", "ChangeQuality 1"}, true, {1600, 900}, false, 0},
    };
    // In the list of sizes, 1 leads from 1280 x 720 to 1024 x 768 and -1 to 1600 x 900. With two
    // quality levels either arrow takes 1 to 0. Going there and back counts as no change.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        OptionsAtTitle f;
        auto& platform = f.game->Driver().Platform();
        ASSERT_TRUE(platform.fullScreen) << "a first start is full screen";
        ASSERT_EQ(platform.WindowSize(), glm::ivec2(1280, 720));
        f.Open();
        for (const char* tap : c.taps) f.game->Tap(tap);

        // Called directly and not tapped, so that the frames below are counted from here.
        f.Popup().Apply();
        EXPECT_EQ(f.Popup().IsChangingScreen(), c.starts);
        // The file already holds the choice while the window is still the old one.
        EXPECT_EQ(f.Stored()["IsFullScreen"], c.fullScreen ? 1 : 0);
        // The cover first, the change a frame later, the cover gone a frame after that.
        Frame(*f.game);
        EXPECT_EQ(CoverShown(f.Popup()), c.starts);
        EXPECT_EQ(platform.WindowSize(), glm::ivec2(1280, 720));
        Frame(*f.game);
        EXPECT_EQ(platform.WindowSize(), c.size);
        EXPECT_EQ(platform.fullScreen, c.fullScreen);
        EXPECT_EQ(platform.QualityLevel(), c.quality);
        Frame(*f.game);
        EXPECT_FALSE(CoverShown(f.Popup()));
        EXPECT_FALSE(f.Popup().IsChangingScreen());
        EXPECT_TRUE(f.game->Look()["errors"].empty());
    }
}

TEST(OptionsScreen, OpenedAgainTheControlsShowTheScreenAsItIs) {
    OptionsAtTitle f;
    f.Open();
    f.game->Tap("ChangeResolution 1");
    f.game->Tap("ToggleFullScreen");
    f.game->Tap("ChangeQuality 1");
    f.game->Tap("Apply");
    f.game->Wait(0.5);
    ASSERT_EQ(f.game->Driver().Platform().WindowSize(), glm::ivec2(1024, 768));

    f.Open();
    EXPECT_EQ(f.Shown("ResolutionText"), "1024 x 768");
    EXPECT_EQ(f.Shown("QualityText"), "Normal");
    EXPECT_EQ(f.Popup().ui.FullScreenChek->color, f.Popup().CheckOff);
    // Nothing changed since it opened: Apply leaves the screen be.
    f.Popup().Apply();
    EXPECT_FALSE(f.Popup().IsChangingScreen());
}

TEST(OptionsScreen, HiddenBeforeTheChangeIsDoneTheChangeStillHappensAndTheCoverGoes) {
    OptionsAtTitle f;
    f.Open();
    f.game->Tap("ChangeResolution 1");
    f.Popup().Apply();
    Frame(*f.game);
    ASSERT_TRUE(CoverShown(f.Popup()));
    // Hidden between the cover and the change, the popup must make the change and take the cover
    // away within this call, since no frame passes before the checks.
    f.Popup().GetNode().SetActive(false);
    EXPECT_FALSE(CoverShown(f.Popup()));
    EXPECT_EQ(f.game->Driver().Platform().WindowSize(), glm::ivec2(1024, 768));
    EXPECT_FALSE(f.Popup().IsChangingScreen());
}

TEST(OptionsScreen, TheStoredFullScreenHoldsAtTheNextStart) {
    // The process id keeps test runs side by side out of one another's home. The directory is
    // removed first because the first start must find no stored settings.
    const auto home = std::filesystem::temp_directory_path() / ("vv-options-restart-" + std::to_string(::getpid()));
    std::filesystem::remove_all(home);
    const auto start = [&] {
        PlaytestDriver::Options options;
        options.home = home;
        return std::make_unique<PlaytestDriver>(options);
    };
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full ? "back to full screen" : "into a window");
        {
            // Lives in its own block, so this game is gone before the next one starts on the same
            // home.
            auto game = start();
            // In the first round full is false, so the start must be full screen and the toggle
            // leads to a window. The second round starts from that stored window and toggles back.
            EXPECT_EQ(game->Platform().fullScreen, !full) << "as the last start left it";
            for (int i = 0; i < 100 && game->Game().World().SceneName() != "2_MainMenuConsole"; ++i) game->Wait(0.1);
            game->Wait(0.5);
            MainMenu::Instance->ShowOptions();
            game->Wait(0.5);
            MainMenu::Instance->ui.PopupOptions->ToggleFullScreen();
            MainMenu::Instance->ui.PopupOptions->Apply();
            game->Wait(0.2);
            EXPECT_EQ(game->Platform().fullScreen, full);
        }
        auto again = start();
        EXPECT_EQ(again->Platform().fullScreen, full);
    }
    std::filesystem::remove_all(home);
}

TEST(OptionsScreen, TheMenuKeepsToSixtyFramesASecond) {
    OptionsAtTitle f;
    EXPECT_EQ(f.game->Driver().Platform().TargetFrameRate(), 60);
}

TEST(OptionsInGame, ThePausePanelOpensThemOverItAndTheRegistryHearsTheQualityOnceItIsSet) {
    auto game = TestGame::OnMap();
    auto& listener = View::Instance->GetNode().AddChild("Listener").Add<QualityListener>();
    game->Key("Escape");
    game->Wait(0.5);
    ASSERT_EQ(game->Popups(), std::vector<std::string>{"PausePanel"});
    game->Tap("ShowOptions");
    game->Wait(0.5);
    ASSERT_EQ(game->Popups().back(), "PopupOptions");

    // Cancel goes back to the pause panel.
    game->Tap("Cancel");
    game->Wait(0.5);
    EXPECT_EQ(game->Popups(), std::vector<std::string>{"PausePanel"});

    game->Tap("ShowOptions");
    game->Wait(0.5);
    const int level = engine::Platform::Current().QualityLevel();
    game->Tap("ChangeQuality 1");
    game->Tap("Apply");
    game->Wait(0.5);
    EXPECT_EQ(game->Popups(), std::vector<std::string>{"PausePanel"});
    // More than one message may come, and the last must have found the new level. With two levels,
    // 1 - level is the other one: 1 gives 0, and 0 gives 1.
    ASSERT_FALSE(listener.heard.empty());
    EXPECT_EQ(listener.heard.back(), 1 - level) << "the last word comes once the engine holds the new level";
    EXPECT_EQ(engine::Platform::Current().QualityLevel(), 1 - level);
    EXPECT_TRUE(game->Look()["errors"].empty());
}
