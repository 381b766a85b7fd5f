/*
 * Checks where layout groups put their children and how boxes grow with their text. Each test
 * builds a small node tree on a UiWorld canvas, adds a Column, Row, Grid, ContentSizeFitter or
 * growing Text, and compares the resulting rects with sums done by hand. Most then change an
 * option, a size or the tree itself and read the rects again, so they also check that a change
 * reaches a layout that was already computed. Rects are in canvas units, with y running downwards
 * from the top of the canvas.
 */
#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Grid.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/Text.h"

using namespace engine;
using engine::test::Near;
using engine::test::UiWorld;

namespace {

// The position is only a starting value, since the parent's layout group places the child. The
// size matters: the group takes it as the child's wanted size unless a LayoutElement says
// otherwise.
RectTransform& Sized(Node& parent, const std::string& name, glm::vec2 size) {
    return ui::Child(parent, name).Pin(Anchor::TopLeft, {0, 0}, size);
}

TEST(Column, StacksChildrenAtTheirSizesWithPaddingSpacingAndAlignment) {
    UiWorld ui;
    auto& box = ui::Child(*ui.canvas, "Column").Pin(Anchor::TopLeft, {0, 0}, {300, 400});
    auto& column =
        box.GetNode().Add<Column>(Column::Options{.spacing = 5, .padding = Insets::All(10), .stretchCross = false});
    auto& a = Sized(box.GetNode(), "a", {100, 40});
    auto& b = Sized(box.GetNode(), "b", {200, 60});
    auto& c = Sized(box.GetNode(), "c", {150, 20});
    // Down the column: a starts at the padding, 10; b at 10 + 40 + 5 = 55; c at 55 + 60 + 5 = 120.
    // Widths stay as given because stretchCross is off.
    EXPECT_TRUE(Near(a.GetRect(), {10, 10, 100, 40}));
    EXPECT_TRUE(Near(b.GetRect(), {10, 55, 200, 60}));
    EXPECT_TRUE(Near(c.GetRect(), {10, 120, 150, 20}));

    // Centred: 250 units are left over below the children and 280 across, shared on both sides.
    auto options = column.Get();
    options.align = Anchor::Center;
    column.Set(options);
    // The children and gaps take 40 + 60 + 20 + 2 * 5 = 130 of the inner height 380, so half of
    // the spare 250 moves a down to 10 + 125 = 135. Across, each child is centred on its own: a at
    // 10 + (280 - 100) / 2 = 100, c at 10 + (280 - 150) / 2 = 75.
    EXPECT_TRUE(Near(a.GetRect(), {100, 135, 100, 40}));
    EXPECT_TRUE(Near(c.GetRect(), {75, 245, 150, 20}));

    // Stretched across, every child takes the inner width.
    options.stretchCross = true;
    column.Set(options);
    // Only the cross axis is stretched: b keeps its height and its centred place, 135 + 40 + 5 =
    // 180.
    EXPECT_TRUE(Near(b.GetRect(), {10, 180, 280, 60}));
}

TEST(Row, SharesTheCanvasWidthAtEveryWindowShape) {
    UiWorld ui({1280, 720});
    auto& bar = ui::Child(*ui.canvas, "Bar").Pin(Anchor::Top, {0, 20}, {0, 64}).StretchX(40, 40);
    bar.GetNode().Add<Row>(Row::Options{.spacing = 20, .fillMain = true});
    std::vector<RectTransform*> gauges;
    // With fillMain the width of 200 gives way to an equal share of the bar.
    for (const char* name : {"Fuel", "Oxygen", "Hull"}) gauges.push_back(&Sized(bar.GetNode(), name, {200, 64}));
    for (glm::ivec2 window : {glm::ivec2{1280, 720}, glm::ivec2{1024, 768}, glm::ivec2{2560, 1080}}) {
        ui.Resize(window);
        // The canvas stays 800 high and its width follows the window's shape: 1422.2, 1066.7 and
        // 1896.3 units here. Taking off two margins of 40 and two gaps of 20 leaves each gauge
        // 434.1, 315.6 and 592.1.
        const float canvasWidth = 800.0F * static_cast<float>(window.x) / static_cast<float>(window.y);
        const float each = (canvasWidth - 80 - 40) / 3;
        for (size_t i = 0; i < gauges.size(); ++i)
            EXPECT_TRUE(Near(gauges[i]->GetRect(), {40 + static_cast<float>(i) * (each + 20), 20, each, 64}))
                << window.x << "x" << window.y;
    }
}

TEST(Row, GivesExtraRoomToFlexibleChildrenAndShrinksTowardTheMinimum) {
    UiWorld ui;
    auto& box = ui::Child(*ui.canvas, "Row").Pin(Anchor::TopLeft, {0, 0}, {600, 100});
    box.GetNode().Add<Row>();
    auto& fixed = Sized(box.GetNode(), "fixed", {100, 30});
    auto& flexible = Sized(box.GetNode(), "flexible", {100, 30});
    flexible.GetNode().Add<LayoutElement>().Flexible(1, -1);
    auto& other = Sized(box.GetNode(), "other", {100, 30});
    // The three widths add up to 300 of 600, and the one flexible child takes all of the spare
    // 300, so it is 400 wide and pushes the last to 500. The heights go from 30 to 100 because a
    // Row stretches across by default.
    EXPECT_TRUE(Near(fixed.GetRect(), {0, 0, 100, 100}));
    EXPECT_TRUE(Near(flexible.GetRect(), {100, 0, 400, 100}));
    EXPECT_TRUE(Near(other.GetRect(), {500, 0, 100, 100}));

    // Too narrow: each stands halfway from its minimum (50) to its preferred width (150).
    box.SetSize({200, 100});
    flexible.GetNode().Destroy();
    for (auto* child : {&fixed, &other})
        child->GetNode().Add<LayoutElement>(LayoutElement::Values{.minWidth = 50, .preferredWidth = 150});
    // Minimums add up to 100 and preferred widths to 300. The 200 available lie at (200 - 100) /
    // (300 - 100) = 0.5 of the way, so each child gets 50 + 0.5 * 100 = 100.
    EXPECT_TRUE(Near(fixed.GetRect(), {0, 0, 100, 100}));
    EXPECT_TRUE(Near(other.GetRect(), {100, 0, 100, 100}));
}

TEST(Grid, FillsRowsOfCellsAndCountsColumnsFromTheWidthWhenAskedTo) {
    UiWorld ui;
    auto& box = ui::Child(*ui.canvas, "Slots").Pin(Anchor::TopLeft, {100, 50}, {600, 400});
    auto& grid = box.GetNode().Add<Grid>(Grid::Options{.cell = {110, 110}, .spacing = {10, 10}, .columns = 5});
    std::vector<RectTransform*> slots;
    for (int i = 0; i < 12; ++i) slots.push_back(&ui::Child(box.GetNode(), "Slot " + std::to_string(i)));
    EXPECT_TRUE(Near(slots[0]->GetRect(), {100, 50, 110, 110}));
    // Slot 7 is in row 1, column 2, counted from zero. A step is cell plus gap, 120, so it lies at
    // 100 + 2 * 120 = 340 and 50 + 120 = 170.
    EXPECT_TRUE(Near(slots[7]->GetRect(), {340, 170, 110, 110}));
    EXPECT_TRUE(Near(slots[11]->GetRect(), {220, 290, 110, 110}));

    auto options = grid.Get();
    // Zero columns makes the grid count them from its width.
    options.columns = 0;
    grid.Set(options);
    box.SetSize({370, 400}); // room for three cells and their gaps
    // Three cells and two gaps take 3 * 110 + 2 * 10 = 350, which fits in 370; a fourth column
    // would need 470. The twelve slots then make four rows.
    EXPECT_EQ(grid.Columns(370), 3);
    EXPECT_TRUE(Near(slots[4]->GetRect(), {220, 170, 110, 110}));
    EXPECT_FLOAT_EQ(grid.HeightHint(370).preferred, 4 * 110 + 3 * 10);
}

TEST(LayoutGroup, ClosesTheGapOfAChildThatIsHiddenMovedAwayOrReordered) {
    UiWorld ui;
    auto& box = ui::Child(*ui.canvas, "Column").Pin(Anchor::TopLeft, {0, 0}, {100, 500});
    box.GetNode().Add<Column>();
    auto& elsewhere = ui::Child(*ui.canvas, "Elsewhere").Pin(Anchor::TopLeft, {300, 0}, {100, 100});
    auto& a = Sized(box.GetNode(), "a", {100, 10});
    auto& b = Sized(box.GetNode(), "b", {100, 20});
    auto& c = Sized(box.GetNode(), "c", {100, 30});
    // No spacing or padding here, so c's y is the sum of the heights above it: 10 + 20.
    EXPECT_FLOAT_EQ(c.GetRect().y, 30);
    b.GetNode().SetActive(false);
    EXPECT_FLOAT_EQ(c.GetRect().y, 10);
    b.GetNode().SetActive(true);
    a.GetNode().SetParent(elsewhere.GetNode());
    EXPECT_FLOAT_EQ(c.GetRect().y, 20);
    c.GetNode().SetSiblingIndex(0);
    // Now c, 30 high, comes first and b follows it.
    EXPECT_FLOAT_EQ(b.GetRect().y, 30);
}

TEST(ContentSizeFitter, APanelGrowsWithTheTextInsideIt) {
    UiWorld ui;
    auto& panel = ui::Child(*ui.canvas, "Panel").Pin(Anchor::TopLeft, {0, 0}, {400, 10});
    panel.GetNode().Add<Column>(Column::Options{.spacing = 8, .padding = Insets::All(20)});
    // Only the height is fitted. The width stays 400, which leaves the text 400 - 2 * 20 = 360 to
    // wrap in.
    panel.GetNode().Add<ContentSizeFitter>(ContentSizeFitter::Options{.height = ContentSizeFitter::Fit::Preferred});
    auto& title = ui::Child(panel.GetNode(), "Title")
                      .GetNode()
                      .Add<Text>("GARDEN PLANET", TextStyle{.font = test::kJura, .size = 32});
    auto& body = ui::Child(panel.GetNode(), "Body")
                     .GetNode()
                     .Add<Text>("Breathable air.", TextStyle{.font = test::kInter, .size = 22});

    const float oneLine = panel.GetRect().h;
    EXPECT_EQ(body.Block().lines, 1);
    // The expected height is built from the measured texts, so it does not depend on the fonts'
    // exact line heights: padding, title, spacing, body, padding.
    EXPECT_NEAR(oneLine, 20 + title.Extent().h + 8 + body.Extent().h + 20, 0.01);
    EXPECT_TRUE(body.Fits());

    body.Set(
        "Breathable air, and something down there that has noticed me. It waits below the clouds, patient as stone.");
    EXPECT_GE(body.Block().lines, 3);
    EXPECT_NEAR(panel.GetRect().h, 20 + title.Extent().h + 8 + body.Extent().h + 20, 0.01);
    EXPECT_GT(panel.GetRect().h, oneLine);
    EXPECT_TRUE(body.Fits());
    EXPECT_LE(body.Extent().w, 360.01F);
}

TEST(ContentSizeFitter, ALabelGrowsInWidthUnlessItWrapsAtItsCap) {
    UiWorld ui;
    auto& box = ui::Child(*ui.canvas, "Label").Pin(Anchor::TopRight, {-10, 10}, {0, 0});
    auto& label = box.GetNode().Add<Text>("TRAVEL", TextStyle{.font = test::kJura, .size = 24, .wrap = false});
    label.GrowWithText(true, true);
    // A copy, so the old width is still there to compare after the text changes.
    const Rect short_ = box.GetRect();
    EXPECT_GT(short_.w, 40);
    EXPECT_NEAR(short_.x + short_.w, 800.0F * 1280 / 720 - 10, 0.01); // grows leftwards from its pinned corner
    label.Set("TRAVEL TO THE YELLOW DWARF");
    EXPECT_GT(box.GetRect().w, short_.w);
    EXPECT_TRUE(label.Fits());

    label.SetWrap(true).SetMaxWidth(120);
    // The cap now sets the width, and the longer text has to wrap onto more lines to fit.
    EXPECT_NEAR(box.GetRect().w, 120, 0.01);
    EXPECT_GT(label.Block().lines, 1);
    EXPECT_TRUE(label.Fits());
}

} // namespace
