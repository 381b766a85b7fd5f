/*
 * Checks the frame-rate line twice: first as text made from given numbers, then as the label of a
 * display that runs in a world on a headless 1280x720 platform.
 */
#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/FPSDisplay.h"

TEST(FPSDisplay, ShowsTheSmoothedFrameTimeTheRateAndTheWindowAtTheTopLeft) {
    EXPECT_EQ(FPSDisplay::Line(0.02, 1280, 720), "20.0 ms (50 fps 1280x720)");
    // 1 / 0.0166 is 60.2, shown as 60.
    EXPECT_EQ(FPSDisplay::Line(0.0166, 1024, 768), "16.6 ms (60 fps 1024x768)");
    EXPECT_EQ(FPSDisplay::Line(0, 800, 600), "0.0 ms (0 fps 800x600)"); // before the first frame

    engine::Platform::Install(std::make_unique<engine::HeadlessPlatform>(glm::ivec2{1280, 720}));
    engine::World world;
    FPSDisplay& display = FPSDisplay::Build(world);
    world.FlushPending();
    // The frame time is smoothed, so many equal frames run before it is compared.
    for (int i = 0; i < 200; ++i) world.Step(0.02);
    EXPECT_NEAR(display.deltaTime, 0.02, 1e-4);
    const engine::Text* line = display.GetNode().FindChild("FPSText")->Get<engine::Text>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Get(), "20.0 ms (50 fps 1280x720)");
    // Two hundredths of 720 pixels, whole: 14 pixels, in the canvas's 800 units to 720 pixels.
    EXPECT_NEAR(line->Style().size, 14.0F * 800 / 720, 1e-3);
    EXPECT_EQ(line->Style().color, (engine::Color{1, 1, 1, 1}));
    // The platform is installed globally, so it is taken out again for later tests.
    engine::Platform::Install(nullptr);
}
