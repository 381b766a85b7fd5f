// The run's life: how a scene's manager takes over, how a run ends and what follows, giving up, going back to the
// menu, and the refresh of every text after a change of language. These are the manager's flows that open screens.

#include <algorithm>
#include <string>
#include <vector>

#include "core/Constant.h"
#include "core/GameplayManager.h"
#include "core/ResourceReferenceTemplate.h"
#include "core/TutorialLink.h"
#include "core/catalogue/Data.h"
#include "core/save/EmbryoManager.h"
#include "core/save/SaveManager.h"
#include "engine/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "frontend/Application.h"
#include "galaxy/PlanetTexture.h"
#include "galaxy/map/GalaxyView.h"
#include "galaxy/save/RunScene.h"
#include "screens/FadeToBlack.h"
#include "screens/LanguageDictionary.h"
#include "screens/LanguageDictionaryItem.h"
#include "screens/LocalizedLogo.h"
#include "screens/RenderingReference.h"
#include "screens/hud/MainView.h"
#include "screens/hud/UnlockedShipIndicator.h"
#include "screens/popup/PopupConfirm.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "ship/SpaceShip.h"
#include "ship/screen/SpaceShipView.h"
#include "story/gameover/GameOverView.h"

using engine::Action;
using engine::World;

namespace {
// The scene and what outlives scenes: every text of the game, shown or hidden.
std::vector<engine::Node*> AllRoots() {
    auto roots = World::Current().Roots();
    roots.push_back(&World::Current().SceneRoot());
    return roots;
}

void RefreshBelow(engine::Node& node) {
    if (auto* item = node.Get<LanguageDictionaryItem>()) item->RefreshLanguage();
    if (auto* logo = node.Get<LocalizedLogo>()) logo->RefreshLanguage();
    for (auto* child : node.Children()) RefreshBelow(*child);
}
} // namespace

void GameplayManager::OnEnable() {
    if (Instance && Instance.Get() != this) {
        // Only the run's four flags, the settings and the profile cross a scene change; the run itself is rebuilt
        // from the save or set up new.
        const ::Player& earlier = Instance->Player;
        Player.IsLoadingGame = earlier.IsLoadingGame;
        Player.IsPlayingTutorial = earlier.IsPlayingTutorial;
        Player.EmbryoToRestaure = earlier.EmbryoToRestaure;
        Player.ChosenSpaceShipType = earlier.ChosenSpaceShipType;
        Parameters = Instance->Parameters;
        PersistentData = Instance->PersistentData;
        PendingNotice = Instance->PendingNotice;
        Instance->GetNode().Destroy();
    }
    Instance = this;
    if (!ENABLENEWCONTENT) {
        // The scene's catalogues sit on its root; each takes the new content out once per load.
        auto& scene = World::Current().SceneRoot();
        if (auto* catalogue = scene.Get<Data>()) catalogue->RemoveNewContent();
        if (auto* looks = scene.Get<PlanetTexture>()) looks->RemoveNewContent();
    }
}

bool GameplayManager::SaveGame(const std::string& file) {
    // Without the map or the catalogue there is no run to write: that is a fault of the scene, said as one.
    auto* embryos = EmbryoManager::Instance.Get();
    const bool written = GalaxyView::Instance && Data::Instance && embryos &&
                         SaveManager::SaveGame(file, RunScene{Player, *GalaxyView::Instance, Parameters,
                                                              embryos->ListEmbyos, *Data::Instance});
    if (written) {
        if (MainView::Instance) MainView::Instance->ShowProgressSaved();
        return true;
    }
    engine::Log::Error("The run could not be saved to {}", file);
    if (!saveFailureTold_ && View::Instance) {
        saveFailureTold_ = true;
        View::Instance->ShowPopup("saveFailed");
    }
    return false;
}

bool GameplayManager::ShowGameOver() {
    // Once the end is under way every later screen change stops there.
    if (Player.IsGameOver) return true;
    if (Player.GameOver == GameOverType::None) return false;
    auto* hud = MainView::Instance.Get();
    switch (Player.GameOver) {
    case GameOverType::OutOfFuel:
        if (hud) hud->ShowEndOutOfFuel();
        return true;
    case GameOverType::OutOfOxygen:
        if (hud) hud->ShowEndOutOfOxygen();
        return true;
    case GameOverType::OutOfHull:
        if (hud) hud->ShowEndOutOfHull();
        return true;
    default:
        return true; // the endings and giving up run their own screens
    }
}

