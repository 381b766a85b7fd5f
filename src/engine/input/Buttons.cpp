/*
 * Turns raw input events into held states and into press and release edges, each stamped with the
 * frame and fixed step that are to read it. An event updates the state of its key or gamepad
 * button, and each change there recomputes the named buttons from everything bound to them.
 * Queries compare the stamps with the world's counters, so events have to be fed before the world
 * steps. Axes keep no state of their own: they are worked out on demand from what is held and from
 * the last stick values.
 */
#include "engine/input/Buttons.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/Log.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// Head of a chain: the default constructor puts its instance here and keeps the former one in
// `previous_`.
Buttons* current = nullptr;

std::string Lower(std::string_view name) {
    std::string result(name);
    std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) { return std::tolower(c); });
    return result;
}

// The frame and the fixed step that come next: a step under way has already counted itself.
std::pair<uint64_t, uint64_t> Next() {
    if (!World::Exists()) return {1, 1};
    auto& world = World::Current();
    // With 41 frames and 80 fixed steps counted, a press is stamped {42, 81}, and each reader sees
    // it when its own counter gets there.
    return {world.FrameCount() + 1, world.FixedStepCount() + 1};
}

} // namespace

Buttons::Buttons() : previous_(current), registered_(true) { current = this; }

Buttons::~Buttons() {
    if (registered_ && current == this) current = previous_;
}

Buttons& Buttons::Current() {
    // Built through the Idle constructor, which does not touch `current`; the default one would
    // make this instance the current one.
    static Buttons idle{Idle{}};
    return current ? *current : idle;
}

void Buttons::SetBindings(Bindings bindings) {
    bindings_ = std::move(bindings);
    // Feed and Key lower their names too, so later lookups can compare exactly. Gamepad names are
    // left as they are.
    for (auto& b : bindings_.buttons) std::transform(b.keys.begin(), b.keys.end(), b.keys.begin(), Lower);
    for (auto& a : bindings_.axes) {
        std::transform(a.negative.begin(), a.negative.end(), a.negative.begin(), Lower);
        std::transform(a.positive.begin(), a.positive.end(), a.positive.begin(), Lower);
    }
    // Named buttons are rebuilt from the keys and pads, whose state survives. Passing false means
    // that a button whose key is already held becomes held without reading as pressed.
    buttons_.clear();
    reported_.clear();
    RefreshButtons(false);
}

void Buttons::Feed(const InputEvent& event) {
    const bool pressed = std::holds_alternative<PointerDown>(event) || std::holds_alternative<PadButtonDown>(event) ||
                         (std::holds_alternative<KeyDown>(event) && !std::get<KeyDown>(event).repeat);
    if (pressed) {
        Press(any_);
        Release(any_); // "went down" is all that is asked of it
    }
    if (auto* down = std::get_if<KeyDown>(&event)) {
        if (!down->repeat) Set(keys_, Lower(down->key), true);
    } else if (auto* up = std::get_if<KeyUp>(&event)) {
        Set(keys_, Lower(up->key), false);
    } else if (auto* padDown = std::get_if<PadButtonDown>(&event)) {
        Set(pad_, padDown->button, true);
    } else if (auto* padUp = std::get_if<PadButtonUp>(&event)) {
        Set(pad_, padUp->button, false);
    } else if (auto* axis = std::get_if<PadAxis>(&event)) {
        sticks_[axis->axis] = axis->value;
    }
}

void Buttons::ReleaseAll() {
    // Releases the edges directly instead of through Set, so the named buttons are recomputed
    // once, when every source is already up.
    for (auto* sources : {&keys_, &pad_})
        for (auto& [name, edge] : *sources)
            if (edge.held) Release(edge);
    sticks_.clear();
    RefreshButtons(true);
}

void Buttons::Set(std::map<std::string, Edge, std::less<>>& sources, const std::string& name, bool held) {
    Edge& edge = sources[name];
    // A repeated press or release changes nothing, so it can't renew the stamps and be read as a
    // second edge.
    if (edge.held == held) return;
    held ? Press(edge) : Release(edge);
    RefreshButtons(true);
}

