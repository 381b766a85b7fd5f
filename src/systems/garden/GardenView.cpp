/*
 * Runs the landing on a garden planet, from its arrival to the moment the view is put away.
 * LoadView takes the selected planet, paints the surface and ship, and on a fresh landing has
 * DrawPeople settle who lives there before Show chooses what happens: an ending, a passenger's
 * homecoming or a plain landing with oxygen and music. A homecoming puts off the oxygen until
 * AfterPopupGetAlien has shown the gift. _wasShowing keeps the landing's events from repeating
 * when the same planet is loaded again, while _loaded pairs each UnloadView with a LoadView.
 */
#include "systems/garden/GardenView.h"

#include <algorithm>

#include "core/Dice.h"
#include "core/GameplayManager.h"
#include "core/catalogue/Data.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "galaxy/PlanetInfo.h"
#include "galaxy/PlanetTexture.h"
#include "galaxy/Star.h"
#include "galaxy/map/GalaxyView.h"
#include "screens/LanguageDictionary.h"
#include "screens/StoryTemplates.h"
#include "screens/hud/MainView.h"
#include "screens/popup/Popup.h"
#include "screens/sound/SoundReference.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "ship/SlotItem.h"
#include "story/AdventureView.h"
#include "systems/PopupSpatialObject.h"
#include "systems/garden/RoundPortrait.h"
#include "systems/landing/LandView.h"
#include "systems/landing/Sceneries.h"
#include "systems/orbit/ActionPanel.h"
#include "systems/orbit/ShipPicture.h"

using namespace engine;

namespace {

GameplayManager* Manager() { return GameplayManager::Instance.Get(); }

// The landing background of the planet's garden look; the look's first when its index is out of range.
const SurfacePlanet* GardenSurface(const PlanetInfo& planet) {
    // Without any garden look the result is null, which callers must allow for: LoadView then
    // paints the ship white.
    if (!PlanetTexture::Instance || PlanetTexture::Instance->Count(PlanetType::Garden) <= 0) return nullptr;
    const auto& surfaces = PlanetTexture::Instance->GetRendering(PlanetType::Garden, planet.IndexRendering).Surfaces;
    // The fallback below reads element 0, so an empty list has to leave first.
    if (surfaces.empty()) return nullptr;
    // With three surfaces, an index of 2 picks the last, while -1 or 3 falls back to the first.
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
    const bool inRange = planet.IndexBackground >= 0 && planet.IndexBackground < static_cast<int>(surfaces.size());
    return &surfaces[inRange ? static_cast<size_t>(planet.IndexBackground) : 0];
}

} // namespace

// Compares node addresses: true only when the view just left is the resource-found screen itself.
// Any missing piece gives false.
bool GardenView::CameFromFind() const {
    const auto* view = View::Instance.Get();
    return view && view->ResourceFoundScreen && view->PreviousView &&
           view->PreviousView.Get() == &view->ResourceFoundScreen->GetNode();
}

// Returns with nothing changed when the selection is not a planet or there is no current star.
// Otherwise the background and buttons are refreshed on each load, and the rest only on a fresh
// landing.
void GardenView::LoadView() {
    auto* manager = Manager();
    auto* planet = manager ? dynamic_cast<PlanetInfo*>(manager->Player.SelectedSpatialObjectInfo) : nullptr;
    const Star* star = manager ? manager->Player.CurrentStar() : nullptr;
    if (!planet || !star) return;
    // Another planet means another landing, even if the last one never took off (a run reloaded, say).
    if (planet != _planetInfo) _wasShowing = false;
    // Has to be set before the calls below, since RefreshButtonsPosition and ChangeBackgroundState
    // read it.
    _planetInfo = planet;
    _loaded = true;
    LandView::ShapeShipScreenRecord(View::Instance ? View::Instance->GardenScreen.Get() : nullptr);
    RefreshButtonsPosition();
    ShowPanel();
    ChangeBackgroundState(true);
    const SurfacePlanet* surface = GardenSurface(*planet);
    if (auto* ship = ui.SpaceShip.Get()) ship::Show(*ship, surface ? surface->ColorStarShip : Color{1, 1, 1, 1});
    // A reload of the same planet stops here, so it does not fill the oxygen, open a story or hand
    // over a passenger a second time.
    if (_wasShowing) return;
    _wasShowing = true;
    if (auto* fuel = ui.FuelText.Get()) fuel->Set(std::to_string(manager->ComputeFuelConsumptionLeaveGarden()));
    if (auto* oxygen = ui.OxygenText.Get()) oxygen->Set(std::to_string(manager->ComputeOxygenConsumptionLeaveGarden()));
    if (const auto* words = LanguageDictionary::Instance.Get()) {
        if (auto* name = ui.BodyName.Get())
            name->Set(words->GetInterfaceDesc(PopupSpatialObject::NameKey(*planet, star->Type)));
        if (auto* line = ui.BodyDescription.Get()) line->Set(words->GetInterfaceDesc("gardenSurfaceText"));
    }
    // Show reads the AlienId settled here, so the draw must come first.
    DrawPeople();
    Show();
}

