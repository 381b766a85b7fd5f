/*
 * Drives the music state machine frame by frame over tracks of known length, so that the moment of
 * a change can be predicted to within two frames. A test writes a request into `NextMusicType`,
 * steps the world, then reads the state's name and the track of the player's current source.
 * Entering a state may overwrite the request, so a follow-up request has to be written after the
 * step that enters the state.
 */
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "core/catalogue/Data.h"

namespace {

using MusicMachine = SoundFixture;

constexpr double kFrame = 1.0 / 60;

} // namespace

TEST_F(MusicMachine, ANewRunPlaysGameplayThenWaitsForItsEndBeforeTheStarThenHandsOverToAmbience) {
    LoadGame();
    EXPECT_EQ(State(), "GamePlay");
    EXPECT_EQ(Playing(), "Music/Gameplay.ogg");
    EXPECT_EQ(Sound().NextMusicType, MusicType::Ambience);

    // The map reaches a star a second in: the gameplay track (6 s) plays on until 2 s before its end.
    Step(1);
    Sound().NextMusicType = MusicType::Star;
    const double waited = StepUntil([&] { return State() == "Star"; }, 10);
    // The change is due at 6 - 2 = 4 s. One second and the frame taken by `LoadGame` have already
    // gone, which leaves about 2.98 s.
    EXPECT_NEAR(waited, 6 - 2 - 1 - kFrame, 2 * kFrame);
    // The index moves on before the track is taken: a new record at 0 goes to 1, which is Red2.
    EXPECT_EQ(Playing(), "Music/Red2.ogg") << "the star type's next track after the last one played (the first)";
    EXPECT_EQ(Sound().NextMusicType, MusicType::Ambience);

    // Within 2 s of the star track's end (5 s) it gives way to ambience, which loops.
    EXPECT_NEAR(StepUntil([&] { return State() == "Ambience"; }, 10), 3, 2 * kFrame);
    EXPECT_EQ(Playing(), "Music/Ambience.ogg");
    EXPECT_TRUE(Audio::Instance->CurrentAudioSource().Loop());
    // Ten seconds run well past the 3 s of the ambience track, so its end must not count as a
    // reason to move on.
    Step(10);
    EXPECT_EQ(State(), "Ambience") << "ambience stays while nothing else is asked";

    // From ambience a star request switches on the next frame, to the next track of the playlist.
    Sound().NextMusicType = MusicType::Star;
    Step(kFrame);
    EXPECT_EQ(State(), "Star");
    // The red playlist has two tracks, so index 1 wraps round to 0.
    EXPECT_EQ(Playing(), "Music/Red1.ogg");
}

TEST_F(MusicMachine, ALoadedRunStartsOnItsStarsMusic) {
    // Both fields are set before `LoadGame`, whose first step already picks the opening music.
    loadingGame = true;
    star = SolarSystemType::BlueGiant;
    LoadGame();
    EXPECT_EQ(State(), "Star");
    EXPECT_EQ(Playing(), "Music/Blue2.ogg");
}

TEST_F(MusicMachine, EachStarTypeWalksItsOwnPlaylistInOrderAndComesBackToTheFirst) {
    LoadGame();
    std::vector<std::string> heard;
    for (auto type : {SolarSystemType::BlueGiant, SolarSystemType::RedDwarf, SolarSystemType::BlueGiant,
                      SolarSystemType::BlueGiant, SolarSystemType::RedDwarf, SolarSystemType::BlueGiant}) {
        // The scene asks for the star's type through a callback that reads this field, so no
        // reload is needed between the rounds.
        star = type;
        Sound().PlayStarMusic();
        heard.push_back(Playing());
    }
    // Blue goes through the indices 1, 2, 0, 1 and red through 1, 0. The calls are interleaved to
    // show that one type's index does not move the other's.
    EXPECT_EQ(heard, (std::vector<std::string>{"Music/Blue2.ogg", "Music/Red2.ogg", "Music/Blue3.ogg",
                                               "Music/Blue1.ogg", "Music/Red1.ogg", "Music/Blue2.ogg"}));
    // The catalogue's record keeps the last track of its type.
    EXPECT_EQ(Data::Instance->SolarSystems[1].CurrentMusicIndex, 1);
}

