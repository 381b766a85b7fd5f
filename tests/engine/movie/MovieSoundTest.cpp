#include <gtest/gtest.h>

#include "TestFilms.h"
#include "engine/audio/TestSounds.h"
#include "engine/movie/MoviePlayer.h"

// With a sound device the film's sound is its clock: the pictures follow what has been heard, not the frames.

namespace {

class MovieSoundTest : public audiotest::LoopbackTest {
protected:
    void SetUp() override {
        LoopbackTest::SetUp();
        world->RegisterScene("Scene", [](engine::Node&) {});
        world->LoadSceneNow("Scene");
    }
};

TEST_F(MovieSoundTest, ThePicturesFollowTheSoundThatHasBeenHeard) {
    filmtest::WriteFilm(folder / "Movie/Tone.mp4", {.seconds = 1.5});
    auto& player = engine::movie::MoviePlayer::Start("Movie/Tone.mp4");

    // Frames go by, but nothing is heard: the film waits for its sound.
    for (int i = 0; i < 30; ++i) world->Step(1.0 / 60);
    EXPECT_LT(player.Clock(), 0.05);

    const auto heard = Listen(0.5);
    EXPECT_NEAR(player.Clock(), 0.5, 0.08);
    EXPECT_GT(audiotest::Rms(heard, 0.1, 0.45), 0.1) << "the film's tone is heard";
    EXPECT_NEAR(audiotest::Frequency(heard, 0.1, 0.45), 440, 10);

    Listen(1.3);
    EXPECT_EQ(engine::movie::MoviePlayer::Playing(), nullptr) << "heard to its end, the film is over";
}

} // namespace
