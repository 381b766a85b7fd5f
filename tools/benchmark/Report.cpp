/*
 * Turns the children's reports into figures and shows them as a table or as JSON. Starts::Add
 * takes in one first-frame child at a time, while the reports of the other children are read
 * straight from Results when the output is made. Both outputs draw on the same helpers, so their
 * medians, ratios and speed agree. A child that failed does not stop the rest: its section gives a
 * reason, a dash or zeros.
 */
#include "benchmark/Report.h"

#include "benchmark/ChildModes.h"

#include <algorithm>
#include <tuple>

#include <fmt/format.h>

namespace {

// Takes a copy because it sorts. An even count averages the middle two: 4, 1, 3, 2 gives 2.5. No
// values give 0, which Ratio treats as not measured.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

double Min(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

// Zero stands for "no ratio", since a side that never started has a median and minimum of 0;
// RatioText prints it as a dash. 300 ms against 120 ms gives 2.5.
double Ratio(double game, double bare) { return bare > 0 && game > 0 ? game / bare : 0; }

std::string RatioText(double ratio) { return ratio > 0 ? fmt::format("{:.1f}x", ratio) : "-"; }

nlohmann::json StartsJson(const Starts& starts) {
    nlohmann::json out = {{"runs_ms", starts.ms},
                          {"median_ms", Median(starts.ms)},
                          {"min_ms", Min(starts.ms)},
                          {"peak_MiB", starts.peakMiB},
                          {"error", starts.error}};
    // Add fills the three parts together, so a filled boot means the other two are filled as well.
    // The bare window never reports them and gets no such key.
    if (!starts.boot.empty())
        out["median_parts_ms"] = {{"window_and_context", Median(starts.windowOpen)},
                                  {"application", Median(starts.boot)},
                                  {"first_step", Median(starts.firstStep)}};
    return out;
}

// Where the figures were drawn: the game's own word when it started, else the bare window's.
const nlohmann::json& DrawingInfo(const Results& results) {
    // If neither started, this is an empty object, and the callers' own defaults fill in the
    // names. It returns a reference into `results`, which must outlive it.
    return results.game.ms.empty() ? results.bare.last : results.game.last;
}

// Game seconds for each wall second: 60 played in 0.5 gives 120. A child without a report gives 0
// instead of a division by zero.
double Speed(const Results& results) {
    const double wall = results.headless.report.value("wallSeconds", 0.0);
    return wall > 0 ? results.headless.report.value("gameSeconds", 0.0) / wall : 0;
}

} // namespace

void Starts::Add(const ChildRun& run) {
    const auto& report = run.report;
    // The exec time comes from the forked copy and the first frame from the program after it, so a
    // child can deliver one without the other. A failed run adds neither a time nor its memory.
    // Its error stays even when later runs succeed, which is why the table looks at `ms` first and
    // at `error` only when that is empty.
    if (run.exitCode != 0 || !report.contains("firstFrame") || !report.contains("exec")) {
        error = report.value("error", "the child reported no first frame");
        return;
    }
    // Subtracts as whole nanoseconds before converting, so large clock values lose no precision.
    // From 5,000,000,000 to 5,250,000,000 is 250 ms.
    auto between = [&](const char* from, const char* to) {
        return static_cast<double>(report[to].get<int64_t>() - report[from].get<int64_t>()) / 1e6;
    };
    ms.push_back(between("exec", "firstFrame"));
    // Only the game's child sends the two marks in between. The parts share their end points, so
    // for one run they add up to its entry in `ms`; their medians need not add up.
    if (report.contains("booted")) {
        windowOpen.push_back(between("exec", "windowOpen"));
        boot.push_back(between("windowOpen", "booted"));
        firstStep.push_back(between("booted", "firstFrame"));
    }
    // The largest peak of the successful runs, not a median.
    peakMiB = std::max(peakMiB, run.peakMiB);
    last = report;
}

std::vector<FrameStats> Results::Screens() const {
    // The check must come first, because operator[] on a constant JSON object may not be given a
    // missing key.
    if (!screens.report.contains("screens")) return {};
    return screens.report["screens"].get<std::vector<FrameStats>>();
}

// The walk counts by having at least one screen to show, whatever its exit status; the headless
// child counts by its exit status alone.
bool Results::GameStarted() const { return !game.ms.empty() && !Screens().empty() && headless.exitCode == 0; }

void PrintTable(const Results& results) {
    const auto& info = DrawingInfo(results);
    // The size falls back to 1280x720 when the walk through the screens reported none.
    const auto window = results.screens.report.value("window", std::vector<int>{1280, 720});
    fmt::print("Vastrine Vexil benchmark at {}x{}, video driver {}, drawing with {}\n\n", window.at(0), window.at(1),
               info.value("videoDriver", "?"), info.value("renderer", "?"));

    const auto& bare = results.bare;
    const auto& game = results.game;
    fmt::print("Time to first frame: exec to first frame swapped and finished, fresh processes, {} of each\n",
               results.runs);
    fmt::print("  {:<20} {:>10} {:>10}\n", "", "median", "min");
    for (auto [name, starts] : {std::pair{"bare SDL window", &bare}, {"game", &game}}) {
        if (starts->ms.empty())
            fmt::print("  {:<20} could not start: {}\n", name, starts->error);
        else
            fmt::print("  {:<20} {:>7.1f} ms {:>7.1f} ms\n", name, Median(starts->ms), Min(starts->ms));
    }
    // These divide the medians and the minimums, not run by run, so the two children may have
    // different numbers of good runs.
    fmt::print("  {:<20} {:>10} {:>10}\n", "game / bare", RatioText(Ratio(Median(game.ms), Median(bare.ms))),
               RatioText(Ratio(Min(game.ms), Min(bare.ms))));
    if (!game.boot.empty())
        fmt::print("  the game's start, medians: window and context {:.1f} ms, Application {:.1f} ms, first step "
                   "{:.1f} ms\n",
                   Median(game.windowOpen), Median(game.boot), Median(game.firstStep));

    const auto screens = results.Screens();
    fmt::print("\nFrame time per screen: wall time of StepGame (which presents) plus glFinish, vsync off, frames of "
               "1/60 s,\nthe first {} after a load or the popup's opening left out\n",
               kSettleFrames);
    // An empty list is what marks failure here, so a walk that broke off after reporting its
    // screens still has them printed.
    if (screens.empty())
        fmt::print("  could not run: {}\n", results.screens.report.value("error", "no report"));
    else
        fmt::print("  {:<34} {:>6} {:>9} {:>9} {:>9}\n", "screen", "frames", "mean ms", "p95 ms", "max ms");
    for (auto& s : screens)
        fmt::print("  {:<34} {:>6} {:>9.2f} {:>9.2f} {:>9.2f}{}\n", s.screen, s.frames, s.mean, s.p95, s.max,
                   s.note.empty() ? "" : "  (" + s.note + ")");

    const auto& headless = results.headless.report;
    fmt::print("\nHeadless game logic: the headless platform, frames of 1/60 s, nothing drawn, boot left out\n");
    if (results.headless.exitCode != 0)
        fmt::print("  could not run: {}\n", headless.value("error", "no report"));
    else
        fmt::print("  {:.1f} game seconds ({} frames) in {:.3f} wall seconds: {:.0f}x real time, ending on {}\n",
                   headless.value("gameSeconds", 0.0), headless.value("frames", 0), headless.value("wallSeconds", 0.0),
                   Speed(results), headless.value("scene", "?"));

    const auto& saves = results.saves.report;
    fmt::print("\nA fully explored galaxy's run file: medians of 15\n");
    if (results.saves.exitCode != 0)
        fmt::print("  could not run: {}\n", saves.value("error", "no report"));
    else
        fmt::print("  {} stars, {} bytes: saved in {:.2f} ms without the disk's sync ({:.2f} ms with it), loaded in "
                   "{:.2f} ms\n",
                   saves.value("stars", 0), saves.value("bytes", 0), saves.value("saveWithoutSyncMs", 0.0),
                   saves.value("saveMs", 0.0), saves.value("loadMs", 0.0));

    fmt::print("\nPeak memory (ru_maxrss of the child)\n");
    // The third value says whether the child gave a usable result; if not, a dash hides its memory
    // figure.
    for (auto [name, mib, ran] : {std::tuple{"bare SDL window", bare.peakMiB, !bare.ms.empty()},
                                  {"game at its first frame", game.peakMiB, !game.ms.empty()},
                                  {"game after all its screens", results.screens.peakMiB, !screens.empty()},
                                  {"game headless", results.headless.peakMiB, results.headless.exitCode == 0}})
        fmt::print("  {:<34} {:>7} MiB\n", name, ran ? fmt::format("{:.1f}", mib) : "-");
}

// Failures keep the same keys, apart from the optional median_parts_ms: a missing figure is
// written as 0 or an empty text. Unlike the table, the peaks are written without asking whether
// the child succeeded.
nlohmann::json ToJson(const Results& results) {
    const auto& info = DrawingInfo(results);
    const auto& headless = results.headless.report;
    return {
        {"window", results.screens.report.value("window", std::vector<int>{1280, 720})},
        {"video_driver", info.value("videoDriver", "")},
        {"renderer", info.value("renderer", "")},
        {"first_frame",
         {{"bare", StartsJson(results.bare)},
          {"game", StartsJson(results.game)},
          {"ratio_median", Ratio(Median(results.game.ms), Median(results.bare.ms))},
          {"ratio_min", Ratio(Min(results.game.ms), Min(results.bare.ms))}}},
        {"frame_time",
         {{"measure", "wall time of StepGame with Present, plus glFinish; vsync off"},
          {"settle_frames_left_out", kSettleFrames},
          {"screens", results.Screens()},
          {"error", results.screens.report.value("error", "")}}},
        {"saves",
         {{"save_without_sync_ms", results.saves.report.value("saveWithoutSyncMs", 0.0)},
          {"save_ms", results.saves.report.value("saveMs", 0.0)},
          {"load_ms", results.saves.report.value("loadMs", 0.0)},
          {"bytes", results.saves.report.value("bytes", 0)}}},
        {"headless",
         {{"game_seconds", headless.value("gameSeconds", 0.0)},
          {"wall_seconds", headless.value("wallSeconds", 0.0)},
          {"speed", Speed(results)},
          {"error", headless.value("error", "")}}},
        {"peak_memory_MiB",
         {{"bare", results.bare.peakMiB},
          {"game_first_frame", results.game.peakMiB},
          {"game_all_screens", results.screens.peakMiB},
          {"game_headless", results.headless.peakMiB}}},
    };
}
