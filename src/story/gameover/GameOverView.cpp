/*
 * Runs the game-over screen from the state that GameplayManager still holds. Each showing puts the
 * run's views away, refills the log and the ship's picture, and starts the timer that brings the
 * log in. The first showing of a clone also scores the run, records and publishes the score, and
 * deletes the save. The arithmetic is left to the functions of GameOverScore and the counting up
 * to StatRow, while the button handlers pass the request on to the manager, the view or the
 * services. Singletons and ui references are tested before use, so a missing one skips only the
 * work that needs it.
 */
#include "story/gameover/GameOverView.h"

#include <string>

#include "core/EnumNames.h"
#include "core/GameplayManager.h"
#include "core/save/CemeteryManager.h"
#include "core/save/SaveManager.h"
#include "core/services/GameServiceManager.h"
#include "core/services/LeaderBoardManager.h"
#include "core/services/PlatformStubs.h"
#include "engine/anim/Bind.h"
#include "engine/anim/Tween.h"
#include "engine/files/Assets.h"
#include "engine/files/SettingsStore.h"
#include "engine/platform/GameService.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "galaxy/Star.h"
#include "galaxy/map/GalaxyView.h"
#include "screens/LanguageDictionary.h"
#include "screens/hud/MainView.h"
#include "screens/sound/SoundReference.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "ship/SpaceShip.h"
#include "story/gameover/GameOverScore.h"
#include "story/gameover/StatRow.h"

namespace {
// With no dictionary the bare key is returned and the values are dropped, so the score line would
// read "score" without its number.
std::string Interface(const char* key, const std::vector<std::string>& values = {}) {
    return LanguageDictionary::Instance ? LanguageDictionary::Instance->GetInterfaceDesc(key, values) : key;
}

void PutAway(engine::Node* node) {
    if (node) node->SetActive(false);
}
} // namespace

// The order here is tied to the list of numbers in FillStats, which is matched by index, and it
// sets the order in which the rows are revealed. A new row needs its entry at the same place in
// both lists and a larger kStatCount; an entry left out still compiles, and leaves a null row or a
// zero at the end.
std::array<StatRow*, GameOverView::kStatCount> GameOverView::Rows() const {
    return {ui.StarSystemsVisited.Get(),   ui.TechnosLearned.Get(),     ui.SpaceShipsUsed.Get(),
            ui.StarsDestroyed.Get(),       ui.PlanetsTerraformed.Get(), ui.WormholeJumps.Get(),
            ui.AlienRacesDiscovered.Get(), ui.LastChanceUsed.Get(),     ui.HumansSaved.Get()};
}

void GameOverView::LoadView() {
    PutAwayRun();
    FillStats();
    ShowShip();
    if (MainView::Instance && MainView::Instance->ui.PauseButton) MainView::Instance->ui.PauseButton->SetActive(false);
    // Once per end: the ship screen leads back here, and coming back shows the log again and nothing more.
    if (!gameOverAllreadyShown) {
        // Set before the work and whatever comes of it: if there is no manager, ComputeScore
        // returns early and this clone does not try again.
        gameOverAllreadyShown = true;
        ComputeScore();
        SaveManager::DeleteSavedGame(SaveManager::STD_FILE_NAME);
        if (SoundReference::Instance) SoundReference::Instance->NextMusicType = MusicType::GameOver;
    }
    const bool shipScreen = View::Instance && View::Instance->SpaceShipScreen;
    if (ui.ShowSpaceShipButton) ui.ShowSpaceShipButton->SetInteractable(shipScreen);
    if (ui.stats) ui.stats->SetActive(false);
    // A return to this screen within the delay would otherwise leave the earlier timer running,
    // and the log would be revealed twice.
    statsTimer_.Cancel();
    statsTimer_ = engine::After(kStatsDelay, engine::Action<>(*this, [this] { ActivateStats(); }));
}

void GameOverView::PutAwayRun() {
    // The screen's own record hides the display and the small ship; what lies beside the current screen goes here.
    View* view = View::Instance.Get();
    if (!view) return;
    if (view->GalaxyView) PutAway(&view->GalaxyView->GetNode());
    for (const auto& screen : {view->OrbitalScreen, view->OrbitalStarScreen, view->OrbitalBlackHoleScreen,
                               view->LandScreen, view->SpaceStationScreen, view->ResourceFoundScreen})
        if (screen) PutAway(&screen->GetNode());
    for (const auto& node : {view->OrbitalView, view->LandView, view->GardenView}) PutAway(node.Get());
}

