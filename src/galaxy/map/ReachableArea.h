#pragma once

#include <array>
#include <vector>

#include <glm/vec2.hpp>

#include "galaxy/map/Line.h"

/// What the map camera may show: its footprint on the star plane (a trapezium once the view tilts) and a larger
/// quadrilateral with the same edge directions whose edges touch a circle around the current star. Every pan,
/// zoom step and scroll target goes through CanMoveInsideTelescope, which shifts the camera so that the footprint
/// stays inside the larger one. Plain data: the map camera feeds Rebuild every frame.
struct ReachableArea {
    static constexpr float kMarge = 50;
    static constexpr float kMinimumRange = 500;

    /// The camera's view of the plane: the footprint's corners (bottom-left, bottom-right, top-right, top-left, as
    /// the screen shows them), where the screen's centre lands, and the camera's own (x, y).
    struct View {
        std::array<glm::vec2, 4> footprint{};
        glm::vec2 centre{0};
        glm::vec2 camera{0};
    };

    std::vector<glm::vec2> LittleTrapezium; // the footprint
    std::vector<glm::vec2> BigTrapezium;    // the reachable quadrilateral; empty until the first sound rebuild
    std::array<Line, 4> LinesLittleTrapezium{};
    std::array<Line, 4> LinesBigTrapezium{};
    std::array<glm::vec2, 4> TangentPoints{};
    glm::vec2 PointCenter{0};
    glm::vec2 PointCenterZero{0}; // PointCenter less the camera's (x, y)

    /// Rebuilds both quadrilaterals around the circle of `radius` about `star`. A view that is not finite (the
    /// camera looks along the plane) changes nothing, and neither does one whose reachable corners are not finite
    /// or collapse onto each other (a window without width or height): everything stays as it was, so the clamp
    /// never works from points that are nowhere.
    void Rebuild(const View& view, glm::vec2 star, float radius);
};

/// The circle's radius: the ship's larger range, never under the minimum, plus the margin.
[[nodiscard]] float ReachRadius(float telescopeRange, float spaceFolderRange,
                                float minimumRange = ReachableArea::kMinimumRange, float marge = ReachableArea::kMarge);

/// Shifts the candidate camera (x, y) so that the footprint stays inside the reachable area. True when no shift
/// was needed; false when it shifted, or when the ship has neither range instrument (the candidate is then left
/// alone). A shift that would lead nowhere finite is not taken, and a candidate that is nowhere finite becomes the
/// camera's last place, so the camera always stays somewhere.
bool CanMoveInsideTelescope(const ReachableArea& area, bool shipHasRangeInstrument, glm::vec2& candidate);
