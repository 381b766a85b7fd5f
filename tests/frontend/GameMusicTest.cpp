/*
 * Drives the game by taps and waits, then reads the music through the global instances: the name
 * of the music machine's state, the star type it reports, and the track, volume and mute of the
 * current audio source. One test saves a run, leaves it and continues it; the other changes the
 * settings in place and asks for the ambience music again.
 */
#include <gtest/gtest.h>

#include "TestGame.h"
#include "core/GameplayManager.h"
#include "core/catalogue/Data.h"
#include "galaxy/Star.h"
#include "screens/sound/Audio.h"
#include "screens/sound/SoundReference.h"

// The game scene's music machine answers its questions from the run being played, and the music obeys the
// player's settings.

namespace {

std::string MusicState() { return SoundReference::Instance->MusicMachine().CurrentState->Name; }

void BackToTheMenu(TestGame& game) {
    // Polls every half second, so at most 10 seconds of game time, because the pause button cannot
    // be tapped right after the scene opens.
    for (int i = 0; i < 20 && !game.CanTap("ShowPausePanel"); ++i) game.Wait(0.5);
    game.Tap("ShowPausePanel");
    game.Wait(0.5);
    game.Tap("BackToMainMenu");
    game.Wait(0.5);
    game.Tap("Confirm");
    game.Wait(2);
}

} // namespace

TEST(GameMusic, ANewRunOpensOnTheGameplayTrackAndAContinuedOneOnItsStarsPlaylist) {
    auto game = TestGame::AtTitle();
    game->Tap("QuickGame");
    game->Wait(2);
    ASSERT_EQ(game->Scene(), "6_GameScene");
    EXPECT_EQ(MusicState(), "GamePlay");
    ASSERT_TRUE(GameplayManager::Instance->SaveGame());

    BackToTheMenu(*game);
    ASSERT_EQ(game->Scene(), "2_MainMenuConsole");
    game->Tap("ContinueGame");
    game->Wait(2);
    ASSERT_EQ(game->Scene(), "6_GameScene");
    EXPECT_EQ(MusicState(), "Star");
    const Star* star = GameplayManager::Instance->Player.CurrentStar();
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(SoundReference::Instance->CurrentStarType(), star->Type);
    // Stays null when no system has the star's type, which the assertion after the loop catches
    // before the record is read.
    const SolarSystem* record = nullptr;
    for (const auto& system : Data::Instance->SolarSystems)
        if (system.Type == star->Type) record = &system;
    ASSERT_NE(record, nullptr);
    ASSERT_FALSE(record->Playlist.Musics.empty());
    // The expected track follows the record's current index, so the test holds whichever entry of
    // the playlist is playing.
    EXPECT_EQ(Audio::Instance->CurrentAudioSource().Track(),
              record->Playlist.Musics[static_cast<size_t>(record->CurrentMusicIndex)]);
    EXPECT_TRUE(game->Look()["errors"].empty()) << game->Look()["errors"].dump();
}

TEST(GameMusic, TheMusicSwitchAndVolumeAreThePlayersOwn) {
    auto game = TestGame::OnMap(7);
    auto& settings = GameplayManager::Instance->Parameters;
    settings.MusicVolume = 0.5F;
    SoundReference::Instance->PlayAmbienceMusic();
    game->Wait(3); // past the cross-fade
    EXPECT_FLOAT_EQ(Audio::Instance->CurrentAudioSource().Volume(), 0.5F);
    EXPECT_FALSE(Audio::Instance->CurrentAudioSource().IsMuted());

    settings.MusicState = false;
    SoundReference::Instance->PlayAmbienceMusic();
    game->Wait(3);
    EXPECT_TRUE(Audio::Instance->CurrentAudioSource().IsMuted());
}