void GameOverView::FillStats() {
    const GameplayManager* manager = GameplayManager::Instance.Get();
    if (!manager) return;
    const Player& run = manager->Player;
    // The humans' row follows the score, which counts them for this ending alone; any other end
    // shows 0. The ship is part of the test because the list below dereferences it.
    const bool sleepersHome = run.GameOver == GameOverType::YellowEnding && run.SpaceShip;
    const std::array<int, kStatCount> numbers{
        run.CountVisitedStars,
        static_cast<int>(run.ListLearnTechnologies.size()),
        run.CountSpaceShipUsed,
        run.CountStarsDestroyed,
        run.CountPlanetsTerraformed,
        run.CountWormholeJumps,
        static_cast<int>(run.AlienRacesIdDiscovered.size()),
        run.LastChanceUsed,
        sleepersHome ? run.SpaceShip->GetResourceCount(ResourceType::Human) : 0,
    };
    const auto rows = Rows();
    for (size_t i = 0; i < kStatCount; ++i)
        if (rows[i]) rows[i]->SetValue(numbers[i]);
}

void GameOverView::ShowShip() {
    auto* picture = ui.SpaceShip.Get();
    if (!picture) return;
    const GameplayManager* manager = GameplayManager::Instance.Get();
    const SpaceShip* ship = manager ? manager->Player.SpaceShip.get() : nullptr;
    const std::string path = ship ? "Texture/Ships/" + NameOf(ship->Type) + ".png" : "";
    // Assigned in either case, so that a ship without a picture clears the former texture instead
    // of keeping it; the node is then hidden with it.
    picture->texture = ship && engine::Assets::Exists(path) ? engine::Texture::Load(path) : nullptr;
    picture->GetNode().SetActive(picture->texture != nullptr);
}

void GameOverView::ComputeScore() {
    GameplayManager* manager = GameplayManager::Instance.Get();
    if (!manager) return;
    // However the run ended, its ship drifts on in the cemetery at the star where it ended.
    if (const Star* star = manager->Player.CurrentStar(); star && CemeteryManager::Instance)
        CemeteryManager::Instance->AddShipToCemetery(manager->Player, star->Index);
    // One sheet serves both the score and the easy-game mark, so the two cannot disagree.
    const ScoreSheet sheet = ReadScoreSheet(*manager);
    const int score = ComputeRunScore(sheet, ReadEndingPoints(*manager));
    // Recorded before the texts are set, so a run that beats the record shows its own score as the
    // best one too.
    const int best = RecordScore(engine::SettingsStore::Current(), score);
    std::string scoreLine = Interface("score", {std::to_string(score)});
    if (sheet.EasyGame) scoreLine += " (" + Interface("easyDiff") + ")";
    if (ui.Score) ui.Score->Set(scoreLine);
    if (ui.BestScore) ui.BestScore->Set(Interface("best", {std::to_string(best)}));
    if (ui.ScoreTitle) ui.ScoreTitle->Set(manager->GetTitleScore());
    // The run's own score goes out here, even when it is below the best.
    if (LeaderBoardManager::Instance) LeaderBoardManager::Instance->PublishScore(score);
}

void GameOverView::ActivateStats() {
    if (!ui.stats) return;
    ui.stats->SetActive(true);
    // The log as a whole fades in over the same time as a single row, on top of the rows' own
    // fades.
    if (ui.statsGroup)
        engine::Tween::To(*this, StatRow::kFadeSeconds, 0.0F, 1.0F, engine::bind::Alpha(*ui.statsGroup),
                          engine::Ease::OutCubic);
    // Seconds between one row and the next. The ninth starts at 8 * 0.07 = 0.56 and ends its count
    // 0.6 later, so the log is at rest about 1.16 seconds after it appears. A missing row keeps
    // its place in the timing.
    constexpr double kStagger = 0.07;
    const auto rows = Rows();
    for (size_t i = 0; i < kStatCount; ++i)
        if (rows[i]) rows[i]->Reveal(kStagger * static_cast<double>(i));
}

void GameOverView::Restart() {
    if (GameplayManager::Instance) GameplayManager::Instance->RestartGame();
}

void GameOverView::Quit() {
    if (GameplayManager::Instance) GameplayManager::Instance->BackToMainMenuImmediate();
}

void GameOverView::ShowSpaceShip() {
    if (View::Instance && View::Instance->SpaceShipScreen) View::Instance->SpaceShipScreen->ChangeView();
}

void GameOverView::ShowIOSLeaderboard() {
    auto* service = engine::GameService::Current();
    if (service && service->IsSignedIn())
        service->ShowLeaderboard();
    else if (IOS_GameCenterManager::Instance)
        IOS_GameCenterManager::Instance->Authenticate();
}

void GameOverView::PublishScoreOnTwitter() {
    ShowSpaceShip();
    if (TwitterHandler::Instance) TwitterHandler::Instance->UploadScreenshotAfterLogin();
}
