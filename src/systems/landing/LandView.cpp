/*
 * Runs a visit to a planet's rocky surface, from landing to take-off. LoadView fills the panel and
 * the prices, remembers the planet in _planetInfo, and then reveals an artifact or an emissary if
 * the planet holds one. The button handlers carry on from there: the drill goes to the mining
 * view, the artifact to the adventure's result, the emissary to the found-resource screen, and the
 * take-off through its question to LiftOff. UnloadView puts away the scenery and the popups that
 * lie outside the screen.
 */
#include "systems/landing/LandView.h"

#include <algorithm>

#include "core/DebugMode.h"
#include "core/Dice.h"
#include "core/GameplayManager.h"
#include "core/catalogue/Data.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "galaxy/PlanetInfo.h"
#include "galaxy/PlanetTexture.h"
#include "galaxy/Star.h"
#include "screens/LanguageDictionary.h"
#include "screens/hud/MainView.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"
#include "screens/popup/Popup.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "story/AdventureReader.h"
#include "story/AdventureView.h"
#include "systems/PopupSpatialObject.h"
#include "systems/SolarSystemView.h"
#include "systems/landing/AlienSpeech.h"
#include "systems/landing/LastChanceWatch.h"
#include "systems/landing/Sceneries.h"
#include "systems/landing/TakeOff.h"
#include "systems/mining/MiningView.h"
#include "systems/orbit/ActionPanel.h"
#include "systems/orbit/ShipPicture.h"

using namespace engine;

namespace {

GameplayManager* Manager() { return GameplayManager::Instance.Get(); }

// An empty path is never resolved. Without a sprite the old uv stays, which does no harm as the
// image is then fully transparent.
void ShowSprite(Image* image, const ResourceReferenceSprite& handle) {
    if (!image) return;
    const auto sprite = handle.Path.empty() ? nullptr : handle.Reference();
    image->texture = sprite ? sprite->Texture : nullptr;
    if (sprite) image->uv = sprite->Uv;
    // A picture still to be drawn keeps its frame empty rather than show a blank box.
    image->color.a = image->texture ? 1.0F : 0.0F;
}

} // namespace

// Null when there is no PlanetTexture or the rendering has no surfaces, so callers must allow for
// it. An index out of range falls back on the first: with three surfaces, both -1 and 3 give
// surface 0.
const SurfacePlanet* LandView::Surface(const PlanetInfo& planet) {
    if (!PlanetTexture::Instance) return nullptr;
    const auto& surfaces = PlanetTexture::Instance->GetRendering(PlanetType::Rocky, planet.IndexRendering).Surfaces;
    if (surfaces.empty()) return nullptr;
    const bool inRange = planet.IndexBackground >= 0 && planet.IndexBackground < static_cast<int>(surfaces.size());
    return &surfaces[inRange ? static_cast<size_t>(planet.IndexBackground) : 0];
}

// Compares nodes, as PreviousView refers to a node and ResourceFoundScreen to a component on one.
bool LandView::CameFromFind() const {
    const auto* view = View::Instance.Get();
    return view && view->ResourceFoundScreen && view->PreviousView &&
           view->PreviousView.Get() == &view->ResourceFoundScreen->GetNode();
}

// Gives the ship screen a record of its own for arrivals from the ground, with the galaxy and
// solar system buttons off. LoadView calls this at every landing, so a record already there for
// this screen ends it early; otherwise they would pile up.
void LandView::ShapeShipScreenRecord(ViewConfiguration* land) {
    auto* view = View::Instance.Get();
    auto* ship = view ? view->SpaceShipScreen.Get() : nullptr;
    if (!ship || !land) return;
    auto& records = ship->ScreenTransitions;
    if (std::ranges::any_of(records, [land](const ScreenTransition& r) { return r.FromView.Get() == land; })) return;
    const auto general = std::ranges::find_if(records, [](const ScreenTransition& r) { return !r.FromView; });
    // Starts from the record without a FromView, so that its other settings carry over. It is
    // copied before push_back, which may move the records and leave the iterator dangling.
    ScreenTransition record = general != records.end() ? *general : ScreenTransition{};
    record.FromView = land;
    record.ShowGalaxyButton = false;
    record.ShowSolarSystemButton = false;
    records.push_back(record);
}

