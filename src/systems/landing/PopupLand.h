#pragma once

#include "screens/popup/Popup.h"

namespace engine {
class Text;
}
class LastChanceWatch;

/// The landing question of the rocky and garden orbits: the fuel that the landing burns and, on a garden, the
/// hull it costs. Confirmed, it pays them (or offers the last chance when the gauges are short) and enters the
/// planet's surface; turned down, the orbit's action panel comes back.
class PopupLand final : public Popup {
public:
    int _fuelConsumption = 4;
    int _hullConsumption = 0;

    struct UI {
        engine::Ref<engine::Node> HullIcon;
        engine::Ref<engine::Text> HullText;
        engine::Ref<engine::Text> FuelText;
        engine::Ref<Popup> PanelGarden, PanelRocky;
        engine::Ref<LastChanceWatch> Watch;
    } ui;

    /// The popup under the canvas, hidden.
    static PopupLand& Build(engine::Node& canvas);

    /// Shows the costs of landing on the selected planet.
    void Show() override;
    /// The confirmation.
    void Land();
    /// Pays the landing when asked to (the last chance may make it free) and enters the surface.
    void ApplyLand(bool consumeResources);
    /// Turned down: the orbit's panel comes back.
    void ShowPanel();

private:
    [[nodiscard]] bool OnGarden() const;
};
