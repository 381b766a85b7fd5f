// build/benchmark: how quickly the game starts, draws its screens and thinks, on whatever draws here (a machine
// without a GPU draws with llvmpipe). Every figure comes from a fresh child process of this program; it reports
// and never judges.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "benchmark/ChildModes.h"
#include "benchmark/Report.h"

namespace {

// This is a fmt format string: main fills its one {} with kSettleFrames, so a literal brace added
// to the text must be doubled.
constexpr const char* kMeasures = R"(What it measures, each in fresh child processes of itself, at 1280x720:
  1. Time to first frame: from just before exec to the first frame swapped and finished (glFinish), for a bare
     SDL window (SDL video, window, OpenGL ES 3 context, clear, swap) and for the game (its real platform,
     Application, the first StepGame that presents). Median and minimum of --runs starts, and game / bare.
  2. Frame time per screen: the game on its real platform stepping frames of 1/60 s game time; wall time of
     StepGame, which presents, plus glFinish, with vsync off. The first {} frames after a scene loads or the popup
     opens are left out. Screens: the splash, the title screen, the title screen with the quit confirmation
     (opened by a mouse click pushed into SDL's queue at the Quit button's centre), then a quick game: the map,
     the map with a star's popup, the star system, and the system with a body's popup, each reached by clicks.
  3. Headless logic speed: the game on the headless platform, nothing drawn: game seconds per wall second.
  4. Saving and loading a run whose every star has been explored: the run file written (the document and its
     cipher without the disk's sync, and the whole save with it) and read back, medians of 15.
  5. Peak memory (ru_maxrss from wait4) of each child, in MiB.
Without DISPLAY (and unless SDL_VIDEODRIVER says otherwise) it draws with SDL_VIDEODRIVER=offscreen; under X11
or Xvfb it opens real windows. Exits non-zero only when the game can't start.)";

// Parent and child parse the same options. A child returns from main before `home` is set, so
// there it stays empty.
struct Options {
    int runs = 5;
    int frames = 120;
    double headlessSeconds = 60;
    bool verbose = false;
    std::string json;
    std::filesystem::path home; // holds a fresh data folder for each child, so no start finds another's settings
};

// Sets the variable in this very process, for the child to inherit, so calls must follow one
// another and each `name` must be new within a run.
ChildRun Run(const Options& options, const std::string& name, const std::vector<std::string>& arguments) {
    const auto home = options.home / name;
    std::filesystem::create_directories(home);
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    return RunChild(arguments, options.verbose);
}

// The child's side: the result becomes the process's exit code. An unknown mode is reported
// through `fd` and ends with 2.
int RunChildMode(const std::string& mode, int fd, const Options& options) {
    if (mode == "bare") return BareFirstFrame(fd);
    if (mode == "game") return GameFirstFrame(fd);
    if (mode == "screens") return WalkScreens(fd, options.frames);
    if (mode == "headless") return HeadlessSpeed(fd, options.headlessSeconds);
    if (mode == "saves") return SaveSpeed(fd);
    ReportToParent(fd, {{"error", "unknown child mode " + mode}});
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Measures the game's start, frame times, headless speed and memory; prints a table."};
    cli.footer(fmt::format(kMeasures, kSettleFrames));
    Options options;
    std::string child;
    int reportFd = -1;
    cli.add_option("--runs", options.runs, "Fresh starts of each kind timed to their first frame")
        ->check(CLI::Range(1, 100));
    cli.add_option("--frames", options.frames, "Frames timed on each screen that stays")->check(CLI::Range(1, 100000));
    cli.add_option("--headless-seconds", options.headlessSeconds, "Game time played headless")
        ->check(CLI::Range(1.0, 36000.0));
    cli.add_option("--json", options.json, "Also writes the figures to this file as JSON");
    cli.add_flag("--verbose", options.verbose, "Lets the children's own output (the game's log) through");
    // An empty group keeps an option out of CLI11's help; --child is what the parent puts on its
    // children's command lines.
    cli.add_option("--child", child)->group("");
    cli.add_option("--report-fd", reportFd)->group("");
    // On a bad option or --help this macro returns from main, so no child is started.
    CLI11_PARSE(cli, argc, argv);
    // Must come before the code that starts children, or each child would start children of its
    // own.
    if (!child.empty()) return RunChildMode(child, reportFd, options);

    const char* display = std::getenv("DISPLAY");
    // An empty DISPLAY counts as none, while SDL_VIDEODRIVER is left alone as soon as it exists.
    // Set before the first Run, so the choice holds for every child.
    if (!std::getenv("SDL_VIDEODRIVER") && !(display && *display)) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string folder = (std::filesystem::temp_directory_path() / "vv-benchmark-XXXXXX").string();
    // mkdtemp writes the real name over the X's in place, hence the mutable string; afterwards
    // `folder` is the path that was made.
    if (!mkdtemp(folder.data())) {
        std::fprintf(stderr, "benchmark: cannot make a data folder for the children in %s\n", folder.c_str());
        return 1;
    }
    options.home = folder;

    Results results;
    results.runs = options.runs;
    // Bare and game starts take turns, so that a busy moment of the machine falls on both alike.
    for (int i = 0; i < options.runs; ++i) {
        // The index keeps the folders apart: with 5 runs, bare-0 to bare-4 and game-0 to game-4,
        // ten starts in all.
        results.bare.Add(Run(options, fmt::format("bare-{}", i), {"--child=bare"}));
        results.game.Add(Run(options, fmt::format("game-{}", i), {"--child=game"}));
    }
    // The child parses its own Options, so without this argument it would time the default 120
    // frames whatever the parent was told.
    results.screens = Run(options, "screens", {"--child=screens", fmt::format("--frames={}", options.frames)});
    results.headless =
        Run(options, "headless", {"--child=headless", fmt::format("--headless-seconds={}", options.headlessSeconds)});
    results.saves = Run(options, "saves", {"--child=saves"});
    std::error_code ignored;
    // Only after the last child, whose data folder lies in here. The error code overload doesn't
    // throw, so a folder that can't be deleted doesn't cost the figures.
    std::filesystem::remove_all(options.home, ignored);

    PrintTable(results);
    if (!options.json.empty()) {
        std::ofstream out(options.json);
        out << ToJson(results).dump(2) << "\n";
        // A file that couldn't be opened also leaves the stream failed, so it is reported here;
        // the exit code doesn't change for it.
        if (!out) std::fprintf(stderr, "benchmark: could not write %s\n", options.json.c_str());
    }
    // Only the game's start decides the exit code; a screen that wasn't reached shows up as a note
    // in its figures.
    return results.GameStarted() ? 0 : 1;
}
