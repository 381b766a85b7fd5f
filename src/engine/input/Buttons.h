#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/input/Bindings.h"
#include "engine/input/InputEvent.h"

namespace engine {

/// The keyboard and gamepads as named buttons and axes, and keys by name. The game loop feeds it every event
/// before it steps the world.
///
/// A press stays readable until a fixed step has seen it: "down" and "up" hold for the whole of the next frame,
/// for its hooks, routines and delayed calls alike, and separately for the next fixed step, even when that comes
/// in a later frame because the frame of the press had none. So a press is never lost to a reader of either kind,
/// and never read twice by one. A press and release between two frames still reads as down, then as up.
class Buttons {
public:
    /// Answers for the game from now until it goes, when the one made before it answers again.
    Buttons();
    ~Buttons();
    Buttons(const Buttons&) = delete;
    Buttons& operator=(const Buttons&) = delete;

    /// The newest live one; without any, an idle one that has no bindings and sees nothing pressed.
    static Buttons& Current();

    void SetBindings(Bindings bindings);
    [[nodiscard]] const Bindings& GetBindings() const { return bindings_; }
    void Feed(const InputEvent& event);
    /// Lets go of everything, as when the window loses the focus.
    void ReleaseAll();

    [[nodiscard]] bool GetButtonDown(std::string_view name) const { return IsDown(Button(name)); }
    [[nodiscard]] bool GetButton(std::string_view name) const { return Button(name).held; }
    [[nodiscard]] bool GetButtonUp(std::string_view name) const { return IsUp(Button(name)); }
    [[nodiscard]] float GetAxis(std::string_view name) const;
    [[nodiscard]] bool GetKeyDown(std::string_view key) const { return IsDown(Key(key)); }
    [[nodiscard]] bool GetKey(std::string_view key) const { return Key(key).held; }
    [[nodiscard]] bool GetKeyUp(std::string_view key) const { return IsUp(Key(key)); }
    /// Some key, gamepad button, mouse button or finger went down.
    [[nodiscard]] bool AnyDown() const { return IsDown(any_); }

private:
    static constexpr uint64_t kNever = std::numeric_limits<uint64_t>::max();

    /// A source's state, and the frame and fixed step that will see its last press and release.
    struct Edge {
        bool held = false;
        uint64_t downFrame = kNever, downStep = kNever, upFrame = kNever, upStep = kNever;
    };
    struct Idle {};
    explicit Buttons(Idle) {}

    static void Press(Edge& edge);
    static void Release(Edge& edge);
    static bool IsDown(const Edge& edge);
    static bool IsUp(const Edge& edge);
    [[nodiscard]] const Edge& Key(std::string_view key) const;
    [[nodiscard]] const Edge& Button(std::string_view name) const;
    [[nodiscard]] bool AnyHeld(const std::vector<std::string>& keys, const std::vector<std::string>& pad) const;
    void Set(std::map<std::string, Edge, std::less<>>& sources, const std::string& name, bool held);
    void RefreshButtons(bool withEdges);
    void Unknown(std::string_view name) const;

    Bindings bindings_;
    std::map<std::string, Edge, std::less<>> keys_, pad_, buttons_; // keys by lower-case name
    std::map<std::string, float, std::less<>> sticks_;
    Edge any_;
    mutable std::set<std::string, std::less<>> reported_;
    Buttons* previous_ = nullptr;
    bool registered_ = false;
};

} // namespace engine
