#pragma once

#include "engine/render/DrawList.h"

namespace engine {

class Camera;

/// What a drawable sees while a camera walks its part of the tree.
struct DrawContext {
    DrawLayer& layer;
    const Camera& camera;
    float pixelsPerUnit = 1; // for a canvas: window pixels per canvas unit
    float alpha = 1;         // the product of the canvas groups above
};

/// A component that shows something. A camera walks the active nodes under its content in tree order, so what
/// comes later in the tree is drawn over what comes earlier.
class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void Draw(DrawContext& context) = 0;
    /// Around the node's children: clipping and group transparency use these.
    virtual void BeginChildren(DrawContext& /*context*/) {}
    virtual void EndChildren(DrawContext& /*context*/) {}
};

} // namespace engine