// Needs a selected planet and a current star; otherwise it returns before touching anything. The
// panel is shown first because ShowEmissary may hide it again.
void LandView::LoadView() {
    auto* manager = Manager();
    auto* planet = manager ? dynamic_cast<PlanetInfo*>(manager->Player.SelectedSpatialObjectInfo) : nullptr;
    const Star* star = manager ? manager->Player.CurrentStar() : nullptr;
    if (!planet || !star) return;
    ShowPanel();
    ShapeShipScreenRecord(View::Instance ? View::Instance->LandScreen.Get() : nullptr);
    if (auto* fuel = ui.FuelText.Get()) fuel->Set(std::to_string(manager->ComputeFuelConsumptionLeaveRocky()));
    if (auto* oxygen = ui.OxygenText.Get()) oxygen->Set(std::to_string(manager->ComputeOxygenConsumptionLeaveRocky()));
    if (const auto* words = LanguageDictionary::Instance.Get()) {
        if (auto* name = ui.BodyName.Get())
            name->Set(words->GetInterfaceDesc(PopupSpatialObject::NameKey(*planet, star->Type)));
        if (auto* line = ui.BodyDescription.Get()) line->Set(words->GetInterfaceDesc("landSurfaceText"));
    }
    // Must be set before the calls below, which read the planet from it. The debug switches
    // likewise come before the reveal, so that they act on this very landing.
    _planetInfo = planet;
    if (DebugMode::Read(&DebugSwitches::ArtifactOnAllRocky)) planet->HasArtifact = true;
    if (DebugMode::Read(&DebugSwitches::EmissaryOnAllRocky)) planet->HasEmissary = true;
    ShowArtifact();
    ShowEmissary();
    // What the planet kept is revealed at the first landing only, whether or not it could be shown.
    planet->HasArtifact = false;
    planet->HasEmissary = false;
    const SurfacePlanet* surface = Surface(*planet);
    // The ship takes the surface's tint, or plain white when there is no surface.
    if (auto* ship = ui.SpaceShip.Get()) ship::Show(*ship, surface ? surface->ColorStarShip : Color{1, 1, 1, 1});
    ChangeBackgroundState(true);
}

// Relies on LoadView having checked the manager and set the planet. It picks one of the unknown
// artifacts at random and does nothing when none is left.
void LandView::ShowArtifact() {
    auto* manager = Manager();
    auto& unknown = manager->Player.ListUnknownArtifacts;
    if (!_planetInfo->HasArtifact || unknown.empty()) return;
    // The size is passed as the upper bound, so Range has to exclude it: five unknown artifacts
    // give an index from 0 to 4.
    const auto i = static_cast<size_t>(Dice::Range(0, static_cast<int>(unknown.size())));
    const int id = unknown[i];
    // Taken off the list as soon as it is drawn, not when the player presses the button, so a
    // later landing cannot draw this entry again.
    unknown.erase(unknown.begin() + static_cast<std::ptrdiff_t>(i));
    // Texts are counted from zero and ids from one: artifact 7 reads text 6, while its picture is
    // looked up by the full id.
    if (auto* text = ui.ArtifactText.Get()) text->Set(AdventureReader::ReadArtifact(id - 1));
    if (Data::Instance)
        for (const auto& artifact : Data::Instance->Artifacts)
            if (artifact.Id == id) ShowSprite(ui.ArtifactImage.Get(), artifact.Image);
    if (auto* popup = ui.PopupArtifact.Get()) popup->Show();
    manager->UnlockAchievement(AchievementType::FoundArtefeact);
}

void LandView::ShowEmissary() {
    auto* manager = Manager();
    const auto& discovered = manager->Player.AlienRacesIdDiscovered;
    Data* catalogue = Data::Instance.Get();
    // The dice are only thrown once this holds, as an empty list would leave nothing to pick; -1
    // then stands for nobody.
    bool meets = manager->ENABLENEWCONTENT && _planetInfo->HasEmissary && !discovered.empty() && catalogue;
    const int alien = meets ? discovered[static_cast<size_t>(Dice::Range(0, static_cast<int>(discovered.size())))] : -1;
    // A people the catalogue does not know sends nobody: no empty portraits over the panel.
    meets = meets && alien >= 0 && static_cast<size_t>(alien) < catalogue->AlienRaces.size();
    // Done before the early return, so that a landing without an emissary also switches the
    // portraits off.
    for (auto* portrait : {ui.AlienPortrait.Get(), ui.PlayerPortrait.Get()})
        if (portrait) portrait->GetNode().SetActive(meets);
    if (!meets) return;
    // Kept on the planet until the dialogue ends, when EndHideDialogues makes it the people to
    // find.
    _planetInfo->AlienId = alien;
    const AlienRace& race = catalogue->AlienRaces[static_cast<size_t>(alien)];
    ShowSprite(ui.AlienPortrait.Get(), race.Portrait);
    if (auto* player = ui.PlayerPortrait.Get()) ship::Show(*player);
    if (auto* name = ui.AlienRaceName.Get()) name->Set(race.RaceName);
    // Writes into the shared catalogue itself, so the name stays there after the dialogue, until
    // another emissary replaces it.
    for (auto& word : catalogue->Words)
        if (word.Human == "raceName") word.Alien = race.RaceName;
    if (auto* text = ui.AlienText.Get()) text->Set(EmissaryText(race.RaceName));
    // The main buttons and the panel give way to the dialogue. EndHideDialogues brings back the
    // ship button, and the panel follows from there.
    if (View::Instance && View::Instance->MainView) View::Instance->MainView->HideButtons();
    actions::SetShown(ui.PanelButtons.Get(), false);
    if (auto* dialog = ui.PopupDialog.Get()) dialog->Show();
}

