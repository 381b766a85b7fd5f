// The child that times frames on each screen there is: the splash for as long as it lasts, then the title screen,
// then the title screen under its quit confirmation, opened by a tap on the Quit button the way a mouse would;
// then a quick game: the map, the map with a star's popup, the star system and the system with a body's popup, the
// ship screen and its technology list, the station of the first star; then a trip to a star with a gas giant and a
// rocky planet, their orbits, the find of a probe, the surface; and last the game-over screen of a run given up.

#include <chrono>
#include <functional>

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include "benchmark/ChildModes.h"
#include "benchmark/ChildProcess.h"
#include "benchmark/FrameTimes.h"
#include "engine/App.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Reach.h"
#include "frontend/Application.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kLongestSplash = 60 * 60;
// Its first star has a station; "Star 1" is in reach, with a gas giant and a rocky planet.
constexpr uint64_t kWalkSeed = 1;
constexpr const char* kTripStar = "Star 1";

// A frame as the player gets it: the step, the drawing and the swap, until the driver has finished, in wall
// milliseconds. Game time advances by a fixed 1/60 s, so every run sees the same frames.
double TimedFrame(engine::Platform& platform, engine::World& world) {
    const auto start = std::chrono::steady_clock::now();
    engine::StepGame(platform, world, kFrame, true);
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

const engine::ReachableControl* FindControl(const std::vector<engine::ReachableControl>& controls,
                                            const std::string& name) {
    for (auto& control : controls)
        if (control.node->Name() == name) return &control;
    return nullptr;
}

// Through SDL's own queue, so the press takes the path a real mouse's does.
void PushLeftButton(Uint32 type, glm::vec2 at) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = static_cast<int>(at.x);
    event.button.y = static_cast<int>(at.y);
    SDL_PushEvent(&event);
}

// Presses and releases at a control's centre as a mouse would; false when no tap reaches it now.
bool TapControl(const std::string& name, const std::function<void()>& frame) {
    const auto* control = FindControl(engine::ui::ReachableControls(), name);
    if (!control) return false;
    const glm::vec2 centre = control->pixels.Center();
    PushLeftButton(SDL_MOUSEBUTTONDOWN, centre);
    frame();
    frame();
    PushLeftButton(SDL_MOUSEBUTTONUP, centre);
    frame();
    return true;
}

bool Reachable(const std::string& name) { return FindControl(engine::ui::ReachableControls(), name) != nullptr; }

// The first reachable control whose name starts so, other than `except`.
std::string FirstControlStarting(const std::string& prefix, const std::string& except = {}) {
    for (auto& control : engine::ui::ReachableControls()) {
        const auto& name = control.node->Name();
        if (name.starts_with(prefix) && name != except) return name;
    }
    return {};
}

} // namespace

