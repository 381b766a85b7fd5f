/*
 * Turns command lines, or direct calls, into pointer and key events queued on a headless platform,
 * then steps the game so that it takes them in. Execute parses a line, calls the matching method
 * and answers with Look, which adds the errors logged since the last answer. The methods advance
 * the game only through Frame, by a fixed step, so the game stands still between commands.
 */
#include "driver/PlaytestDriver.h"

#include <cmath>
#include <sstream>

#include "driver/ScreenReport.h"
#include "engine/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

using engine::HeadlessPlatform;

PlaytestDriver::PlaytestDriver(Options options) {
    auto platform = std::make_unique<HeadlessPlatform>(options.size);
    platform->home = options.home;
    // The raw pointer is taken before the move hands ownership to Install; after it, `platform` is
    // empty.
    platform_ = platform.get();
    engine::Platform::Install(std::move(platform));
    // Added before the Application is made, so errors logged while it starts are kept too. The
    // listener holds `this`, so it must be removed before the driver is gone.
    logListener_ = engine::Log::AddListener([this](engine::Log::Level level, std::string_view line) {
        if (level == engine::Log::Level::Error) errors_.emplace_back(line);
    });
    application_ = std::make_unique<Application>(
        *platform_, Application::Options{.seed = options.seed, .switches = options.switches});
}

PlaytestDriver::~PlaytestDriver() {
    // Ended by hand while the listener and `errors_` still exist; left to the members' own
    // destruction, the game would go after both.
    application_.reset();
    engine::Log::RemoveListener(logListener_);
}

bool PlaytestDriver::GameEnded() const { return application_->IsQuitting(); }

void PlaytestDriver::Frame() { application_->Step(kFrame, false); }

void PlaytestDriver::Wait(double seconds) {
    // Part frames round up: 0.5 s is 30 frames, 0.51 s is 31. The tiny subtraction stops a
    // rounding error just above a whole number from adding a frame. Zero gives no frames, and a
    // game that quits ends the wait early.
    const auto frames = static_cast<int>(std::ceil(seconds / kFrame - 1e-9));
    for (int i = 0; i < frames && !GameEnded(); ++i) Frame();
}

// The release must carry the same pointer number as the press. The button stays down for two
// frames, and the whole tap takes three.
void PlaytestDriver::Tap(glm::vec2 pixel, bool right) {
    const int pointer = right ? 1 : 0;
    platform_->Queue(engine::PointerDown{pointer, pixel, right});
    Frame();
    Frame();
    platform_->Queue(engine::PointerUp{pointer, pixel});
    Frame();
}

void PlaytestDriver::Drag(glm::vec2 from, glm::vec2 to) {
    constexpr int kMoves = 24; // 0.4 s of frames
    platform_->Queue(engine::PointerDown{0, from, false});
    Frame();
    for (int i = 1; i <= kMoves; ++i) {
        // One move a frame, evenly spaced: from x 100 to 340 each is 10 pixels, and the last, at i
        // = 24, lands on `to` before the release.
        platform_->Queue(engine::PointerMove{0, from + (to - from) * (static_cast<float>(i) / kMoves)});
        Frame();
    }
    platform_->Queue(engine::PointerUp{0, to});
    Frame();
}

void PlaytestDriver::Wheel(glm::vec2 pixel, float notches) {
    // Moves the pointer there first, so that it is already at `pixel` when the notches arrive in
    // the same frame.
    platform_->Queue(engine::PointerMove{0, pixel});
    platform_->Queue(engine::Wheel{pixel, notches});
    Frame();
}

void PlaytestDriver::Key(const std::string& name) {
    // Press and release go into separate frames, so the key is down for one whole step.
    platform_->Queue(engine::KeyDown{name, false});
    Frame();
    platform_->Queue(engine::KeyUp{name});
    Frame();
}

void PlaytestDriver::Hold(const std::string& name, bool down) {
    if (down)
        platform_->Queue(engine::KeyDown{name, false});
    else
        platform_->Queue(engine::KeyUp{name});
    Frame();
}

bool PlaytestDriver::Shot(const std::filesystem::path& file) {
    // Draws the world as it stands, without stepping it, so a picture doesn't change the run.
    return platform_->Shot(engine::Camera::BuildFrame(application_->World()), file);
}

nlohmann::json PlaytestDriver::Look() {
    auto answer = ReportScreen(*application_);
    answer["errors"] = errors_;
    // Each error is handed over once. A command refused by Execute doesn't come through here, so
    // errors wait for the next one that succeeds.
    errors_.clear();
    return answer;
}

namespace {
nlohmann::json Error(const std::string& what) { return {{"error", what}}; }
} // namespace

// Arguments are checked before anything is queued, so a malformed line leaves the game where it
// was.
nlohmann::json PlaytestDriver::Execute(const std::string& line) {
    std::istringstream in(line);
    std::string command;
    in >> command;
    // Gives nothing as soon as one number is missing or unreadable.
    auto numbers = [&](int count) -> std::optional<std::vector<float>> {
        std::vector<float> values(static_cast<size_t>(count));
        for (auto& v : values)
            if (!(in >> v)) return std::nullopt;
        return values;
    };
    // Takes the remainder of the line without its leading blanks, so file and key names may
    // contain spaces; empty when nothing is left.
    auto rest = [&] {
        std::string tail;
        std::getline(in >> std::ws, tail);
        return tail;
    };

    // Nothing to do here: the Look at the end is the answer.
    if (command == "look") {
    } else if (command == "wait") {
        auto v = numbers(1);
        if (!v || (*v)[0] < 0) return Error("wait SECONDS");
        Wait((*v)[0]);
    } else if (command == "tap") {
        auto v = numbers(2);
        if (!v) return Error("tap X Y [right]");
        const auto flag = rest();
        if (!flag.empty() && flag != "right") return Error("tap X Y [right]");
        Tap({(*v)[0], (*v)[1]}, flag == "right");
    } else if (command == "drag") {
        auto v = numbers(4);
        if (!v) return Error("drag X1 Y1 X2 Y2");
        Drag({(*v)[0], (*v)[1]}, {(*v)[2], (*v)[3]});
    } else if (command == "wheel") {
        auto v = numbers(3);
        if (!v) return Error("wheel X Y NOTCHES");
        Wheel({(*v)[0], (*v)[1]}, (*v)[2]);
    } else if (command == "key") {
        const auto name = rest();
        if (name.empty()) return Error("key NAME");
        Key(name);
    } else if (command == "hold") {
        const auto args = rest();
        // Splits at the last space, so "Left Shift down" gives "Left Shift" and "down". Without a
        // space both parts stay empty and the line is refused.
        const auto space = args.rfind(' ');
        const std::string name = space == std::string::npos ? "" : args.substr(0, space);
        const std::string state = space == std::string::npos ? "" : args.substr(space + 1);
        if (name.empty() || (state != "down" && state != "up")) return Error("hold NAME down|up");
        Hold(name, state == "down");
    } else if (command == "shot") {
        const auto file = rest();
        if (file.empty()) return Error("shot FILE");
        if (!Shot(file)) return Error("could not draw the frame into " + file);
    } else {
        return Error("unknown command: " + line);
    }
    return Look();
}
