/*
 * Boils a list of frame times down to a few figures and turns them into JSON and back, so that one
 * process can measure and another print.
 */
#include "benchmark/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

FrameStats Summarise(std::string screen, std::vector<double> milliseconds) {
    FrameStats stats;
    stats.screen = std::move(screen);
    // No frames leaves the figures at zero and avoids dividing by zero.
    if (milliseconds.empty()) return stats;
    std::sort(milliseconds.begin(), milliseconds.end());
    const size_t count = milliseconds.size();
    stats.frames = static_cast<int>(count);
    stats.mean = std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0) / static_cast<double>(count);
    // The rank counts from 1: 30 frames give 28.5, rounded up to 29, so index 28.
    const auto rank = static_cast<size_t>(std::ceil(0.95 * static_cast<double>(count)));
    stats.p95 = milliseconds[std::clamp<size_t>(rank, 1, count) - 1];
    stats.max = milliseconds.back();
    return stats;
}

void to_json(nlohmann::json& out, const FrameStats& stats) {
    out = {{"screen", stats.screen}, {"frames", stats.frames}, {"mean_ms", stats.mean},
           {"p95_ms", stats.p95},    {"max_ms", stats.max},    {"note", stats.note}};
}

void from_json(const nlohmann::json& in, FrameStats& stats) {
    // A missing key takes the value of a fresh FrameStats.
    stats.screen = in.value("screen", "");
    stats.frames = in.value("frames", 0);
    stats.mean = in.value("mean_ms", 0.0);
    stats.p95 = in.value("p95_ms", 0.0);
    stats.max = in.value("max_ms", 0.0);
    stats.note = in.value("note", "");
}
