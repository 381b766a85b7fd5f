#pragma once

#include <optional>
#include <string>

#include "engine/render/Color.h"
#include "screens/popup/Popup.h"

namespace engine {
class Image;
class Slider;
class Text;
} // namespace engine

/// The depth popup of the probe and of the drill (one kind, two popups): a slider from 0 to the depth that the
/// fuel allows, at most 10, stepped by - and +, with a bar coloured by the risk that the depth runs, and the fuel
/// that the launch will burn beside the launch button.
class PopupMining final : public Popup {
public:
    struct UI {
        engine::Ref<engine::Slider> Slider;
        engine::Ref<engine::Text> Description;
        engine::Ref<engine::Text> FuelText;
        engine::Ref<engine::Image> SlideBar;
        /// The deepest level the fuel allows, under the slider's end.
        engine::Ref<engine::Text> Deepest;
    } ui;

    /// The interface text that tells the depth, formatted with it.
    std::string DescriptionKey = "mineDepth";

    /// The last value shown: unset until the popup first wakes, then 5 until the player moves it.
    std::optional<float> _value;

    void Add();
    void Subtract();
    /// The slider's change: the words, the fuel and the bar's colour follow the value.
    void Slider_ValueChanged(float value);
    /// The wake step: a value the popup has never shown starts at 5.
    void WakeStep();
    /// The range the fuel allows, the kept value clamped into it.
    void SetRange(int fuel);
    /// The depth chosen, as the launch takes it.
    [[nodiscard]] int Depth() const;
    /// The colour of the bar at that depth: the deeper, the riskier.
    [[nodiscard]] static engine::Color RiskColour(float depth);
};
