#pragma once

#include <string>
#include <vector>

namespace sound {

/// What can be measured of a sound that can't be heard in a listening room: its peak, its loudness, how much of
/// it lies above 8 kHz, and whether its ends or its loop's seam jump.
struct Measures {
    double peakDb = 0;      // dBFS of the largest sample
    double loudness = 0;    // LUFS, gated as broadcast meters do, of the stereo or mono signal
    double rmsDb = 0;       // dBFS
    double highShare = 0;   // the share of energy above 8 kHz, 0 to 1
    double seamJump = 0;    // the step from the last frame to the first, as a loop plays it
    double typicalStep = 0; // the 99.9th percentile of steps between neighbouring frames, to judge the seam by
    double edge = 0;        // the larger of the first and the last sample's magnitude
};

/// `samples` interleaved with `channels` channels.
Measures Measure(const std::vector<float>& samples, int channels);

/// A picture of the spectrum over time, as SVG: columns of time, rows of frequency up to 11 kHz on a line scale,
/// brighter where louder (60 dB of range), with a line at 8 kHz.
std::string SpectrogramSvg(const std::vector<float>& samples, int channels);

} // namespace sound
