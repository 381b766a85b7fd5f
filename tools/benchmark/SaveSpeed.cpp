// The child that measures saving and loading a run whose whole galaxy has been explored: every star's system made,
// written into the run file and read back, as a long run ends up.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>

#include "benchmark/ChildModes.h"
#include "benchmark/ChildProcess.h"
#include "core/Player.h"
#include "core/catalogue/CatalogueLoader.h"
#include "core/catalogue/Data.h"
#include "core/save/Parameters.h"
#include "core/save/RunDocument.h"
#include "core/save/SaveCipher.h"
#include "core/save/SaveManager.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "galaxy/PlanetLooksLoader.h"
#include "galaxy/PlanetTexture.h"
#include "galaxy/RiverOfStars.h"
#include "galaxy/Star.h"
#include "galaxy/save/RunRecords.h"
#include "galaxy/save/RunScene.h"

namespace {

// The median of `repeats` timings of `work`, in milliseconds.
double MedianMs(int repeats, const std::function<void()>& work) {
    // The clock is read right around `work`, so storing and sorting the times is not counted.
    std::vector<double> ms;
    for (int i = 0; i < repeats; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    // `repeats` must be at least 1, or there is no element to return. With 15 this is index 7,
    // which has seven times on either side; an even count would give the upper of the middle two.
    return ms[ms.size() / 2];
}

} // namespace

int SaveSpeed(int fd) {
    const char* home = std::getenv("XDG_DATA_HOME");
    auto platform = std::make_unique<engine::HeadlessPlatform>();
    if (home) platform->home = home;
    engine::Platform::Install(std::move(platform));
    engine::World world;
    auto& data = world.SceneRoot().Add<Data>();
    auto& looks = world.SceneRoot().Add<PlanetTexture>();
    if (!LoadCatalogue(data).empty() || !LoadPlanetLooks(looks).empty()) {
        ReportToParent(fd, {{"error", "the catalogue has mistakes"}});
        return 1;
    }
    StarSystemRun run;
    RiverOfStars map({data, looks, run});
    Player player;
    player.Catalogue = &data;
    // The seed is fixed and handed to SeedGalaxy before the galaxy is created, so that one
    // benchmark can be compared with the next.
    player.Seed = 20261229;
    Parameters settings;
    std::vector<std::string> embryoIds;
    RunScene scene{player, map, settings, embryoIds, data};

    SeedGalaxy(player.Seed);
    map.CreateGalaxy();
    player.SetUpNewRun();
    map.InitGame();
    player.SetCurrentStar(map.StarAt(0), map.PositionOf(*map.StarAt(0)));
    // This happens before any timing starts, so making the systems is not part of the figures.
    for (Star* star : map.Stars()) {
        star->CreateSolarSystem({data, looks, run});
        star->IsExplored = star->IsVisited = true;
    }

    constexpr int kRepeats = 15;
    std::string written;
    // Captures, writes out and encrypts the run in memory without storing a file. The last result
    // is kept for its size in bytes.
    const double document = MedianMs(kRepeats, [&] {
        const auto plain = WriteRunDocument(CaptureRun(scene)).SaveToString();
        written = SaveCipher::Encrypt(plain, SaveCipher::Password()).bytes;
    });
    // The same scene saved through SaveManager. It has to come before the loading below, which
    // needs a saved game to read.
    const double whole = MedianMs(kRepeats, [&] { SaveManager::SaveGame(SaveManager::STD_FILE_NAME, scene); });
    bool loaded = true;
    // After one failed load the && skips the remaining ones, so the median then means little. The
    // exit status of 1 makes the parent's table print a failure instead of these times.
    const double load = MedianMs(
        kRepeats, [&] { loaded = loaded && SaveManager::LoadSavedGame(false, scene).State == FileState::Read; });
    ReportToParent(fd, {{"stars", map.Stars().size()},
                        {"bytes", written.size()},
                        {"saveWithoutSyncMs", document},
                        {"saveMs", whole},
                        {"loadMs", load},
                        {"loaded", loaded}});
    return loaded ? 0 : 1;
}
