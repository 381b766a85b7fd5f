/*
 * Checks how a box's anchor, position, size and pivot turn into a rect on the canvas. A table of
 * pinned boxes is run at two window shapes, and single tests cover stretching, the pivot and a
 * change of parent. Several read a rect, change something and read it again, so a rect kept from
 * before the change would fail.
 */
#include <gtest/gtest.h>

#include "UiTestWorld.h"

using namespace engine;
using engine::test::Near;
using engine::test::UiWorld;

namespace {

struct PinCase {
    // Becomes the end of the test's name, where GoogleTest takes only letters, digits and
    // underscores.
    const char* name;
    // The position is the offset from the parent's anchor point to the same point of the box, so
    // right and bottom anchors take negative values to move inwards.
    glm::vec2 anchor, position, size;
    Rect at16by9, at4by3; // a 1280x720 window gives a canvas of 1422.2 x 800, 1024x768 one of 1066.7 x 800
};

class Pinned : public ::testing::TestWithParam<PinCase> {};

TEST_P(Pinned, FollowsItsCornerOfTheCanvasAsTheWindowChangesShape) {
    const auto& c = GetParam();
    UiWorld ui({1280, 720});
    auto& box = ui::Child(*ui.canvas, "Box").Pin(c.anchor, c.position, c.size);
    EXPECT_TRUE(Near(box.GetRect(), c.at16by9));
    ui.Resize({1024, 768});
    EXPECT_TRUE(Near(box.GetRect(), c.at4by3));
}

// TopRight, for example: 1422.2 - 40 - 200 = 1182.2 on the wide canvas and 1066.7 - 240 = 826.7 on
// the narrow one. Center: (1422.2 - 300) / 2 = 561.1.
INSTANTIATE_TEST_SUITE_P(
    Corners, Pinned,
    ::testing::Values(
        PinCase{"TopLeft", Anchor::TopLeft, {40, 30}, {200, 64}, {40, 30, 200, 64}, {40, 30, 200, 64}},
        PinCase{"TopRight", Anchor::TopRight, {-40, 30}, {200, 64}, {1182.2F, 30, 200, 64}, {826.7F, 30, 200, 64}},
        PinCase{"Center", Anchor::Center, {0, 0}, {300, 100}, {561.1F, 350, 300, 100}, {383.3F, 350, 300, 100}},
        PinCase{"BottomRight",
                Anchor::BottomRight,
                {-40, -36},
                {480, 240},
                {902.2F, 524, 480, 240},
                {546.7F, 524, 480, 240}},
        PinCase{"Bottom", Anchor::Bottom, {0, -10}, {100, 50}, {661.1F, 740, 100, 50}, {483.3F, 740, 100, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RectTransform, StretchedBoxesKeepTheirMarginsAndNestInTheirParents) {
    UiWorld ui({1280, 720});
    // The margins are left, top, right, bottom: the width loses 20 + 30 and the height is 800 - 10
    // - 40 = 750.
    auto& panel = ui::Child(*ui.canvas, "Panel").Stretch({20, 10, 30, 40});
    auto& band = ui::Child(panel.GetNode(), "Band").Pin(Anchor::Top, {0, 5}, {0, 50}).StretchX(8, 12);
    const float width = 800.0F * 1280 / 720;
    EXPECT_TRUE(Near(panel.GetRect(), Rect{20, 10, width - 50, 750}));
    // Margins add up through the parents: x is 20 + 8, y is 10 + 5, and the width loses 50 + 8 +
    // 12 = 70.
    EXPECT_TRUE(Near(band.GetRect(), Rect{28, 15, width - 70, 50}));
    ui.Resize({800, 600});
    EXPECT_NEAR(band.GetRect().w, 800.0F * 800 / 600 - 70, 0.05);
}

TEST(RectTransform, ResizesAboutThePivotAndMovesByItsPosition) {
    UiWorld ui;
    auto& box = ui::Child(*ui.canvas, "Box").Pin(Anchor::TopLeft, {100, 100}, {50, 50});
    // Changing the pivot leaves the box where it is, with its centre at 125, 125. The new size
    // grows around that point: 125 - 35 = 90 and 125 - 15 = 110.
    box.SetPivot(Anchor::Center).SetSize({70, 30});
    EXPECT_TRUE(Near(box.GetRect(), Rect{90, 110, 70, 30}));
    box.SetPosition({0, 0}); // the centre on the parent's top left corner
    EXPECT_TRUE(Near(box.GetRect(), Rect{-35, -15, 70, 30}));
}

TEST(RectTransform, ANodeMovedToAnotherParentIsPlacedInItsNewParent) {
    UiWorld ui;
    auto& left = ui::Child(*ui.canvas, "Left").Pin(Anchor::TopLeft, {0, 0}, {100, 100});
    auto& right = ui::Child(*ui.canvas, "Right").Pin(Anchor::TopLeft, {500, 200}, {100, 100});
    auto& child = ui::Child(left.GetNode(), "Child").Pin(Anchor::TopLeft, {10, 10}, {20, 20});
    EXPECT_TRUE(Near(child.GetRect(), Rect{10, 10, 20, 20}));
    // The child keeps its offset of 10, 10 and applies it to the new parent, so it jumps to 510,
    // 210.
    child.GetNode().SetParent(right.GetNode());
    EXPECT_TRUE(Near(child.GetRect(), Rect{510, 210, 20, 20}));
    // Moving the old parent must no longer matter; a child still tied to it would end up at 60,
    // 60.
    left.SetPosition({50, 50});
    right.SetPosition({0, 0});
    EXPECT_TRUE(Near(child.GetRect(), Rect{10, 10, 20, 20}));
}

} // namespace
