/*
 * Walks the interface trees of the canvas cameras in drawing order, handing each node the clip,
 * alpha and pointer rules that hold there. Roots finds and sorts the trees, Walk starts each with
 * the whole canvas visible, and WalkNode narrows the state on the way down. Raycast uses the same
 * walk, so hits follow what is drawn on top.
 */
#include "engine/ui/CanvasWalk.h"

#include <algorithm>

#include "engine/input/PointerHandler.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollArea.h"

namespace engine::canvas {

namespace {

void FindCameras(Node& node, std::vector<Camera*>& cameras) {
    if (!node.ActiveInTree()) return;
    if (auto* camera = node.Get<Camera>(); camera && camera->IsActive() && camera->mode == Camera::Mode::Canvas)
        cameras.push_back(camera);
    for (auto* child : node.Children()) FindCameras(*child, cameras);
}

bool Empty(const Rect& r) { return r.w <= 0 || r.h <= 0; }

// The state is passed by value, so what a group or scroll area changes reaches its own subtree and
// not its siblings.
void WalkNode(Node& node, CanvasState state, const std::function<void(Node&, const CanvasState&)>& visit) {
    if (!node.ActiveInTree()) return;
    if (auto* group = node.Get<CanvasGroup>(); group && group->IsActive()) {
        state.alpha *= group->alpha;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        state.interactable = state.interactable && group->interactable;
    }
    // Comes after the group is applied but before the scroll area is: a node feels its own group,
    // yet is not clipped by its own view.
    visit(node, state);
    if (auto* scroll = node.Get<ScrollArea>(); scroll && scroll->IsActive()) {
        const Rect view = RectOf(node).GetRect();
        const Rect outer = state.reach;
        state.clip = state.clip.Intersect(view);
        state.reach = outer.Intersect(view);
        // Scrolling shows the whole content, as far as the view itself shows.
        if (auto* content = scroll->Content(); content && view.y >= outer.y && view.y + view.h <= outer.y + outer.h) {
            const Rect whole = content->GetRect();
            state.reach.y = whole.y;
            state.reach.h = whole.h;
        }
    }
    for (auto* child : node.Children()) WalkNode(*child, state, visit);
}

} // namespace

Rect Bounds() {
    const glm::vec2 size = Camera::CanvasSize();
    return {0, 0, size.x, size.y};
}

std::vector<Node*> Roots() {
    std::vector<Camera*> cameras;
    for (auto* root : World::Current().Roots()) FindCameras(*root, cameras);
    // Stable, so cameras of equal depth keep their tree order.
    std::stable_sort(cameras.begin(), cameras.end(), [](auto* a, auto* b) { return a->depth < b->depth; });
    std::vector<Node*> roots;
    for (auto* camera : cameras) {
        // A camera without content offers its node's children instead, each as a root of its own.
        if (auto* content = camera->content.Get())
            roots.push_back(content);
        else
            for (auto* child : camera->GetNode().Children()) roots.push_back(child);
    }
    return roots;
}

void Walk(const std::function<void(Node&, const CanvasState&)>& visit) {
    const Rect bounds = Bounds();
    for (auto* root : Roots()) WalkNode(*root, {bounds, bounds}, visit);
}

bool Catches(Node& node, const CanvasState& state, glm::vec2 point) {
    if (!state.blocksRaycasts || !node.Get<RectTransform>() || !state.clip.Contains(point)) return false;
    bool catches = false;
    // A hit area replaces the box as the shape to test, but does not make the node catch by
    // itself. With several active ones, the last counts.
    PointerHitArea* area = nullptr;
    for (auto* component : node.Components()) {
        if (!component->IsActive()) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(component); graphic && graphic->raycastTarget) catches = true;
        if (dynamic_cast<PointerPressHandler*>(component) || dynamic_cast<PointerDragHandler*>(component) ||
            dynamic_cast<PointerWheelHandler*>(component) || dynamic_cast<PointerHoverHandler*>(component))
            catches = true;
        if (auto* a = dynamic_cast<PointerHitArea*>(component)) area = a;
    }
    if (!catches) return false;
    return area ? area->HitTest(point) : RectOf(node).GetRect().Contains(point);
}

Node* Raycast(glm::vec2 point) {
    Node* top = nullptr;
    Walk([&](Node& node, const CanvasState& state) {
        // Later nodes draw over earlier ones, so overwriting leaves the topmost.
        if (!Empty(state.clip) && Catches(node, state, point)) top = &node;
    });
    return top;
}

Rect ToPixels(const Rect& rect) {
    const glm::vec2 a = Camera::CanvasToPixel({rect.x, rect.y});
    const glm::vec2 b = Camera::CanvasToPixel({rect.x + rect.w, rect.y + rect.h});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

} // namespace engine::canvas
