#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/view/ViewConfiguration.h"

/// The frame of a screen on a planet's ground, which the rocky surface and the garden share: the screen over the
/// whole canvas, its scenery layer, and the ship standing on the ground with its foot at `shipFoot` (in fractions
/// of the screen). On the ground only the ship screen is offered, so that nobody leaves without taking off.
template <class GroundView>
GroundView& BuildGround(engine::Node& canvas, const char* name, glm::vec2 shipFoot) {
    auto& rect = engine::ui::Child(canvas, name);
    rect.Stretch();
    rect.GetNode().SetSiblingIndex(0);
    auto& view = rect.template Add<GroundView>();
    auto& configuration = rect.template Add<ViewConfiguration>();
    ScreenTransition record;
    record.ShowBackground = false;
    record.ShowGalaxyButton = false;
    record.ShowSolarSystemButton = false;
    configuration.ScreenTransitions.push_back(record);

    auto& landscapes = engine::ui::Child(rect.GetNode(), "Landscapes");
    landscapes.Stretch();
    view.ui.Landscapes = landscapes.GetNode();
    auto& ship = engine::ui::Child(rect.GetNode(), "SpaceShip");
    ship.SetAnchors(shipFoot, shipFoot);
    ship.SetPivot({0.5F, 1});
    ship.SetSize({300, 112});
    auto& picture = ship.template Add<engine::Image>();
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    view.ui.SpaceShip = picture;
    return view;
}
