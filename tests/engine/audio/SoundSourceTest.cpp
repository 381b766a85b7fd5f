/*
 * Checks what a SoundSource makes audible: start and end, looping, volume, mute, pause, pitch and
 * one-shots. A test writes a clip of known tones, plays it, and measures the rendered sound with
 * the helpers of TestSounds; where loudness matters it is taken relative to FullLevel. Time passes
 * in Listen, so a clip's place is the sum of the stretches listened to since Play, leaving out
 * pauses. Windows keep a little away from the moments where the sound changes.
 */
#include <gtest/gtest.h>

#include "TestSounds.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"

using namespace engine;
using namespace audiotest;

namespace {

class SoundSourceTest : public LoopbackTest {
protected:
    /// The level of a clip played at full volume, to compare the others with.
    double FullLevel(const std::shared_ptr<const SoundClip>& clip) {
        // Looped, so that the clip's length does not matter, and stopped before returning so that
        // it is not mixed into the test's own sound. The masters must still be at full volume when
        // this is called.
        SoundSource reference;
        reference.SetClip(clip);
        reference.SetLoop(true);
        reference.Play();
        const double level = Rms(Listen(0.2), 0.05, 0.2);
        reference.Stop();
        return level;
    }
};

} // namespace

TEST_F(SoundSourceTest, APlayedClipIsHeardUntilItsEndAndNoLonger) {
    SoundSource source;
    source.SetClip(SoundClip::Load(Write("Sound/Beep.wav", {{440, 0.5}})));
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    auto heard = Listen(0.8);
    EXPECT_GT(Rms(heard, 0.0, 0.45), 0.1);
    EXPECT_NEAR(Frequency(heard, 0.05, 0.45), 440, 10);
    // The clip ends at 0.5 s; 20 ms are left for the sound to die away.
    EXPECT_LT(Peak(heard, 0.52, 0.8), 1e-4);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SoundSourceTest, ALoopingClipKeepsGoingUntilItsLoopIsSwitchedOff) {
    SoundSource source;
    source.SetClip(SoundClip::Load(Write("Sound/Hum.wav", {{400, 0.25}})));
    source.SetLoop(true);
    source.Play();
    auto heard = Listen(1.5);
    // The clip goes round six times in 1.5 s. 400 Hz for 0.25 s is 100 whole cycles, so the rounds
    // join without a jump, and a 20 ms window holds eight cycles.
    EXPECT_GT(QuietestWindow(heard, 0.0, 1.5, 0.02), 0.1);
    EXPECT_TRUE(source.IsPlaying());

    // Switched off while it plays, the clip ends at the end of its round.
    source.SetLoop(false);
    heard = Listen(0.5);
    // At most one round of 0.25 s was left when the loop was switched off, so there must be
    // silence from 0.3 s on.
    EXPECT_LT(Peak(heard, 0.3, 0.5), 1e-4);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SoundSourceTest, StopSilencesAtOnce) {
    SoundSource source;
    source.SetClip(SoundClip::Load(Write("Sound/Hum.ogg", {{400, 1.0}}, Kind::Vorbis)));
    source.SetLoop(true);
    source.Play();
    EXPECT_GT(Rms(Listen(0.2), 0.0, 0.2), 0.1);
    // The clip loops and has most of its second left, so the silence that follows can come from
    // nothing but Stop.
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_LT(Peak(Listen(0.2), 0.0, 0.2), 1e-4);
    // And a new Play starts over.
    source.Play();
    EXPECT_GT(Rms(Listen(0.1), 0.0, 0.1), 0.1);
}

// One mix of settings and the share of the full level it should give: the source's volume times
// the effects master, or zero when that master is muted. For example 0.5 * 0.5 = 0.25.
struct GainCase {
    const char* name;
    float volume;
    float effectsMaster;
    bool effectsMuted;
    float musicMaster; // the other channel's, which must not matter
    double expected;   // of the level at full volume
};

