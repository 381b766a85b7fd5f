#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "benchmark/ChildProcess.h"
#include "benchmark/FrameTimes.h"

/// The first frames of one kind of child, in milliseconds from exec, and the game's start in its three parts.
struct Starts {
    std::vector<double> ms;
    std::vector<double> windowOpen, boot, firstStep;
    double peakMiB = 0;
    nlohmann::json last = nlohmann::json::object(); // the last report, for the driver's and renderer's names
    std::string error;

    /// Takes one child's report; a child that reported no first frame leaves its error instead.
    void Add(const ChildRun& run);
};

/// Everything one benchmark run found, printed as a table or written as JSON.
struct Results {
    int runs = 0;
    Starts bare, game;
    ChildRun screens, headless, saves;

    [[nodiscard]] std::vector<FrameStats> Screens() const;
    /// The game started in every child that needed it.
    [[nodiscard]] bool GameStarted() const;
};

void PrintTable(const Results& results);
nlohmann::json ToJson(const Results& results);
