// The planets' orbit screen: the choice of its sub-screen, and what the three sub-screens share.

#include "systems/orbit/OrbitalView.h"

#include "core/GameplayManager.h"
#include "core/catalogue/Data.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "galaxy/PlanetInfo.h"
#include "galaxy/PlanetTexture.h"
#include "galaxy/Star.h"
#include "screens/LanguageDictionary.h"
#include "screens/popup/Popup.h"
#include "screens/view/ColorCorrectionEffect.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "systems/PopupSpatialObject.h"
#include "systems/landing/PopupLand.h"
#include "systems/mining/PopupGeoScan.h"
#include "systems/orbit/ActionPanel.h"
#include "systems/orbit/PlanetModel.h"
#include "systems/orbit/ShipPicture.h"

using namespace engine;

void OrbitalView::Enter(SpatialObjectType kind) {
    auto* view = View::Instance.Get();
    if (!Instance || !view || !view->OrbitalScreen) return;
    // The choice comes before the change of view, because LoadView returns at once on a sub-screen
    // that is not active in the tree.
    Instance->ActivateSubScreen(kind);
    view->OrbitalScreen->ChangeView();
}

// A kind that matches none of the three puts them all away.
void OrbitalView::ActivateSubScreen(SpatialObjectType kind) {
    for (auto [node, type] : {std::pair{ui.Rocky.Get(), SpatialObjectType::TerrestrialPlanet},
                              {ui.Gas.Get(), SpatialObjectType::GasPlanet},
                              {ui.Garden.Get(), SpatialObjectType::GardenPlanet}})
        if (node) node->SetActive(type == kind);
}

GameplayManager* OrbitalPlanetView::Manager() { return GameplayManager::Instance.Get(); }

// Null without a manager, without a selection, or when the selected object is not a planet, so
// callers check the result.
PlanetInfo* OrbitalPlanetView::SelectedPlanet() const {
    auto* manager = Manager();
    return manager ? dynamic_cast<PlanetInfo*>(manager->Player.SelectedSpatialObjectInfo) : nullptr;
}

// White stands in when the manager, the star, the catalogue or a matching record is missing. A
// channel of 0.5 in the star's colour comes out as 1 + (0.5 - 1) * 0.2 = 0.9, so the tint stays
// faint.
Color OrbitalPlanetView::StarLight() {
    auto* manager = Manager();
    const Star* star = manager ? manager->Player.CurrentStar() : nullptr;
    if (!star || !Data::Instance) return {1, 1, 1, 1};
    for (const auto& record : Data::Instance->SolarSystems)
        // As on the system screen: white leaning a fifth of the way toward the star's colour.
        if (record.Type == star->Type) return Color::Lerp(Color{1, 1, 1, 1}, record.MainColor, 0.2F).WithAlpha(1);
    return {1, 1, 1, 1};
}

// The three sub-screens share this one model, which the orbit screen holds; each entry has to
// dress it anew over what the last one left.
PlanetModel* OrbitalPlanetView::Model() const {
    return OrbitalView::Instance ? OrbitalView::Instance->ui.Model.Get() : nullptr;
}