void GameplayManager::ShowGameOverView() {
    // An embryo or a cocoon saves a ship lost to its gauges; an ending or giving up is meant, and goes on to its
    // score. Once the game-over screen is open nothing saves the run any more.
    const bool lostToAGauge = Player.GameOver == GameOverType::OutOfFuel ||
                              Player.GameOver == GameOverType::OutOfOxygen ||
                              Player.GameOver == GameOverType::OutOfHull;
    auto* embryos = EmbryoManager::Instance.Get();
    if (lostToAGauge && !Player.IsGameOver) {
        const EmbryoResult status = embryos ? embryos->GetLastEmbryoStatus() : EmbryoResult::NoMore;
        if (status == EmbryoResult::Viable) {
            // The run comes back in the embryo's ship once the screen is black; the cocoon stays unused.
            auto* fade = View::Instance ? View::Instance->FadeToBlack.Get() : nullptr;
            if (fade)
                fade->StartFadeToBlack(Action<>(*this, [this] { ReviveLastEmbryo(); }));
            else
                ReviveLastEmbryo();
            return;
        }
        if (Player.GetCocoon() && RescueByCocoon()) return;
        if (status == EmbryoResult::Inconsistent) {
            embryos->DeleteLastEmbryo();
            ShowGameOverView();
            return;
        }
        if (status == EmbryoResult::Unviabel) {
            // Its popup's button asks again, for the next embryo or the end.
            embryos->DeleteLastEmbryo();
            if (MainView::Instance) MainView::Instance->ShowUnviableEmbryo();
            return;
        }
    }
    Player.IsGameOver = true;
    EndRun();
}

void GameplayManager::ReviveLastEmbryo() {
    if (auto* embryos = EmbryoManager::Instance.Get()) embryos->ReviveLastEmbryo();
}

bool GameplayManager::RescueByCocoon() {
    const Data& catalogue = Player.Catalogue ? *Player.Catalogue : *Data::Instance;
    auto ship = SpaceShip::OfType(SpaceShipType::Puce, catalogue);
    if (!ship) {
        engine::Log::Error("The catalogue has no ship for the cocoon to grow into");
        return false;
    }
    // The old ship goes with its cargo, the cocoon and whatever was picked up in it; what the player knows stays.
    SetSelectedResourceItem(nullptr);
    CurrentEmptySlot = nullptr;
    ship->CreateTechnologyItem(TechnologyType::SpaceFolder, 0);
    ship->CreateTechnologyItem(TechnologyType::InterplanetaryReactor, 1);
    Player.SetSpaceShip(std::move(ship));
    // Recomputed with the run's observer attached: the broken-ship warning follows the new ship.
    Player.ComputeBonus();
    // The ship screen lets go of the old ship now, so that it and the found screen show the new one next time.
    if (SpaceShipView::Instance) SpaceShipView::Instance->ShipReplaced();
    Player.Fuel = Player.Oxygen = Player.Hull = 100;
    SetGaugeValues(Player.Fuel, Player.Oxygen, Player.Hull);
    Player.GameOver = GameOverType::None;
    if (GalaxyView::Instance) {
        GalaxyView::Instance->ShowShipMarker();
        // A fatal jump hid the circles as the ship left; the run goes on from where it arrived.
        GalaxyView::Instance->ShowRanges();
    }
    if (MainView::Instance) MainView::Instance->ShowSavedByCocoon();
    return true;
}

void GameplayManager::GiveUp() {
    if (!View::Instance || !View::Instance->PopupConfirm) return;
    View::Instance->PopupConfirm->Show(Action<>(*this, [this] { HidePanelPauseAndgiveUp(); }));
}

void GameplayManager::HidePanelPauseAndgiveUp() {
    Player.GameOver = GameOverType::GiveUp;
    if (MainView::Instance) MainView::Instance->HidePausePanel();
    // No revival follows a run given up.
    EmbryoManager::ResetAll();
    EndRun();
}

