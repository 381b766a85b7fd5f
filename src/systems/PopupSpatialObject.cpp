/*
 * Fills, places and replays the popup of the body the player has selected. Show either starts a
 * showing directly or, when one is already up, sends it out and starts again through ShowAgain,
 * and both ways end in ShowFromStart. LoadInfo then reads the selected body and its star from the
 * player's state, asks NameKey and DescriptionKey for text keys, and turns them into interface
 * text. The body isn't passed in, so the selection, and PositionX outside the touch layout, must
 * be set before the content is loaded.
 */
#include "systems/PopupSpatialObject.h"

#include <algorithm>
#include <string>

#include "core/EnumNames.h"
#include "core/GameplayManager.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "galaxy/PlanetInfo.h"
#include "galaxy/Star.h"
#include "screens/LanguageDictionary.h"
#include "screens/RenderingReference.h"
#include "story/AlienDictionnary.h"
#include "systems/SolarSystemView.h"

namespace {

// Every interface text of the popup may name alien words.
std::string InterfaceText(const std::string& key) {
    // Without a dictionary the raw key is shown, so the popup still has some text.
    if (!LanguageDictionary::Instance) return key;
    return AlienDictionnary::Translate(LanguageDictionary::Instance->GetInterfaceDesc(key));
}

} // namespace

// Each body kind but Star has a fixed key. A star leaves the switch and is named after its type,
// taken from the system since the body's record doesn't hold it.
std::string PopupSpatialObject::NameKey(const SpatialObjectInfo& info, SolarSystemType starType) {
    switch (info.Type) {
    case SpatialObjectType::GasPlanet:
        return "gaseous";
    case SpatialObjectType::TerrestrialPlanet:
        return "rockyPlanet";
    case SpatialObjectType::GardenPlanet:
        return "gardenPlanet";
    case SpatialObjectType::SpaceStation:
        return "station";
    case SpatialObjectType::AbandonedSpaceShip:
        return "beacon";
    case SpatialObjectType::JAStation:
        return "jaStation";
    case SpatialObjectType::SpaceStationLegacy:
        return "bigStation";
    case SpatialObjectType::Star:
        break;
    }
    auto name = NameOf(starType);
    // Name keys start in lower case, so "BlueGiant" becomes "blueGiant". The cast to unsigned char
    // matters because tolower is undefined for negative char values.
    if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name;
}

std::string PopupSpatialObject::DescriptionKey(const SpatialObjectInfo& info, SolarSystemType starType, bool orangeGoal,
                                               bool& hullAnnounced) {
    // Cleared first, so that the caller's old value can't survive the cases that leave it alone.
    hullAnnounced = false;
    switch (info.Type) {
    case SpatialObjectType::GasPlanet:
        hullAnnounced = true;
        return "descGas";
    case SpatialObjectType::TerrestrialPlanet:
        return "descRocky";
    case SpatialObjectType::GardenPlanet:
        return "descGarden";
    case SpatialObjectType::SpaceStation:
        return "descStation";
    case SpatialObjectType::AbandonedSpaceShip:
        return "descBeacon";
    case SpatialObjectType::JAStation:
        hullAnnounced = true;
        return "descJaStation";
    case SpatialObjectType::SpaceStationLegacy:
        // The empty key is a valid answer: LoadInfo turns it into blanks instead of looking it up.
        return orangeGoal ? "" : "descBigStation";
    case SpatialObjectType::Star:
        break;
    }
    hullAnnounced = true;
    // The star type keeps its capital here, unlike in NameKey: "BlueGiant" gives "descBlueGiant".
    return "desc" + NameOf(starType);
}

void PopupSpatialObject::Show() {
    if (!IsVisible) {
        ShowFromStart();
        return;
    }
    // Another body tapped while showing: out, and in again with the new body.
    if (_animator) {
        // A Show trigger still waiting would compete with the Hide set next.
        _animator->ResetTrigger("Show");
        _animator->SetTrigger("Hide");
    }
    ShowAgain();
}

// Waits a fixed 0.02 seconds rather than for the end of the hide animation; ShowFromStart restarts
// the animation wherever it has got to.
engine::Routine PopupSpatialObject::ShowAgain() {
    co_await engine::Seconds(0.02);
    ShowFromStart();
}

void PopupSpatialObject::ShowFromStart() {
    Popup::Show();
    // Played from its start even when the animator never left it (the popup was put away in the middle of a
    // showing), so that the content is loaded for this body.
    if (_animator) {
        _animator->ResetTrigger("Show");
        _animator->Play("Show");
    }
}

