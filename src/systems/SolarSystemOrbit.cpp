// The move into a body's orbit: its price, its payment, and the screen it leads to.

#include "core/GameplayManager.h"
#include "galaxy/Star.h"
#include "galaxy/map/GalaxyView.h"
#include "screens/StoryTemplates.h"
#include "screens/sound/SoundReference.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "ship/boarding/AbandonedSpaceShipView.h"
#include "story/AlienRaceIndicator.h"
#include "systems/BodyLayout.h"
#include "systems/PopupSpatialObject.h"
#include "systems/SolarSystemView.h"
#include "systems/orbit/OrbitalStarView.h"
#include "systems/orbit/OrbitalView.h"
#include "systems/station/SpaceStationView.h"

using namespace engine;

// Starts the move into the selected body's orbit. The steps run as a chain: the technology check,
// then the price in ConsumeResourcesForOrbit, the payment in ApplyConsumeResourcesForOrbit, and
// the change of screen in ChooseOrbitSpatialObject.
void SolarSystemView::OrbitToSpatialObject() {
    auto* manager = Manager();
    // Pressed as the screen fades out toward another: the player has already gone elsewhere.
    if (!manager || !IsCurrent()) return;
    // The callback may run after this method has returned, so it holds a Ref and tests it instead
    // of relying on this.
    Ref<SolarSystemView> self = this;
    manager->DoActionWithTechnology(TechnologyType::InterplanetaryReactor, [self] {
        if (self) self->ConsumeResourcesForOrbit();
    });
}

void SolarSystemView::ConsumeResourcesForOrbit() {
    auto* manager = Manager();
    const int fuel = manager->ComputeFuelConsumptionTravelToSpatialObject();
    const int oxygen = manager->ComputeOxygenConsumptionTravelToSpatialObject();
    // Both stocks must cover their price, and an exact match is enough: 3 fuel pays for a cost of
    // 3. If either falls short, the last-chance popup decides.
    if (manager->Player.Fuel >= fuel && manager->Player.Oxygen >= oxygen) {
        ApplyConsumeResourcesForOrbit(true);
        return;
    }
    Ref<SolarSystemView> self = this;
    // The answer says whether to charge, not whether to go: false also leads to the orbit, without
    // the fuel and oxygen cost.
    manager->ShowPopupLastChance([self](bool consumeResources) {
        if (self) self->ApplyConsumeResourcesForOrbit(consumeResources);
    });
}

void SolarSystemView::ApplyConsumeResourcesForOrbit(bool consumeResources) {
    auto* manager = Manager();
    if (!manager) return;
    if (consumeResources) {
        // The costs are computed again here rather than passed in, so this method must run before
        // the move changes the player's place.
        manager->ChangeFuel(-manager->ComputeFuelConsumptionTravelToSpatialObject(), true);
        manager->ChangeOxygen(-manager->ComputeOxygenConsumptionTravelToSpatialObject(), true);
    }
    // A free orbit is free of fuel and oxygen, not of the body's harm.
    if (const int damage = OrbitDamage(); damage > 0) manager->ChangeHull(-damage, true);
    // Comes last because it reads GameOver to choose the screen, so every cost of the move has to
    // be applied by then.
    ChooseOrbitSpatialObject();
}

// The hull damage of orbiting the selected body, 0 when there is no selection or current star.
// Only gas planets and stars do harm here.
int SolarSystemView::OrbitDamage() const {
    auto* manager = Manager();
    const auto* info = manager->Player.SelectedSpatialObjectInfo;
    const auto* star = manager->Player.CurrentStar();
    if (!info || !star) return 0;
    // Decided before the star's type is looked at: a gas planet near a neutron star costs the gas
    // planet's damage, not the star's.
    if (info->Type == SpatialObjectType::GasPlanet) return manager->ComputeDamagesOrbitGasPlanet();
    if (info->Type != SpatialObjectType::Star) return 0;
    switch (star->Type) {
    case SolarSystemType::BlueGiant:
        return manager->ComputeDamagesOrbitBlueGiant();
    case SolarSystemType::NeutronStar:
        return manager->ComputeDamagesOrbitNeutronStar();
    case SolarSystemType::RedDwarf:
        return manager->ComputeDamagesOrbitRedDwarf();
    case SolarSystemType::BlackHole:
        return manager->ComputeDamagesOrbitBlackHole();
    default:
        return manager->ComputeDamagesOrbitStar();
    }
}