void GameplayManager::EndRun() {
    engine::Log::Info("The run has ended: {}", GetTitleScore());
    // One game-over screen to an end: should the end be asked for again, the screen already made is the one.
    if (auto* shown = GameOverView::Instance.Get()) {
        auto* screen = shown->GetNode().Get<ViewConfiguration>();
        if (screen && View::Instance && View::Instance->CurrentView.Get() != &shown->GetNode()) screen->ChangeView();
        return;
    }
    // The game-over screen scores the run and deletes its save as it opens.
    const ResourceReferenceTemplate screen(GameOverView::kTemplate);
    if (View::Instance && View::Instance->InstantiateView(screen, true)) return;
    // A scene without that screen still ends the run, so that it cannot be continued.
    engine::Log::Error("The scene has no game-over screen; the run ends on the menu");
    SaveManager::DeleteSavedGame(SaveManager::STD_FILE_NAME);
    ShowMainMenu();
}

void GameplayManager::RestartGame() {
    Player.IsLoadingGame = false;
    Player.IsPlayingTutorial = false;
    World::Current().LoadScene(Constant::LOADING_SCENE);
}

void GameplayManager::BackToMainMenu() {
    if (!View::Instance || !View::Instance->PopupConfirm) return;
    const auto question = LanguageDictionary::Instance->GetInterfaceDesc("confirmQuit", {});
    View::Instance->PopupConfirm->Show(question, Action<>(*this, [this] { BackToMainMenuImmediate(); }));
}

void GameplayManager::BackToMainMenuImmediate() { ShowMainMenu(); }

void GameplayManager::ShowMainMenu() {
    // A tutorial left for the menu is over: the menu's next run is a tutorial only when asked for again.
    Player.IsPlayingTutorial = false;
    World::Current().LoadScene(Constant::MAIN_MENU_SCENE);
}

void GameplayManager::QuitGame() { Application::Current().Quit(); }

std::string GameplayManager::GetTitleScore() const {
    const char* key = "";
    switch (Player.GameOver) {
    case GameOverType::OutOfFuel:
        key = "outOfFuelTitle";
        break;
    case GameOverType::OutOfOxygen:
        key = "asphyxiatedTitle";
        break;
    case GameOverType::OutOfHull:
        key = "hullBrokentTitle";
        break;
    case GameOverType::BlueEnding:
        key = "starKingTitle";
        break;
    case GameOverType::GreenEnding:
        key = "questBeginsTitle";
        break;
    case GameOverType::RedEnding:
        key = "backHomeTitle";
        break;
    case GameOverType::GiveUp:
        key = "giveUpTitle";
        break;
    case GameOverType::YellowEnding:
        key = "savior";
        break;
    case GameOverType::OrangeEnding:
        key = "alienAllianceTitle";
        break;
    case GameOverType::None:
        break;
    }
    return LanguageDictionary::Instance ? LanguageDictionary::Instance->GetInterfaceDesc(key, {}) : key;
}

void GameplayManager::UnlockStartingSpaceship(SpaceShipType type) {
    auto& ships = PersistentData.UnlockedStartingShips;
    if (std::find(ships.begin(), ships.end(), type) != ships.end()) return;
    ships.push_back(type);
    PersistentData.Save();
    if (View::Instance && View::Instance->UnlockedShipIndicator) View::Instance->UnlockedShipIndicator->Show(type);
}

void GameplayManager::RefreshLanguageInGame() { RefreshLanguage(); }

engine::Routine GameplayManager::RefreshLanguage() {
    Parameters.Save();
    LanguageDictionary::SetCurrentLanguage(Parameters.Language);
    if (LanguageDictionary::Instance) co_await LanguageDictionary::Instance->RefreshDictionary();
    for (auto* root : AllRoots()) RefreshBelow(*root);
    if (Player.IsPlayingTutorial && TutorialLink::Current) TutorialLink::Current->ReadText();
    ChangeFont();
    co_await engine::NextFrame{};
}

void GameplayManager::ChangeFont() {
    for (auto* root : AllRoots()) AutoFontSetter::Apply(*root);
}