// Needs a manager and a planet, both checked by LoadView. The draws are stored in the planet, so a
// later landing finds the same people. Without a catalogue nothing is drawn and the values stay
// unset for another landing.
void GardenView::DrawPeople() {
    auto* manager = Manager();
    const Data* catalogue = Data::Instance.Get();
    if (!catalogue) return;
    PlanetInfo& planet = *_planetInfo;
    if (planet.DiplomacyType == AlienDiplomacyType::None) {
        planet.DiplomacyType = static_cast<AlienDiplomacyType>(Dice::Range(1, 4));
        const auto& known = manager->Player.ListKnownTechnologies;
        // An empty technology list also counts as all known. The test belongs to the draw alone: a
        // people already set to teach is not changed here when the player learns the last
        // technology later.
        const bool knowsAll = std::ranges::all_of(catalogue->Technologies, [&known](const Technology& t) {
            return std::ranges::find(known, t.Type) != known.end();
        });
        // Nothing is left to teach: the people gives a Vexil instead.
        if (planet.DiplomacyType == AlienDiplomacyType::GiveTech && knowsAll)
            planet.DiplomacyType = AlienDiplomacyType::GiveVexil;
    }
    // Without races in the catalogue the id stays negative, which Show treats as an unknown race.
    if (planet.AlienId < 0 && !catalogue->AlienRaces.empty())
        planet.AlienId = Dice::Range(0, static_cast<int>(catalogue->AlienRaces.size()));
    if (planet.IsAlienApproving < 0) planet.IsAlienApproving = Dice::Range(0, 2);
}

// The cases are tried in order and the first that fits ends the method: the yellow goal's ending,
// the plain landing, the farewell popup, then the way to the citadel. Only the plain landing fills
// the oxygen at once.
void GardenView::Show() {
    auto* manager = Manager();
    Data* catalogue = Data::Instance.Get();
    if (!manager || !catalogue || !_planetInfo || manager->Player.GameOver != GameOverType::None) return;
    auto& player = manager->Player;
    const int race = _planetInfo->AlienId;
    const bool knownRace = race >= 0 && race < static_cast<int>(catalogue->AlienRaces.size());
    if (knownRace) {
        const AlienRace& people = catalogue->AlienRaces[static_cast<size_t>(race)];
        if (auto* portrait = ui.AlienPortrait.Get()) {
            // The race's portrait, else its small face, else the frame's silhouette.
            auto sprite = people.Portrait.Path.empty() ? nullptr : people.Portrait.Reference();
            if (!sprite && !people.ResourceSlotSprite.Path.empty()) sprite = people.ResourceSlotSprite.Reference();
            if (sprite)
                portrait->Set(sprite->Texture, sprite->Uv);
            else
                portrait->Set(nullptr);
        }
        if (auto* name = ui.AlienRaceName.Get()) name->Set(people.RaceName);
        // The pointer into the catalogue's words is looked up once and kept, so that list must not
        // be rebuilt or moved while this view lives.
        if (!_raceNameWord)
            for (auto& word : catalogue->Words)
                if (word.Human == "raceName") _raceNameWord = &word;
        // This writes to the shared catalogue: the word carries the name of the last known people
        // landed on until another replaces it.
        if (_raceNameWord) _raceNameWord->Alien = people.RaceName;
    }
    // Both portraits are switched off for an unknown race too, so the landing starts without them
    // whatever was painted above.
    for (auto* portrait : {ui.AlienPortrait.Get(), ui.PlayerPortrait.Get()})
        if (portrait) portrait->GetNode().SetActive(false);
    // At the yellow goal, sleepers aboard wake to a new world.
    const Star* star = player.CurrentStar();
    if (star && star->IsYellowObjective && player.HasResource(ResourceType::Human)) {
        story_templates::Open(story_templates::YellowEnding);
        return;
    }
    // The range check stands first so that HasAlienOfRace is asked only about a valid race. A
    // passenger of this race is not enough: the planet must also be its objective.
    if (!knownRace || !player.HasAlienOfRace(race) || !_planetInfo->IsAlienObjective) {
        FillOxygenAndPlayGardenMusic();
        return;
    }
    // With no escort done, the first homecoming takes this branch and AfterPopupGetAlien raises
    // the count to 1. The next one then falls through to the citadel story, which sets
    // IsShowCitadelOrangeViewed, and those after it come back here.
    if (player.EscortMissionsDone <= 0 || player.IsShowCitadelOrangeViewed) {
        if (auto* popup = ui.PopupLeaveAlien.Get()) popup->Show();
        Log::Info("Brought back alien");
        // The passenger is gone as soon as the popup is asked for; the gift and the oxygen wait
        // for AfterPopupGetAlien.
        if (ResourceItem* passenger = player.GetAlienOfRace(race)) passenger->Destroy();
        return;
    }
    // The second homecoming: the passenger will not get off, and shows the way to the citadel instead. This
    // people's escort ends here and it asks for no other.
    _wasShowing = false;
    // LoadView has just shown this panel, so it is put away for the story. As _wasShowing is now
    // false, the next load of this planet runs Show again, and with the objective cleared below it
    // can reach the plain landing and its oxygen.
    actions::SetShown(ui.PanelButtons.Get(), false);
    story_templates::Open(story_templates::ShowCitadelOrange);
    player.IsShowCitadelOrangeViewed = true;
    if (GalaxyView::Instance && GalaxyView::Instance->HasAlienObjective(race))
        GalaxyView::Instance->RemoveAlienObjective(race);
    _planetInfo->IsAlienObjective = false;
    player.EscortObjectiveByAlienRace.erase(race);
    player.CurrentAlienRaceBannedFromEscortMission = race;
}

