#pragma once

#include "engine/scene/Node.h"

/// Marks the scene of the animated intro; it does nothing.
class IntroScene final : public engine::Component {};

/// Sits on the caption of the animated intro: the caption animation's event comes here and asks the intro for
/// the next line.
class IntroTooltip final : public engine::Component {
public:
    void ReadNextMessage();
};