int WalkScreens(int fd, int frames) {
    engine::Platform* platform = OpenRealPlatform(fd);
    if (!platform) return 1;
    // Frames are timed for their work; waiting for a display's refresh would hide it.
    SDL_GL_SetSwapInterval(0);
    // A pinned seed, so that the walk meets the same bodies on every machine.
    Application::Options options;
    options.seed = kWalkSeed;
    Application game(*platform, options);
    auto& world = game.World();
    auto frame = [&] { return TimedFrame(*platform, world); };
    auto settleThenTime = [&](int count, const std::function<bool()>& stillThere) {
        std::vector<double> times;
        for (int i = 0; i < kSettleFrames + count && stillThere(); ++i) {
            const double ms = frame();
            if (i >= kSettleFrames) times.push_back(ms);
        }
        return times;
    };
    std::vector<FrameStats> screens;

    // The splash, to its end; the frame in which the title scene replaces it belongs to neither.
    const std::string splash = world.SceneName();
    std::vector<double> times;
    for (int i = 0; i < kLongestSplash && world.SceneName() == splash; ++i) {
        const double ms = frame();
        if (i >= kSettleFrames && world.SceneName() == splash) times.push_back(ms);
    }
    screens.push_back(Summarise("Splash (" + splash + ")", times));
    if (world.SceneName() == splash) screens.back().note = "did not give way to the title screen";

    const std::string title = world.SceneName();
    auto onTitle = [&] { return world.SceneName() == title; };
    screens.push_back(Summarise("Title (" + title + ")", settleThenTime(frames, onTitle)));

    FrameStats popup;
    popup.screen = "Title + quit confirmation";
    if (const auto* quit = FindControl(engine::ui::ReachableControls(), "QuitGame")) {
        const glm::vec2 centre = quit->pixels.Center();
        PushLeftButton(SDL_MOUSEBUTTONDOWN, centre);
        frame();
        frame();
        PushLeftButton(SDL_MOUSEBUTTONUP, centre);
        frame();
        auto popupTimes = settleThenTime(frames, onTitle);
        const bool open = FindControl(engine::ui::ReachableControls(), "Confirm") != nullptr;
        popup = Summarise(popup.screen, std::move(popupTimes));
        if (!open) popup.note = "the confirmation did not show after tapping Quit";
    } else {
        popup.note = "no reachable QuitGame control";
    }
    screens.push_back(popup);

    // Into a run: the map once its opening tour has played, then a star's popup, the system and a body's popup.
    TapControl("Cancel", frame);
    for (int i = 0; i < 60; ++i) frame();
    const bool started = TapControl("QuickGame", frame);
    for (int i = 0; i < 60 * 12; ++i) frame();
    auto inGame = [&] { return world.SceneName() == "6_GameScene"; };
    auto timed = [&](const std::string& label, bool reached, const std::string& failure) {
        FrameStats stats = Summarise(label, reached ? settleThenTime(frames, inGame) : std::vector<double>{});
        if (!reached) stats.note = failure;
        screens.push_back(stats);
    };
    timed("Map", started && inGame(), "the quick game did not reach the map");
    const std::string star = FirstControlStarting("Star ", "Star 0");
    const bool starTapped = !star.empty() && TapControl(star, frame);
    timed("Map + star popup", starTapped, "no star within reach to tap");
    TapControl("Close", frame);
    for (int i = 0; i < 30; ++i) frame();
    const bool system = TapControl("ShowSolarSystemView", frame);
    for (int i = 0; i < 60; ++i) frame();
    timed("Star system", system, "the system button did not answer");
    const std::string body = FirstControlStarting("Body ", "Body 0");
    const bool bodyTapped = TapControl(body.empty() ? "Body 0" : body, frame);
    timed("Star system + body popup", bodyTapped, "no body to tap");
    TapControl("Close", frame);
    for (int i = 0; i < 30; ++i) frame();

    auto wait = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) frame();
    };
    // Taps a control and lets the screen it opens come in.
    auto go = [&](const std::string& name, double seconds = 1.5) {
        const bool tapped = TapControl(name, frame);
        wait(seconds);
        return tapped;
    };
    // From the system screen: the body's popup, then its orbit.
    auto orbit = [&](const std::string& body) { return go(body, 0.5) && go("OrbitToSpatialObject", 2); };

    timed("Ship screen", go("ShowSpaceShipView"), "the ship button did not answer");
    timed("Ship screen + technology list", go("ShowPopupNoBuildOptions", 1), "no technology list");
    go("Hide", 0.5);
    go("ShowSolarSystemView");
    timed("Station", orbit("Body 1") && Reachable("DeliverRessource"), "the first star's station was not reached");

    // The trip: the events of the arrival answered with their first answer, until the system or map settles.
    go("ShowGalaxyView", 2);
    bool arrived = go(kTripStar, 0.5) && go("AbstractTravelToSelectesStar", 0.5);
    static const char* kOnwards[] = {
        "ChooseAction 0", "CloseAdventure", "ShowResultValues", "HideResultValues", "NextMessage", "HidePopup", "Hide"};
    for (int step = 0; arrived && step < 200; ++step) {
        wait(0.2);
        if (Reachable("ShowPausePanel") && (Reachable("ShowGalaxyView") || Reachable("ShowSolarSystemView")) &&
            !Reachable("CloseAdventure") && !Reachable("HideResultValues") && !Reachable("HidePopup"))
            break;
        for (const char* onwards : kOnwards)
            if (TapControl(onwards, frame)) break;
    }
    if (arrived && !Reachable("ShowGalaxyView")) arrived = go("ShowSolarSystemView");
    arrived = arrived && Reachable("Body 1");
    timed("Gas giant orbit", arrived && orbit("Body 1") && Reachable("ShowPopupProbe"), "no gas giant reached");
    const bool found = go("ShowPopupProbe", 0.5) && go("LaunchProbe", 2) && !Reachable("HideResultValues") &&
                       Reachable("HideResourceFoundView");
    timed("Found screen over the orbit", found, "the probe found nothing to show");
    go("HideResourceFoundView", 2);
    go("ShowSolarSystemView");
    timed("Rocky planet orbit", orbit("Body 2") && Reachable("ShowPopupLand"), "no rocky planet reached");
    const bool landed = go("ShowPopupLand", 0.5) && go("Land", 2.5) && Reachable("ShowPopupTakeOff");
    timed("Surface", landed, "the landing did not reach the surface");

    // Given up: the pause panel's road to the end of a run.
    const bool ended = go("ShowPausePanel", 0.5) && go("GiveUp", 0.5) && go("Confirm", 3) && Reachable("Restart");
    timed("Game over", ended, "giving up did not reach the game-over screen");

    const auto size = platform->WindowSize();
    ReportToParent(fd, {{"screens", screens}, {"window", {size.x, size.y}}});
    return 0;
}