void OrbitalPlanetView::LoadView() {
    // Called for the sub-screen that the change made active; the others are asleep.
    if (!GetNode().ActiveInTree()) return;
    auto* manager = Manager();
    // Asked before the selection is read, so that Earth appears even when no planet is selected.
    if (manager && manager->Player.IsRedEnding && Family() == PlanetType::Rocky) {
        DressAsEarth();
        return;
    }
    PlanetInfo* planet = SelectedPlanet();
    const Star* star = manager ? manager->Player.CurrentStar() : nullptr;
    // Without a manager the star is null too, so the code below this return uses the manager
    // unchecked.
    if (!planet || !star) return;
    ShowPanel();
    if (const auto* words = LanguageDictionary::Instance.Get()) {
        bool hull = false;
        if (auto* name = uiPlanet.BodyName.Get())
            name->Set(words->GetInterfaceDesc(PopupSpatialObject::NameKey(*planet, star->Type)));
        const std::string key = PopupSpatialObject::DescriptionKey(*planet, star->Type, star->IsOrangeObjective, hull);
        // An empty key clears the line, or the description of the planet visited before would
        // stay.
        if (auto* line = uiPlanet.BodyDescription.Get()) line->Set(key.empty() ? "" : words->GetInterfaceDesc(key));
    }
    if (auto* scan = uiPlanet.ButtonScan.Get())
        scan->GetNode().SetActive(manager->Player.HasWorkingTechnology(TechnologyType::GeoScan));
    // The sub-screen's family decides the extras: clouds for gardens alone, rings for gas giants
    // alone, and even there only when the planet's ring id is above zero.
    if (auto* model = Model())
        model->Dress(*planet, {.family = Family(),
                               .frontLight = StarLight(),
                               .clouds = Family() == PlanetType::Garden,
                               .rings = Family() == PlanetType::Gas,
                               .keepPose = KeepsPose()});
    if (auto* orbital = OrbitalView::Instance.Get(); orbital && orbital->ui.SpaceShip)
        ship::Show(*orbital->ui.SpaceShip);
    // Comes last, so the sub-screen's own part finds the panel shown and the model already
    // dressed.
    LoadOwn(*planet);
}

// The panel goes first, so no action is offered even if the looks or the model are missing and the
// rest is skipped.
void OrbitalPlanetView::DressAsEarth() {
    HidePanel();
    const PlanetTexture* looks = PlanetTexture::Instance.Get();
    auto* model = Model();
    if (!looks || !model) return;
    // With no surface path set for Earth, the first garden look takes its place. The tilt of 0.2
    // passed below is in radians, about 11 degrees.
    const RenderingPlanet3D& earth = looks->RenderingEarth.InSolarSystem.Path.empty()
                                         ? looks->GetRendering(PlanetType::Garden, 0)
                                         : looks->RenderingEarth;
    // Home, upright and in plain daylight: no star's tint on it or on the screen.
    model->DressWithLook(earth, {.family = PlanetType::Garden, .frontLight = Color{1, 1, 1, 1}, .clouds = true}, 0.2F);
    if (auto* view = View::Instance.Get())
        for (auto& effect : {view->CameraGUIFxColorCorrection, view->CameraOrbitalFxColorCorrection})
            if (effect) effect->SetEnabled(false);
    if (auto* orbital = OrbitalView::Instance.Get(); orbital && orbital->ui.SpaceShip)
        ship::Show(*orbital->ui.SpaceShip);
}

void OrbitalPlanetView::UnloadView() {
    // Keeps the landing popup from staying open over the next screen.
    if (auto* popup = uiPlanet.PopupLanding.Get(); popup && popup->IsVisible) popup->Hide();
}

void OrbitalPlanetView::ShowPanel() { actions::SetShown(uiPlanet.Panel.Get(), true); }

void OrbitalPlanetView::HidePanel() { actions::SetShown(uiPlanet.Panel.Get(), false); }

void OrbitalPlanetView::ShowPopupGeoScan() {
    if (PopupGeoScan::Instance) PopupGeoScan::Instance->Show();
}

void OrbitalPlanetView::ShowPopupLand() {
    auto* manager = Manager();
    auto* popup = uiPlanet.PopupLanding.Get();
    if (!manager || !popup) return;
    // Hidden before the request, because a callback run during the call may show the panel again,
    // and hiding it afterwards would undo that.
    HidePanel();
    // The callbacks hold Refs and test them when they run, as the popup or this sub-screen may be
    // gone by then.
    Ref<OrbitalPlanetView> self = this;
    Ref<PopupLand> landing = popup;
    manager->DoActionWithTechnology(
        TechnologyType::InterplanetaryReactor,
        [landing] {
            if (landing) landing->Show();
        },
        [self] {
            if (self) self->ShowPanel();
        });
}

// True only on coming back from the resource-found screen, so the planet keeps its tilt there; any
// other entry sets the tilt from the planet's record.
bool OrbitalViewGas::KeepsPose() const {
    const auto* view = View::Instance.Get();
    return view && view->ResourceFoundScreen && view->PreviousView &&
           view->PreviousView.Get() == &view->ResourceFoundScreen->GetNode();
}
