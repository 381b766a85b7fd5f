#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

/// What holds at a node of a canvas while its tree is walked in drawing order.
struct CanvasState {
    Rect clip;                  // what of the canvas shows here: the screen less the scroll areas above
    Rect reach;                 // what scrolling could show: like clip, but whole scroll contents count
    float alpha = 1;            // the canvas groups' alpha, this node's included
    bool blocksRaycasts = true; // no canvas group here lets the pointer through
    bool interactable = true;   // no canvas group here makes controls deaf
};

namespace canvas {

/// The canvas in canvas units: origin top left, 800 high.
[[nodiscard]] Rect Bounds();
/// The roots of every interface tree in drawing order: each active canvas camera's content, by depth.
[[nodiscard]] std::vector<Node*> Roots();
/// Visits every active node of every canvas in drawing order.
void Walk(const std::function<void(Node&, const CanvasState&)>& visit);
/// Whether the node catches the pointer at a canvas point: it has a raycast graphic or a pointer handler, and
/// the point lies in its box (or its hit area) and in the visible part of the canvas.
[[nodiscard]] bool Catches(Node& node, const CanvasState& state, glm::vec2 point);
/// The topmost node that catches the pointer at a canvas point.
[[nodiscard]] Node* Raycast(glm::vec2 point);
/// The nearest component at or above a node that implements I, active.
template <class I>
[[nodiscard]] Component* FindHandler(Node* node) {
    for (; node; node = node->Parent())
        for (auto* component : node->Components())
            if (dynamic_cast<I*>(component) && component->IsActive()) return component;
    return nullptr;
}
/// A canvas rectangle in window pixels.
[[nodiscard]] Rect ToPixels(const Rect& rect);

} // namespace canvas
} // namespace engine
