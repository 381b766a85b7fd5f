/*
 * Runs a gauge's number and bar towards a new value and floats the numbers that leave it. SetValue
 * only notes the two ends and the time; OnFrame then works out the value from the time elapsed,
 * and Show draws it and passes on to the warning check. Both components measure from a stored
 * start time rather than adding up frames, so the frame rate does not change their speed.
 */
#include "screens/hud/Gauge.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/Dice.h"
#include "core/GameplayManager.h"
#include "engine/anim/Animator.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/RenderingReference.h"
#include "screens/sound/SoundReference.h"

using namespace engine;

void Gauge::SetValue(int oldValue, int newValue) {
    _initialValue = oldValue;
    _newValue = newValue;
    _value = oldValue;
    _startTime = World::Current().Now();
}

void Gauge::SetValueNoAnimation(int newValue) {
    _value = _newValue = newValue;
    Show(newValue);
}

void Gauge::OnFrame() {
    // This also guards the division below: equal ends make `_value` equal `_newValue` at once, so
    // the difference is never 0 there.
    if (_value == _newValue) {
        if (_shown != _value) Show(_value);
        return;
    }
    const double elapsed = World::Current().Now() - _startTime;
    // The distance divides the time, so the speed is the same for any change: from 80 to 30 at 200
    // a second, 0.1 s gives t = 0.4 and the value 60, and the run ends by 0.25 s.
    const double t = std::clamp(UnitPerSecond * std::abs(elapsed / (_initialValue - _newValue)), 0.0, 1.0);
    _value = static_cast<int>(_initialValue + (_newValue - _initialValue) * t); // truncated toward zero
    Show(_value);
}

void Gauge::Show(int value) {
    _shown = value;
    if (ui.PercentageBar) ui.PercentageBar->SetWidth(_initialWidth * static_cast<float>(value) / 100.0F);
    if (ui.Text) ui.Text->Set(std::to_string(value));
    CheckWarning();
}

void Gauge::CheckWarning() {
    const auto& look = RenderingReference::Look();
    if (_value < 50) {
        // The sound plays once per fall. The flag clears only at 50 or more, so going from 20 to
        // 40 and back to 20 stays silent.
        if (_value <= 25 && !_isWarning) {
            if (WarningSound)
                WarningSound();
            else if (SoundReference::Instance)
                SoundReference::Instance->PlayWarning();
            _isWarning = true;
        }
        if (ui.PercentageBarImage) ui.PercentageBarImage->color = look.ColorProblem;
        // An empty gauge, at 0, does not count.
        if (_value >= 1 && _value <= 5 && GameplayManager::Instance)
            GameplayManager::Instance->UnlockAchievement(
                SpaceShipResourceType == SpaceShipResourceType::Hull     ? AchievementType::HullBelow5
                : SpaceShipResourceType == SpaceShipResourceType::Oxygen ? AchievementType::OxygenBelow5
                                                                         : AchievementType::FuelBelow5);
    } else {
        _isWarning = false;
        if (ui.PercentageBarImage) ui.PercentageBarImage->color = look.ColorNoProblem;
    }
    if (ui.Animator) ui.Animator->SetBool("Warning", _value < 50);
}

void TextValue::InitTextValue(int value, int index) {
    Value = value;
    // Numbers with a higher index start later, 0.1 s apart; until then t is clamped to 0 and the
    // number waits, opaque, at its starting place.
    _startTime = World::Current().Now() + 0.1 * index;
    const auto& look = RenderingReference::Look();
    if (Text) {
        Text->Set(std::to_string(std::abs(value)));
        Text->SetColor(value <= 0 ? look.ColorProblem : look.ColorNoProblem);
    }
    if (value < 0) {
        Direction = {-50, -50};
        LifeTime = 2;
    } else {
        // Angles from 0 to minus pi have a sine of 0 or less, so with y up the number never rises.
        // A value of 0 comes here too, though in the problem colour.
        const float a = Dice::Range(0.0F, -std::numbers::pi_v<float>);
        LifeTime = Dice::Range(1.0F, 2.0F);
        Direction = 50.0F * glm::vec2(std::cos(a), std::sin(a));
    }
}

void TextValue::OnFrame() {
    const double t = std::clamp((World::Current().Now() - _startTime) / LifeTime, 0.0, 1.0);
    if (Text) Text->tint = Color{1, 1, 1, static_cast<float>(1 - t)};
    // The canvas's y grows downward: a number that falls in the gauge's terms moves down the screen.
    RectOf(GetNode()).SetPosition({static_cast<float>(t) * Direction.x, -static_cast<float>(t) * Direction.y});
    if (t >= 1) GetNode().Destroy();
}
