#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "core/Enums.h"
#include "engine/input/PointerHandler.h"
#include "engine/scene/Node.h"

namespace engine {
class Shape;
}
class SpaceShip;

/// One of the three feed slots of the ship screen, through which cargo is poured into a gauge: a dashed frame with
/// the gauge's picture, the pictures of the (at most two) resources that the ship feeds it with beneath, an amber
/// arrow above while the stack being handled could be fed here, a glow while a stack pours, and a flash when the
/// gauge is full.
class FeedSlot final : public engine::Component, public engine::PointerPressHandler {
public:
    SpaceShipResourceType SpaceShipResource = SpaceShipResourceType::Fuel;
    /// Where the resources' pictures go, in order.
    std::vector<engine::Ref<engine::Node>> ResourceIcons;

    /// Shows the arrow, when it is hidden.
    void ShowArrow();
    /// Hides it, when it is shown.
    void HideArrow();
    /// Hides it at once, as a screen opens.
    void InvisibleArrow();
    [[nodiscard]] bool IsArrowShown() const { return isVisible_; }
    void ShowFull();
    void SetFeeding(bool feeding) { feeding_ = feeding; }
    /// The pictures of the first two lines of the ship's list that feed this gauge; a hidden line leaves its
    /// place empty.
    void ShowResources(const SpaceShip& ship);

    [[nodiscard]] glm::vec2 Center() const;
    [[nodiscard]] float Side() const;

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    void Paint();

    engine::Ref<engine::Shape> frame_, arrow_, glow_;
    bool isVisible_ = false;
    bool feeding_ = false;
    double fullSince_ = -100;
    double shownSince_ = 0;
};