TEST_F(SoundSourceTest, VolumeAndTheEffectsMasterScaleWhatIsHeard) {
    const GainCase cases[] = {
        {"full", 1.0F, 1.0F, false, 1.0F, 1.0},        {"half", 0.5F, 1.0F, false, 1.0F, 0.5},
        {"quarter", 0.25F, 1.0F, false, 1.0F, 0.25},   {"zero", 0.0F, 1.0F, false, 1.0F, 0.0},
        {"half master", 1.0F, 0.5F, false, 1.0F, 0.5}, {"both half", 0.5F, 0.5F, false, 1.0F, 0.25},
        {"master muted", 1.0F, 1.0F, true, 1.0F, 0.0}, {"music master off", 1.0F, 1.0F, false, 0.0F, 1.0},
    };
    auto clip = SoundClip::Load(Write("Sound/Hum.wav", {{300, 0.5}}));
    // Measured before the loop below touches the masters, so the reference stays at full volume.
    const double full = FullLevel(clip);
    ASSERT_GT(full, 0.1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The device outlives the rounds of this loop, so each case sets all three; otherwise the
        // mute of one case would carry over into the next.
        device->SetVolume(AudioChannel::Effects, c.effectsMaster);
        device->SetMuted(AudioChannel::Effects, c.effectsMuted);
        device->SetVolume(AudioChannel::Music, c.musicMaster);
        SoundSource source;
        source.SetClip(clip);
        source.SetLoop(true);
        source.SetVolume(c.volume);
        source.Play();
        auto heard = Listen(0.2);
        // Silence is tested by its absolute peak, since a tolerance on the ratio would let a faint
        // sound pass. For the others the tolerance grows with the level: 0.0425 at a quarter, 0.08
        // at full.
        if (c.expected == 0.0)
            EXPECT_LT(Peak(heard, 0.0, 0.2), 1e-6);
        else
            EXPECT_NEAR(Rms(heard, 0.05, 0.2) / full, c.expected, 0.03 + 0.05 * c.expected);
        EXPECT_TRUE(source.IsPlaying()) << "unheard is not stopped";
    }
}

TEST_F(SoundSourceTest, AMasterVolumeChangedWhileASoundPlaysAppliesAtOnce) {
    auto clip = SoundClip::Load(Write("Sound/Hum.wav", {{300, 0.5}}));
    const double full = FullLevel(clip);
    SoundSource source;
    source.SetClip(clip);
    source.SetLoop(true);
    source.Play();
    Listen(0.1);
    device->SetVolume(AudioChannel::Effects, 0.5F);
    // The first 0.05 s are left out, to measure the level once the change has settled.
    EXPECT_NEAR(Rms(Listen(0.2), 0.05, 0.2) / full, 0.5, 0.05);
    device->SetMuted(AudioChannel::Effects, true);
    EXPECT_LT(Peak(Listen(0.2), 0.05, 0.2), 1e-6);
    device->SetMuted(AudioChannel::Effects, false);
    // Back to a half and not to full: muting must not forget the master volume.
    EXPECT_NEAR(Rms(Listen(0.2), 0.05, 0.2) / full, 0.5, 0.05);
}

TEST_F(SoundSourceTest, AMutedSourcePlaysOnUnheard) {
    SoundSource source;
    source.SetClip(SoundClip::Load(Write("Sound/Tone.wav", {{300, 0.6}, {900, 0.6}})));
    source.SetMuted(true);
    source.Play();
    EXPECT_LT(Peak(Listen(0.7), 0.0, 0.7), 1e-6);
    EXPECT_TRUE(source.IsPlaying());
    // It went on meanwhile: unmuted, it is in its second half.
    source.SetMuted(false);
    // 0.7 s of the clip went by unheard, which is 0.1 s into the second tone. A source held still
    // by the mute would give 300 Hz here.
    EXPECT_NEAR(Frequency(Listen(0.3), 0.05, 0.3), 900, 20);
}

TEST_F(SoundSourceTest, PauseHoldsThePlaceAndResumeGoesOnFromIt) {
    SoundSource source;
    source.SetClip(SoundClip::Load(Write("Sound/Tone.wav", {{300, 0.4}, {900, 0.4}})));
    source.Play();
    Listen(0.2);
    source.Pause();
    EXPECT_TRUE(source.IsPaused());
    EXPECT_FALSE(source.IsPlaying());
    // The pause outlasts the whole 0.8 s clip, so a source that ran on unheard would have ended.
    EXPECT_LT(Peak(Listen(1.0), 0.0, 1.0), 1e-4);
    source.Resume();
    EXPECT_TRUE(source.IsPlaying());
    auto heard = Listen(0.7);
    // 0.2 s of the first tone and 0.4 s of the second remain, so the tone changes at 0.2 s and the
    // clip ends at 0.6 s.
    EXPECT_NEAR(Frequency(heard, 0.0, 0.18), 300, 20);
    EXPECT_NEAR(Frequency(heard, 0.22, 0.58), 900, 20);
    EXPECT_LT(Peak(heard, 0.62, 0.7), 1e-4);
}

