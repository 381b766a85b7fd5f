#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Text;
}

/// The frame-time overlay: a white line at the top left of the window with the smoothed frame time, the frames
/// per second and the window's size. It lives on a root of its own that outlives the scenes, over everything.
class FPSDisplay final : public engine::Component {
public:
    /// The frame time in seconds, smoothed over about ten frames.
    double deltaTime = 0;

    /// The overlay's own root, canvas and line; made once, by a development build or the FPSDisplay switch.
    static FPSDisplay& Build(engine::World& world);

    /// The line for a frame time and a window size.
    [[nodiscard]] static std::string Line(double deltaTime, int width, int height);

protected:
    void OnFrame() override;

private:
    engine::Ref<engine::Text> text_;
};