void GardenView::FillOxygenAndPlayGardenMusic() {
    auto* manager = Manager();
    if (!manager || !_planetInfo) return;
    if (auto* popup = ui.PopupGainOxygen.Get()) popup->Show();
    // Comes before the music test, so a repeat landing still gets its oxygen.
    manager->ChangeOxygen(100, true);
    const Star* star = manager->Player.CurrentStar();
    // Planet 2 of star 3 gives 302. The key tells gardens apart as long as planet indices stay
    // below 100; a missing star counts as star 0.
    const int key = _planetInfo->Index + 100 * (star ? star->Index : 0);
    // Only the last garden is remembered, so going from one to another and back asks for the music
    // again.
    if (key == _lastGardenVisited) return;
    _lastGardenVisited = key;
    if (auto* sound = SoundReference::Instance.Get()) sound->NextMusicType = MusicType::Garden;
}

void GardenView::AfterPopupGetAlien() {
    auto* manager = Manager();
    auto* popup = ui.PopupLeaveAlien.Get();
    // A second press while the popup eases out is the same farewell.
    if (!manager || !popup || !popup->IsVisible) return;
    // Hiding comes before the count is raised, so that the visibility test above can turn away a
    // repeated press.
    popup->Hide();
    Log::Info("after popup Brought back alien");
    // Show reads this count to tell the first homecoming from the second.
    manager->Player.EscortMissionsDone += 1;
    manager->UnlockAchievement(AchievementType::BroughtBackAlien);
    if (!AdventureView::Instance) return;
    // The rest of the landing is passed on as the action to run after the results: it clears the
    // dialogues, refreshes the encounter button and gives the oxygen that Show held back.
    AdventureView::Instance->ShowResultValues({Result{"get", "vexil", "1;6", ""}}, Action<>(*this, [this] {
                                                  HideDialogues();
                                                  RefreshButtonsPosition();
                                                  FillOxygenAndPlayGardenMusic();
                                              }));
}

// Without a planet the button is switched off as well.
void GardenView::RefreshButtonsPosition() {
    if (auto* button = ui.EncounterLifeButton.Get()) button->SetActive(_planetInfo && _planetInfo->CanEncounterLife);
}

// Serves both to show and to hide the scenery; the surface is looked up anew each time and is null
// without a planet.
void GardenView::ChangeBackgroundState(bool isVisible) {
    sceneries::SetShown(_landScape, ui.Landscapes.Get(), _planetInfo ? GardenSurface(*_planetInfo) : nullptr, isVisible,
                        CameFromFind());
}

// Leaves _planetInfo and _wasShowing as they are, so coming back to the same planet counts as the
// same landing.
void GardenView::UnloadView() {
    if (!_loaded) return;
    _loaded = false;
    ChangeBackgroundState(false);
    // Takes off the tint that LoadView gave the ship for this surface.
    if (auto* ship = ui.SpaceShip.Get()) ship->color = Color{1, 1, 1, 1};
    for (auto* popup : {ui.PopupTakeOff.Get(), ui.PopupGainOxygen.Get()})
        if (popup && popup->IsVisible) popup->Hide();
}
