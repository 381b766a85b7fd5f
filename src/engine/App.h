#pragma once

#include <functional>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class Platform;
class World;

/// Carries input from the platform to whoever listens (pointer routing, named buttons, the game), in order.
class InputHub {
public:
    static InputHub& Current();
    int Listen(std::function<void(const InputEvent&)> listener);
    void Forget(int id);
    void Dispatch(const InputEvent& event);

private:
    std::vector<std::pair<int, std::function<void(const InputEvent&)>>> listeners_;
    int nextId_ = 1;
};

/// One step of the game: the platform's events go out, the world advances `seconds`, and the frame is shown
/// unless the window is minimised. The real loop, the playtest driver and the tests all go through here.
void StepGame(Platform& platform, World& world, double seconds, bool present);

/// The real loop: steps with the time that passed (at most a tenth of a second at once), until the platform asks
/// to quit or `keepRunning` says no.
void RunGame(Platform& platform, World& world, const std::function<bool()>& keepRunning);

} // namespace engine
