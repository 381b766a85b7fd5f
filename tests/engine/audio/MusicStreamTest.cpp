/*
 * Checks streamed music by rendering it into memory and measuring pitch, level, gaps and jumps.
 * Tests write Vorbis tracks of known tones, start them through MusicStream or MusicPlayer, and let
 * Listen step the world and render in turn, so that refills and fades advance with the sound.
 * Levels are given as a share of what FullLevel measures for a track on the same device.
 * RenderOnly leaves the world still, which is how a test makes a stream run dry.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <optional>

#include "TestSounds.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/audio/MusicStream.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/files/Assets.h"

using namespace engine;
using namespace audiotest;

namespace {

class MusicStreamTest : public LoopbackTest {
protected:
    /// The level of a steady looped track at full volume, to compare the others with.
    double FullLevel(const std::string& track) {
        // The first tenth of a second is left out of the measure, and the stream is stopped before
        // returning so that it does not mix into what the test plays next. Call it before changing
        // a master volume, or the reference shrinks with it.
        MusicStream reference;
        reference.Play(track);
        const double level = Rms(Listen(0.3), 0.1, 0.3);
        reference.Stop();
        return level;
    }
};

// Seconds of sound that a stream's buffers hold when full, for a track at kRate. Tests use it to
// be sure that a track needs refilling.
constexpr double kQueued = MusicStream::kBuffers * MusicStream::kBufferFrames / double(kRate);

} // namespace

TEST_F(MusicStreamTest, ATrackStreamsPastItsFirstBuffersInOrderAndEnds) {
    const std::vector<Tone> steps = {{300, 1.0}, {500, 1.0}, {700, 1.0}, {900, 1.0}};
    ASSERT_GT(4.0, 2 * kQueued) << "the track must outlast what is queued at the start";
    MusicStream music;
    ASSERT_TRUE(music.Play(Write("Music/Steps.ogg", steps, Kind::Vorbis, 2), false));
    EXPECT_NEAR(music.Duration(), 4.0, 1e-3);
    EXPECT_EQ(music.Track(), "Music/Steps.ogg");
    auto heard = Listen(4.5);
    for (int second = 0; second < 4; ++second) {
        SCOPED_TRACE(second);
        // Each tone lasts a second, and the tenth at either side is left out so that the change of
        // tone does not blur the count. Buffers played out of order would show a wrong pitch in
        // one of the seconds.
        EXPECT_NEAR(Frequency(heard, second + 0.1, second + 0.9), steps[second].frequency, 10);
    }
    EXPECT_LT(Peak(heard, 4.05, 4.5), 1e-3);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(music.Track(), "Music/Steps.ogg") << "the track is remembered after its end";
}

TEST_F(MusicStreamTest, ALoopJoinsTheEndToTheStartWithoutAGapOrAJump) {
    // 441 whole cycles in a second, starting at the top of a cycle: sample for sample the last frame leads into
    // the first, and a gap or a lost frame at the seam would be a jump from the top.
    MusicStream music;
    ASSERT_TRUE(music.Play(Write("Music/Drone.ogg", {{441, 1.0}}, Kind::Vorbis, 1, std::numbers::pi / 2), true));
    auto heard = Listen(3.5);
    const double level = Rms(heard, 0.1, 0.9);
    ASSERT_GT(level, 0.1);
    // A window of 5 ms holds about 2.2 cycles of 441 Hz, enough for a steady level yet short
    // enough for a brief gap to pull it down.
    EXPECT_GT(QuietestWindow(heard, 0.0, 3.5, 0.005), 0.7 * level) << "a gap at a seam";
    // A sine's largest step between samples is its amplitude times 2 pi f / rate; a click is far larger.
    const double sineStep = level * std::sqrt(2.0) * 2 * std::numbers::pi * 441 / kRate;
    // The level is an RMS, so the square root of two above turns it into the amplitude. The factor
    // 1.5 leaves room for what lossy coding changes.
    EXPECT_LT(LargestStep(heard, 0.0, 3.5), 1.5 * sineStep) << "a jump at a seam";
    EXPECT_NEAR(Frequency(heard, 0.5, 3.5), 441, 3);
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(MusicStreamTest, ALoopShorterThanABufferGoesRoundManyTimesInOne) {
    MusicStream music;
    // 0.1 s at 500 Hz is 50 whole cycles, so the rounds join smoothly. The two seconds heard below
    // take twenty rounds.
    ASSERT_TRUE(music.Play(Write("Music/Tick.ogg", {{500, 0.1}}, Kind::Vorbis), true));
    auto heard = Listen(2.0);
    EXPECT_GT(QuietestWindow(heard, 0.0, 2.0, 0.01), 0.1);
    EXPECT_NEAR(Frequency(heard, 0.0, 2.0), 500, 5);
}

TEST_F(MusicStreamTest, AFadeOutReachesSilenceAtItsEndTimeAndStops) {
    const auto track = Write("Music/Drone.ogg", {{441, 1.0}}, Kind::Vorbis);
    const double full = FullLevel(track);
    MusicStream music;
    music.Play(track);
    Listen(0.5);
    const double start = world->Now();
    music.FadeOut(2.0);
    auto heard = Listen(1.0);
    // The volume falls from 0.525 to 0.5 across this window, so the expected half is met within
    // the tolerance.
    EXPECT_NEAR(Rms(heard, 0.95, 1.0) / full, 0.5, 0.05);
    EXPECT_NEAR(music.Volume(), 0.5F, 0.02F);
    EXPECT_TRUE(music.IsPlaying());
    // Listens up to the moment the fade ends, reckoned from the world's clock and not from the sum
    // of earlier stretches. In the last 0.05 s the volume goes from 0.025 to 0, below the 0.04
    // allowed.
    heard = Listen(start + 2.0 - world->Now());
    EXPECT_LT(Rms(heard, 0.95, 1.0) / full, 0.04);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_LT(Peak(Listen(0.3), 0.0, 0.3), 1e-4);
    EXPECT_FLOAT_EQ(music.Volume(), 1.0F) << "the next Play starts at the volume from before the fade";
}

TEST_F(MusicStreamTest, AFadeToAVolumeStaysThereAndPlaysOn) {
    const auto track = Write("Music/Drone.ogg", {{441, 1.0}}, Kind::Vorbis);
    const double full = FullLevel(track);
    MusicStream music;
    music.Play(track);
    music.FadeTo(0.25F, 1.0);
    EXPECT_TRUE(music.IsFading());
    auto heard = Listen(1.5);
    // Half way through the fade the volume is 1 - 0.75 * 0.5 = 0.625. The window lies just before
    // that point, where it is slightly higher: about 0.66 at 0.45 s.
    EXPECT_NEAR(Rms(heard, 0.45, 0.5) / full, 0.625, 0.05);
    EXPECT_NEAR(Rms(heard, 1.1, 1.5) / full, 0.25, 0.03);
    EXPECT_FALSE(music.IsFading());
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(MusicStreamTest, ACrossFadeHandsOverFromOneTrackToTheNext) {
    const auto low = Write("Music/Low.ogg", {{300, 1.0}}, Kind::Vorbis);
    const auto high = Write("Music/High.ogg", {{900, 1.0}}, Kind::Vorbis);
    const double full = FullLevel(high);
    MusicPlayer player;
    // A fade of zero seconds is a cut: there is no earlier track to fade from, and this one must
    // start at full volume.
    ASSERT_TRUE(player.CrossFade(low, 0.0));
    auto heard = Listen(0.5);
    EXPECT_NEAR(Frequency(heard, 0.1, 0.5), 300, 10);
    EXPECT_NEAR(Rms(heard, 0.1, 0.5) / full, 1.0, 0.1) << "a cut comes in at full volume";

    ASSERT_TRUE(player.CrossFade(high, 2.0));
    EXPECT_EQ(player.Track(), high);
    heard = Listen(1.0);
    EXPECT_TRUE(player.Previous().IsPlaying());
    // One second into a two second fade, both tracks stand at half: one on its way up, the other
    // on its way down.
    EXPECT_NEAR(player.Current().Volume(), 0.5F, 0.02F);
    EXPECT_NEAR(player.Previous().Volume(), 0.5F, 0.02F);
    heard = Listen(1.5);
    EXPECT_FALSE(player.Previous().IsPlaying());
    // The fade ends 1.0 s into this stretch, so measuring from 1.1 s hears the new track alone.
    EXPECT_NEAR(Frequency(heard, 1.1, 1.5), 900, 10);
    EXPECT_NEAR(Rms(heard, 1.1, 1.5) / full, 1.0, 0.05);

    player.FadeOut(1.0);
    heard = Listen(1.2);
    EXPECT_FALSE(player.Current().IsPlaying());
    EXPECT_LT(Peak(heard, 1.05, 1.2), 1e-4);
}

TEST_F(MusicStreamTest, AStreamThatRanDryStartsAgainOnTheNextFrame) {
    MusicStream music;
    music.Play(Write("Music/Steps.ogg", {{300, 2.0}, {600, 2.0}}, Kind::Vorbis), false);
    // A long frame: more is played than was queued, with no update between.
    auto heard = RenderOnly(kQueued + 0.5);
    EXPECT_LT(Peak(heard, kQueued + 0.1, kQueued + 0.5), 1e-4);
    // Running dry is not the end of the track, so the stream still counts as playing, and the next
    // step can refill and restart it.
    EXPECT_TRUE(music.IsPlaying());
    heard = Listen(0.5);
    EXPECT_GT(QuietestWindow(heard, 0.05, 0.5, 0.02), 0.1);
    // The queue and the half second heard here are taken to fit into the two seconds of the first
    // tone, so 300 Hz is still due.
    EXPECT_NEAR(Frequency(heard, 0.05, 0.5), 300, 10) << "the track goes on from where it ran dry";
}

TEST_F(MusicStreamTest, TheMusicMasterVolumeAndMuteActOnMusicAlone) {
    const auto track = Write("Music/Drone.ogg", {{441, 1.0}}, Kind::Vorbis);
    const double full = FullLevel(track);
    MusicStream music;
    music.Play(track);
    device->SetVolume(AudioChannel::Effects, 0.0F);
    device->SetVolume(AudioChannel::Music, 0.5F);
    // The effects master was set to zero above and must have no part in this; the music master
    // alone halves the level.
    EXPECT_NEAR(Rms(Listen(0.3), 0.1, 0.3) / full, 0.5, 0.05);
    device->SetMuted(AudioChannel::Music, true);
    EXPECT_LT(Peak(Listen(0.3), 0.1, 0.3), 1e-6);
    EXPECT_TRUE(music.IsPlaying());
    // A fade works under the mute and is heard once the mute is off.
    music.FadeTo(0.5F, 0.5);
    Listen(0.6);
    device->SetMuted(AudioChannel::Music, false);
    // The faded volume 0.5 times the master 0.5 gives 0.25. The master volume set before the mute
    // is still in force after it.
    EXPECT_NEAR(Rms(Listen(0.3), 0.1, 0.3) / full, 0.25, 0.03);
}

TEST_F(MusicStreamTest, PauseHoldsTheTrackAndResumeGoesOn) {
    MusicStream music;
    music.Play(Write("Music/Steps.ogg", {{300, 1.0}, {600, 1.0}}, Kind::Vorbis), false);
    Listen(0.8);
    music.Pause();
    EXPECT_TRUE(music.IsPaused());
    // The pause is longer than what is left of the track, so a stream that ran on unheard would be
    // over by now.
    EXPECT_LT(Peak(Listen(2.0), 0.0, 2.0), 1e-4);
    music.Resume();
    auto heard = Listen(0.6);
    // 0.8 s were played before the pause, so 0.2 s of the first tone remain; the windows stay
    // clear of the change at 0.2 s. One crossing more or less in 0.18 s shifts the result by about
    // 5.6 Hz, hence the tolerance of 15.
    EXPECT_NEAR(Frequency(heard, 0.0, 0.18), 300, 15);
    EXPECT_NEAR(Frequency(heard, 0.25, 0.6), 600, 15);
}

TEST_F(MusicStreamTest, AnUnreadableTrackIsLoggedWithItsPathAndTheOldOnePlaysOn) {
    const auto good = Write("Music/Drone.ogg", {{441, 1.0}}, Kind::Vorbis);
    // The bytes of a valid track, from which the cut case keeps the first 120: it begins as Ogg
    // Vorbis and breaks off within the headers.
    const auto whole = *Assets::ReadText(good);
    const struct {
        const char* name;
        std::optional<std::string> bytes; // none: no file at all
        const char* reason;
    } cases[] = {
        {"Music/Missing.ogg", std::nullopt, "no such file"},
        {"Music/Words.ogg", "this is not a sound at all, only words", "not Ogg Vorbis"},
        {"Music/Cut.ogg", whole.substr(0, 120), "the file"},
    };
    MusicPlayer player;
    player.CrossFade(good, 0.0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.bytes) WriteBytes(folder / c.name, *c.bytes);
        // Made anew for each case, after the file is written, so that it holds just what this
        // CrossFade logs.
        LogCapture log;
        EXPECT_FALSE(player.CrossFade(c.name, 1.0));
        ASSERT_EQ(log.Count(Log::Level::Error), 1);
        EXPECT_NE(log.lines[0].second.find(Assets::PathOf(c.name).string()), std::string::npos) << log.lines[0].second;
        EXPECT_NE(log.lines[0].second.find(c.reason), std::string::npos) << log.lines[0].second;
        // A failed CrossFade must leave the player as it was: same track name, and still sounding.
        EXPECT_EQ(player.Track(), good);
        EXPECT_GT(Rms(Listen(0.3), 0.1, 0.3), 0.1);
    }
}
