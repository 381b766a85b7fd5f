/*
 * Fills the achievement and leaderboard popups afresh at each showing. LoadInfo asks the game
 * service for data, and Fill, run with the answer, replaces the old rows and scrolls back to the
 * top. With no service Fill runs at once on an empty list, which shows every achievement as
 * unearned and each board as empty.
 */
#include "screens/services/ServiceScreens.h"

#include <algorithm>

#include "core/EnumNames.h"
#include "core/catalogue/Data.h"
#include "core/services/ServiceIds.h"
#include "engine/scene/World.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Text.h"
#include "screens/LanguageDictionary.h"
#include "screens/services/ServiceRows.h"

namespace {

// Fill casts the numbers 1 to this one to AchievementType, and the count text uses it as the
// total, so it must keep step with the enum.
constexpr int kAchievementCount = 64;

// Without a dictionary the key itself is shown.
std::string Interface(const std::string& key, const std::vector<std::string>& values = {}) {
    return LanguageDictionary::Instance ? LanguageDictionary::Instance->GetInterfaceDesc(key, values) : key;
}

void Empty(engine::RectTransform& rows) {
    for (engine::Node* row : rows.GetNode().Children()) row->Destroy();
}

} // namespace

// An empty result stands for both no loaded data and no matching record.
std::string AchievementsPopup::ServiceId(AchievementType type) {
    if (!Data::Instance) return {};
    const auto& records = Data::Instance->Achievements;
    auto found = std::ranges::find(records, type, &Achievement::Type);
    return found == records.end() ? std::string() : found->GoogleID;
}

// The check for an empty id keeps an achievement without one from matching a progress entry whose
// id is also empty. Partial progress, such as 99.5 percent, counts as unearned.
bool AchievementsPopup::IsEarned(AchievementType type, const std::vector<engine::AchievementProgress>& list) {
    const std::string id = ServiceId(type);
    return !id.empty() && std::ranges::any_of(list, [&id](const engine::AchievementProgress& progress) {
        return progress.id == id && progress.percent >= 100.0;
    });
}

void AchievementsPopup::LoadInfo() {
    Popup::LoadInfo();
    if (auto* service = engine::GameService::Current())
        service->LoadAchievements(engine::Action<std::vector<engine::AchievementProgress>>(
            *this, [this](const std::vector<engine::AchievementProgress>& list) { Fill(list); }));
    else
        Fill({});
}

void AchievementsPopup::Fill(const std::vector<engine::AchievementProgress>& list) {
    if (!ui.Rows) return;
    Empty(*ui.Rows);
    // The earned ones first, each group in the game's own order.
    std::vector<AchievementType> earned, others;
    // With only 3 and 7 earned, the rows run 3, 7, 1, 2, 4 and so on.
    for (int n = 1; n <= kAchievementCount; ++n) {
        const auto type = static_cast<AchievementType>(n);
        (IsEarned(type, list) ? earned : others).push_back(type);
    }
    for (AchievementType type : earned) {
        const std::string key = "achievement" + NameOf(type);
        service_rows::AchievementRow(ui.Rows->GetNode(), NameOf(type), Interface(key), Interface(key + "Text"), true);
    }
    for (AchievementType type : others)
        service_rows::AchievementRow(ui.Rows->GetNode(), NameOf(type), Interface("achievement" + NameOf(type)), "",
                                     false);
    if (ui.Count)
        ui.Count->Set(
            Interface("achievementsCount", {std::to_string(earned.size()), std::to_string(kAchievementCount)}));
    if (ui.Scroll) ui.Scroll->SetOffset(0);
}

void AchievementsPopup::ShowLeaderboard() {
    Hide();
    if (auto* service = engine::GameService::Current()) service->ShowLeaderboard();
}

void LeaderboardPopup::LoadInfo() {
    Popup::LoadInfo();
    auto* service = engine::GameService::Current();
    for (auto [board, id] : {std::pair{&ui.Normal, std::string(service_ids::NormalBoard)},
                             std::pair{&ui.Easy, std::string(service_ids::EasyBoard)}}) {
        if (!service) {
            Fill(*board, {});
            continue;
        }
        // The boards are asked for separately, so neither relies on the other's answer. The
        // callback copies the pointer to the popup's own board, which outlasts the loop's pair.
        service->LoadScores(
            id, engine::Action<std::vector<engine::BoardScore>>(
                    *this, [board](const std::vector<engine::BoardScore>& scores) { Fill(*board, scores); }));
    }
}

void LeaderboardPopup::Fill(Board& board, const std::vector<engine::BoardScore>& scores) {
    if (!board.Rows) return;
    Empty(*board.Rows);
    if (scores.empty()) service_rows::NoScoreRow(board.Rows->GetNode(), Interface("leaderboardEmpty"));
    // Ranks come from position alone: the scores must arrive best first, and equal scores still
    // get successive ranks. The day is the first ten characters of the date, or all of a shorter
    // one.
    int rank = 0;
    for (const auto& score : scores)
        service_rows::ScoreRow(board.Rows->GetNode(), ++rank, score.formattedValue, score.date.substr(0, 10));
    if (board.Scroll) board.Scroll->SetOffset(0);
}

void LeaderboardPopup::ShowAchievements() {
    Hide();
    if (auto* service = engine::GameService::Current()) service->ShowAchievements();
}
