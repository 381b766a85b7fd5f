/*
 * Runs the station screen: it fills the panel from the player's selected body, bobs the station
 * picture and serves the refill. Enter asks the screen registered in the shared View to come up,
 * OnEnable publishes the view and wakes the button, and LoadView and DeliverRessource each read
 * the selection afresh. The button's interactable flag is the only record kept here that a visit's
 * refill is spent, which is why OnEnable must set it again.
 */
#include "systems/station/SpaceStationView.h"

#include <cmath>

#include "core/GameplayManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "galaxy/SpatialObjectInfo.h"
#include "galaxy/Star.h"
#include "screens/LanguageDictionary.h"
#include "screens/StoryTemplates.h"
#include "screens/sound/SoundReference.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "story/AdventureView.h"
#include "systems/PopupSpatialObject.h"
#include "systems/SystemIcons.h"
#include "systems/orbit/ActionPanel.h"
#include "systems/orbit/ShipPicture.h"

using namespace engine;

namespace {
// The gauge's name as results write it.
const char* GaugeKey(SpaceShipResourceType gauge) {
    // The empty string stands for a gauge without a key. Callers dereference the result to test
    // for it, so this must return a string and not null.
    switch (gauge) {
    case SpaceShipResourceType::Fuel:
        return "fuel";
    case SpaceShipResourceType::Oxygen:
        return "vital";
    case SpaceShipResourceType::Hull:
        return "hull";
    default:
        return "";
    }
}
} // namespace

void SpaceStationView::Enter() {
    // Does nothing until a View exists and SpaceStationView::Build has registered the screen with
    // it.
    if (View::Instance && View::Instance->SpaceStationScreen) View::Instance->SpaceStationScreen->ChangeView();
}

void SpaceStationView::OnEnable() {
    Instance = this;
    // One refill a visit: the button wakes with the screen.
    if (auto* button = ui.StationButton.Get()) button->SetInteractable(true);
}

void SpaceStationView::LoadView() {
    auto* manager = GameplayManager::Instance.Get();
    if (!manager) return;
    actions::SetShown(ui.Panel.Get(), true);
    const auto* info = manager->Player.SelectedSpatialObjectInfo;
    const Star* star = manager->Player.CurrentStar();
    if (const auto* words = LanguageDictionary::Instance.Get(); words && info && star) {
        bool hull = false;
        if (auto* name = ui.BodyName.Get())
            name->Set(words->GetInterfaceDesc(PopupSpatialObject::NameKey(*info, star->Type)));
        const std::string key = PopupSpatialObject::DescriptionKey(*info, star->Type, star->IsOrangeObjective, hull);
        if (auto* line = ui.BodyDescription.Get()) line->Set(key.empty() ? "" : words->GetInterfaceDesc(key));
    }
    if (auto* ship = ui.SpaceShip.Get()) ship::Show(*ship);
    // The cast gives null both for no selection and for a body that is not a station; the gauge
    // then falls back to the enum value 0.
    const auto* station = dynamic_cast<const SpaceStationInfo*>(info);
    const SpaceShipResourceType gauge = station ? station->TypeJauge : static_cast<SpaceShipResourceType>(0);
    if (auto* icon = ui.GaugeIcon.Get()) {
        // The same shape is reused at each load, so the earlier icon is cleared before another is
        // drawn.
        icon->Clear();
        if (gauge == SpaceShipResourceType::Fuel) icons::Fuel(*icon);
        if (gauge == SpaceShipResourceType::Oxygen) icons::Oxygen(*icon);
        if (gauge == SpaceShipResourceType::Hull) icons::Hull(*icon);
    }
    if (auto* text = ui.GaugeText.Get()) text->Set(*GaugeKey(gauge) ? "100" : "");
    manager->UnlockAchievement(AchievementType::EnterSpaceStation);
}

// At half a radian a second one full bob takes about 12.6 seconds. Wrapping at a full turn leaves
// the sine unbroken and keeps the angle small, so a long stay costs no float precision.
void SpaceStationView::OnFrame() {
    // The station rides slowly up and down in its orbit.
    turn_ = std::fmod(turn_ + static_cast<float>(DeltaTime()) * 0.5F, 6.2831853F);
    if (auto* station = ui.Station.Get()) RectOf(station->GetNode()).SetPosition({0, 8 * std::sin(turn_)});
}

void SpaceStationView::DeliverRessource() {
    auto* manager = GameplayManager::Instance.Get();
    auto* button = ui.StationButton.Get();
    // A call while the button sleeps is dropped, so one visit can't refill twice. With no button
    // bound there is nothing to check and the refill goes ahead.
    if (!manager || (button && !button->IsInteractable())) return;
    if (button) button->SetInteractable(false);
    if (auto* sound = SoundReference::Instance.Get()) sound->PlayTouchCube();
    const auto* station = dynamic_cast<const SpaceStationInfo*>(manager->Player.SelectedSpatialObjectInfo);
    const SpaceShipResourceType gauge = station ? station->TypeJauge : static_cast<SpaceShipResourceType>(0);
    std::vector<Result> results;
    switch (gauge) {
    case SpaceShipResourceType::Fuel:
        manager->ChangeFuel(100, false);
        break;
    case SpaceShipResourceType::Oxygen:
        manager->ChangeOxygen(100, false);
        break;
    case SpaceShipResourceType::Hull:
        manager->ChangeHull(100, false);
        break;
    default:
        break;
    }
    // The amount is written as text and has to match the 100 passed to the Change calls above and
    // shown by LoadView.
    if (*GaugeKey(gauge)) results.push_back({"heal", GaugeKey(gauge), "100", ""});
    auto& player = manager->Player;
    // The big station's keeper reads the will once, to the first who refills there.
    if (station && station->Type == SpatialObjectType::SpaceStationLegacy && !player.IsLegacyRedViewed &&
        !player.IsLegacyRedTalking) {
        // Set before the story opens, so a later refill fails the test above and doesn't open it
        // again. The return also skips the results popup for this refill.
        player.IsLegacyRedTalking = true;
        story_templates::Open(story_templates::LegacyRed);
        return;
    }
    // The tutorial shows no results.
    if (player.IsPlayingTutorial || !AdventureView::Instance) return;
    // Nothing to run afterwards: the player stays docked.
    AdventureView::Instance->ShowResultValues(std::move(results), Action<>(*this, [] {}));
}
