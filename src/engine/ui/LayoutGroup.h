#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"

namespace engine {

/// The base of rows, columns and grids: a component that places the children of its node from their size hints.
/// It works when a child's box is asked for and something has changed since it last worked: a hint anywhere
/// (the layout generation), its own box, or the list of its children. A group is itself a LayoutSource, so groups
/// nest and a fitter can size a node to its group's content.
class LayoutGroup : public Component, public LayoutSource {
public:
    /// Places the children now if anything has changed; the boxes do this themselves when asked.
    void Update();

protected:
    /// Places `children` inside `rect`, the group's own box, by calling Place for each.
    virtual void Arrange(const Rect& rect, const std::vector<Node*>& children) = 0;
    /// Gives a child its box, in canvas units.
    void Place(Node& child, const Rect& box) const;

private:
    uint64_t generation_ = 0;
    Rect rect_;
    std::vector<Node*> children_;
    bool busy_ = false;
};

} // namespace engine
