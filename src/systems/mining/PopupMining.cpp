/*
 * Keeps one depth in step across the slider, the texts and the bar's colour. SetRange fits the
 * slider to the fuel, Add and Subtract move it by one, and Slider_ValueChanged stores each new
 * value in `_value` and refreshes what is shown. Depth gives the rounded result.
 */
#include "systems/mining/PopupMining.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/LanguageDictionary.h"
#include "screens/RenderingReference.h"

using namespace engine;

void PopupMining::WakeStep() {
    if (!_value) _value = 5;
    Slider_ValueChanged(*_value);
}

void PopupMining::SetRange(int fuel) {
    const int top = std::min(10, fuel);
    // Negative fuel puts the top below zero, so the bottom follows it and the clamp still gets a
    // valid interval. With fuel 3 the range is 0 to 3 and a kept 5 becomes 3.
    const int bottom = std::min(0, top);
    float value = std::clamp(_value.value_or(5), static_cast<float>(bottom), static_cast<float>(top));
    if (auto* slider = ui.Slider.Get()) {
        slider->SetRange(static_cast<float>(bottom), static_cast<float>(top), false);
        slider->SetValue(value, false);
        value = slider->Value();
    }
    if (auto* deepest = ui.Deepest.Get()) deepest->Set(std::to_string(top));
    Slider_ValueChanged(value);
}

void PopupMining::Add() {
    if (auto* slider = ui.Slider.Get()) slider->SetValue(slider->Value() + 1);
}

void PopupMining::Subtract() {
    if (auto* slider = ui.Slider.Get()) slider->SetValue(slider->Value() - 1);
}

int PopupMining::Depth() const {
    return static_cast<int>(std::lround(ui.Slider ? ui.Slider->Value() : _value.value_or(0)));
}

Color PopupMining::RiskColour(float depth) {
    // Both limits belong to the milder colour: 4 is still no problem and 7 still a warning.
    const auto& look = RenderingReference::Look();
    if (depth > 7) return look.ColorProblem;
    if (depth > 4) return look.ColorWarning;
    return look.ColorNoProblem;
}

void PopupMining::Slider_ValueChanged(float value) {
    _value = value;
    const int depth = static_cast<int>(std::lround(value));
    if (const auto* words = LanguageDictionary::Instance.Get()) {
        if (auto* description = ui.Description.Get())
            description->Set(words->GetInterfaceDesc(DescriptionKey, {std::to_string(depth)}));
        if (auto* fuel = ui.FuelText.Get()) fuel->Set(std::to_string(depth));
    }
    if (auto* bar = ui.SlideBar.Get()) bar->color = RiskColour(value);
}
