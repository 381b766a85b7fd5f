#pragma once

#include <array>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/Node.h"

namespace engine {
class RectTransform;
}

/// Fits an interface panel into the part of a phone's screen that no notch or rounded corner covers, and tells
/// the map's goal arrows how far the screen's edges are covered. A developer without such a phone can have it
/// simulated.
class PhoneNotchCanvasFix final : public engine::Component {
public:
    enum class ESimulatedDevice { None = 0, iPhoneX = 1 };

    /// A rectangle in pixels or in fractions of the screen, its y counted from the bottom edge.
    struct Area {
        float x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Area&) const = default;
    };

    /// The panel to fit; its own object's rectangle when none is given.
    engine::Ref<engine::RectTransform> Panel;
    Area LastSafeArea;
    /// The covered part of each edge as offsets of the screen's edges, in fractions: left, right, bottom, top
    /// (0 where the safe area reaches the edge). The arrows read it on phones.
    static inline glm::vec4 ScreenSafeArea{0, 1, 0, 1};
    static inline ESimulatedDevice Sim = ESimulatedDevice::None;
    /// The simulated phone's safe area, upright and lying down.
    std::array<Area, 2> NSA_iPhoneX{Area{0, 0.04187192F, 1, 0.9039409F},
                                    Area{0.054187194F, 0.056F, 0.89162564F, 0.944F}};
    /// The panel's corners as last applied, as fractions of the screen with y from the bottom.
    glm::vec2 AnchorMin{0}, AnchorMax{1};

    /// Fits the panel again when the safe area changed.
    void Refresh();
    [[nodiscard]] Area GetSafeArea() const;
    void ApplySafeArea(Area r);

protected:
    void OnWake() override;
};
