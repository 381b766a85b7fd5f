#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "story/Adventure.h"

class Player;

/// Reads the authored texts of "Text/": the random events of a newly reached star from four pools, and the lines of
/// the story scenes by index.
///
/// The event files are never parsed whole. An entry is cut out of the raw text between its marker and the next
/// one: `"id": k` (one blank after the colon) for the log, the adventures and the alien entries, the k-th
/// `"title": {` for the trip reports. Each file therefore ends with one marker more than it has entries. A pool
/// hands out every id of its file once, in random order, before any repeats; the pools last as long as the
/// application and are shared by all its runs.
///
/// A file holds at most the number of entries that the game was written for, and as many as its markers show: they
/// are counted once, when the file is first read. Every text object maps language codes to strings; one without the
/// current language falls back to English. A missing file, a missing marker or an entry that does not parse is
/// logged and gives no event.
class AdventureReader {
public:
    static inline std::vector<int> ListLogsId;
    static inline std::vector<int> ListAdventuresId;
    static inline std::vector<int> ListTripReportsId;
    static inline std::vector<int> ListAliensId;
    static constexpr int countLogs = 100;
    static constexpr int countAdventuresConsole = 156;
    static constexpr int countAdventuresNotConsole = 126;
    static constexpr int countTripReports = 51;
    static constexpr int countAliens = 9;

    /// An alien entry one time in five while a passenger travels in the cargo, else a log, an adventure or a trip
    /// report. Alien entries are drawn until the first answer's condition holds; after as many draws as the file has
    /// entries, an ordinary event is drawn instead.
    [[nodiscard]] static std::optional<Adventure> ReadRandAdventure(const Player& player);
    /// Takes one id from the pool (refilled with 1 .. entries when empty) and reads that entry of "Text/{fileName}".
    [[nodiscard]] static std::optional<Adventure> Read(AdventureType adventureType, const std::string& fileName,
                                                       std::vector<int>& listId, int count);
    /// One result per element of the node's "result" array; an array value [a, b] becomes "a;b".
    static void ReadResults(Choice& choice, const nlohmann::json& nodeChoice);
    /// An answer's condition: a working technology, a resource in the cargo, a free slot, or none.
    [[nodiscard]] static bool CheckCondition(const Choice& choice, const Player& player);

    /// Line `index` of the story file "Text/{fileName}.json" in the current language, untranslated. The file is
    /// parsed whole and kept for its next lines; it is read again for line 0, when forced, or when the one kept is
    /// another file.
    [[nodiscard]] static std::string ReadText(const std::string& fileName, int index, bool forceLoadText);
    // Story lines, translated.
    [[nodiscard]] static std::string ReadNightBeacon(int index);
    [[nodiscard]] static std::string ReadFirstContact(int index);
    [[nodiscard]] static std::string ReadShowCitadel(int index);
    [[nodiscard]] static std::string ReadAlienAlliance(int index);
    [[nodiscard]] static std::string ReadAlienLeaves(int index);
    [[nodiscard]] static std::string ReadQuestBegins(int index);
    [[nodiscard]] static std::string ReadLegacy(int index);
    [[nodiscard]] static std::string ReadBackHome(int index);
    [[nodiscard]] static std::string ReadStarKing(int index);
    [[nodiscard]] static std::string ReadSOS(int index);
    [[nodiscard]] static std::string ReadNewEarth(int index);
    [[nodiscard]] static std::string ReadTutorial(int index);
    /// Always reads its file anew: an artifact's line is read alone, in the middle of other scenes.
    [[nodiscard]] static std::string ReadArtifact(int index);

    /// The text of a text object in the current language, or in English when it lacks that one.
    [[nodiscard]] static std::string LocalText(const nlohmann::json& texts);
    /// Entry `id` cut out of a whole event file and parsed; none, logged, when a marker is missing or the cut does
    /// not parse as one object.
    [[nodiscard]] static std::optional<nlohmann::json> CutEntry(const std::string& fileText, AdventureType type,
                                                                int id);
    /// How many entries the markers of a whole event file delimit.
    [[nodiscard]] static int CountEntries(const std::string& fileText, AdventureType type);

    /// Empties the pools, the entry counts and the story cache, as at the application's start.
    static void Reset();

private:
    /// Entries that each file's markers delimit, by file name; a pool takes at most the count it was written for.
    static inline std::map<std::string, int, std::less<>> entries_;
    static inline nlohmann::json node_;
    static inline std::string nodeFile_;
};
