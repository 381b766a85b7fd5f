/*
 * Carries the rules' requests to the scene's widgets, which it reaches through the View,
 * AdventureView and LanguageDictionary singletons at each call, keeping no state of its own. Gauge
 * calls go through SlotOf, which pairs a resource with its gauge and the node holding its numbers;
 * a null one there turns the call into nothing for that gauge. Popup calls build their text from a
 * dictionary key, and those that take a callback wrap it with Closing.
 */
#include "frontend/game/GameScreens.h"

#include "core/GameplayManager.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/LanguageDictionary.h"
#include "screens/hud/Gauge.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"
#include "screens/popup/Popup.h"
#include "screens/view/View.h"
#include "story/AdventureView.h"

using namespace engine;

namespace {
// A gauge of the heads-up display and the parent of its floating numbers.
struct GaugeSlot {
    Gauge* gauge = nullptr;
    Node* floating = nullptr;
};

// Looks the pair up afresh on each call, so View::Instance must already be set. A value outside
// the three cases gives two null pointers, which the callers test.
GaugeSlot SlotOf(SpaceShipResourceType gauge) {
    auto& view = *View::Instance;
    switch (gauge) {
    case SpaceShipResourceType::Fuel:
        return {view.GaugeFuel.Get(), view.GaugeFuelTextValues.Get()};
    case SpaceShipResourceType::Oxygen:
        return {view.GaugeOxygen.Get(), view.GaugeOxygenTextValues.Get()};
    case SpaceShipResourceType::Hull:
        return {view.GaugeHull.Get(), view.GaugeHullTextValues.Get()};
    }
    return {};
}
} // namespace

Action<> GameScreens::Closing(std::function<void()> onClose) {
    // An action made of an empty function would count as set.
    return onClose ? Action<>(*this, std::move(onClose)) : Action<>();
}

void GameScreens::AnimateGauge(SpaceShipResourceType gauge, int from, int to) {
    if (auto* g = SlotOf(gauge).gauge) g->SetValue(from, to);
}

void GameScreens::ShowFloatingNumber(SpaceShipResourceType gauge, int value, int index) {
    Node* parent = SlotOf(gauge).floating;
    if (!parent) return;
    auto& text = kit::Caption(*parent, "TextValue", "", 26, kit::Face::Title);
    text.Box().Pin(Anchor::Center, {0, 0}, {80, 34});
    text.SetAlign(HAlign::Center, VAlign::Middle).SetWrap(false);
    // Keeps the number from catching the pointer over the gauge.
    text.raycastTarget = false;
    auto& floating = text.GetNode().Add<TextValue>();
    // The caption is created empty, and its reference is set here before InitTextValue receives
    // the number and index.
    floating.Text = text;
    floating.InitTextValue(value, index);
}

void GameScreens::SetGaugeValues(int fuel, int oxygen, int hull) {
    for (auto [gauge, value] : {std::pair{SpaceShipResourceType::Fuel, fuel},
                                {SpaceShipResourceType::Oxygen, oxygen},
                                {SpaceShipResourceType::Hull, hull}})
        if (auto* g = SlotOf(gauge).gauge) g->SetValueNoAnimation(value);
}

void GameScreens::ShowMessagePopup(const std::string& textKey, const std::string& placeholder, PopupAnchor anchor,
                                   std::function<void()> onClose) {
    auto text = LanguageDictionary::Instance->GetInterfaceDesc(textKey, {placeholder});
    // A key that yields no text is shown itself, so the popup is not blank and the key can be read
    // on screen.
    if (text.empty()) text = textKey;
    View::Instance->ShowPopupText(text, Closing(std::move(onClose)),
                                  anchor == PopupAnchor::UpperLeft ? HAlign::Left : HAlign::Center);
}

void GameScreens::ShowPopupLastChance() {
    auto& view = *View::Instance;
    if (!view.PopupLastChance) return;
    // Without a manager the count falls back to 0, and the popup still opens.
    const int chance = GameplayManager::Instance ? GameplayManager::Instance->Player.LastChance : 0;
    view.PopupLastChance->Show(
        LanguageDictionary::Instance->GetInterfaceDesc("lastChanceText", {std::to_string(chance)}));
}

void GameScreens::ShowResultValues(std::vector<Result> results, std::function<void()> onClose) {
    if (!AdventureView::Instance) return;
    AdventureView::Instance->ShowResultValues(std::move(results), Closing(std::move(onClose)));
}

std::string GameScreens::WordText(const std::string& key) { return LanguageDictionary::Instance->GetWord(key); }

std::string GameScreens::TechnologyName(TechnologyType type) {
    // The dictionary finds the name by the player's abbreviation, not by the enum value. Unlike
    // the last-chance popup, this needs a live manager.
    const auto& player = GameplayManager::Instance->Player;
    return LanguageDictionary::Instance->GetTechnologyName(player.AbbreviationOf(type));
}
