/*
 * Holds the installed game service and implements the one that keeps achievements and scores in
 * JSON files. The local methods do their file work inside the call, then queue the answer with
 * Later; DeliverPending, run once a frame, hands the answers out. An answer therefore shows the
 * files as they were at the call, not at delivery. Reports read the whole file, change the object
 * in memory and write it back, while entries of an unexpected shape are skipped rather than
 * failing the load.
 */
#include "engine/platform/GameService.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/platform/ServiceFiles.h"

namespace engine {

namespace {

std::unique_ptr<GameService>& Slot() {
    static std::unique_ptr<GameService> service;
    return service;
}

using Json = nlohmann::ordered_json;

// The entries of `key` in a file's object, when they are a list; anything else in the file is left as it is.
Json& ListOf(Json& object, const char* key) {
    // The list is put into `object` itself, so the returned reference writes into what is saved
    // later. Adding another key to `object` may move its entries and leave the reference dangling.
    if (!object.contains(key) || !object[key].is_array()) object[key] = Json::array();
    return object[key];
}

// A field of an entry when it has the type asked for, else the fallback: one odd entry spoils nothing else.
double NumberOf(const Json& entry, const char* key) {
    auto found = entry.find(key);
    return found != entry.end() && found->is_number() ? found->get<double>() : 0.0;
}

std::string TextOf(const Json& entry, const char* key) {
    auto found = entry.find(key);
    return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::vector<AchievementProgress> ReadAchievements(const std::filesystem::path& file) {
    Json object = service_files::ReadObject(file);
    std::vector<AchievementProgress> list;
    for (const auto& entry : ListOf(object, "achievements")) {
        // The id is the one required field: an entry with an odd percent or date still loads, with
        // 0 or an empty text there.
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string()) continue;
        list.push_back({TextOf(entry, "id"), NumberOf(entry, "percent"), TextOf(entry, "date")});
    }
    return list;
}

} // namespace

GameService* GameService::Current() { return Slot().get(); }

void GameService::Install(std::unique_ptr<GameService> service) { Slot() = std::move(service); }

void GameService::DeliverPending() {
    GameService* service = Current();
    // A callback may install another service, which destroys this one and its queue. The loop
    // therefore compares `service` with Current() before touching it again. With three calls
    // queued, a fourth added by the first stays behind, as `due` was counted at the start.
    if (!service) return;
    // Only what was queued before now: a callback that reports again waits for the next frame.
    for (size_t due = service->pending_.size(); due > 0 && Current() == service; --due) {
        // Taken off the queue before it runs: the callback may queue more or remove the service,
        // and must not be destroyed while running.
        auto call = std::move(service->pending_.front());
        service->pending_.pop_front();
        call();
    }
}

LocalGameService::LocalGameService(std::filesystem::path folder, std::string userId)
    : folder_(std::move(folder)), userId_(std::move(userId)) {}

void LocalGameService::SignIn(Action<bool> done) {
    Later([done] { done(true); });
}

void LocalGameService::ReportProgress(const std::string& achievementId, double percent, Action<bool> done) {
    if (achievementId.empty()) {
        Later([done] { done(false); });
        return;
    }
    const auto file = folder_ / kAchievementsFile;
    Json object = service_files::ReadObject(file);
    Json& list = ListOf(object, "achievements");
    // A report of 130 counts as 100, and one of -5 as 0.
    const double clamped = std::clamp(percent, 0.0, 100.0);
    auto found = std::ranges::find_if(
        list, [&](const Json& entry) { return entry.is_object() && TextOf(entry, "id") == achievementId; });
    bool changed = true;
    // A first report makes an entry even at 0 percent. With 60 stored, 75 updates both percent and
    // date, while 40 changes neither.
    if (found == list.end()) {
        list.push_back({{"id", achievementId}, {"percent", clamped}, {"date", service_files::TimestampNow()}});
    } else if (NumberOf(*found, "percent") < clamped) {
        (*found)["percent"] = clamped;
        (*found)["date"] = service_files::TimestampNow();
    } else {
        changed = false; // already as far or further
    }
    // Nothing to write still counts as success, so a report that is behind the stored progress
    // answers true.
    const bool ok = !changed || service_files::WriteObject(file, object);
    Later([done, ok] { done(ok); });
}

void LocalGameService::ReportScore(int64_t score, const std::string& boardId, uint64_t context, Action<bool> done) {
    const auto file = folder_ / kScoresFile;
    Json object = service_files::ReadObject(file);
    if (!object.contains("boards") || !object["boards"].is_object()) object["boards"] = Json::object();
    Json& board = ListOf(object["boards"], boardId.c_str());
    // A repeat needs the same context and the same user on this board; another user's score with
    // that context is still added. A context of 0 never matches, so those reports are added each
    // time.
    const bool known = context != 0 && std::ranges::any_of(board, [&](const Json& entry) {
                           auto tag = entry.is_object() ? entry.find("context") : entry.end();
                           return tag != entry.end() && tag->is_number_unsigned() && tag->get<uint64_t>() == context &&
                                  TextOf(entry, "user") == userId_;
                       });
    // An empty board id answers false and writes nothing; the list made for it above exists only
    // in memory. A known context leaves `ok` true and skips the write.
    bool ok = !boardId.empty();
    if (ok && !known) {
        board.push_back({{"user", userId_}, {"value", score}, {"date", service_files::TimestampNow()}});
        if (context != 0) board.back()["context"] = context;
        ok = service_files::WriteObject(file, object);
    }
    Later([done, ok] { done(ok); });
}

void LocalGameService::LoadAchievements(Action<std::vector<AchievementProgress>> done) {
    Later([done, list = ReadAchievements(folder_ / kAchievementsFile)] { done(list); });
}

void LocalGameService::LoadScores(const std::string& boardId, Action<std::vector<BoardScore>> done) {
    Json object = service_files::ReadObject(folder_ / kScoresFile);
    std::vector<BoardScore> scores;
    // An unknown board, or one that is not a list, gives an empty answer rather than a failure.
    if (object.contains("boards") && object["boards"].is_object() && object["boards"].contains(boardId) &&
        object["boards"][boardId].is_array()) {
        for (const auto& entry : object["boards"][boardId]) {
            // Only whole numbers count as scores: an entry with 12.5 or a text as its value is
            // left out.
            if (!entry.is_object() || !entry.contains("value") || !entry["value"].is_number_integer()) continue;
            BoardScore score;
            score.userId = TextOf(entry, "user");
            score.value = entry["value"].get<int64_t>();
            score.formattedValue = std::to_string(score.value);
            score.date = TextOf(entry, "date");
            scores.push_back(std::move(score));
        }
    }
    // Stable, so equal scores keep the order of the file, where the earlier report comes first:
    // 50, 80, 50 becomes 80, then the first 50, then the second.
    std::ranges::stable_sort(scores, [](const BoardScore& a, const BoardScore& b) { return a.value > b.value; });
    Later([done, scores = std::move(scores)] { done(scores); });
}

} // namespace engine