TEST_F(SoundSourceTest, PitchRaisesTheToneAndShortensTheClip) {
    SoundSource source;
    source.SetClip(SoundClip::Load(Write("Sound/Tone.wav", {{300, 0.6}})));
    source.SetPitch(2.0F);
    source.Play();
    auto heard = Listen(0.5);
    // At twice the speed 300 Hz becomes 600 Hz, and 0.6 s of sound is over after 0.3 s.
    EXPECT_NEAR(Frequency(heard, 0.02, 0.28), 600, 20);
    EXPECT_LT(Peak(heard, 0.32, 0.5), 1e-4);
}

TEST_F(SoundSourceTest, OneShotsPlayOverTheClipEndByThemselvesAndStopWithTheSource) {
    auto hum = SoundClip::Load(Write("Sound/Hum.wav", {{300, 0.5}}));
    auto click = SoundClip::Load(Write("Sound/Click.wav", {{1100, 0.3}}));
    const double full = FullLevel(hum);
    SoundSource source;
    source.SetClip(hum);
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(click);
    // Two tones of one level add up to the square root of two times either.
    auto heard = Listen(0.6);
    // Both tones are synthesized at the same amplitude, which is what makes the square root of two
    // hold. The click lasts 0.3 s, so the window from 0.35 s hears the hum alone.
    EXPECT_NEAR(Rms(heard, 0.05, 0.25) / full, std::sqrt(2.0), 0.1);
    EXPECT_NEAR(Rms(heard, 0.35, 0.6) / full, 1.0, 0.05);
    EXPECT_NEAR(Frequency(heard, 0.35, 0.6), 300, 15);

    source.PlayOneShot(click, 0.5F);
    Listen(0.1);
    // 0.2 s of the click are still to come, so the silence below shows that Stop cuts one-shots as
    // well as the looping clip.
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_LT(Peak(Listen(0.2), 0.0, 0.2), 1e-4);
}

TEST_F(SoundSourceTest, ManyOneShotsAtOnceCutTheOldestAndTheNewestIsHeard) {
    auto low = SoundClip::Load(Write("Sound/Low.wav", {{300, 1.0}}));
    auto high = SoundClip::Load(Write("Sound/High.wav", {{1200, 0.3}}));
    SoundSource source;
    // Fills the places for one-shots to the limit, so that the next one has to push one out. At
    // this volume the low tones together are no louder than a single one at full volume.
    for (size_t i = 0; i < SoundSource::kMaxOneShots; ++i) source.PlayOneShot(low, 1.0F / SoundSource::kMaxOneShots);
    source.PlayOneShot(high);
    auto heard = Listen(0.25);
    // Fifteen quiet low tones and one loud high one: the high one leads the crossings.
    EXPECT_NEAR(Frequency(heard, 0.02, 0.25), 1200, 30);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(SoundSourceTest, TheDeviceOneShotsNeedNoSourceKept) {
    device->PlayOneShot(SoundClip::Load(Write("Sound/Click.wav", {{800, 0.3}})));
    // There is no source to ask whether it still plays, so the end of the 0.3 s click is judged by
    // the silence after it.
    auto heard = Listen(0.5);
    EXPECT_NEAR(Frequency(heard, 0.02, 0.28), 800, 20);
    EXPECT_LT(Peak(heard, 0.32, 0.5), 1e-4);
}

// A source without a clip and one-shots of null must be taken quietly, and so must Pause, Resume
// and Stop when nothing has been started.
TEST_F(SoundSourceTest, NothingToPlayIsNoFault) {
    SoundSource source;
    source.Play();
    source.PlayOneShot(nullptr);
    device->PlayOneShot(nullptr);
    source.Pause();
    source.Resume();
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_LT(Peak(Listen(0.1), 0.0, 0.1), 1e-6);
}
