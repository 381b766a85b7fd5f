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

/// What a scene's talk shows: its file's lines, and in the first contact the scanned line handed back to the
/// pilot just after the Assessor says it.
std::vector<Said> Shown(const std::string& file) {
    std::vector<Said> lines = Lines(file);
    if (file == "firstContact" && lines.size() > static_cast<size_t>(FirstContactBlueView::kScanStep)) {
        const auto scanned = static_cast<size_t>(FirstContactBlueView::kScanStep);
        lines.insert(lines.begin() + static_cast<long>(scanned) + 1, {true, lines[scanned].text});
    }
    return lines;
}

} // namespace

TEST(SceneTalk, EveryLineOfEveryStorySceneShowsOnceInOrderOnItsSpeakersSide) {
    for (const auto& scene : kScenes) {
        SCOPED_TRACE(scene.screen);
        BodyGame game;
        ASSERT_TRUE(t::Open(scene.name));
        ASSERT_TRUE(WaitForScreen(*game, scene.screen));
        game->Wait(1.5);
        game.Shot(std::string("Scene") + scene.screen);
        const std::vector<Said> expected = Shown(scene.file);
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(TalkThrough(*game, scene.screen), expected);
        EXPECT_FALSE(game.Has("NextMessage")) << "the talk is over";
    }
}

TEST(SceneTalk, TapsFasterThanTheAnimationsSkipNoLineReadNonePastTheFileAndEndTheSceneOnce) {
    for (const auto& scene : kScenes) {
        SCOPED_TRACE(scene.screen);
        BodyGame game;
        auto& player = BodyGame::player();
        for (ResourceItem* stack : player.SpaceShip->GetResources()) stack->Destroy();
        player.GetResource(ResourceType::Iron, 10);
        ASSERT_TRUE(t::Open(scene.name));
        ASSERT_TRUE(WaitForScreen(*game, scene.screen));
        std::vector<Said> seen;
        ErrorsHeard errors;
        // Five taps in every twentieth of a second, from the scene's first moment to its end: far faster than a
        // line can land, and through the pauses of a side that says nothing.
        for (int i = 0; i < 800 && game->Look()["screen"] == scene.screen; ++i) {
            for (int k = 0; k < 5 && game->CanTap("NextMessage"); ++k) game->Tap("NextMessage");
            game->Wait(0.05);
            if (auto line = LineUp(*game); line && (seen.empty() || seen.back() != *line)) seen.push_back(*line);
        }
        EXPECT_EQ(seen, Shown(scene.file)) << "every line once, in order";
        if (std::string(scene.file) == "firstContact") {
            // The duty was taken once: one loss of the one stack, whatever the taps.
            CloseResults(*game);
            const int iron = player.SpaceShip->GetResourceCount(ResourceType::Iron);
            EXPECT_GE(iron, 7);
            EXPECT_LE(iron, 9);
        }
        game->Wait(2);
        EXPECT_EQ(errors.lines, std::vector<std::string>{}) << "no line asked for past the end of the file";
    }
}
