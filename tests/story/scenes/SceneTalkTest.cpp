#include <gtest/gtest.h>

#include "SceneGame.h"
#include "story/scenes/StoryScenes.h"

// The talk of every story scene, tapped through: each line of its file once, in order, on its speaker's side,
// however fast the taps come. The endings' talks are played from their deeds with the endings.

namespace {
using namespace scene_game;
namespace t = story_templates;

struct Scene {
    const char* name;
    const char* screen;
    const char* file;
};

const std::vector<Scene> kScenes = {
    {t::NightBeaconGreen, "NightBeaconGreenView", "nightBeacon"},
    {t::FirstContactBlue, "FirstContactBlueView", "firstContact"},
    {t::LegacyRed, "LegacyRedView", "legacy"},
    {t::SOSYellow, "SOSYellowView", "SOS"},
    {t::ShowCitadelOrange, "ShowCitadelOrange", "showCitadel"},
    {t::AlienLeavesOrange, "OrangeAlienLeavesView", "alienLeaves"},
};

} // namespace

TEST(SceneTalk, EveryLineOfEveryStorySceneShowsOnceInOrderOnItsSpeakersSide) {
    for (const auto& scene : kScenes) {
        SCOPED_TRACE(scene.screen);
        BodyGame game;
        ASSERT_TRUE(t::Open(scene.name));
        ASSERT_TRUE(WaitForScreen(*game, scene.screen));
        game->Wait(1.5);
        game.Shot(std::string("Scene") + scene.screen);
        std::vector<Said> expected = Lines(scene.file);
        ASSERT_FALSE(expected.empty());
        // The scan hands the Assessor's words back to the pilot.
        if (std::string(scene.file) == "firstContact") {
            const auto scanned = static_cast<size_t>(FirstContactBlueView::kScanStep);
            expected.insert(expected.begin() + static_cast<long>(scanned) + 1, {true, expected[scanned].text});
        }
        EXPECT_EQ(TalkThrough(*game, scene.screen), expected);
        EXPECT_FALSE(game.Has("NextMessage")) << "the talk is over";
    }
}

TEST(SceneTalk, TapsFasterThanTheAnimationsSkipNoLineAndEndTheSceneOnce) {
    BodyGame game;
    auto& player = BodyGame::player();
    for (ResourceItem* stack : player.SpaceShip->GetResources()) stack->Destroy();
    player.GetResource(ResourceType::Iron, 10);
    ASSERT_TRUE(t::Open(t::FirstContactBlue));
    ASSERT_TRUE(WaitForScreen(*game, "FirstContactBlueView"));
    for (int i = 0; i < 30 && !game->CanTap("NextMessage"); ++i) game->Wait(0.1);
    std::vector<Said> seen;
    // Five taps in every tenth of a second: far faster than a line can land.
    for (int i = 0; i < 400 && game->CanTap("NextMessage"); ++i) {
        for (int k = 0; k < 5 && game->CanTap("NextMessage"); ++k) game->Tap("NextMessage");
        game->Wait(0.1);
        if (auto line = LineUp(*game); line && (seen.empty() || seen.back() != *line)) seen.push_back(*line);
    }
    auto expected = Lines("firstContact");
    const auto scanned = static_cast<size_t>(FirstContactBlueView::kScanStep);
    expected.insert(expected.begin() + static_cast<long>(scanned) + 1, {true, expected[scanned].text});
    EXPECT_EQ(seen, expected) << "every line once, and the scan's echo";
    // The duty was taken once: one loss of the one stack, whatever the taps.
    CloseResults(*game);
    const int iron = player.SpaceShip->GetResourceCount(ResourceType::Iron);
    EXPECT_GE(iron, 7);
    EXPECT_LE(iron, 9);
}
