#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

/// The frame times of one screen, in milliseconds: how many were timed, their mean, 95th percentile (nearest
/// rank) and worst.
struct FrameStats {
    std::string screen;
    int frames = 0;
    double mean = 0, p95 = 0, max = 0;
    std::string note; // why a screen has no frames, or what was odd about them
};

FrameStats Summarise(std::string screen, std::vector<double> milliseconds);

void to_json(nlohmann::json& out, const FrameStats& stats);
void from_json(const nlohmann::json& in, FrameStats& stats);