// Makes the move final and opens the screen that fits the body. By now everything is paid, so
// nothing here charges the player.
void SolarSystemView::ChooseOrbitSpatialObject() {
    auto* manager = Manager();
    auto* info = manager ? manager->Player.SelectedSpatialObjectInfo : nullptr;
    auto* star = manager ? manager->Player.CurrentStar() : nullptr;
    if (!info || !star) return;
    if (SoundReference::Instance) SoundReference::Instance->PlayOrbit();
    // Recorded before any screen is entered, so that the next screen finds the new orbit in the
    // player's state.
    manager->Player.IndexOrbitSpatialObject = info->Index;
    // The move is made: the popup goes at once, so that its orbit button can't pay for the same move again while
    // the next screen comes in.
    if (auto* popup = ui.PopupSpatialObject.Get(); popup && popup->IsVisible) popup->Hide();
    // The screens entered below without a screen change would hide a run that the move has just ended.
    const bool runEnded = manager->Player.GameOver != GameOverType::None;
    // Only the citadel, the derelict and the green ending look at runEnded, being entered without
    // a screen change; the other branches go on as usual.
    switch (info->Type) {
    case SpatialObjectType::GasPlanet:
    case SpatialObjectType::TerrestrialPlanet:
    case SpatialObjectType::GardenPlanet:
        EnterOrbitalView(info->Type);
        break;
    case SpatialObjectType::SpaceStation:
        EnterSpaceStationView();
        break;
    case SpatialObjectType::SpaceStationLegacy:
        // The same body kind serves two purposes: the orange objective's system has the citadel
        // there, any other system an ordinary station.
        if (!star->IsOrangeObjective)
            EnterSpaceStationView();
        else if (runEnded)
            ShowEndOfRun();
        else
            EnterCitadelView();
        break;
    case SpatialObjectType::AbandonedSpaceShip:
        runEnded ? ShowEndOfRun() : EnterBoardingView();
        break;
    case SpatialObjectType::JAStation:
        runEnded ? ShowEndOfRun() : EnterGreenEnding();
        break;
    case SpatialObjectType::Star:
        // The star's own type is reduced to one question, whether it is a black hole, since that
        // is all the star orbit screen is told.
        EnterStarOrbitView(star->Type == SolarSystemType::BlackHole);
        break;
    }
}

void SolarSystemView::EnterOrbitalView(SpatialObjectType kind) { OrbitalView::Enter(kind); }
void SolarSystemView::EnterSpaceStationView() { SpaceStationView::Enter(); }
void SolarSystemView::EnterCitadelView() {
    // If the citadel screen isn't registered, nothing opens and the player stays on this screen.
    if (View::Instance && View::Instance->CitadelScreen) View::Instance->CitadelScreen->ChangeView();
}
void SolarSystemView::EnterBoardingView() { AbandonedSpaceShipView::Enter(); }
void SolarSystemView::EnterGreenEnding() { story_templates::Open(story_templates::GreenEnding); }
void SolarSystemView::EnterStarOrbitView(bool blackHole) { EnterStarOrbit(blackHole); }
void SolarSystemView::ShowEndOfRun() {
    if (auto* manager = Manager()) manager->ShowGameOver();
}
void SolarSystemView::UpdateAliensObjectives() {
    if (GalaxyView::Instance) GalaxyView::Instance->UpdateAliensObjectives();
}
// The mark is built with an empty face, so the race has to be loaded into it straight away.
void SolarSystemView::ShowAlienRaceIndicator(Node& planet, int alienId) {
    bodies::AlienObjective(planet).LoadWithAlienRace(alienId);
}
