/*
 * Shows a smoothed frame time on screen. Build makes a root with its own camera and an empty line
 * of text; OnFrame then updates the average, fits the line to the window and fills it, so a
 * resized window is followed on the next frame.
 */
#include "screens/FPSDisplay.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/kit/Kit.h"

std::string FPSDisplay::Line(double deltaTime, int width, int height) {
    // A zero frame time gives 0 fps instead of a division by zero; 0.02 s reads as 20.0 ms and 50
    // fps.
    const double fps = deltaTime > 0 ? 1 / deltaTime : 0;
    return fmt::format("{:.1f} ms ({:.0f} fps {}x{})", deltaTime * 1000, fps, width, height);
}

FPSDisplay& FPSDisplay::Build(engine::World& world) {
    auto& root = world.AddRoot("FPSDisplay", true);
    auto& camera = root.Add<engine::Camera>();
    camera.mode = engine::Camera::Mode::Canvas;
    camera.depth = 1000; // over every scene's canvases
    auto& display = root.Add<FPSDisplay>();
    auto& line = engine::ui::Child(root, "FPSText");
    line.Pin(engine::Anchor::TopLeft, {0, 0}, {0, 0});
    auto& text = line.Add<engine::Text>();
    text.raycastTarget = false;
    display.text_ = text;
    return display;
}

void FPSDisplay::OnFrame() {
    // Moves a tenth of the way to the new frame time: from 0, steady 0.02 s frames give 0.002,
    // then 0.0038. It stands before the early returns, so the average goes on without a text.
    deltaTime += (engine::World::Current().DeltaTime() - deltaTime) * 0.1;
    auto* text = text_.Get();
    if (!text) return;
    const glm::ivec2 window = engine::Platform::Current().WindowSize();
    // The height is a divisor below.
    if (window.y <= 0) return;
    // As wide as the window, two hundredths of its height in whole pixels, in canvas units.
    const int pixels = window.y * 2 / 100;
    // A height of 1080 gives 21 pixels, the fraction dropped.
    const float units = static_cast<float>(pixels) * engine::Camera::kCanvasHeight / static_cast<float>(window.y);
    const glm::vec2 canvas = engine::Camera::CanvasSize();
    if (auto* box = text->GetNode().Get<engine::RectTransform>()) box->SetSize({canvas.x, units});
    engine::TextStyle style = text->Style();
    style.font = kit::FontOf(kit::Face::Reading);
    style.size = units;
    style.color = engine::Color{1, 1, 1, 1};
    style.align = engine::HAlign::Left;
    style.valign = engine::VAlign::Top;
    style.wrap = false;
    text->SetStyle(style);
    text->Set(Line(deltaTime, window.x, window.y));
}
