#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/input/PointerRouter.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace engine::test {

inline const std::string kInter = "/usr/share/fonts/opentype/inter/Inter-Regular.otf";
inline const std::string kJura = "/usr/share/fonts/opentype/jura/Jura-Medium.otf";
inline const std::string kChinese = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

/// A world on the headless platform with one canvas camera, a canvas root that fills the canvas, and a pointer
/// router; pointer helpers take canvas units and send window pixels, as the platform would.
struct UiWorld {
    World world;
    Node* canvas = nullptr;
    PointerRouter router;
    std::vector<std::string> errors; // logged while it ran; a test that expects some clears them
    int listener = 0;

    explicit UiWorld(glm::ivec2 window = {1280, 720}) {
        listener = Log::AddListener([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) errors.emplace_back(line);
        });
        Platform::Install(std::make_unique<HeadlessPlatform>(window));
        Node& cameraNode = world.SceneRoot().AddChild("Interface camera");
        cameraNode.Add<Camera>();
        canvas = &ui::Child(cameraNode, "Canvas").Stretch().GetNode();
    }

    ~UiWorld() {
        Log::RemoveListener(listener);
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
    UiWorld(const UiWorld&) = delete;
    UiWorld& operator=(const UiWorld&) = delete;

    void Resize(glm::ivec2 window) { Platform::Current().SetWindowSize(window); }
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(1.0 / 60);
    }

    static glm::vec2 Pixel(glm::vec2 canvasPoint) { return Camera::CanvasToPixel(canvasPoint); }
    void Down(glm::vec2 at, int pointer = 0, bool right = false) {
        router.Handle(PointerDown{pointer, Pixel(at), right});
    }
    void Move(glm::vec2 at, int pointer = 0) { router.Handle(PointerMove{pointer, Pixel(at)}); }
    void Up(glm::vec2 at, int pointer = 0) { router.Handle(PointerUp{pointer, Pixel(at)}); }
    void Tap(glm::vec2 at) {
        Down(at);
        Up(at);
    }
    void Turn(glm::vec2 at, float notches) { router.Handle(Wheel{Pixel(at), notches}); }

    /// The canvas layer as the camera builds it: each node's drawables, then its children between their
    /// BeginChildren and EndChildren.
    DrawLayer Draw() const {
        DrawLayer layer;
        DrawContext context{layer, *canvas->Parent()->Get<Camera>(), Camera::CanvasToPixel({0, 1}).y, 1};
        DrawNode(*canvas, context);
        return layer;
    }

private:
    static void DrawNode(Node& node, DrawContext& context) {
        if (!node.ActiveInTree()) return;
        std::vector<Drawable*> drawables;
        for (auto* component : node.Components())
            if (auto* d = dynamic_cast<Drawable*>(component); d && component->IsActive()) drawables.push_back(d);
        for (auto* d : drawables) d->Draw(context);
        for (auto* d : drawables) d->BeginChildren(context);
        for (auto* child : node.Children()) DrawNode(*child, context);
        for (auto it = drawables.rbegin(); it != drawables.rend(); ++it) (*it)->EndChildren(context);
    }
};

/// Rectangles equal to a twentieth of a unit, for boxes computed through sums of floats.
inline ::testing::AssertionResult Near(const Rect& a, const Rect& b) {
    constexpr float e = 0.05F;
    if (std::abs(a.x - b.x) < e && std::abs(a.y - b.y) < e && std::abs(a.w - b.w) < e && std::abs(a.h - b.h) < e)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "{" << a.x << ", " << a.y << ", " << a.w << ", " << a.h << "} is not {"
                                         << b.x << ", " << b.y << ", " << b.w << ", " << b.h << "}";
}

template <class T>
std::vector<T> CommandsOf(const DrawLayer& layer) {
    std::vector<T> result;
    for (auto& command : layer.commands)
        if (auto* c = std::get_if<T>(&command)) result.push_back(*c);
    return result;
}

} // namespace engine::test
