#include "engine/App.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/platform/GameService.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace engine {

InputHub& InputHub::Current() {
    static InputHub hub;
    return hub;
}

int InputHub::Listen(std::function<void(const InputEvent&)> listener) {
    listeners_.emplace_back(nextId_, std::move(listener));
    return nextId_++;
}

void InputHub::Forget(int id) {
    std::erase_if(listeners_, [id](auto& entry) { return entry.first == id; });
}

void InputHub::Dispatch(const InputEvent& event) {
    auto listeners = listeners_; // a listener may come or go while the event is handled
    for (auto& [id, listener] : listeners) listener(event);
}

void StepGame(Platform& platform, World& world, double seconds, bool present) {
    std::vector<InputEvent> events;
    platform.PollEvents(events);
    for (auto& event : events) {
        InputHub::Current().Dispatch(event);
        world.FlushPending();
    }
    // What the game service answered during the last frame, before this frame's rules look again.
    GameService::DeliverPending();
    world.Step(seconds);
    if (present && !platform.IsMinimised()) platform.Present(Camera::BuildFrame(world));
}

void RunGame(Platform& platform, World& world, const std::function<bool()>& keepRunning) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (keepRunning()) {
        auto now = Clock::now();
        const double seconds = std::min(std::chrono::duration<double>(now - last).count(), 0.1);
        last = now;
        StepGame(platform, world, seconds, true);
        // A minimised window draws nothing and needs no more than a few steps a second.
        if (platform.IsMinimised()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        } else if (const int rate = platform.TargetFrameRate(); rate > 0) {
            std::this_thread::sleep_until(
                now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate)));
        }
    }
}

} // namespace engine
