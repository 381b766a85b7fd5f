/*
 * Looks at the draw commands that the widgets produce, without drawing a picture. Most tests put
 * nodes on the canvas of a UiWorld, collect the layer with Draw and pick out one kind of command
 * with CommandsOf, whose order is the order of drawing. No frame has to be stepped for that, so a
 * changed box or property must show in the very next Draw. Only the button test steps frames,
 * because its tint moves with time.
 */
#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"

using namespace engine;
using engine::test::CommandsOf;
using engine::test::UiWorld;

namespace {

void ExpectPoints(const std::vector<glm::vec2>& actual, const std::vector<glm::vec2>& expected) {
    // Guards the index in the loop. A failure here leaves this helper only, and the calling test
    // goes on. The points must also come in the same order, not just be the same set.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 0.01) << "point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 0.01) << "point " << i;
    }
}

TEST(Shape, APanelKeepsItsCornerCutsWhenItsBoxIsResized) {
    UiWorld ui;
    auto& box = ui::Child(*ui.canvas, "Panel").Pin(Anchor::TopLeft, {100, 50}, {300, 200});
    box.GetNode().Add<Shape>(Color::Hex("#121A30")).AddCutRect(16, TopLeftCorner | BottomRightCorner);
    auto polygons = CommandsOf<PolygonCommand>(ui.Draw());
    ASSERT_EQ(polygons.size(), 1U);
    // The box runs from 100 to 400 and from 50 to 250. The cut of 16 at the top left turns that
    // corner into (100, 66) and (116, 50), and the one at the bottom right into (400, 234) and
    // (384, 250). The other two corners stay whole.
    ExpectPoints(polygons[0].points, {{100, 66}, {116, 50}, {400, 50}, {400, 234}, {384, 250}, {100, 250}});
    EXPECT_EQ(polygons[0].color, Color::Hex("#121A30"));

    box.SetSize({500, 100});
    // The right edge is now at 600 and the bottom at 150. The cuts still measure 16, as 600 - 584
    // and 150 - 134 show, so they are not scaled with the box.
    ExpectPoints(CommandsOf<PolygonCommand>(ui.Draw())[0].points,
                 {{100, 66}, {116, 50}, {600, 50}, {600, 134}, {584, 150}, {100, 150}});
}

TEST(Shape, AnEdgeIsDrawnAsQuadsInsideTheBox) {
    UiWorld ui;
    auto& box = ui::Child(*ui.canvas, "Panel").Pin(Anchor::TopLeft, {10, 10}, {200, 100});
    box.GetNode().Add<Shape>().AddCutRectEdge(12, TopLeftCorner | BottomRightCorner, 2, Color::Hex("#2F3E66"));
    auto polygons = CommandsOf<PolygonCommand>(ui.Draw());
    ASSERT_EQ(polygons.size(), 6U); // six sides of a box with two cut corners
    for (auto& quad : polygons) {
        ASSERT_EQ(quad.points.size(), 4U);
        // The line is 2 thick and has to lie wholly within the box, which spans 10 to 210 and 10
        // to 110. An edge centred on the outline would stick out by 1 and fail.
        for (auto& p : quad.points) {
            EXPECT_GE(p.x, 10 - 0.01F);
            EXPECT_LE(p.x, 210 + 0.01F);
            EXPECT_GE(p.y, 10 - 0.01F);
            EXPECT_LE(p.y, 110 + 0.01F);
        }
    }
}

TEST(Image, KeepsThePictureShapeOrStretchesItsMiddleOnly) {
    UiWorld ui;
    auto wide = Texture::FromPixels(200, 100, std::vector<uint8_t>(200 * 100 * 4, 255));
    auto& box = ui::Child(*ui.canvas, "Picture").Pin(Anchor::TopLeft, {0, 0}, {100, 100});
    auto& image = box.GetNode().Add<Image>(wide);
    image.preserveAspect = true;
    auto quads = CommandsOf<QuadCommand>(ui.Draw());
    ASSERT_EQ(quads.size(), 1U);
    // The picture is twice as wide as high, so in a box of 100 by 100 it is drawn 100 by 50. The
    // 50 left over is shared above and below, which puts it from 25 to 75.
    EXPECT_EQ(quads[0].corners[0], glm::vec3(0, 25, 0));
    EXPECT_EQ(quads[0].corners[2], glm::vec3(100, 75, 0));
    EXPECT_EQ(quads[0].texture, wide);

    image.preserveAspect = false;
    image.texture = Texture::FromPixels(30, 30, std::vector<uint8_t>(30 * 30 * 4, 255));
    image.slice = Insets::All(10);
    box.SetSize({100, 60});
    quads = CommandsOf<QuadCommand>(ui.Draw());
    // Borders of 10 cut the picture into three columns and three rows, listed row by row, so index
    // 0 is the top left corner, 4 the middle and 8 the bottom right. In a box of 100 by 60 the
    // middle gets 100 - 20 by 60 - 20, that is 80 by 40.
    ASSERT_EQ(quads.size(), 9U);
    EXPECT_EQ(quads[0].corners[2], glm::vec3(10, 10, 0)); // a corner keeps its size
    // The corner covers 10 of the picture's 30 pixels, hence a third of its width.
    EXPECT_NEAR(quads[0].uv[2].x, 1.0F / 3, 1e-6);
    EXPECT_EQ(quads[4].corners[0], glm::vec3(10, 10, 0)); // the middle stretches
    EXPECT_EQ(quads[4].corners[2], glm::vec3(90, 50, 0));
    EXPECT_EQ(quads[8].corners[2], glm::vec3(100, 60, 0));
}

