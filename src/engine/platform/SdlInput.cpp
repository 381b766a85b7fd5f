/*
 * Maps one SDL event at a time onto zero, one or two input events, appended to the caller's list
 * in arrival order. Two pieces of state last between calls: which pointer each finger on the
 * screen holds, and whether the right button is down. A press sets them, motion reads them and a
 * release clears them, so events must be passed in the order SDL delivers them. Event types
 * without a case append nothing.
 */
#include "engine/platform/SdlInput.h"

#include <algorithm>

#include <SDL2/SDL.h>

namespace engine {

namespace {
glm::vec2 MousePosition(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }
} // namespace

// Gives the finger the lowest free pointer, searching the map by value because it is keyed by
// finger id. With A and B down they hold 0 and 10; if A lifts, the next finger gets 0 again while
// B keeps 10, and one more gets 11. Extra fingers start above 1, which the right mouse button
// uses.
int SdlInput::TakeFingerPointer(int64_t finger) {
    auto inUse = [this](int pointer) {
        return std::any_of(fingers_.begin(), fingers_.end(), [&](auto& entry) { return entry.second == pointer; });
    };
    int pointer = 0;
    if (inUse(0)) {
        pointer = kFirstExtraFinger;
        while (inUse(pointer)) ++pointer;
    }
    fingers_[finger] = pointer;
    return pointer;
}

void SdlInput::Translate(const SDL_Event& event, glm::ivec2 window, std::vector<InputEvent>& out) {
    const glm::vec2 size(window);
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Fingers arrive as fingers; the mouse events that SDL makes up for them would count twice.
        if (event.button.which == SDL_TOUCH_MOUSEID) break;
        const bool right = event.button.button == SDL_BUTTON_RIGHT;
        // Middle and side buttons have no pointer, so they are dropped here.
        if (!right && event.button.button != SDL_BUTTON_LEFT) break;
        const int pointer = right ? 1 : 0;
        const glm::vec2 position = MousePosition(event.button.x, event.button.y);
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            if (right) rightHeld_ = true;
            out.emplace_back(PointerDown{pointer, position, right});
        } else {
            if (right) rightHeld_ = false;
            out.emplace_back(PointerUp{pointer, position});
        }
        break;
    }
    case SDL_MOUSEMOTION: {
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        const glm::vec2 position = MousePosition(event.motion.x, event.motion.y);
        // Pointer 0 moves with the mouse whether pressed or not, so that controls can show hover.
        out.emplace_back(PointerMove{0, position});
        // A right drag needs its own moves, as its press was reported on pointer 1; one mouse
        // motion then yields two events.
        if (rightHeld_) out.emplace_back(PointerMove{1, position});
        break;
    }
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
        float notches = event.wheel.preciseY;
        // A flipped wheel reports its values with the opposite sign; negating them gives both
        // settings the same direction.
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        // A purely sideways scroll has no vertical part and appends nothing.
        if (notches != 0) out.emplace_back(Wheel{MousePosition(event.wheel.mouseX, event.wheel.mouseY), notches});
        break;
    }
    case SDL_FINGERDOWN: {
        const int pointer = TakeFingerPointer(event.tfinger.fingerId);
        out.emplace_back(PointerDown{pointer, glm::vec2(event.tfinger.x, event.tfinger.y) * size, false});
        break;
    }
    case SDL_FINGERMOTION:
        // A finger with no recorded press has no pointer, so its motion is ignored.
        if (auto it = fingers_.find(event.tfinger.fingerId); it != fingers_.end())
            out.emplace_back(PointerMove{it->second, glm::vec2(event.tfinger.x, event.tfinger.y) * size});
        break;
    case SDL_FINGERUP:
        if (auto it = fingers_.find(event.tfinger.fingerId); it != fingers_.end()) {
            out.emplace_back(PointerUp{it->second, glm::vec2(event.tfinger.x, event.tfinger.y) * size});
            // Erased only after the event has read the pointer; this frees the number for the next
            // finger.
            fingers_.erase(it);
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const char* name = SDL_GetKeyName(event.key.keysym.sym);
        // SDL gives an empty name, not null, for a key it cannot name.
        if (!name || !*name) break;
        if (event.type == SDL_KEYDOWN)
            out.emplace_back(KeyDown{name, event.key.repeat != 0});
        else
            out.emplace_back(KeyUp{name});
        break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const char* name =
            SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(event.cbutton.button));
        if (!name) break;
        if (event.type == SDL_CONTROLLERBUTTONDOWN)
            out.emplace_back(PadButtonDown{name});
        else
            out.emplace_back(PadButtonUp{name});
        break;
    }
    case SDL_CONTROLLERAXISMOTION: {
        const char* name = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(event.caxis.axis));
        // The axis runs from -32768 to 32767, so full negative divides to just below -1 and is
        // clamped.
        if (name)
            out.emplace_back(PadAxis{name, std::clamp(static_cast<float>(event.caxis.value) / 32767.0F, -1.0F, 1.0F)});
        break;
    }
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            out.emplace_back(WindowResized{{event.window.data1, event.window.data2}});
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        // Minimising a focused window can raise both events, so the same pause state may be
        // appended twice running.
        case SDL_WINDOWEVENT_FOCUS_LOST:
            out.emplace_back(ApplicationPaused{true});
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            out.emplace_back(ApplicationPaused{false});
            break;
        default:
            break;
        }
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        out.emplace_back(ApplicationPaused{true});
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        out.emplace_back(ApplicationPaused{false});
        break;
    case SDL_QUIT:
        out.emplace_back(QuitRequested{});
        break;
    default:
        break;
    }
}

} // namespace engine
