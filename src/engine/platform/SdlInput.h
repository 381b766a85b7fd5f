#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include <glm/ext/vector_int2.hpp>

#include "engine/input/InputEvent.h"

union SDL_Event;

namespace engine {

/// Turns SDL's events into the game's: the mouse and fingers into pointers, keys and gamepad controls into their
/// SDL names. The first finger down is pointer 0, like the left button; fingers that join it count on from 10.
class SdlInput {
public:
    static constexpr int kFirstExtraFinger = 10;

    /// Appends what the event means, if anything; `window` turns fingers' 0..1 positions into pixels.
    void Translate(const SDL_Event& event, glm::ivec2 window, std::vector<InputEvent>& out);

private:
    int TakeFingerPointer(int64_t finger);

    std::map<int64_t, int> fingers_; // SDL finger id -> pointer
    bool rightHeld_ = false;
};

} // namespace engine