TEST(CanvasGroup, FadesItsOwnNodeAndItsSubtreeButNothingAfterIt) {
    UiWorld ui;
    auto& panel = ui::Child(*ui.canvas, "Popup").Pin(Anchor::Center, {0, 0}, {400, 300});
    panel.GetNode().Add<CanvasGroup>().alpha = 0.5F;
    panel.GetNode().Add<Image>(Color::Hex("#121A30"));
    ui::Child(panel.GetNode(), "Text")
        .Stretch()
        .GetNode()
        .Add<Text>("Hello", TextStyle{.font = test::kInter, .color = Color::Hex("#F2EBDD")});
    ui::Child(*ui.canvas, "After").Pin(Anchor::TopLeft, {0, 0}, {10, 10}).GetNode().Add<Image>(Color{1, 1, 1, 1});
    const auto layer = ui.Draw();
    auto quads = CommandsOf<QuadCommand>(layer);
    auto texts = CommandsOf<TextCommand>(layer);
    ASSERT_EQ(quads.size(), 2U);
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_FLOAT_EQ(quads[0].color.a, 0.5F);
    EXPECT_FLOAT_EQ(texts[0].color.a, 0.5F);
    // This node is drawn after the popup with the same context, so a full alpha shows that the
    // fade was taken back once the popup's children were done.
    EXPECT_FLOAT_EQ(quads[1].color.a, 1.0F);
}

TEST(Text, DrawsItsLinesInItsBoxTintedByItsGraphicColour) {
    UiWorld ui;
    auto& box = ui::Child(*ui.canvas, "Label").Pin(Anchor::TopLeft, {200, 100}, {300, 40});
    auto& text =
        box.GetNode().Add<Text>("FUEL", TextStyle{.font = test::kJura, .size = 24, .color = Color::Hex("#F2EBDD")});
    text.color = {1, 1, 1, 0.5F};
    auto texts = CommandsOf<TextCommand>(ui.Draw());
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_EQ(texts[0].origin, glm::vec2(200, 100));
    EXPECT_EQ(texts[0].size, 24);
    // The style's colour is multiplied by the graphic's: white leaves the hue as it is and the
    // alpha of 0.5 halves the opacity.
    EXPECT_EQ(texts[0].color, Color::Hex("#F2EBDD").WithAlpha(0.5F));
}

TEST(ScrollArea, ClipsWhatItsContentDraws) {
    UiWorld ui;
    auto& view = ui::Child(*ui.canvas, "View").Pin(Anchor::TopLeft, {50, 50}, {200, 100});
    view.GetNode().Add<ScrollArea>();
    auto& content = ui::Child(view.GetNode(), "Content").Pin(Anchor::TopLeft, {0, 0}, {200, 400});
    content.GetNode().Add<Image>(Color{1, 0, 0, 1});
    ui::Child(*ui.canvas, "After").GetNode().Add<Image>();
    const auto layer = ui.Draw();
    // The order matters: the clip opens, the content draws, the clip closes, and only then comes
    // the node after the view. The content is 400 high in a view of 100 and is still one quad, so
    // cutting it down is left to the clip.
    ASSERT_EQ(layer.commands.size(), 4U);
    auto* push = std::get_if<ClipCommand>(&layer.commands[0]);
    ASSERT_TRUE(push);
    EXPECT_EQ(push->action, ClipAction::Push);
    EXPECT_EQ(push->rect, (Rect{50, 50, 200, 100}));
    EXPECT_TRUE(std::holds_alternative<QuadCommand>(layer.commands[1]));
    ASSERT_TRUE(std::holds_alternative<ClipCommand>(layer.commands[2]));
    EXPECT_EQ(std::get<ClipCommand>(layer.commands[2]).action, ClipAction::Pop);
}

TEST(Button, FadesItsTintToTheStateItIsIn) {
    UiWorld ui;
    auto& box = ui::Child(*ui.canvas, "Button").Pin(Anchor::TopLeft, {0, 0}, {200, 64});
    auto& shape = box.GetNode().Add<Shape>(Color::Hex("#FFB547"));
    shape.AddCutRect(10, TopLeftCorner | BottomRightCorner);
    auto& button = box.GetNode().Add<Button>();
    button.tints.pressed = {0.5F, 0.5F, 0.5F, 1};
    std::vector<Selectable::State> states;
    button.onState = [&](Selectable::State s) { states.push_back(s); };
    ui.Frame();
    ui.Down({100, 32});
    ui.Frame(); // a few hundredths of a second: on the way
    EXPECT_GT(shape.tint.r, 0.5F);
    EXPECT_LT(shape.tint.r, 1.0F);
    // Together with the step before, this gives the fade 11 frames of 1/60, about 0.18 seconds.
    // The tint must then equal the target exactly, not just be near it.
    ui.Frame(10);
    EXPECT_EQ(shape.tint, (Color{0.5F, 0.5F, 0.5F, 1}));
    // The tint is multiplied into the shape's own colour when drawn, which leaves that colour
    // itself unchanged.
    EXPECT_EQ(CommandsOf<PolygonCommand>(ui.Draw())[0].color, Color::Hex("#FFB547") * Color(0.5F, 0.5F, 0.5F, 1));
    ui.Up({100, 32});
    button.SetInteractable(false);
    ui.Frame(10);
    EXPECT_EQ(shape.tint, button.tints.disabled);
    // A press with no move before it still passes through Hover. The release and the switching off
    // happen with no frame between them, yet both states are listed, so a change is reported when
    // it happens and not once a frame.
    EXPECT_EQ(states, (std::vector<Selectable::State>{Selectable::State::Hover, Selectable::State::Pressed,
                                                      Selectable::State::Hover, Selectable::State::Disabled}));
}

} // namespace
