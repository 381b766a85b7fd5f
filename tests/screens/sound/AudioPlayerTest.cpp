/*
 * Plays music through the `Audio` player of the fixture's scene and checks both what its two
 * sources report and what the loopback device hears. `mainMenu` is set before `LoadGame`, because
 * the scene copies it while it is being built.
 */
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "engine/scene/World.h"

using namespace audiotest;

namespace {

using AudioPlayer = SoundFixture;

// Roots already marked destroyed are left out, so a second player that has removed itself is not
// counted while its node is still listed.
int AudioRoots(const engine::World& world) {
    int count = 0;
    for (auto* root : world.Roots())
        if (root->Name() == "Audio" && !root->IsDestroyed()) ++count;
    return count;
}

} // namespace

TEST_F(AudioPlayer, TheFirstPlayerSurvivesSceneChangesAndEveryLaterOneDestroysItself) {
    LoadGame();
    Audio* first = Audio::Instance.Get();
    ASSERT_NE(first, nullptr);
    const std::string track = Playing();
    ASSERT_FALSE(track.empty());
    // The scene adds an "Audio" root on each load, so without the self-destruction the count would
    // reach 4 after the third round.
    for (int load = 0; load < 3; ++load) {
        LoadGame();
        EXPECT_EQ(Audio::Instance.Get(), first);
        EXPECT_EQ(AudioRoots(*world), 1);
    }
    EXPECT_EQ(Playing(), track) << "the music goes on through the scene changes";
    EXPECT_TRUE(first->CurrentAudioSource().IsPlaying());
}

TEST_F(AudioPlayer, ACrossFadeMovesBothStreamsByTheMusicVolumeAndThenStopsTheOldOne) {
    settings.MusicVolume = 0.5F;
    mainMenu = true;
    LoadGame();
    auto& audio = *Audio::Instance;
    audio.PlayMusic(data->AmbienceMusic, 0, true);
    Listen(0.1);
    audio.PlayMusic(data->GameplayMusic, 2, false);
    auto& rising = audio.CurrentAudioSource();
    auto& falling = audio.AudioSources[1 - audio.CurrentMusicIndex];
    // A quarter of the 2 s fade has gone: 0.25 * 0.5 = 0.125 on the rising stream, 0.75 * 0.5 =
    // 0.375 on the falling one.
    Listen(0.5);
    EXPECT_NEAR(rising.Volume(), 0.25 * 0.5, 0.02);
    EXPECT_NEAR(falling.Volume(), 0.75 * 0.5, 0.02);
    EXPECT_FALSE(rising.Loop());
    Listen(1.6);
    EXPECT_FALSE(audio.IsCrossFading());
    EXPECT_FLOAT_EQ(rising.Volume(), 0.5F);
    EXPECT_FALSE(falling.IsPlaying()) << "the old track stops once the fade is over";
    const auto heard = Listen(0.3);
    // The gameplay tone is 220 Hz and the ambience tone 247 Hz, so a tolerance of 5 tells them
    // apart.
    EXPECT_NEAR(Frequency(heard, 0.0, 0.3), 220, 5);
}

TEST_F(AudioPlayer, TheMusicSwitchMutesBothStreamsAndStopFadesTheMusicOut) {
    mainMenu = true;
    LoadGame();
    auto& audio = *Audio::Instance;
    audio.PlayMusic(data->AmbienceMusic, 0, true);
    Listen(0.2);
    ASSERT_GT(Rms(Listen(0.2), 0, 0.2), 0.1);
    settings.MusicState = false;
    audio.PlayMusic(data->GameplayMusic, 0.5, true);
    Listen(0.1);
    EXPECT_TRUE(audio.AudioSources[0].IsMuted() && audio.AudioSources[1].IsMuted());
    EXPECT_LT(Peak(Listen(0.2), 0, 0.2), 1e-4);

    settings.MusicState = true;
    Listen(0.5);
    audio.StopMusic();
    Listen(2.1);
    EXPECT_FALSE(audio.AudioSources[0].IsPlaying() || audio.AudioSources[1].IsPlaying());
    EXPECT_LT(Peak(Listen(0.2), 0, 0.2), 1e-4);
}
