/*
 * Exercises the area a map camera may cover around a star. `Rebuild` takes the camera's ground
 * footprint, moves each of its edges parallel to itself until it touches a circle about the star,
 * and keeps the four crossings as corners. `CanMoveInsideTelescope` then corrects a candidate
 * camera position in place, so that the footprint, carried along with it, stays within those
 * corners. `Square` makes the views and `Built` a finished area, and each test works on its own
 * copies.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "core/MathVastrine.h"
#include "galaxy/map/ReachableArea.h"

namespace {

// The footprint of an untilted camera over `camera`: a rectangle of half-size `half`.
ReachableArea::View Square(glm::vec2 camera, glm::vec2 half = {100, 100}) {
    // The corners run counter-clockwise from bottom-left, so edge 0 is the bottom one and edge 1
    // the right one. The expected indices in the tests below depend on this order.
    return {.footprint = {camera + glm::vec2{-half.x, -half.y}, camera + glm::vec2{half.x, -half.y}, camera + half,
                          camera + glm::vec2{-half.x, half.y}},
            .centre = camera,
            .camera = camera};
}

// A reach of 550 about the origin, seen by a camera over the origin.
ReachableArea Built(ReachableArea::View view = Square({0, 0})) {
    // The star stays at the origin whatever view is passed, so the reach of a `Square` view is
    // ±550 on both axes even when the camera stands elsewhere.
    ReachableArea area;
    area.Rebuild(view, {0, 0}, 550);
    return area;
}

void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x of (" << actual.x << ", " << actual.y << ")";
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y of (" << actual.x << ", " << actual.y << ")";
}

// A vertical line has no slope and is known by its X alone. Any other is y = A·x + B, and the
// division by √(A² + 1) turns the vertical gap into the perpendicular one: for A = 0, B = -550 the
// origin is 550 away.
float DistanceToLine(glm::vec2 p, const Line& line) {
    if (line.IsVertical()) return std::abs(p.x - line.X);
    return std::abs(line.A * p.x - p.y + line.B) / std::sqrt(line.A * line.A + 1);
}

} // namespace

TEST(ReachableArea, TheRadiusIsTheLargerRangeNeverUnderTheMinimumPlusTheMargin) {
    // These values fit max(500, both ranges) + 50: 320 is below the floor and still gives 550,
    // while 960 gives 1010 and 1600 gives 1650.
    EXPECT_FLOAT_EQ(ReachRadius(0, 0), 550);
    EXPECT_FLOAT_EQ(ReachRadius(320, 0), 550);
    EXPECT_FLOAT_EQ(ReachRadius(960, 320), 1010);
    EXPECT_FLOAT_EQ(ReachRadius(0, 1600), 1650);
}

TEST(ReachableArea, AnUntiltedViewGivesASquareAboutTheStar) {
    const ReachableArea area = Built();
    ASSERT_EQ(area.BigTrapezium.size(), 4U);
    // Corner i is where edge i meets edge i + 1: bottom-right, top-right, top-left, bottom-left.
    ExpectNear(area.BigTrapezium[0], {550, -550});
    ExpectNear(area.BigTrapezium[1], {550, 550});
    ExpectNear(area.BigTrapezium[2], {-550, 550});
    ExpectNear(area.BigTrapezium[3], {-550, -550});
    ExpectNear(area.TangentPoints[0], {0, -550});
    ExpectNear(area.TangentPoints[1], {550, 0});
    ExpectNear(area.TangentPoints[2], {0, 550});
    ExpectNear(area.TangentPoints[3], {-550, 0});
    // The tangent square around a circle of radius 550 has sides of 2 · 550 = 1100.
    EXPECT_FLOAT_EQ(area.LinesBigTrapezium[0].Length(), 1100);
}

TEST(ReachableArea, ATiltedViewGivesEdgesParallelToTheFootprintAndTangentToTheCircle) {
    // A view tilted forward: the far edge (top) is wider than the near one.
    const glm::vec2 star{40, -30};
    // Star, footprint centre and camera are three different points here, so a mix-up between them
    // shows. The side edges slant: the right one climbs 200 over 70 units.
    ReachableArea::View view{
        .footprint = {{{-80, -60}, {80, -60}, {150, 140}, {-150, 140}}}, .centre = {0, 30}, .camera = {0, -20}};
    ReachableArea area;
    area.Rebuild(view, star, 600);
    ASSERT_EQ(area.BigTrapezium.size(), 4U);
    for (size_t i = 0; i < 4; ++i) {
        const Line& edge = area.LinesLittleTrapezium[i];
        const Line& reach = area.LinesBigTrapezium[i];
        EXPECT_NEAR(DistanceToLine(star, reach), 600, 1e-2) << "edge " << i;
        EXPECT_EQ(edge.IsVertical(), reach.IsVertical());
        // Equal slopes make the two edges parallel; none of the four is vertical in this view.
        EXPECT_FLOAT_EQ(edge.A, reach.A);
        // The reachable edge lies on the same side of the star as the footprint's edge of the centre.
        EXPECT_GT(glm::dot(area.TangentPoints[i] - star, edge.PointA - view.centre), 0) << "edge " << i;
    }
    for (glm::vec2 corner : view.footprint) EXPECT_TRUE(MathVastrine::PointInPolygon(corner, area.BigTrapezium));
}

TEST(ReachableArea, ARebuildThatLeadsNowhereKeepsThePreviousCorners) {
    const ReachableArea sound = Built();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        ReachableArea::View view;
        float radius;
    };
    for (const Case& c : {
             // At a radius of 0.4 the corners would be only 0.8 apart, so this rebuild is given up
             // although its geometry is well formed.
             Case{"corners closer than a unit", Square({0, 0}), 0.4F},
             Case{"a window without width: two vertical edges meet nowhere", Square({0, 0}, {0, 100}), 550},
             Case{"a ray along the plane", Square({inf, 0}), 550},
             Case{"a footprint of NaN", Square({std::nanf(""), 0}), 550},
         }) {
        // Starting from a copy of a good area shows that a failed rebuild leaves corners, lines
        // and footprint together as they were, with no mix of old and new.
        ReachableArea area = sound;
        area.Rebuild(c.view, {0, 0}, c.radius);
        ASSERT_EQ(area.BigTrapezium.size(), 4U) << c.what;
        for (size_t i = 0; i < 4; ++i) {
            ExpectNear(area.BigTrapezium[i], sound.BigTrapezium[i]);
            ExpectNear(area.LinesBigTrapezium[i].PointA, sound.LinesBigTrapezium[i].PointA);
            ExpectNear(area.LittleTrapezium[i], sound.LittleTrapezium[i]); // the footprint goes with its reach
        }
    }
    // With no earlier result to fall back on, a failed rebuild leaves the corners empty, and that
    // is the state the clamp accepts as "not built yet".
    ReachableArea never;
    never.Rebuild(Square({0, 0}, {0, 100}), {0, 0}, 550);
    EXPECT_TRUE(never.BigTrapezium.empty());
}

TEST(ReachableAreaClamp, LeavesTheCandidateAloneWhenNothingClampsOrItFits) {
    glm::vec2 p{300, 200};
    // False does not always mean that the point was moved: with clamping off the result is false
    // and the candidate is untouched.
    EXPECT_FALSE(CanMoveInsideTelescope(Built(), false, p)); // neither Telescope nor Space Folder
    ExpectNear(p, {300, 200});
    EXPECT_TRUE(CanMoveInsideTelescope(ReachableArea{}, true, p)); // before the first rebuild
    ExpectNear(p, {300, 200});
    // Around (300, 200) the footprint spans 200..400 by 100..300, well within ±550.
    EXPECT_TRUE(CanMoveInsideTelescope(Built(), true, p));
    ExpectNear(p, {300, 200});
}

TEST(ReachableAreaClamp, AReachableCornerInsideTheFootprintPinsTheMatchingCornerOnIt) {
    // The moved footprint (400..600, -600..-400) holds the bottom-right reachable corner (550, -550).
    glm::vec2 p{500, -500};
    EXPECT_FALSE(CanMoveInsideTelescope(Built(), true, p));
    // The footprint's bottom-right corner is the camera plus (100, -100), so pinning it on (550,
    // -550) puts the camera at (450, -450).
    ExpectNear(p, {450, -450}); // its bottom-right corner now sits on (550, -550)
}

TEST(ReachableAreaClamp, AFootprintEdgeWhollyOutsideSlidesOntoTheReachableEdge) {
    // The right edge would lie at x = 620, which is 70 beyond the reach. Only x is pulled back,
    // from 520 to 450, and y stays free, so a drag slides along the border.
    glm::vec2 p{520, 10};
    EXPECT_FALSE(CanMoveInsideTelescope(Built(), true, p));
    ExpectNear(p, {450, 10});

    // Measured from where the camera stood when the footprint was taken.
    glm::vec2 q{20, -480};
    // The footprint moves by q minus the camera at rebuild, (50, -520), which puts its bottom edge
    // at -580. Raising it by 30 to -550 gives y = -450.
    EXPECT_FALSE(CanMoveInsideTelescope(Built(Square({-30, 40})), true, q));
    ExpectNear(q, {20, -450});
}

TEST(ReachableAreaClamp, ADragFarBeyondTheReachComesBackWithTheFootprintInside) {
    const ReachableArea area = Built();
    for (glm::vec2 start : {glm::vec2{2000, 300}, {-3000, -3000}, {0, 900}, {-800, 20}}) {
        glm::vec2 p = start;
        // The return value is ignored because only the corrected position matters; the 0.01 in the
        // bounds absorbs float rounding.
        CanMoveInsideTelescope(area, true, p);
        for (glm::vec2 corner : Square(p).footprint) {
            EXPECT_LE(std::abs(corner.x), 550.01F) << start.x << ", " << start.y;
            EXPECT_LE(std::abs(corner.y), 550.01F) << start.x << ", " << start.y;
        }
    }
}

TEST(ReachableAreaClamp, TheCameraStaysSomewhereFiniteWhateverTheWindowsShape) {
    const float nan = std::nanf("");
    // Half-sizes such as 700 or 2000 exceed the reach of 550, so the footprint cannot fit and no
    // exact place is expected. What must hold is that a NaN or a division by a tiny width never
    // ends up in the camera position.
    for (glm::vec2 half : {glm::vec2{700, 100}, {100, 900}, {2000, 2000}, {0.001F, 300}, {5000, 1}}) {
        const ReachableArea area = Built(Square({0, 0}, half));
        for (glm::vec2 start : {glm::vec2{0, 0}, {900, -900}, {-4000, 10}, {nan, 3}}) {
            glm::vec2 p = start;
            CanMoveInsideTelescope(area, true, p);
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << half.x << "x" << half.y << " from " << start.x;
        }
    }
    // A candidate of NaN is replaced even with clamping off, here by (30, 40), where the camera
    // stood at the rebuild.
    glm::vec2 lost{nan, nan};
    EXPECT_FALSE(CanMoveInsideTelescope(Built(Square({30, 40})), false, lost));
    ExpectNear(lost, {30, 40});
}
