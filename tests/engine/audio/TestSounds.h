#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/World.h"

namespace audiotest {

constexpr int kRate = 44100;

/// A stretch of steady tone; a sound is a list of them, joined without a break in phase.
struct Tone {
    double frequency; // 0 for silence
    double seconds;
};

/// Interleaved samples from -1 to 1, every channel alike, starting at `phase` of the first tone's cycle.
std::vector<float> Synthesize(const std::vector<Tone>& tones, int channels = 1, int rate = kRate, double phase = 0.0);

enum class Kind { Wave16, Wave8, Wave24, WaveFloat, Vorbis };
void WriteSound(const std::filesystem::path& file, const std::vector<float>& samples, int channels, int rate,
                Kind kind);
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);
/// The bytes of a 16-bit WAVE file at the test rate.
std::string WaveBytesOf(const std::vector<float>& samples, int channels);

/// What the left channel of rendered stereo holds between two times, in seconds from its start.
double Rms(const std::vector<float>& stereo, double from, double to, int rate = kRate);
double Peak(const std::vector<float>& stereo, double from, double to, int rate = kRate);
/// The tone's pitch, counted from rising zero crossings.
double Frequency(const std::vector<float>& stereo, double from, double to, int rate = kRate);
/// The largest jump between neighbouring samples: a gap or a broken seam shows as one.
double LargestStep(const std::vector<float>& stereo, double from, double to, int rate = kRate);
/// The quietest stretch of `window` seconds, as its RMS.
double QuietestWindow(const std::vector<float>& stereo, double from, double to, double window, int rate = kRate);

/// The log lines heard while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    std::vector<std::pair<engine::Log::Level, std::string>> lines;
    [[nodiscard]] int Count(engine::Log::Level level) const;

private:
    int id_;
};

/// A world on its clock, a loopback device attached to it, and an asset folder of its own for the sounds a test
/// writes. Listen steps the world in frames of a sixtieth of a second and renders what each frame plays.
class LoopbackTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Writes a sound into the asset folder and gives its asset path.
    std::string Write(const std::string& asset, const std::vector<Tone>& tones, Kind kind = Kind::Wave16,
                      int channels = 1, double phase = 0.0);
    std::vector<float> Listen(double seconds);
    /// Renders without stepping the world, so nothing is refilled meanwhile.
    std::vector<float> RenderOnly(double seconds);

    std::filesystem::path folder;
    std::filesystem::path oldRoot;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::AudioDevice> device;
};

} // namespace audiotest
