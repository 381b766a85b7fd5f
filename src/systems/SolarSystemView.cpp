/*
 * Fills the star-system screen from the player's current star and takes it down again. LoadView
 * puts the star or black hole into ListSpatialObjects first and the bodies after it. The selection
 * is a record pointer kept in the player; HideSelection uses that record's index as a position in
 * the list to reach the object, and ShowSelectionOf swaps one selection for the next. Planets and
 * other bodies are added at each load, while the star, black hole, station and marker are fixed
 * objects that are only shown, hidden or moved.
 */
#include "systems/SolarSystemView.h"

#include <algorithm>
#include <cmath>

#include "core/EnumNames.h"
#include "core/GameplayManager.h"
#include "core/GameplayScreens.h"
#include "core/catalogue/Data.h"
#include "engine/Log.h"
#include "engine/files/Assets.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "galaxy/PlanetInfo.h"
#include "galaxy/Star.h"
#include "screens/sound/SoundReference.h"
#include "screens/view/ColorCorrectionEffect.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "ship/SpaceShip.h"
#include "systems/BodyLayout.h"
#include "systems/PopupSpatialObject.h"
#include "systems/SpatialObject.h"
#include "systems/SystemRow.h"

using namespace engine;

namespace {
// Returns the first catalogue record of this type, or null when there is none. ShowStar then falls
// back to white and ApplyColorCorrection does nothing.
const SolarSystem* LookOf(SolarSystemType type) {
    if (!Data::Instance) return nullptr;
    for (const auto& record : Data::Instance->SolarSystems)
        if (record.Type == type) return &record;
    return nullptr;
}
} // namespace

GameplayManager* SolarSystemView::Manager() const { return GameplayManager::Instance.Get(); }

bool SolarSystemView::IsCurrent() const { return View::Instance && View::Instance->CurrentView.Get() == &GetNode(); }

void SolarSystemView::LoadView() {
    auto* manager = Manager();
    Star* star = manager ? manager->Player.CurrentStar() : nullptr;
    if (!star || star->ListSpatialObjectInfos.empty()) {
        Log::Error("The star-system screen opened without a star to show");
        return;
    }
    UpdateAliensObjectives();
    if (!star->IsVisited) {
        star->IsVisited = true;
        ++manager->Player.CountVisitedStars;
    }
    // The station is not rebuilt with the bodies: it starts hidden, and PlaceBodies shows it again
    // only for a star with a record of that kind.
    if (ui.JAStation) ui.JAStation->GetNode().SetActive(false);
    ListSpatialObjects.clear();
    const SolarSystem* look = LookOf(star->Type);
    // Comes before PlaceBodies, which reads the light that the star's SetRendering works out and
    // appends behind the star's entry.
    ShowStar(*star, look);
    if (ui.PopupSpatialObject) ui.PopupSpatialObject->Deactivate();
    PlaceBodies(*star);
    // Comes after PlaceBodies, which switches off the unused slots; the marker may need one of
    // them on again.
    PlaceSpaceShipMarker(*star);
    if (auto* row = Get<SystemRow>()) row->Refresh();
    ApplyColorCorrection();
}

void SolarSystemView::ShowStar(const Star& star, const SolarSystem* look) {
    auto& info = *star.ListSpatialObjectInfos.front();
    const bool blackHole = star.Type == SolarSystemType::BlackHole;
    const Color mainColor = look ? look->MainColor : Color{1, 1, 1, 1};
    if (ui.Star && !blackHole)
        ui.Star->SetRendering(star.Type, star.StarSize, mainColor, look ? look->Ramp.Reference() : nullptr);
    SpatialObject* shown = blackHole ? ui.BlackHole.Get() : static_cast<SpatialObject*>(ui.Star.Get());
    SpatialObject* hidden = blackHole ? static_cast<SpatialObject*>(ui.Star.Get()) : ui.BlackHole.Get();
    if (hidden) hidden->GetNode().SetActive(false);
    if (shown) {
        // Show picks the rendering by the record's type, so the record has to be in place first.
        shown->Info = &info;
        shown->GetNode().SetName("Body 0");
        shown->Show();
        ListSpatialObjects.emplace_back(shown);
    }
    // The backdrop takes a little of the star's light; around a black hole it darkens instead.
    if (ui.Backdrop)
        ui.Backdrop->color =
            blackHole ? Color{0.55F, 0.5F, 0.6F, 1} : Color::Lerp(Color{1, 1, 1, 1}, mainColor, 0.22F).WithAlpha(1);
    if (blackHole && Manager() && Manager()->Achievements)
        Manager()->Achievements->UnlockAchievement(AchievementType::EnterBlackHoleSystem);
}

