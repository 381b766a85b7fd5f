/*
 * Sends one score to each service present, picking the board by the run's difficulty. The desktop
 * store gets the bare score, while the two platform managers get it with a mark common to both
 * calls.
 */
#include "core/services/LeaderBoardManager.h"

#include <random>
#include <string>

#include "core/GameplayManager.h"
#include "core/services/GameServiceManager.h"
#include "core/services/PlatformStubs.h"
#include "core/services/ServiceIds.h"

void LeaderBoardManager::PublishScore(int score) {
    const GameplayManager* manager = GameplayManager::Instance.Get();
    if (!manager || manager->Parameters.CemeteryGates) return;
    const bool easy = manager->Parameters.EasyGame;
    if (SteamManager::Initialized()) {
        if (easy)
            SteamManager::UploadEasyLeaderBoardScore(score);
        else
            SteamManager::UploadStdLeaderBoardScore(score);
    }
    // Widened with its sign. The run's own mark, drawn apart from the run's dice, lets a board shared by both
    // services list it once.
    const auto wide = static_cast<int64_t>(score);
    // Two 32-bit draws fill the halves, and the last bit is forced on so that the mark is never 0,
    // ReportScore's default: a low half of 4 and a high half of 0 give 5. Each call draws a new
    // mark.
    const uint64_t run = std::random_device{}() | (static_cast<uint64_t>(std::random_device{}()) << 32U) | 1U;
    if (IOS_GameCenterManager::Instance)
        IOS_GameCenterManager::Instance->ReportScore(
            wide, std::string(easy ? service_ids::GameCenterEasyBoard : service_ids::GameCenterNormalBoard), run);
    if (Android_GooglePlayGamesManager::Instance)
        Android_GooglePlayGamesManager::Instance->ReportScore(
            wide, std::string(easy ? service_ids::EasyBoard : service_ids::NormalBoard), run);
}
