#pragma once

#include <charconv>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/EnumNames.h"
#include "core/save/SaveFiles.h"
#include "core/save/SaveFormatError.h"
#include "core/save/SaveNumbers.h"
#include "core/save/UXml.h"

class AbandonnedSpaceShipInfo;
class Player;
struct RunScene;

/// How a load went: `Read` when the record was laid over the run, else why nothing of it was (`Damaged` files have
/// been set aside), with a sentence for the log.
struct LoadResult {
    FileState State = FileState::Missing;
    std::string Fault;
    /// The run was brought back from an embryo.
    bool Revived = false;

    [[nodiscard]] bool Loaded() const { return State == FileState::Read; }
};

/// The file side of the saves: where the files live, the cipher, the version test of the run file, and the list
/// form that the run record and the profile share. Every file is written whole and beside its target first, so
/// an interrupted write leaves the earlier file.
class SaveManager {
public:
    /// The run file.
    static constexpr const char* STD_FILE_NAME = "vastrinevexil.sav";
    /// The version mark written into every run record; a run file with a smaller one is outdated.
    static constexpr int SAVEFILEVERSION = 0;

    /// The save folder, ending with the path separator; a file's path is this followed by its name.
    [[nodiscard]] static std::string GetSavePath();
    [[nodiscard]] static bool ExistSaveFilePath(const std::string& file);
    /// Deletes the file of the save folder when there is one.
    static void DeleteSavedGame(const std::string& file);
    /// Sets a run or snapshot file of the save folder aside as damaged (see QuarantineFile).
    static std::optional<std::filesystem::path> QuarantineSavedGame(const std::string& file);

    /// Encrypts the stream from its position to its end and puts the result in place of `outputFile` (a full path)
    /// whole. False, with a log line, when it could not; `outputFile` is then untouched.
    static bool EncryptFile(std::istream& stream, const std::string& outputFile, const std::string& skey);
    /// Decrypts `inputFile` (a full path) and appends the plain bytes to the stream. Read, Missing, Unopenable, or
    /// Damaged when the cipher refuses the bytes (the stream then holds what was decrypted before the fault).
    static FileState DecryptFile(const std::string& inputFile, std::ostream& stream, const std::string& skey);

    /// Whether the run file is one that this build no longer reads: written without a version mark, or with an
    /// older one. A run file that can't be read is set aside and counts as outdated, so the menu says the save is
    /// gone; one that can't be opened is left and is not.
    [[nodiscard]] static bool GetIsGameSaveDeprecated();

    /// Writes the run record into the file of the save folder (the run file, or an embryo's snapshot), replacing
    /// it whole; false, with a log line and the earlier file kept, when it could not.
    static bool SaveGame(const std::string& file, const RunScene& run);
    /// Reads the run file and lays it over the run: the map rebuilt from its seed, the player's fields, the stars
    /// by index, then (unless `partialLoad`) the ship and the current star. The whole record is read and checked
    /// first, so a file that fails changes no field of the player, no star and no ship; it is set aside as
    /// damaged. Only a file that passes every check against the catalogue but names a star the rebuilt map lacks
    /// leaves the map rebuilt.
    static LoadResult LoadSavedGame(bool partialLoad, RunScene& run);
    /// Starts the run of the game scene: a revival from the embryo `Player.EmbryoToRestaure` names (which is then
    /// cleared), a continued run from the run file, or a new run on a fresh seed. Either way the map is built and set
    /// up. A revival or a continued run whose files fail leaves the run unstarted.
    static LoadResult LoadGame(RunScene& run);
    /// Rebuilds the run from the run file and the embryo snapshot `file`: the galaxy as last saved, the player's
    /// progress and the embryo list as the snapshot has them, and the player in the derelict that carries the embryo,
    /// at its star. Both files are read and checked before either is laid; the revived run is then written.
    static LoadResult LoadEmbryoGame(const std::string& file, RunScene& run);
    /// Makes the derelict the player's ship, with its gauges and what it holds but its spent embryo technology.
    static bool LoadEmbryoSpaceship(const AbandonnedSpaceShipInfo& abandonedSpaceShipInfo, ::Player& player);

    /// Appends the list element `childName` with one `Node` child per item, whose `Value` is the item's text.
    template <class T>
    static void SaveGameList(UXmlNode parent, const std::string& childName, const std::vector<T>& list);
    /// The list at the path `nodeName` from the document element; an empty list when there is no such element.
    /// An item that can't be converted throws SaveFormatError.
    template <class T>
    [[nodiscard]] static std::vector<T> LoadGameList(const UXmlDocument& doc, const std::string& nodeName);

    /// One value as the saved documents write it: an enumeration by name, an integer in decimal, a text unchanged.
    template <class T>
    [[nodiscard]] static std::string ItemText(const T& item);
    /// The reverse; an enumeration by name or by the number of a named value. SaveFormatError when it is neither.
    template <class T>
    [[nodiscard]] static T ItemValue(const std::string& text);
};

template <class T>
std::string SaveManager::ItemText(const T& item) {
    if constexpr (std::is_enum_v<T>)
        return NameOf(item);
    else if constexpr (std::is_integral_v<T>)
        return SaveNumbers::FormatInt(item);
    else
        return item;
}

template <class T>
T SaveManager::ItemValue(const std::string& text) {
    if constexpr (std::is_enum_v<T>) {
        if (auto named = EnumFromName<T>(text)) return *named;
        int number = 0;
        // A number is taken only when it names a value: anything else would be a value no table knows.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error == std::errc() && end == text.data() + text.size())
            for (const auto& entry : EnumNames<T>())
                if (static_cast<int>(entry.value) == number) return entry.value;
        throw SaveFormatError(std::string("unknown ") + std::string(EnumNoun<T>()) + " '" + text + "'");
    } else if constexpr (std::is_integral_v<T>) {
        return SaveNumbers::ParseInt(text);
    } else {
        return text;
    }
}

template <class T>
void SaveManager::SaveGameList(UXmlNode parent, const std::string& childName, const std::vector<T>& list) {
    UXmlNode element = parent.AddChild(childName);
    for (const T& item : list) element.AddChild("Node").SetAttribute("Value", ItemText(item));
}

template <class T>
std::vector<T> SaveManager::LoadGameList(const UXmlDocument& doc, const std::string& nodeName) {
    std::vector<T> list;
    const UXmlNode element = doc.Root().ChildByPath(nodeName);
    if (element.IsEmpty()) return list;
    for (const UXmlNode& item : element.Children()) list.push_back(ItemValue<T>(item.Attribute("Value")));
    return list;
}