void SolarSystemView::PlaceBodies(const Star& star) {
    const auto& list = star.ListSpatialObjectInfos;
    const Color light = ui.Star ? ui.Star->LightColor() : Color{1, 1, 1, 1};
    // Record 0 is the star, so record k goes to slot k - 1: record 1 to slot 0, record 8 to slot
    // 7, the last. A ninth body is logged and ends the loop.
    for (size_t k = 1; k < list.size(); ++k) {
        auto& info = *list[k];
        const int slot = static_cast<int>(k) - 1;
        if (slot >= kSlotCount) {
            Log::Error("Star {} has more bodies than the screen has slots", star.Index);
            break;
        }
        if (auto* holder = ui.SpatialObjectsPlaceHolder[static_cast<size_t>(slot)].Get())
            holder->GetNode().SetActive(true);
        // The station's one fixed object is reused instead of a new body. Its slot is still
        // switched on, so SystemRow counts it when spacing the row.
        if (info.Type == SpatialObjectType::JAStation) {
            if (!ui.JAStation) continue;
            ui.JAStation->Info = &info;
            ui.JAStation->GetNode().SetName("Body " + std::to_string(info.Index));
            ui.JAStation->Show();
            ListSpatialObjects.emplace_back(ui.JAStation.Get());
            continue;
        }
        ListSpatialObjects.emplace_back(&AddBody(info, slot, star, light));
    }
    // Slots 0 to 3 are never hidden here, however few the bodies: 3 records give max(3, 5) - 1 =
    // 4, so slots 4 to 7 go; 7 records give 6, so slots 6 and 7 go.
    const int firstHidden = std::max(static_cast<int>(list.size()), 5) - 1;
    for (int i = firstHidden; i < kSlotCount; ++i)
        if (auto* holder = ui.SpatialObjectsPlaceHolder[static_cast<size_t>(i)].Get())
            holder->GetNode().SetActive(false);
}

void SolarSystemView::PlaceSpaceShipMarker(const Star& star) {
    auto* marker = ui.SpaceShipMarker.Get();
    auto* manager = Manager();
    if (!marker || !manager) return;
    const auto& player = manager->Player;
    const bool selected = player.SelectedSpatialObjectInfo != nullptr;
    // Index 0 is the star, which has no slot for the marker to stand in.
    if (selected && player.IndexOrbitSpatialObject == 0) {
        marker->GetNode().SetActive(false);
        return;
    }
    // Without an orbited body the ship waits one slot past the last one: 6 records fill slots 0 to
    // 4 and the marker gets slot 5. A green objective overrides this and the orbited body;
    // otherwise orbit index 3 gives slot 2.
    int slot = static_cast<int>(star.ListSpatialObjectInfos.size()) - 1;
    if (star.IsGreenObjective)
        slot = 3;
    else if (selected && player.IndexOrbitSpatialObject != -1)
        slot = player.IndexOrbitSpatialObject - 1;
    // Eight bodies make 9 records and so slot 8, one past the array, which is cut to 7.
    slot = std::clamp(slot, 0, kSlotCount - 1);
    // The player's own ship stands beside the body, its picture when it has one, with the marker under it.
    if (auto* picture = ui.SpaceShipPicture.Get(); picture && player.SpaceShip) {
        const std::string path = "Texture/Ships/" + NameOf(player.SpaceShip->Type) + ".png";
        picture->texture = Assets::Exists(path) ? Texture::Load(path) : nullptr;
        picture->GetNode().SetActive(picture->texture != nullptr);
    }
    auto* holder = ui.SpatialObjectsPlaceHolder[static_cast<size_t>(slot)].Get();
    if (!holder) return;
    holder->GetNode().SetActive(true);
    marker->GetNode().SetParent(holder->GetNode());
    marker->GetNode().SetActive(true);
}