std::string LandView::EmissaryText(const std::string& raceName) {
    return landing::AlienSpeech("[MOI] [EMISSAIRE] [PEUPLE] [raceName].\n[TOI] [DONNER] [MOI] [PEUPLE] "
                                "[raceName].\n[PEUPLE] [raceName] [AMOUR] [TOI].",
                                raceName);
}

// Serves both loading and unloading. Without a planet the scenery is handed a null surface.
void LandView::ChangeBackgroundState(bool isVisible) {
    sceneries::SetShown(_landScape, ui.Landscapes.Get(), _planetInfo ? Surface(*_planetInfo) : nullptr, isVisible,
                        CameFromFind());
}

void LandView::UnloadView() {
    ChangeBackgroundState(false);
    // Undoes the tint given by LoadView.
    if (auto* ship = ui.SpaceShip.Get()) ship->color = Color{1, 1, 1, 1};
    for (auto* popup : {ui.PopupTakeOff.Get(), ui.PopupArtifact.Get()})
        if (popup && popup->IsVisible) popup->Hide();
}

void LandView::ShowPanel() { actions::SetShown(ui.PanelButtons.Get(), true); }

void LandView::ShowPopupDrill() {
    if (MiningView::DrillView) MiningView::DrillView->ShowPopup(ui.PanelButtons.Get());
}

namespace {
// The rocky ground's price to leave, which its question shows.
takeoff::Price LeavingPrice(const GameplayManager& manager) {
    // Worked out anew whenever it is asked for, with the same two sums that LoadView writes into
    // the question.
    return {manager.ComputeFuelConsumptionLeaveRocky(), manager.ComputeOxygenConsumptionLeaveRocky()};
}
} // namespace

// ShowPanel is handed over as the way back to the panel.
void LandView::ShowPopupTakeOff() {
    takeoff::Ask(ui.PopupTakeOff.Get(), ui.PanelButtons.Get(), HANDLER(*this, ShowPanel));
}

void LandView::HidePopupTakeOff() {
    if (auto* popup = ui.PopupTakeOff.Get(); popup && popup->IsVisible) popup->Hide();
    ShowPanel();
}

void LandView::TakeOff() {
    auto* manager = Manager();
    if (!manager) return;
    // The callback holds a Ref and tests it when called, instead of counting on the view still
    // being there.
    Ref<LandView> self = this;
    takeoff::Confirm(
        ui.PopupTakeOff.Get(), ui.Watch.Get(), LeavingPrice(*manager),
        [self](bool consumeResources) {
            if (self) self->ApplyTakeOff(consumeResources);
        },
        HANDLER(*this, ShowPanel));
}

// The price is computed again here, at the moment of lifting off, and not carried over from the
// confirmation.
void LandView::ApplyTakeOff(bool consumeResources) {
    if (auto* manager = Manager()) takeoff::LiftOff(consumeResources, LeavingPrice(*manager));
}

void LandView::GetArtifact() {
    auto* popup = ui.PopupArtifact.Get();
    // A second press while the popup eases out is the same find: it teaches once.
    if (popup && !popup->IsVisible) return;
    if (popup) popup->Hide();
    if (!AdventureView::Instance) return;
    // An empty action, not none: with none the result screen would go on at the star, lifting the ship off free.
    AdventureView::Instance->ShowResultValues({Result{"learn", "rand", "rand", ""}}, Action<>(*this, [] {}));
}

void LandView::FinishEmissaryDialog() {
    auto* dialog = ui.PopupDialog.Get();
    // Ignores a second press once the dialogue is closing, which would otherwise schedule the
    // ending twice.
    if (!dialog || !dialog->IsVisible) return;
    dialog->Hide();
    // Waits for the popup to ease out before the portraits vanish and the screen changes.
    After(theme::PopupSeconds, Action<>(*this, [this] { EndHideDialogues(); }));
}

// Second half of FinishEmissaryDialog. Since LoadView has already cleared HasEmissary, coming back
// from the find's screen does not open the dialogue again.
void LandView::EndHideDialogues() {
    auto* manager = Manager();
    // The ship button alone, as everywhere on the ground: the rest would let the player leave without taking off.
    if (View::Instance && View::Instance->MainView) View::Instance->MainView->ChangeSpaceShipButtonVisibility(true);
    for (auto* portrait : {ui.AlienPortrait.Get(), ui.PlayerPortrait.Get()})
        if (portrait) portrait->GetNode().SetActive(false);
    if (!manager || !_planetInfo) return;
    manager->Player.AlienToFind = _planetInfo->AlienId;
    // The passenger comes aboard through the find's screen, whose way back brings the panel again.
    if (View::Instance && View::Instance->ResourceFoundScreen)
        View::Instance->ResourceFoundScreen->ChangeView();
    else
        ShowPanel();
}
