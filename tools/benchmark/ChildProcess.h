#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

/// A fresh copy of this program in one of its hidden modes, started with fork and exec. The forked copy notes the
/// monotonic clock just before exec (as "exec", in nanoseconds); after exec the child reports through a pipe, one
/// JSON object a line, and the lines are merged into one object. CLOCK_MONOTONIC is the same in every process, so
/// the parent can subtract the child's times. The peak memory comes from wait4, for that child alone.
struct ChildRun {
    nlohmann::json report = nlohmann::json::object();
    int exitCode = -1; // -1 when it could not start or died of a signal
    double peakMiB = 0;
};

/// Runs this program with `arguments` and a "--report-fd=N" added. The child's own output is dropped unless
/// `showOutput` is set; an error it reports, or its exit status, ends up in report["error"].
ChildRun RunChild(const std::vector<std::string>& arguments, bool showOutput);

/// In a child: writes one line of JSON to the parent's pipe.
void ReportToParent(int fd, const nlohmann::json& line);

int64_t MonotonicNs();
