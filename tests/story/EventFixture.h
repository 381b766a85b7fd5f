#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LogCapture.h"
#include "TempAssets.h"
#include "core/run/RunFixture.h"
#include "engine/scene/World.h"
#include "screens/LanguageDictionary.h"
#include "story/AdventureReader.h"
#include "story/AlienDictionnary.h"

/// Event files written the way the game's own are: one entry per object, its marker first, and one marker more
/// after the last entry. The key order matters to the cutting, hence ordered objects.
namespace events {

using Entry = nlohmann::ordered_json;

inline Entry Text(const std::string& english) { return {{"en", english}}; }

/// An entry of "log", "adventures" or "alien": its id first.
inline Entry Numbered(int id, Entry body = Entry::object()) {
    Entry entry = {{"id", id}, {"text", Text("entry " + std::to_string(id))}};
    for (auto& [key, value] : body.items()) entry[key] = value;
    return entry;
}

/// `count` numbered entries, with `body` for the ones it names, and the closing marker.
inline std::string NumberedFile(int count, const std::map<int, Entry>& bodies = {}) {
    Entry file = Entry::array();
    for (int id = 1; id <= count; ++id)
        file.push_back(Numbered(id, bodies.contains(id) ? bodies.at(id) : Entry::object()));
    file.push_back({{"id", count + 1}});
    return file.dump(4);
}

/// Trip reports open with their title.
inline std::string TripReportFile(int count) {
    Entry file = Entry::array();
    for (int k = 1; k <= count; ++k)
        file.push_back({{"title", Text("report " + std::to_string(k))},
                        {"text", Text("trip " + std::to_string(k))},
                        {"result", {{{"action", "get"}, {"key", "r0"}, {"value", k}}}}});
    file.push_back({{"title", Text("end")}});
    return file.dump(4);
}

} // namespace events

/// A temporary asset folder for the event files, English texts, fresh pools, and a game scene's alien dictionary
/// over a run (not started, so the spellings are the ones a test sets).
class EventFiles : public testing::Test {
protected:
    void SetUp() override {
        AdventureReader::Reset();
        LanguageDictionary::SetCurrentLanguage(Language::en);
        run.catalogue.data.Words.push_back({.Human = "AMOUR", .Alien = "XAGAMA"});
        auto& alien = world.SceneRoot().AddChild("Game").Add<AlienDictionnary>();
        alien.Catalogue = &run.catalogue.data;
        alien.Player = &run.player;
        world.FlushPending();
    }
    void TearDown() override {
        AdventureReader::Reset();
        LanguageDictionary::SetCurrentLanguage(Language::en);
    }

    LogCapture log;
    TempAssets assets;
    TestRun run;
    engine::World world;
};
