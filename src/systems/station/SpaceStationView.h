#pragma once

#include "engine/scene/Node.h"
#include "screens/Screen.h"

namespace engine {
class Button;
class Image;
class Shape;
class Text;
} // namespace engine
class Popup;

/// The station screen: the station large, turning slowly, with the small ship docked beside it, and one button
/// that fills the gauge the station serves to the top. It serves once a visit: the button sleeps once pressed and
/// wakes each time the screen is entered.
class SpaceStationView final : public Screen {
public:
    struct UI {
        engine::Ref<Popup> Panel;
        engine::Ref<engine::Text> BodyName, BodyDescription;
        engine::Ref<engine::Button> StationButton;
        engine::Ref<engine::Image> Station, SpaceShip;
        /// The gauge that the refill fills, beside its button.
        engine::Ref<engine::Shape> GaugeIcon;
        engine::Ref<engine::Text> GaugeText;
    } ui;

    static inline engine::Ref<SpaceStationView> Instance;

    static SpaceStationView& Build(engine::Node& canvas);
    /// Enters the screen of the selected station.
    static void Enter();

    void LoadView() override;
    /// The refill button.
    void DeliverRessource();

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    float turn_ = 0;
};