void Buttons::RefreshButtons(bool withEdges) {
    for (auto& binding : bindings_.buttons) {
        Edge& edge = buttons_[binding.name];
        // With Return and Space bound to one button, pressing Space while Return is held gives no
        // new press, and the button goes up only when both are up.
        const bool held = AnyHeld(binding.keys, binding.pad);
        if (held == edge.held) continue;
        if (!withEdges)
            edge.held = held;
        else
            held ? Press(edge) : Release(edge);
    }
}

void Buttons::Press(Edge& edge) {
    edge.held = true;
    std::tie(edge.downFrame, edge.downStep) = Next();
}

void Buttons::Release(Edge& edge) {
    edge.held = false;
    std::tie(edge.upFrame, edge.upStep) = Next();
}

bool Buttons::IsDown(const Edge& edge) {
    if (!World::Exists()) return false;
    auto& world = World::Current();
    // Equality makes an edge visible in exactly one frame and one fixed step; kNever stands for no
    // edge so far.
    return world.InFixedStep() ? edge.downStep == world.FixedStepCount() : edge.downFrame == world.FrameCount();
}

bool Buttons::IsUp(const Edge& edge) {
    if (!World::Exists()) return false;
    auto& world = World::Current();
    return world.InFixedStep() ? edge.upStep == world.FixedStepCount() : edge.upFrame == world.FrameCount();
}

const Buttons::Edge& Buttons::Key(std::string_view key) const {
    // Stands in for a key that has had no event: not held, with stamps that match nothing. It is
    // static because a reference to it is returned.
    static const Edge none;
    auto it = keys_.find(Lower(key));
    return it == keys_.end() ? none : it->second;
}

const Buttons::Edge& Buttons::Button(std::string_view name) const {
    static const Edge none;
    auto it = buttons_.find(name);
    if (it != buttons_.end()) return it->second;
    Unknown(name);
    return none;
}

bool Buttons::AnyHeld(const std::vector<std::string>& keys, const std::vector<std::string>& pad) const {
    auto held = [](auto& sources, const std::string& name) {
        auto it = sources.find(name);
        return it != sources.end() && it->second.held;
    };
    return std::any_of(keys.begin(), keys.end(), [&](auto& k) { return held(keys_, k); }) ||
           std::any_of(pad.begin(), pad.end(), [&](auto& p) { return held(pad_, p); });
}

float Buttons::GetAxis(std::string_view name) const {
    auto binding = std::find_if(bindings_.axes.begin(), bindings_.axes.end(), [&](auto& a) { return a.name == name; });
    if (binding == bindings_.axes.end()) {
        Unknown(name);
        return 0;
    }
    auto& a = *binding;
    // Both ends held at once cancel out to 0.
    const float digital =
        (AnyHeld(a.positive, a.padPositive) ? 1.0F : 0.0F) - (AnyHeld(a.negative, a.padNegative) ? 1.0F : 0.0F);
    float stick = 0;
    if (auto it = sticks_.find(a.stick); it != sticks_.end()) {
        const float raw = std::clamp(a.invert ? -it->second : it->second, -1.0F, 1.0F);
        // Past the dead zone the stick's range starts again from 0, so a gentle push moves gently.
        const float past = std::abs(raw) - a.deadZone;
        // With a dead zone of 0.2, a raw -0.6 is 0.4 past it, and 0.4 / 0.8 gives -0.5 once the
        // sign is back. A dead zone of 1 never divides by zero, since raw is clamped to 1 and
        // nothing lies past it.
        if (past > 0) stick = std::copysign(past / (1.0F - a.deadZone), raw);
    }
    return std::abs(stick) > std::abs(digital) ? stick : digital;
}

void Buttons::Unknown(std::string_view name) const {
    if (reported_.contains(name)) return;
    reported_.emplace(name);
    Log::Warning("No input is named {}", name);
}

} // namespace engine
