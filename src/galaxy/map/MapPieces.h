#pragma once

#include <set>

#include "engine/input/PointerHandler.h"
#include "engine/render/Color.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Node.h"

/// A range circle drawn on the star plane around its node: a solid line, or a dashed one. Its radius is in map
/// units, so the circle stays true however the camera zooms or tilts.
class RangeRing final : public engine::Component, public engine::Drawable {
public:
    float Radius = 100;
    float Width = 2.5F;
    engine::Color Color{1, 1, 1, 1};
    bool Dashed = false;
    int Segments = 120;

    void Draw(engine::DrawContext& context) override;
};

/// The canvas rectangle under the map's interface that hears the pointer over the map: presses, drags, the wheel.
/// The stars' tap areas lie on it, so a drag that starts on a star still moves the map.
class GalaxyInput final : public engine::Component,
                          public engine::PointerPressHandler,
                          public engine::PointerDragHandler,
                          public engine::PointerWheelHandler {
public:
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;
    void OnWheel(const engine::PointerEvent& event) override;

private:
    std::set<int> adopted_; // pointers pressed on a star whose drag came here
};
