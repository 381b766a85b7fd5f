/*
 * Checks how sound files become clips: their format, length and sound, the cache by path, and the
 * errors for files that cannot be used. Files are built in the test's own asset folder by the
 * helpers of TestSounds, loaded through SoundClip::Load, and where the sound matters played on the
 * loopback device and measured by Hear. Failed loads are read back from the log through
 * LogCapture.
 */
#include <gtest/gtest.h>

#include <optional>

#include "TestSounds.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/files/Assets.h"

using namespace engine;
using namespace audiotest;

namespace {

class SoundClipTest : public LoopbackTest {
protected:
    /// What a clip sounds like: its pitch and level over its middle.
    std::pair<double, double> Hear(const std::shared_ptr<const SoundClip>& clip) {
        // The window ends at 0.25 s, so the clip must last at least that long. Its first 0.05 s
        // are left out, to measure the steady tone.
        SoundSource source;
        source.SetClip(clip);
        source.Play();
        auto heard = Listen(0.3);
        return {Frequency(heard, 0.05, 0.25), Rms(heard, 0.05, 0.25)};
    }
};

} // namespace

TEST_F(SoundClipTest, EveryKindOfFileLoadsWholeAndSoundsTheSame) {
    const struct {
        const char* asset;
        Kind kind;
        int channels;
        int rate;
    } cases[] = {
        {"Sound/Sixteen.wav", Kind::Wave16, 1, 44100}, {"Sound/Eight.wav", Kind::Wave8, 2, 22050},
        {"Sound/Wide.wav", Kind::Wave24, 2, 48000},    {"Sound/Float.wav", Kind::WaveFloat, 1, 32000},
        {"Sound/Vorbis.ogg", Kind::Vorbis, 2, 44100},  {"Sound/Mono.ogg", Kind::Vorbis, 1, 22050},
    };
    // Zero means not yet measured. The first case, a mono one, sets the level that later mono
    // cases are compared with, so the list must start with a mono file.
    double level = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asset);
        // The tone is made at the case's own rate, so each file lasts 0.4 s whatever its rate.
        WriteSound(folder / c.asset, Synthesize({{500, 0.4}}, c.channels, c.rate), c.channels, c.rate, c.kind);
        auto clip = SoundClip::Load(c.asset);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->Path(), c.asset);
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_EQ(clip->SampleRate(), c.rate);
        // A frame is one sample for each channel, so the channel count has no part in this: 0.4 s
        // at 22050 Hz is 8820 frames in mono and stereo alike.
        EXPECT_EQ(clip->Frames(), static_cast<size_t>(0.4 * c.rate));
        EXPECT_NEAR(clip->Length(), 0.4, 1e-9);
        const auto [frequency, rms] = Hear(clip);
        EXPECT_NEAR(frequency, 500, 10);
        // Stereo plays its two channels to the two sides; mono goes to both, a little softer.
        if (level == 0) level = rms;
        if (c.channels == 1)
            EXPECT_NEAR(rms / level, 1.0, 0.05);
        else
            EXPECT_GT(rms, 0.1);
    }
}

TEST_F(SoundClipTest, APathLoadsOnceAndClearingTheCacheLoadsItAgain) {
    const auto asset = Write("Sound/Beep.wav", {{500, 0.4}});
    auto first = SoundClip::Load(asset);
    // Compares pointers: the second Load must give the same object, not an equal copy.
    EXPECT_EQ(SoundClip::Load(asset), first);
    // A new file under the same path shows only once the cache is cleared.
    Write("Sound/Beep.wav", {{1000, 0.4}});
    EXPECT_EQ(SoundClip::Load(asset), first);
    SoundClip::ClearCache();
    auto second = SoundClip::Load(asset);
    EXPECT_NE(second, first);
    EXPECT_NEAR(Hear(second).first, 1000, 15);
    EXPECT_NEAR(Hear(first).first, 500, 10) << "a clip still held plays on after the cache lets go";
}

TEST_F(SoundClipTest, AMissingOrBrokenFileIsLoggedOnceWithItsPathAndWhatIsWrong) {
    const auto goodWave = WaveBytesOf(Synthesize({{500, 0.2}}), 1);
    std::string twelveBits = goodWave;
    // Byte 34 of the header that WaveBytes writes is the low byte of the bits per sample. Turning
    // 16 into 12 leaves the rest of the file valid.
    twelveBits[34] = 12;
    WriteSound(folder / "Sound/Good.ogg", Synthesize({{500, 0.5}}), 1, kRate, Kind::Vorbis);
    const auto goodVorbis = *Assets::ReadText("Sound/Good.ogg");
    // The broken files fail at different depths. Cut.wav keeps 200 bytes, a 44 byte header and 156
    // bytes of sound, while its header still declares the full length. Silent.wav has a complete
    // header and a data size of zero. The Ogg cases expect no more than the words "the file", so
    // the exact reason is left open.
    const struct {
        const char* asset;
        std::optional<std::string> bytes; // none: no file at all
        const char* reason;
    } cases[] = {
        {"Sound/Missing.wav", std::nullopt, "no such file"},
        {"Sound/Words.wav", "no sound here, only a few words", "neither Ogg Vorbis nor WAVE"},
        {"Sound/Empty.wav", "", "neither Ogg Vorbis nor WAVE"},
        {"Sound/Cut.wav", goodWave.substr(0, 200), "cut short"},
        {"Sound/Six.wav", WaveBytesOf(Synthesize({{500, 0.1}}, 6), 6), "6 channels"},
        {"Sound/Twelve.wav", twelveBits, "12 bits"},
        {"Sound/Silent.wav", WaveBytesOf({}, 1), "holds no sound"},
        {"Sound/Cut.ogg", goodVorbis.substr(0, 120), "the file"},
        {"Sound/Broken.ogg", "OggS" + std::string(300, 'x'), "the file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asset);
        if (c.bytes) WriteBytes(folder / c.asset, *c.bytes);
        LogCapture log;
        EXPECT_EQ(SoundClip::Load(c.asset), nullptr);
        // An ASSERT, because the next line reads lines[0], which must exist.
        ASSERT_EQ(log.Count(Log::Level::Error), 1);
        const std::string& line = log.lines[0].second;
        EXPECT_NE(line.find(Assets::PathOf(c.asset).string()), std::string::npos) << line;
        EXPECT_NE(line.find(c.reason), std::string::npos) << line;
        EXPECT_EQ(SoundClip::Load(c.asset), nullptr);
        // Counts lines of any level, so a warning on the second Load would fail here as well.
        EXPECT_EQ(log.lines.size(), 1U) << "the failure is remembered, not logged again";
    }
}
