#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Button;
}

enum class ButtonType : int { Normal = 0, Cancel = 1, Close = 2 };

/// Gives the button of its node its click sound, by its kind: a push, a cancel or a close, played by the scene's
/// published SoundReference ahead of whatever the button does.
class PressButton final : public engine::Component {
public:
    ButtonType Type = ButtonType::Normal;

protected:
    void OnEnable() override;

private:
    bool wired_ = false;
};
