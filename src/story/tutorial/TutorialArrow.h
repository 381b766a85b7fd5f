#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Node.h"

/// One of the tutorial's pointing arrows. It follows its target's box on the canvas every frame, from the side its
/// rotation names, and bobs gently towards it; it hides while its target is missing, hidden or off the screen.
class TutorialArrow final : public engine::Component {
public:
    static constexpr float kSize = 56;

    /// Points at `target`, or at nothing.
    void Aim(engine::Node* target, glm::vec2 position, float rotation);
    [[nodiscard]] engine::Node* Target() const { return target_.Get(); }
    /// Shown and pointing at its target now.
    [[nodiscard]] bool Pointing() const { return pointing_; }

protected:
    void OnLateFrame() override;

private:
    engine::Ref<engine::Node> target_;
    glm::vec2 position_{0};
    float rotation_ = 0;
    bool pointing_ = false;
    double phase_ = 0;
};
