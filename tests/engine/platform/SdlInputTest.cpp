/*
 * Feeds hand-made SDL events to SdlInput and checks the engine events that come out. The
 * translator remembers held buttons and the numbers given to fingers, so the order of the calls
 * within a test matters. Feed passes one event with a fixed window size, and Only checks that
 * exactly one event of the expected type came back. Mouse, touch, wheel, keys, gamepad and window
 * changes are covered in turn.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/platform/SdlInput.h"

using namespace engine;

namespace {

struct Translation : ::testing::Test {
    // One translator serves a whole test, so a button or finger pressed in one Feed is still down
    // in the next.
    SdlInput input;
    std::vector<InputEvent> out;

    // Clears the earlier results and returns a copy, so each call shows just what its own event
    // produced. The window is 1000 by 500, with unequal sides so that a mix-up of width and height
    // shows.
    std::vector<InputEvent> Feed(const SDL_Event& event) {
        out.clear();
        input.Translate(event, {1000, 500}, out);
        return out;
    }
    static SDL_Event Button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        return e;
    }
    static SDL_Event Motion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    // SDL gives finger positions as fractions of the window, from 0 to 1, unlike the mouse's whole
    // pixels.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // On a mismatch the failure is recorded and a default T is returned, so the test goes on;
    // std::get alone would throw. T therefore needs a default constructor.
    template <class T>
    static T Only(const std::vector<InputEvent>& events) {
        EXPECT_EQ(events.size(), 1U);
        EXPECT_TRUE(!events.empty() && std::holds_alternative<T>(events[0]));
        return events.empty() || !std::holds_alternative<T>(events[0]) ? T{} : std::get<T>(events[0]);
    }
};

} // namespace

TEST_F(Translation, TheLeftButtonIsPointerZeroAndTheRightIsPointerOne) {
    auto down = Only<PointerDown>(Feed(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20)));
    EXPECT_EQ(down.pointer, 0);
    EXPECT_EQ(down.position, glm::vec2(10, 20));
    EXPECT_FALSE(down.right);
    down = Only<PointerDown>(Feed(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 30, 40)));
    EXPECT_EQ(down.pointer, 1);
    EXPECT_TRUE(down.right);
    // While the right button is held, both pointers follow the mouse.
    auto moves = Feed(Motion(35, 45));
    // One motion gives two events here, pointer 0 first and pointer 1 after it.
    ASSERT_EQ(moves.size(), 2U);
    EXPECT_EQ(std::get<PointerMove>(moves[0]).pointer, 0);
    EXPECT_EQ(std::get<PointerMove>(moves[1]).pointer, 1);
    EXPECT_EQ(Only<PointerUp>(Feed(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 35, 45))).pointer, 1);
    // With the right button released, the same kind of motion moves pointer 0 alone.
    EXPECT_EQ(Feed(Motion(36, 46)).size(), 1U);
    EXPECT_TRUE(Feed(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 1, 1)).empty());
    // What SDL makes up from fingers is dropped: the fingers come themselves.
    EXPECT_TRUE(Feed(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID)).empty());
}

TEST_F(Translation, TheFirstFingerIsPointerZeroAndOthersCountFromTen) {
    auto first = Only<PointerDown>(Feed(Finger(SDL_FINGERDOWN, 71, 0.5F, 0.5F)));
    EXPECT_EQ(first.pointer, 0);
    // The fractions are scaled by the window: 0.5 * 1000 = 500 and 0.5 * 500 = 250.
    EXPECT_EQ(first.position, glm::vec2(500, 250));
    EXPECT_EQ(Only<PointerDown>(Feed(Finger(SDL_FINGERDOWN, 72, 0.1F, 0.1F))).pointer, 10);
    EXPECT_EQ(Only<PointerDown>(Feed(Finger(SDL_FINGERDOWN, 73, 0.2F, 0.1F))).pointer, 11);
    // Finger 72 keeps the number it got when it went down, whatever other fingers are on the
    // screen. Its place is 0.3 * 1000 = 300 by 0.2 * 500 = 100.
    auto move = Only<PointerMove>(Feed(Finger(SDL_FINGERMOTION, 72, 0.3F, 0.2F)));
    EXPECT_EQ(move.pointer, 10);
    EXPECT_EQ(move.position, glm::vec2(300, 100));
    EXPECT_EQ(Only<PointerUp>(Feed(Finger(SDL_FINGERUP, 72, 0.3F, 0.2F))).pointer, 10);
    // Finger 73 still holds 11, so the new finger takes 10 and does not continue with 12.
    EXPECT_EQ(Only<PointerDown>(Feed(Finger(SDL_FINGERDOWN, 74, 0.3F, 0.2F))).pointer, 10); // the freed number
    EXPECT_EQ(Only<PointerUp>(Feed(Finger(SDL_FINGERUP, 71, 0.5F, 0.5F))).pointer, 0);
    // Zero is free again once finger 71 is lifted, and the next finger down gets it although 73
    // and 74 are still on the screen.
    EXPECT_EQ(Only<PointerDown>(Feed(Finger(SDL_FINGERDOWN, 75, 0.5F, 0.5F))).pointer, 0);
    EXPECT_TRUE(Feed(Finger(SDL_FINGERMOTION, 99, 0, 0)).empty()); // a finger never seen going down
}

TEST_F(Translation, TheWheelAwayFromTheUserZoomsIn) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    // Only the precise field is filled in, so the notches must be read from it and not from the
    // whole-number `y`.
    e.wheel.preciseY = 2;
    e.wheel.mouseX = 5;
    e.wheel.mouseY = 7;
    auto wheel = Only<Wheel>(Feed(e));
    EXPECT_EQ(wheel.notches, 2);
    EXPECT_EQ(wheel.position, glm::vec2(5, 7));
    // SDL marks a reversed wheel with this flag and leaves the sign to the reader, so the same 2
    // has to come out as -2.
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    EXPECT_EQ(Only<Wheel>(Feed(e)).notches, -2);
}

TEST_F(Translation, KeysAndGamepadControlsGoByTheirSdlNames) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    EXPECT_EQ(Only<KeyDown>(Feed(key)).key, "Escape");
    // SDL names letter keys by their capital, so the key code for a small "a" gives "A".
    key.key.keysym.sym = SDLK_a;
    key.key.repeat = 1;
    EXPECT_EQ(Only<KeyDown>(Feed(key)).key, "A");
    EXPECT_TRUE(Only<KeyDown>(Feed(key)).repeat);
    key.type = SDL_KEYUP;
    key.key.keysym.sym = SDLK_RETURN;
    EXPECT_EQ(Only<KeyUp>(Feed(key)).key, "Return");

    SDL_Event pad{};
    pad.type = SDL_CONTROLLERBUTTONDOWN;
    pad.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    // Gamepad names are SDL's controller mapping strings, such as "a" and "dpup", and are in lower
    // case, unlike key names.
    EXPECT_EQ(Only<PadButtonDown>(Feed(pad)).button, "a");
    pad.type = SDL_CONTROLLERBUTTONUP;
    pad.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_UP;
    EXPECT_EQ(Only<PadButtonUp>(Feed(pad)).button, "dpup");

    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // The lowest value of a signed 16-bit axis. It must give exactly -1, while dividing by 32767
    // alone would go slightly past it.
    axis.caxis.value = -32768;
    auto moved = Only<PadAxis>(Feed(axis));
    EXPECT_EQ(moved.axis, "lefty");
    EXPECT_EQ(moved.value, -1);
    axis.caxis.value = 16384;
    // The tolerance accepts either scale: 16384 / 32768 is 0.5, and 16384 / 32767 is about
    // 0.500015.
    EXPECT_NEAR(Only<PadAxis>(Feed(axis)).value, 0.5F, 1e-3F);
}

TEST_F(Translation, ResizeAndQuitReachTheGame) {
    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resize.window.data1 = 1600;
    resize.window.data2 = 900;
    EXPECT_EQ(Only<WindowResized>(Feed(resize)).pixels, glm::ivec2(1600, 900));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // The result is not needed, because Only itself checks that one event of this type came out.
    Only<QuitRequested>(Feed(quit));
}

TEST_F(Translation, GoingToTheBackgroundAndBackReachesTheGame) {
    // Desktop systems report this through window events and mobile ones through application
    // events, so a case holds both an event type and a window event, which is 0 where it does not
    // apply.
    struct Case {
        uint32_t type;
        uint8_t windowEvent;
        bool paused;
    };
    for (const Case& c : {Case{SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, true},
                          Case{SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST, true},
                          Case{SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED, false},
                          Case{SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED, false},
                          Case{SDL_APP_WILLENTERBACKGROUND, 0, true}, Case{SDL_APP_DIDENTERFOREGROUND, 0, false}}) {
        SDL_Event event{};
        event.type = c.type;
        event.window.event = c.windowEvent;
        // Only also makes sure that each change is told once. The type and window event are
        // printed because the loop would otherwise hide which case failed.
        EXPECT_EQ(Only<ApplicationPaused>(Feed(event)).paused, c.paused) << c.type << " " << int(c.windowEvent);
    }
    // A window event that concerns neither size nor focus must produce nothing, least of all a
    // pause.
    SDL_Event moved{};
    moved.type = SDL_WINDOWEVENT;
    moved.window.event = SDL_WINDOWEVENT_MOVED;
    EXPECT_TRUE(Feed(moved).empty());
}
