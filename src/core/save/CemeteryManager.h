#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ShipRecord.h"
#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"

class AbandonnedSpaceShipInfo;
class Data;
class Parameters;
class Player;

/// The ships lost in earlier runs. At the end of every run the player's last ship is recorded with the star where
/// the run ended, in a short list that the settings store keeps across runs as XML text under "Cemetery". When a
/// later run with the cemetery option on first fills the system of a star with a recorded ship, that ship drifts
/// there as its derelict, with what it held.
class CemeteryManager final : public engine::Component {
public:
    /// One lost ship and the index of the star where its run ended.
    struct UserDerivingSpaceShipInfo {
        ShipRecord spaceShipInfo;
        int starIndex = 0;
        /// Read back from the store: an earlier run's ship. A ship recorded in this scene is not yet one.
        bool isUserGenerated = false;
    };

    // Tuning.
    /// The most ships kept; one more drops the oldest.
    int maxDerivingSpaceShips = 10;
    /// No ship is recorded at a star of a smaller index (so never at the start star).
    int minRecordStarIndex = 1;
    bool saveOnGiveUp = true;
    bool saveOnOutOfFuel = true;
    bool saveOnOutOfOxygen = true;
    bool saveOnOutOfHull = true;
    /// Removing an entry leaves the stored text as it is until the list is next written.
    bool dontPurge = true;
    /// Developer switch, read every frame: wipes the stored list, then clears itself.
    bool clean = false;

    std::vector<UserDerivingSpaceShipInfo> userDerivingShips;

    /// The catalogue that a stored ship is checked against and the settings that hold the cemetery option. None
    /// means the scene's catalogue and the game manager's settings; a test gives its own.
    const Data* Catalogue = nullptr;
    const Parameters* Settings = nullptr;

    static constexpr const char* kStoreKey = "Cemetery";
    static inline engine::Ref<CemeteryManager> Instance;

    /// Records the ship of a run that has ended at the star of that index, by how it ended (`run.GameOver`), and
    /// writes the list to the store and the store to its file.
    void AddShipToCemetery(const ::Player& run, int starIndex);
    /// Whether a recorded ship is to be placed at that star: only with the cemetery option on.
    [[nodiscard]] bool HasDerivingSpaceShip(int starIndex) const;
    /// The first recorded ship of that star as a derelict of an earlier run, or none.
    [[nodiscard]] std::unique_ptr<AbandonnedSpaceShipInfo> GetDerivingSpaceShip(int starIndex) const;
    /// Removes the first recorded ship of that star, if any.
    void RemoveDerivingSpaceShip(int starIndex);

    void SaveCemetery() const;
    void LoadCemetery();
    [[nodiscard]] std::string XMLEncode() const;
    /// Appends the entries of the stored text. A text that does not parse, or an entry that can't be read, ends the
    /// reading with the entries before it kept; an entry whose ship the catalogue can't make is left out.
    void DecodeFromXML(const std::string& xml);

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    [[nodiscard]] const Data* CatalogueInUse() const;
    /// The first entry of that star.
    std::vector<UserDerivingSpaceShipInfo>::iterator Find(int starIndex);
    [[nodiscard]] std::vector<UserDerivingSpaceShipInfo>::const_iterator Find(int starIndex) const;
};
