/*
 * Follows each pointer from press to release and turns its events into calls on the components
 * beneath it. A press picks the press and drag targets, a move may turn the press into a drag, and
 * a release ends both and may click. Handlers can destroy or deactivate components, so targets are
 * kept as Refs and checked again through Live before most calls. For the same reason the pointer's
 * own state is mostly written before a handler runs.
 */
#include "engine/input/PointerRouter.h"

#include <glm/geometric.hpp>

#include "engine/input/InputLock.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

/// A live, active component that implements I, or none.
template <class I>
I* Live(const Ref<Component>& ref) {
    auto* component = ref.Get();
    // The cast goes from Component across to an interface that only its concrete class takes on,
    // hence dynamic_cast.
    return component && component->IsActive() ? dynamic_cast<I*>(component) : nullptr;
}

/// Whether the handler may act now: its own say, and the canvas groups above it.
bool Usable(Component* component) {
    if (!component || !CanvasGroup::InteractableAt(component->GetNode())) return false;
    auto* press = dynamic_cast<PointerPressHandler*>(component);
    // A component that takes no presses, such as a pure drag or wheel handler, has only the canvas
    // groups to satisfy.
    return !press || press->Interactable();
}

} // namespace

void PointerRouter::Handle(const InputEvent& event) {
    std::visit(
        [this](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, PointerDown>) Down(e);
            if constexpr (std::is_same_v<E, PointerMove>) Move(e);
            if constexpr (std::is_same_v<E, PointerUp>) Up(e);
            if constexpr (std::is_same_v<E, Wheel>) Turn(e);
        },
        event);
}

PointerEvent PointerRouter::EventFor(int pointer, const Pointer& state, glm::vec2 position) const {
    PointerEvent event;
    event.pointer = pointer;
    event.right = state.right;
    event.position = position;
    event.pixel = Camera::CanvasToPixel(position);
    event.pressPosition = state.pressPosition;
    // Measured from the stored position, so callers must build the event before they overwrite
    // `state.position`, or the delta is zero.
    event.delta = position - state.position;
    event.pressTime = state.pressTime;
    return event;
}

void PointerRouter::Down(const PointerDown& e) {
    const glm::vec2 at = Camera::PixelToCanvas(e.position);
    // Creates the entry at a pointer's first event. References into a std::map stay valid when
    // other pointers are added.
    Pointer& p = pointers_[e.pointer];
    if (p.down) Up({e.pointer, e.position}); // a lost release: end the old press first
    p.down = true;
    p.right = e.right;
    p.dragging = false;
    p.position = p.pressPosition = at;
    p.press.Reset();
    p.drag.Reset();
    p.pressTime = World::Exists() ? World::Current().Now() : 0;
    Node* hit = canvas::Raycast(at);
    // Entering comes before the press, even for a finger that sent no move beforehand.
    Hover(e.pointer, hit);
    const PointerEvent event = EventFor(e.pointer, p, at);
    if (Component* press = canvas::FindHandler<PointerPressHandler>(hit); Usable(press)) {
        p.press = press;
        dynamic_cast<PointerPressHandler*>(press)->OnPointerDown(event);
    }
    // Looked up separately from the press, so the two may be different components: a button takes
    // the press while the scroll area around it stands ready for the drag.
    if (Component* drag = canvas::FindHandler<PointerDragHandler>(hit); Usable(drag)) pointers_[e.pointer].drag = drag;
}

void PointerRouter::Move(const PointerMove& e) {
    const glm::vec2 at = Camera::PixelToCanvas(e.position);
    Pointer& p = pointers_[e.pointer];
    const PointerEvent event = EventFor(e.pointer, p, at);
    p.position = at;
    Hover(e.pointer, canvas::Raycast(at));
    if (!p.down) return;
    // A press at (100, 100) moved to (106, 108) has gone exactly 10 units and starts a drag; at
    // (105, 105) it has gone about 7 and does not. Once begun, the drag goes on even if the
    // pointer comes back.
    if (!p.dragging && glm::length(at - p.pressPosition) >= kDragThreshold && Live<PointerDragHandler>(p.drag)) {
        p.dragging = true;
        // A drag taken over by another handler (a scroll area under a button) ends the press without a click.
        if (p.drag.Get() != p.press.Get()) {
            if (auto* press = Live<PointerPressHandler>(p.press)) press->OnPointerUp(event);
            p.press.Reset();
        }
        // Checked again because OnPointerUp above may have removed the drag's component. The same
        // move then also reaches OnDrag.
        if (auto* drag = Live<PointerDragHandler>(p.drag)) drag->OnBeginDrag(event);
    }
    if (p.dragging)
        if (auto* drag = Live<PointerDragHandler>(p.drag)) drag->OnDrag(event);
}