TEST_F(MusicMachine, AGardenInterruptsAtOnceAndMovesOnOnlyWhenAskedAgainBeforeItsTrackEnds) {
    LoadGame();
    Sound().NextMusicType = MusicType::Garden;
    Step(kFrame);
    EXPECT_EQ(State(), "Garden") << "garden interrupts the gameplay track";
    EXPECT_EQ(Playing(), "Music/Garden2.ogg");
    // Asked again: the next garden track once this one is within 2 s of its end.
    Sound().NextMusicType = MusicType::Garden;
    // The wait is on the track, since the state is Garden before and after the change. A 5 s track
    // left 2 s before its end gives 3 s.
    EXPECT_NEAR(StepUntil([&] { return Playing() != "Music/Garden2.ogg"; }, 10), 3, 2 * kFrame);
    EXPECT_EQ(Playing(), "Music/Garden3.ogg");
    EXPECT_EQ(State(), "Garden");
    // Not asked again: ambience.
    EXPECT_NEAR(StepUntil([&] { return State() != "Garden"; }, 10), 3, 2 * kFrame);
    EXPECT_EQ(State(), "Ambience");
}

TEST_F(MusicMachine, AStarAskedForDuringACinematicOrAnEnemyIsLostWhenItsTrackEnds) {
    for (auto [type, state, track] : {std::tuple{MusicType::Cinematic, "Cinematic", "Music/Cinematic.ogg"},
                                      std::tuple{MusicType::Enemy, "Enemy", "Music/Enemies.ogg"}}) {
        SCOPED_TRACE(state);
        LoadGame();
        Sound().NextMusicType = type;
        Step(kFrame);
        EXPECT_EQ(State(), state) << "interrupts the gameplay track";
        EXPECT_EQ(Playing(), track);
        EXPECT_EQ(Sound().NextMusicType, type) << "the story's own tracks leave the request as it is";
        Step(1);
        Sound().NextMusicType = MusicType::Star;
        // Of the 3 s before the track may be left, one was stepped above, which leaves 2.
        EXPECT_NEAR(StepUntil([&] { return State() != state; }, 10), 2, 2 * kFrame);
        EXPECT_EQ(State(), "Ambience");
        // Ambience takes a star request on the next frame, so a whole second would show one that
        // had survived.
        Step(1);
        EXPECT_EQ(State(), "Ambience") << "entering ambience asked for ambience: the star is forgotten";
    }
}

TEST_F(MusicMachine, ClosingTheStoryAsksForAmbienceAtOnce) {
    LoadGame();
    Sound().NextMusicType = MusicType::Enemy;
    Step(kFrame);
    // Only one frame of the 5 s enemy track has played, so the change below cannot come from the
    // track ending.
    Sound().NextMusicType = MusicType::Ambience;
    Step(kFrame);
    EXPECT_EQ(State(), "Ambience");
    EXPECT_EQ(Playing(), "Music/Ambience.ogg");
}

TEST_F(MusicMachine, GameOverMusicIsNotRestartedWhileItPlays) {
    LoadGame();
    Sound().NextMusicType = MusicType::GameOver;
    Step(kFrame);
    EXPECT_EQ(State(), "GameOver");
    EXPECT_EQ(Playing(), "Music/GameOver.ogg");
    // Kept from before the second call: a restart would show as the other source, or as an end
    // time about a second later.
    const int source = Audio::Instance->CurrentMusicIndex;
    const double end = Sound().EndTimeLastMusic();
    Step(1);
    Sound().NextMusicType = MusicType::Star;
    Sound().PlayGameOverMusic();
    EXPECT_EQ(Audio::Instance->CurrentMusicIndex, source) << "no cross-fade to a second copy";
    EXPECT_EQ(Sound().NextMusicType, MusicType::Star);
    EXPECT_EQ(Sound().EndTimeLastMusic(), end);
}

TEST_F(MusicMachine, TheMainMenusMachineDoesNotAdvance) {
    mainMenu = true;
    LoadGame();
    Step(3);
    EXPECT_EQ(State(), "None");
    EXPECT_EQ(Playing(), "");
}

// `Playing` must not be called once the player is gone, because it reads through
// `Audio::Instance`.
TEST_F(MusicMachine, WithoutAPlayerNoMusicPlaysAndNoRequestIsTaken) {
    LoadGame();
    Audio::Instance->GetNode().Destroy();
    Step(kFrame);
    ASSERT_FALSE(Audio::Instance);
    Sound().NextMusicType = MusicType::Star;
    // Called directly rather than through the machine: each operation has to return without a
    // player and leave the star request as it was.
    for (auto play : {&SoundReference::PlayGameplayMusic, &SoundReference::PlayStarMusic,
                      &SoundReference::PlayAmbienceMusic, &SoundReference::PlayEndingMusic})
        (Sound().*play)();
    EXPECT_EQ(Sound().NextMusicType, MusicType::Star);
}
