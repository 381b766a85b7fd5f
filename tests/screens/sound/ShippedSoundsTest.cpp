/*
 * Checks the sound data that ships and the encoded files it leads to, without a scene or an audio
 * device. One test loads the data and gathers the paths it names into a set; the others decode
 * files to interleaved 16-bit samples with `Decode` and measure their level, their ends and the
 * loop's join.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "core/ContentReport.h"
#include "core/Enums.h"
#include "engine/audio/VorbisFile.h"
#include "engine/files/Assets.h"
#include "screens/sound/SoundReferenceData.h"

namespace {

/// The whole of a shipped Vorbis file, decoded.
std::vector<int16_t> Decode(const std::string& asset, int& channels) {
    engine::VorbisFile file(engine::Assets::PathOf(asset));
    // An `EXPECT` rather than an `ASSERT`, because a fatal assertion returns without a value and
    // so cannot stand in a function that returns one.
    EXPECT_TRUE(file.IsOpen()) << asset << ": " << file.Error();
    channels = file.Channels();
    std::vector<int16_t> samples(static_cast<size_t>(file.Frames() * channels));
    long done = 0;
    while (done < file.Frames()) {
        // `Read` counts in frames but the buffer holds interleaved samples, so the offset is
        // multiplied: after 1000 stereo frames the next block goes to sample 2000.
        const long got = file.Read(samples.data() + done * channels, static_cast<long>(file.Frames() - done));
        // Stops a truncated or unreadable file from looping for ever; the count checked below then
        // reports the shortfall.
        if (got <= 0) break;
        done += got;
    }
    EXPECT_EQ(done, file.Frames());
    return samples;
}

} // namespace

TEST(ShippedSounds, TheSoundDataReadsAndNamesOnlySoundsTheBuildMade) {
    ContentReport report(SoundReferenceData::kAsset);
    const auto data = SoundReferenceData::Load(SoundReferenceData::kAsset, report);
    ASSERT_TRUE(data) << (report.Mistakes().empty() ? "" : report.Mistakes().front());
    std::set<std::string> files;
    // `effect.clip` is a pointer to a member, applied to the loaded data to reach that effect's
    // clip.
    for (const auto& effect : SoundReferenceData::Effects()) files.insert(((*data).*effect.clip).Path);
    // The set drops duplicates, so two effects sharing a path would bring the size below 27. This
    // has to be checked before the music paths go in.
    EXPECT_EQ(files.size(), 27U) << "each effect has a clip of its own";
    for (const auto* track : {&data->GameplayMusic, &data->GameOverMusic, &data->AmbienceMusic, &data->CinematicMusic,
                              &data->EnemiesMusic, &data->EndingMusic})
        files.insert(*track);
    for (const auto& track : data->GardenPlaylist.Musics) files.insert(track);
    std::set<SolarSystemType> types;
    for (const auto& star : data->StarPlaylists) {
        types.insert(star.Type);
        for (const auto& track : star.Playlist.Musics) files.insert(track);
    }
    EXPECT_EQ(types.size(), 8U) << "every star type has music";
    EXPECT_FALSE(types.contains(SolarSystemType::NoStar));
    for (const auto& file : files) EXPECT_TRUE(engine::Assets::Exists(file)) << file;
}

TEST(ShippedSounds, TheTitleTrackAsEncodedKeepsItsHeadroomAndLoopsWithoutAJump) {
    int channels = 0;
    const auto samples = Decode("Music/Title.ogg", channels);
    ASSERT_EQ(channels, 2);
    ASSERT_GT(samples.size(), 2U * 44100 * 30) << "a track, not a jingle";
    int peak = 0;
    for (int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
    EXPECT_LT(20 * std::log10(peak / 32768.0), -1.0) << "the encoder's ringing must stay under -1 dBFS";
    // A loop plays the last frame then the first: that step must be no larger than the music's own steps.
    std::vector<int> steps;
    // Stereo samples alternate left and right, so two places back is the same channel one frame
    // earlier.
    for (size_t i = 2; i < samples.size(); ++i) steps.push_back(std::abs(samples[i] - samples[i - 2]));
    // Only the element at the 99.9th percentile has to be in its sorted place, so a full sort is
    // not needed. A percentile keeps a few sharp attacks from raising the limit, as the maximum
    // would.
    std::nth_element(steps.begin(), steps.begin() + long(steps.size() * 999 / 1000), steps.end());
    const int typical = steps[steps.size() * 999 / 1000];
    for (int c = 0; c < 2; ++c)
        EXPECT_LE(std::abs(samples[size_t(c)] - samples[samples.size() - 2 + size_t(c)]), 2 * typical) << c;
}

TEST(ShippedSounds, EveryEffectStartsAndEndsInSilence) {
    for (const auto& effect : SoundReferenceData::Effects()) {
        SCOPED_TRACE(effect.name);
        int channels = 0;
        const auto samples = Decode(std::string("Sound/") + effect.name + ".ogg", channels);
        // `front` and `back` below are undefined on an empty vector, so the test has to stop here.
        ASSERT_FALSE(samples.empty());
        EXPECT_LE(std::abs(samples.front()), 64);
        EXPECT_LE(std::abs(samples.back()), 64);
        int peak = 0;
        for (int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
        // 32768 * 10^(-1/20) is about 29204.5, so 29204 is the highest peak that passes.
        EXPECT_LT(peak, 29205) << "under -1 dBFS";
    }
}
