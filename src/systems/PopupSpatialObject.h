#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "core/Enums.h"
#include "engine/scene/Routine.h"
#include "screens/popup/Popup.h"

namespace engine {
class Button;
class Graphic;
class RectTransform;
} // namespace engine
class SpatialObjectInfo;

/// The small popup of the tapped body: its name (green, or red when an enemy holds it), its description, and the
/// fuel and oxygen that the orbit costs beside the amber orbit button, with the hull warning for bodies that
/// damage the ship. It fills itself once per showing; a tap on another body while it shows hides it and shows it
/// again with the new body.
///
/// In the touch layout it stands at the bottom right; otherwise it follows the tapped body along the row and is
/// kept inside the canvas.
class PopupSpatialObject final : public Popup {
public:
    /// The x of the tapped body's slot, in canvas units from the canvas's left edge.
    float PositionX = 0;
    /// The least distance of the popup from the canvas's edges.
    float LeftMarge = 24;

    struct UI {
        engine::Ref<engine::RectTransform> Holder;
        engine::Ref<engine::Text> SpaceObjectName;
        engine::Ref<engine::Text> SpaceObjectDescription;
        engine::Ref<engine::Node> Infos;
        engine::Ref<engine::Text> TextFuel;
        engine::Ref<engine::Text> TextOxygen;
        engine::Ref<engine::Graphic> HullIcon;
        engine::Ref<engine::Graphic> HullWarning;
        engine::Ref<engine::Button> OrbitButton;
    } ui;

    void Show() override;
    void LoadInfo() override;
    void ComputePosition();
    /// The hide animation's end.
    void EndHideExtern() { EndHide(); }

    /// The interface key of a body's name.
    [[nodiscard]] static std::string NameKey(const SpatialObjectInfo& info, SolarSystemType starType);
    /// The interface key of a body's description, empty for none; `hullAnnounced` tells whether the orbit's hull
    /// damage is shown.
    [[nodiscard]] static std::string DescriptionKey(const SpatialObjectInfo& info, SolarSystemType starType,
                                                    bool orangeGoal, bool& hullAnnounced);

private:
    engine::Routine ShowAgain();
    void ShowFromStart();
    [[nodiscard]] glm::vec2 Size() const;
};
