#pragma once

#include "core/GameplayScreens.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

/// What the rules see of the game scene's screens: the heads-up display's gauges and their floating numbers, the
/// message and last-chance popups, the result screen and the interface texts.
class GameScreens final : public engine::Component, public GameplayScreens {
public:
    void AnimateGauge(SpaceShipResourceType gauge, int from, int to) override;
    void ShowFloatingNumber(SpaceShipResourceType gauge, int value, int index) override;
    void SetGaugeValues(int fuel, int oxygen, int hull) override;
    void ShowMessagePopup(const std::string& textKey, const std::string& placeholder, PopupAnchor anchor,
                          std::function<void()> onClose) override;
    void ShowPopupLastChance() override;
    void ShowResultValues(std::vector<Result> results, std::function<void()> onClose) override;
    [[nodiscard]] std::string WordText(const std::string& key) override;
    [[nodiscard]] std::string TechnologyName(TechnologyType type) override;

private:
    engine::Action<> Closing(std::function<void()> onClose);
};
