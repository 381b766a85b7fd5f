#pragma once

#include "core/Enums.h"
#include "engine/scene/Node.h"

namespace engine {
class Image;
class Text;
} // namespace engine

/// The notice that a new starting ship can be chosen from now on: its picture and a line, for eight seconds.
class UnlockedShipIndicator final : public engine::Component {
public:
    engine::Ref<engine::Image> shipImage;
    engine::Ref<engine::Text> unlockText;
    double TimeToDisplay = 8;

    void Show(SpaceShipType type);
    void Hide();

protected:
    void OnFrame() override;

private:
    double _timeSinceShown = 0;
};
