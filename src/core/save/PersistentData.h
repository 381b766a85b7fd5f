#pragma once

#include <vector>

#include "core/Enums.h"

/// The profile: what outlives every run, the starting ships unlocked so far, in unlock order. It lives in its
/// own encrypted file of the save folder. `Nomad` is always among the unlocked ships.
class PersistentData {
public:
    static constexpr const char* PERSISTENT_FILE_NAME = "vastrinevexil_persistent.sav";

    std::vector<SpaceShipType> UnlockedStartingShips{SpaceShipType::Nomad};

    /// Reads the profile file when there is one. A file that can't be read is set aside as damaged and the profile
    /// starts anew; one that can't be opened is left, the list keeps its value, and Save refuses to write over the
    /// file until a later Load has read it.
    void Load();
    /// Writes the profile file whole; false, with a log line, when it could not.
    bool Save() const;

private:
    void KeepNomad();

    bool unread_ = false; // the file is there but could not be opened: it holds what we have not seen
};