void SolarSystemView::UnloadView() {
    // The popup belongs to the bodies, which go now.
    if (ui.PopupSpatialObject && ui.PopupSpatialObject->IsVisible) ui.PopupSpatialObject->Deactivate();
    // The marker has to leave its holder before the loop below, which destroys the active children
    // of each holder.
    if (ui.SpaceShipMarker) ui.SpaceShipMarker->GetNode().SetParent(GetNode());
    for (auto& holder : ui.SpatialObjectsPlaceHolder) {
        if (!holder) continue;
        for (auto* child : holder->GetNode().Children())
            if (child->ActiveSelf()) child->Destroy();
    }
    // These objects survive the unload, so their rings would still be selected at the next visit
    // if not cleared here.
    for (SpatialObject* fixed : {static_cast<SpatialObject*>(ui.JAStation.Get()),
                                 static_cast<SpatialObject*>(ui.Star.Get()), ui.BlackHole.Get()})
        if (fixed) fixed->SetSelected(false);
    ListSpatialObjects.clear();
}

void SolarSystemView::ApplyColorCorrection() {
    auto* manager = Manager();
    auto* star = manager ? manager->Player.CurrentStar() : nullptr;
    const SolarSystem* look = star ? LookOf(star->Type) : nullptr;
    if (!look || !View::Instance) return;
    ColorCurves curves;
    curves.saturation = look->Saturation;
    for (auto [channel, curve] :
         {std::pair{&curves.red, &look->Red}, {&curves.green, &look->Green}, {&curves.blue, &look->Blue}}) {
        if (curve->Keys.empty()) continue; // no keys: the channel is left as it is
        channel->resize(256);
        // Entry i is the curve's value at i / 255, scaled to a byte: 0.5 gives 127.5, rounded to
        // 128. The clamp keeps values outside 0 to 1 from wrapping in the cast.
        for (int i = 0; i < 256; ++i)
            (*channel)[static_cast<size_t>(i)] = static_cast<uint8_t>(
                std::lround(std::clamp(curve->Evaluate(static_cast<float>(i) / 255), 0.0F, 1.0F) * 255));
    }
    for (auto* effect :
         {View::Instance->CameraGUIFxColorCorrection.Get(), View::Instance->CameraOrbitalFxColorCorrection.Get()}) {
        if (!effect) continue;
        effect->curves = curves;
        // The camera takes the curves as the effect is enabled: an enabled one is enabled again to refresh them.
        if (effect->Enabled()) {
            effect->SetEnabled(false);
            effect->SetEnabled(true);
        }
    }
}

void SolarSystemView::ShowSelectionOf(SpatialObject& object) {
    auto* manager = Manager();
    if (!manager) return;
    auto& player = manager->Player;
    // Runs before the player's record is replaced, because HideSelection finds the earlier object
    // through it.
    if (IsCurrent()) HideSelection();
    if (object.GetNode().ActiveInTree()) object.SetSelected(true);
    player.SelectedSpatialObjectInfo = object.Info;
    if (ui.PopupSpatialObject && object.ui.Rect)
        ui.PopupSpatialObject->PositionX = object.ui.Rect->GetRect().Center().x;
    ShowPopup();
    if (SoundReference::Instance) SoundReference::Instance->PlayTouchPlanet();
}

void SolarSystemView::ShowPopup() {
    if (auto* popup = ui.PopupSpatialObject.Get()) popup->Show();
}

// Clears only the ring's flag; the player's selected record stays as it is.
void SolarSystemView::HideSelection() {
    auto* manager = Manager();
    auto* selected = manager ? manager->Player.SelectedSpatialObjectInfo : nullptr;
    if (!selected || !IsCurrent()) return;
    const auto index = static_cast<size_t>(selected->Index);
    // The record outlives the objects, so its index may have none in the list. A negative index
    // turns into a huge size_t and is stopped here too.
    if (index >= ListSpatialObjects.size()) return;
    if (auto* object = ListSpatialObjects[index].Get(); object && object->GetNode().ActiveInTree())
        object->SetSelected(false);
}

SpatialObject& SolarSystemView::AddBody(SpatialObjectInfo& info, int slot, const Star& star, Color starLight) {
    Node& holder = ui.SpatialObjectsPlaceHolder[static_cast<size_t>(slot)]->GetNode();
    SpatialObject& object = bodies::Body(holder, info, star.IsOrangeObjective);
    // Only planets are dressed from their record. The static_cast below relies on bodies::Body
    // making an SOPlanet for PlanetInfo records alone.
    if (auto* planet = dynamic_cast<SOPlanet*>(&object)) {
        auto& record = static_cast<PlanetInfo&>(info);
        auto* manager = Manager();
        planet->SetRendering(record, starLight, !GameplayManager::IsMobile(),
                             manager && manager->IsBlueObjectiveVisible());
        if (record.IsAlienObjective) ShowAlienRaceIndicator(planet->GetNode(), record.AlienId);
    }
    object.Info = &info;
    object.Show();
    return object;
}
