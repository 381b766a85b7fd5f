/*
 * Builds a small screen from the layout parts and checks that it holds together as the window
 * changes shape. A panel pinned to the bottom right corner takes its height from a column of texts
 * and a button, and a tap on the button must reach its action. The test then lengthens the label
 * and destroys the action's owner, and the button has to follow both.
 */
#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/Reach.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"

using namespace engine;
using engine::test::UiWorld;

namespace {

// A panel of the kind a screen builds: a cut-corner body that grows with its column of texts, and one button
// sized by its label but never under its minimum.
struct Station : Component {
    int deliveries = 0;
    void DeliverRessource() { ++deliveries; }
};

Node& ActionPanel(Node& parent) {
    // The height of 0 is only a start, since the ContentSizeFitter sets it from the column. The
    // width stays 480, which less the padding of 32 on both sides leaves the 416 that the body
    // text is allowed.
    auto& panel = ui::Child(parent, "ActionPanel").Pin(Anchor::BottomRight, {-40, -36}, {480, 0});
    panel.Add<Shape>(Color::Hex("#121A30")).AddCutRect(16, TopLeftCorner | BottomRightCorner);
    panel.Add<Column>(
        Column::Options{.spacing = 12, .padding = Insets::All(32), .align = Anchor::TopLeft, .stretchCross = false});
    panel.Add<ContentSizeFitter>();
    return panel.GetNode();
}

Button& PrimaryButton(Node& parent, const std::string& label, Action<> action) {
    auto& box = ui::Child(parent, "Button");
    box.Add<Shape>(Color::Hex("#FFB547")).AddCutRect(10, TopRightCorner | BottomLeftCorner);
    box.Add<Row>(Row::Options{.padding = Insets::Sides(32, 0), .align = Anchor::Center, .stretchCross = true});
    // With 32 of padding on each side, a label up to 176 wide leaves the button at 240.
    box.Add<LayoutElement>(LayoutElement::Values{.minWidth = 240, .minHeight = 64});
    ui::Child(box.GetNode(), "Label")
        .Add<Text>(label, TextStyle{.font = test::kJura, .size = 24, .valign = VAlign::Middle, .wrap = false});
    return box.Add<Button>(std::move(action));
}

TEST(ScreenSketch, APanelOfTextsAndAButtonHoldsAtEveryWindowShape) {
    UiWorld ui({1280, 720});
    // The station has a node of its own, so it can be destroyed later while the panel and its
    // button live on.
    auto& station = ui.canvas->AddChild("Station").Add<Station>();
    Node& panel = ActionPanel(*ui.canvas);
    ui::Child(panel, "Title").Add<Text>("SPACE STATION", TextStyle{.font = test::kJura, .size = 32});
    ui::Child(panel, "Body")
        .Add<Text>("Refills the oxygen gauge. The crew waves from the dock.", TextStyle{.font = test::kInter})
        .SetMaxWidth(416);
    auto& refill = PrimaryButton(panel, "REFILL", {station, [&station] { station.DeliverRessource(); }});

    for (glm::ivec2 window : {glm::ivec2{1280, 720}, glm::ivec2{800, 600}, glm::ivec2{2560, 1080}}) {
        ui.Resize(window);
        // The canvas is 800 units high at each window size and only its width follows the shape:
        // 1280x720 gives about 1422, 800x600 about 1067.
        const Rect canvas = {0, 0, 800.0F * static_cast<float>(window.x) / static_cast<float>(window.y), 800};
        const Rect box = RectOf(panel).GetRect();
        EXPECT_NEAR(box.x + box.w, canvas.w - 40, 0.01);
        EXPECT_NEAR(box.y + box.h, 800 - 36, 0.01) << "the panel grows upwards from its corner";
        const Rect button = RectOf(refill.GetNode()).GetRect();
        EXPECT_EQ(button.w, 240);
        EXPECT_EQ(button.h, 64);
        for (auto& text : ui::VisibleTexts()) EXPECT_TRUE(text.fits) << text.text->Get();
        const auto controls = ui::ReachableControls();
        ASSERT_EQ(controls.size(), 1U);
        EXPECT_EQ(controls[0].label, "REFILL");
        // The control's box is in window pixels while Tap takes canvas units. One tap for each of
        // the three windows makes the 3 deliveries expected below.
        ui.Tap(Camera::PixelToCanvas(controls[0].pixels.Center()));
    }
    EXPECT_EQ(station.deliveries, 3);

    // A longer label widens the button past its minimum; a gone owner makes the button do nothing.
    refill.GetNode().GetInChildren<Text>()->Set("REFILL THE OXYGEN GAUGE");
    EXPECT_GT(RectOf(refill.GetNode()).GetRect().w, 240);
    EXPECT_TRUE(ui::VisibleTexts().back().fits);
    station.GetNode().Destroy();
    // No frame runs between Destroy and this press, so the action has to notice at once that its
    // owner is gone.
    refill.Press();
    EXPECT_EQ(station.deliveries, 3);
    ui.Frame();
}

} // namespace
