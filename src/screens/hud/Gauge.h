#pragma once

#include <glm/vec2.hpp>

#include "core/Enums.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

namespace engine {
class Animator;
class Image;
class RectTransform;
class Text;
} // namespace engine

/// One gauge of the heads-up display: a bar and its number, running from the old value to the new at a steady
/// speed, in the problem colour below half, with a warning sound when it first falls to a quarter.
class Gauge final : public engine::Component {
public:
    struct UI {
        engine::Ref<engine::RectTransform> PercentageBar;
        engine::Ref<engine::Image> PercentageBarImage;
        engine::Ref<engine::Text> Text;
        engine::Ref<engine::Animator> Animator;
    } ui;

    /// Gauge units a second.
    float UnitPerSecond = 200;
    /// The bar's width at 100.
    float _initialWidth = 66;
    ::SpaceShipResourceType SpaceShipResourceType = ::SpaceShipResourceType::Fuel;
    /// What the first fall to a quarter sounds; the scene's warning sound when left empty.
    engine::Action<> WarningSound;

    void SetValue(int oldValue, int newValue);
    void SetValueNoAnimation(int newValue);
    [[nodiscard]] int ShownValue() const { return _value; }

protected:
    void OnFrame() override;

private:
    void Show(int value);
    void CheckWarning();

    int _initialValue = 0, _newValue = 0, _value = 0;
    int _shown = -1; // the number on display, so that a resting gauge rewrites nothing
    double _startTime = 0;
    bool _isWarning = false;
};

/// A number that floats away from a gauge and fades: a loss drifts down and to the left, a gain somewhere below.
class TextValue final : public engine::Component {
public:
    float LifeTime = 2;
    glm::vec2 Direction{0, 0}; // y up, as the gauges' numbers fly
    int Value = 0;
    engine::Ref<engine::Text> Text;

    void InitTextValue(int value, int index);

protected:
    void OnFrame() override;

private:
    double _startTime = 0;
};