// With no view, manager, selected body or current star it returns early, and the popup keeps its
// previous texts and place.
void PopupSpatialObject::LoadInfo() {
    Popup::LoadInfo();
    auto* view = SolarSystemView::Instance.Get();
    auto* manager = view ? view->Manager() : nullptr;
    if (!manager) return;
    auto& player = manager->Player;
    auto* info = player.SelectedSpatialObjectInfo;
    auto* star = player.CurrentStar();
    if (!info || !star) return;

    if (auto* holder = ui.Holder.Get()) {
        if (GameplayManager::IsMobile()) {
            // The touch layout keeps the popup at the bottom right, clear of the row of bodies.
            holder->SetAnchors({1, 1}, {1, 1});
            // The pivot is the popup's own bottom right corner and y grows downward, so the
            // negative offsets move it inward from both edges.
            holder->SetPivot({1, 1});
            holder->SetPosition({-LeftMarge, -LeftMarge});
        } else {
            ComputePosition();
        }
    }

    const std::string name = InterfaceText(NameKey(*info, star->Type));
    bool hullAnnounced = false;
    std::string descriptionKey = DescriptionKey(*info, star->Type, star->IsOrangeObjective, hullAnnounced);
    // Null for stations, derelicts and stars, which therefore can't count as enemy-held below.
    auto* planet = dynamic_cast<PlanetInfo*>(info);
    // Until the blue objective is visible, an occupied planet is shown like any other.
    const bool enemy = manager->IsBlueObjectiveVisible() && planet && planet->IsOccupiedByEnemy;
    const auto& look = RenderingReference::Look();
    if (enemy) descriptionKey = "isEnemy";
    if (ui.SpaceObjectName) ui.SpaceObjectName->Set(name).SetColor(enemy ? look.Red : look.Green);
    // An enemy planet offers no orbit, so its costs go together with the button. The hull icons
    // sit inside Infos and vanish with it, whatever hullAnnounced says.
    if (ui.Infos) ui.Infos->SetActive(!enemy);
    if (ui.OrbitButton) ui.OrbitButton->GetNode().SetActive(!enemy);
    for (auto* hull : {ui.HullIcon.Get(), ui.HullWarning.Get()})
        if (hull) hull->GetNode().SetActive(hullAnnounced);

    // The same two computations are charged by SolarSystemView when the orbit is paid for, so
    // price and payment agree as long as both use them.
    if (ui.TextFuel) ui.TextFuel->Set(std::to_string(manager->ComputeFuelConsumptionTravelToSpatialObject()));
    if (ui.TextOxygen) ui.TextOxygen->Set(std::to_string(manager->ComputeOxygenConsumptionTravelToSpatialObject()));
    // No description keeps the popup as wide as one would: a run of blanks.
    const std::string description =
        descriptionKey.empty() ? std::string(name.size() + 10, ' ') : InterfaceText(descriptionKey);
    // For a body without a description, a name of 7 characters gives 17 blanks.
    if (ui.SpaceObjectDescription) ui.SpaceObjectDescription->Set(description);
}

glm::vec2 PopupSpatialObject::Size() const {
    auto* holder = ui.Holder.Get();
    return holder ? glm::vec2{holder->GetRect().w, holder->GetRect().h} : glm::vec2{0};
}

// Centres the popup on PositionX within the margins. With a popup 600 wide, a margin of 24 and a
// canvas of 1920, x stays between 324 and 1596, so a body at 100 gets 324. On a canvas of 600 the
// right limit would fall to 276; std::max lifts it to 324, because std::clamp needs its lower
// bound not to exceed its upper one.
void PopupSpatialObject::ComputePosition() {
    auto* holder = ui.Holder.Get();
    if (!holder || !GetNode().Parent()) return;
    const float w = engine::Camera::CanvasSize().x;
    const float s = Size().x;
    // Beside the tapped body, but never past either edge of the canvas.
    const float x =
        std::clamp(PositionX, s * 0.5F + LeftMarge, std::max(s * 0.5F + LeftMarge, w - s * 0.5F - LeftMarge));
    // Anchored at the canvas's left edge, where PositionX is measured from, with the pivot at
    // mid-width so that x is the popup's centre.
    holder->SetAnchors({0, 1}, {0, 1});
    holder->SetPivot({0.5F, 1});
    holder->SetPosition({x, -LeftMarge});
}
