// The rocky and gas sub-screens' own actions: the life seed and the landing fuel on rocky worlds, the probe on gas
// giants.

#include "core/Dice.h"
#include "core/GameplayManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "galaxy/PlanetInfo.h"
#include "galaxy/PlanetTexture.h"
#include "galaxy/Star.h"
#include "screens/kit/Kit.h"
#include "screens/popup/PopupConfirm.h"
#include "screens/sound/SoundReference.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "ship/SpaceShip.h"
#include "systems/SolarSystemView.h"
#include "systems/mining/MiningView.h"
#include "systems/orbit/OrbitalView.h"
#include "systems/orbit/PlanetModel.h"

using namespace engine;

namespace {
// How long the life takes to cover the planet before its garden's orbit comes.
constexpr double kTerraformationSeconds = 2.0;
} // namespace

void OrbitalViewRocky::LoadOwn(PlanetInfo& /*planet*/) {
    if (auto* seed = ui.ButtonLifeSeed.Get())
        seed->GetNode().SetActive(Manager()->Player.HasWorkingTechnology(TechnologyType::LifeSeed));
}

void OrbitalViewRocky::PlantLifeSeed() {
    auto* manager = Manager();
    auto* view = View::Instance.Get();
    if (!manager || !view) return;
    if (!manager->Player.HasResource(ResourceType::Vexil)) {
        view->ShowPopup("vexilNeeded", {}, HAlign::Center);
        return;
    }
    if (!view->PopupConfirm) return;
    HidePanel();
    view->PopupConfirm->Show(HANDLER(*this, ApplyLifeSeed), HANDLER(*this, ShowPanel));
}

void OrbitalViewRocky::ApplyLifeSeed() {
    auto* manager = Manager();
    PlanetInfo* planet = SelectedPlanet();
    const Star* star = manager ? manager->Player.CurrentStar() : nullptr;
    if (!planet || !star || !manager->Player.SpaceShip || planet->Type != SpatialObjectType::TerrestrialPlanet) return;
    auto& player = manager->Player;
    if (SoundReference::Instance) SoundReference::Instance->PlayLifeSeed();
    player.SpaceShip->LoseResource(ResourceType::Vexil, 1);
    ++player.CountPlanetsTerraformed;
    planet->Type = SpatialObjectType::GardenPlanet;
    auto* looks = PlanetTexture::Instance.Get();
    if (star->IsYellowObjective) {
        planet->IndexRendering = 1;
        planet->IndexBackground = 0;
    } else {
        planet->IndexRendering = looks ? Dice::Range(0, looks->Count(PlanetType::Garden)) : 0;
        const int surfaces =
            looks ? static_cast<int>(looks->GetRendering(PlanetType::Garden, planet->IndexRendering).Surfaces.size())
                  : 0;
        planet->IndexBackground = surfaces > 0 ? Dice::Range(0, surfaces) : 0;
    }
    manager->UnlockAchievement(AchievementType::UseLifeSeed);
    if (auto* model = Model(); model && looks)
        model->PlayTerraformation(looks->GetRendering(PlanetType::Garden, planet->IndexRendering),
                                  kTerraformationSeconds);
    const PlanetInfo* seeded = planet;
    After(kTerraformationSeconds, Action<>(*this, [this, seeded] { AfterTerraformation(seeded); }));
}

void OrbitalViewRocky::AfterTerraformation(const PlanetInfo* planet) {
    auto* manager = Manager();
    const auto* view = View::Instance.Get();
    // The garden's orbit comes only to a player still watching that planet: one who has gone to the map or the
    // ship in the meantime is not pulled back.
    const bool current = view && view->OrbitalScreen && view->CurrentView.Get() == &view->OrbitalScreen->GetNode();
    if (!manager || !current || !planet || manager->Player.SelectedSpatialObjectInfo != planet) return;
    if (SolarSystemView::Instance) SolarSystemView::Instance->ChooseOrbitSpatialObject();
}

void OrbitalViewRocky::Land() {
    auto* manager = Manager();
    if (!manager) return;
    const int fuel = manager->ComputeFuelConsumptionLandOnRocky();
    if (manager->Player.Fuel >= fuel)
        manager->ChangeFuel(-fuel, true);
    else
        manager->ShowPopupLastChance(nullptr); // nothing waits on it: its confirmation does nothing
}

void OrbitalViewGas::ShowPopupProbe() {
    if (MiningView::ProbeView) MiningView::ProbeView->ShowPopup(uiPlanet.Panel.Get());
}
