// The child that measures how fast the game's logic runs when nothing is drawn: the boot is left out, then the
// splash and the title screen play on the headless platform, as tests and the playtest driver run them.

#include <chrono>
#include <cstdlib>

#include "benchmark/ChildModes.h"
#include "benchmark/ChildProcess.h"
#include "driver/PlaytestDriver.h"

int HeadlessSpeed(int fd, double seconds) {
    const char* home = std::getenv("XDG_DATA_HOME");
    PlaytestDriver::Options options;
    if (home) options.home = home;
    PlaytestDriver driver(options);
    auto& world = driver.Game().World();
    const double startGame = world.Now();
    const auto startFrame = world.FrameCount();
    const auto start = std::chrono::steady_clock::now();
    driver.Wait(seconds);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ReportToParent(fd, {{"gameSeconds", world.Now() - startGame},
                        {"wallSeconds", wall},
                        {"frames", world.FrameCount() - startFrame},
                        {"scene", world.SceneName()}});
    return 0;
}
