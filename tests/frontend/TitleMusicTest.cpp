/*
 * Checks that the title track loops on a single live player at the menu, and that confirming the
 * quit question moves it to the outgoing side of a cross-fade.
 */
#include <gtest/gtest.h>

#include "TestGame.h"
#include "engine/scene/World.h"
#include "screens/sound/Audio.h"

TEST(TitleMusic, PlaysLoopedOnThePlayerKeptFromTheSplashAndFadesOutOnQuit) {
    auto game = TestGame::AtTitle();
    ASSERT_TRUE(Audio::Instance);
    auto& audio = *Audio::Instance;
    EXPECT_EQ(audio.CurrentAudioSource().Track(), "Music/Title.ogg");
    EXPECT_TRUE(audio.CurrentAudioSource().Loop());
    int players = 0;
    // Roots already marked destroyed are left out, so a player on its way out does not count.
    for (auto* root : engine::World::Current().Roots()) players += root->Name() == "Audio" && !root->IsDestroyed();
    EXPECT_EQ(players, 1) << "the menu's own player gave way to the splash's";

    game->Tap("QuitGame");
    game->Wait(0.3);
    game->Tap("Confirm");
    EXPECT_TRUE(audio.IsCrossFading());
    // 1 - index picks the other of two sources, 0 for 1 and 1 for 0. The current index has already
    // moved on when the fade starts, so the title is found on the other one.
    EXPECT_EQ(audio.AudioSources[1 - audio.CurrentMusicIndex].Track(), "Music/Title.ogg") << "the title fades out";
    EXPECT_TRUE(audio.CurrentAudioSource().Track().empty() || !audio.CurrentAudioSource().IsPlaying());
}
