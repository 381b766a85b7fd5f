// The lines of the story scenes, read by index from one cached file.

#include "engine/Log.h"
#include "engine/files/Assets.h"
#include "story/AdventureReader.h"
#include "story/AlienDictionnary.h"

std::string AdventureReader::ReadText(const std::string& fileName, int index, bool forceLoadText) {
    // A scene reads from line 0 upward; reading the file anew for another file keeps a line from coming out of the
    // wrong story when a scene skips its first line.
    if (index == 0 || forceLoadText || nodeFile_ != fileName) {
        nodeFile_ = fileName;
        node_ = engine::Assets::ReadJson("Text/" + fileName + ".json").value_or(nlohmann::json());
    }
    if (!node_.is_array() || index < 0 || static_cast<size_t>(index) >= node_.size() || !node_[index].is_object()) {
        engine::Log::Error("Text/{}.json has no line {}", fileName, index);
        return {};
    }
    return LocalText(node_[static_cast<size_t>(index)].value("text", nlohmann::json()));
}

namespace {

std::string Line(const char* fileName, int index, bool forceLoadText = false) {
    return AlienDictionnary::Translate(AdventureReader::ReadText(fileName, index, forceLoadText));
}

} // namespace

std::string AdventureReader::ReadNightBeacon(int index) { return Line("nightBeacon", index); }
std::string AdventureReader::ReadFirstContact(int index) { return Line("firstContact", index); }
std::string AdventureReader::ReadShowCitadel(int index) { return Line("showCitadel", index); }
std::string AdventureReader::ReadAlienAlliance(int index) { return Line("alienAlliance", index); }
std::string AdventureReader::ReadAlienLeaves(int index) { return Line("alienLeaves", index); }
std::string AdventureReader::ReadQuestBegins(int index) { return Line("questBegins", index); }
std::string AdventureReader::ReadLegacy(int index) { return Line("legacy", index); }
std::string AdventureReader::ReadBackHome(int index) { return Line("backHome", index); }
std::string AdventureReader::ReadStarKing(int index) { return Line("starKing", index); }
std::string AdventureReader::ReadSOS(int index) { return Line("SOS", index); }
std::string AdventureReader::ReadNewEarth(int index) { return Line("newEarth", index); }
std::string AdventureReader::ReadTutorial(int index) { return Line("tutorial_new", index); }
std::string AdventureReader::ReadArtifact(int index) { return Line("artifact", index, true); }