void PointerRouter::Up(const PointerUp& e) {
    auto it = pointers_.find(e.pointer);
    if (it == pointers_.end() || !it->second.down) return;
    const glm::vec2 at = Camera::PixelToCanvas(e.position);
    // The handlers below work from this copy while the stored state is reset first, so one that
    // asks IsDown or PressHolder already finds the pointer released.
    Pointer p = it->second;
    const PointerEvent event = EventFor(e.pointer, p, at);
    it->second.down = it->second.dragging = false;
    it->second.position = at;
    it->second.press.Reset();
    it->second.drag.Reset();
    if (p.dragging)
        if (auto* drag = Live<PointerDragHandler>(p.drag)) {
            // Delivers the last stretch when the release lands away from the last move, so the
            // drag ends at its true position.
            if (event.delta != glm::vec2(0)) drag->OnDrag(event);
            drag->OnEndDrag(event);
        }
    // Cast after OnEndDrag, so it sees the scene as the drag left it.
    Node* hit = canvas::Raycast(at);
    if (auto* press = Live<PointerPressHandler>(p.press)) {
        press->OnPointerUp(event);
        // A click needs the release over the same control, which must still be usable.
        const bool clicked = canvas::FindHandler<PointerPressHandler>(hit) == p.press.Get() && Usable(p.press.Get()) &&
                             Live<PointerPressHandler>(p.press);
        // `clicked` includes a Live check made after OnPointerUp, so `press` still exists here. A
        // drag by the press holder itself does not rule out a click.
        if (clicked) press->OnClick(event);
        // What is picked up rather than pressed (a stack) acts on its release wherever it lands: a tap on it
        // counts as its click.
        const bool picked = !p.dragging && !dynamic_cast<Selectable*>(p.press.Get());
        // Fetched anew, since OnClick may have destroyed the control.
        if (Component* control = p.press.Get(); control && (clicked || picked)) InputLock::ReportClick(*control);
    }
    // A finger that leaves the glass hovers over nothing; the mouse stays where it is.
    Hover(e.pointer, e.pointer >= 10 ? nullptr : canvas::Raycast(at));
}

void PointerRouter::Turn(const Wheel& e) {
    const glm::vec2 at = Camera::PixelToCanvas(e.position);
    Component* target = canvas::FindHandler<PointerWheelHandler>(canvas::Raycast(at));
    // Also covers a wheel turned over nothing, as Usable refuses null.
    if (!Usable(target)) return;
    PointerEvent event;
    event.position = event.pressPosition = at;
    event.pixel = e.position;
    event.wheel = e.notches;
    dynamic_cast<PointerWheelHandler*>(target)->OnWheel(event);
}

void PointerRouter::Hover(int pointer, Node* hit) {
    Pointer& p = pointers_[pointer];
    Component* now = canvas::FindHandler<PointerHoverHandler>(hit);
    if (now == p.hover.Get()) return;
    const PointerEvent event = EventFor(pointer, p, p.position);
    Ref<Component> before = p.hover;
    // Stored before the callbacks, with the exit sent first. The enter goes through `p.hover`
    // rather than `now`, because the exit handler may destroy the component being entered.
    p.hover = now;
    if (auto* old = Live<PointerHoverHandler>(before)) old->OnPointerExit(event);
    if (auto* entered = Live<PointerHoverHandler>(p.hover)) entered->OnPointerEnter(event);
}

bool PointerRouter::IsDown(int pointer) const {
    auto it = pointers_.find(pointer);
    return it != pointers_.end() && it->second.down;
}

std::optional<glm::vec2> PointerRouter::Position(int pointer) const {
    auto it = pointers_.find(pointer);
    // Entries are not erased on release, so this is empty only for a pointer that has had no event
    // yet.
    if (it == pointers_.end()) return std::nullopt;
    return it->second.position;
}

Component* PointerRouter::PressHolder(int pointer) const {
    // Also null once another component has taken the press over as a drag.
    auto it = pointers_.find(pointer);
    return it == pointers_.end() ? nullptr : it->second.press.Get();
}

} // namespace engine
