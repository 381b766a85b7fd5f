/*
 * Keeps a list of wrecked ships in memory and mirrors it as XML text under one settings key. The
 * list is filled from the store on enable; recording a run's end replaces the star's earlier
 * entry, appends the new one, trims the front and writes both the text and the store's file.
 * Lookups go by star index and hand out a copy, so placing a derelict leaves its entry in the list
 * until it is removed.
 */
#include "core/save/CemeteryManager.h"

#include <algorithm>

#include "core/GameplayManager.h"
#include "core/Player.h"
#include "core/catalogue/Data.h"
#include "core/save/RunDocument.h"
#include "core/save/SaveFormatError.h"
#include "core/save/SaveNumbers.h"
#include "engine/Log.h"
#include "engine/files/SettingsStore.h"
#include "galaxy/AbandonnedSpaceShipInfo.h"
#include "galaxy/save/RunRecords.h"
#include "ship/ShipRecords.h"
#include "ship/SpaceShip.h"

using engine::Log;
using engine::SettingsStore;

namespace {
/// The gauge that ran out reads 0 and the others 100; an ending leaves all three full.
void LostGauges(GameOverType end, ShipRecord& ship) {
    ship.Fuel = end == GameOverType::OutOfFuel ? 0 : 100;
    ship.Oxygen = end == GameOverType::OutOfOxygen ? 0 : 100;
    ship.Hull = end == GameOverType::OutOfHull ? 0 : 100;
}
} // namespace

void CemeteryManager::OnEnable() {
    Instance = this;
    LoadCemetery();
}

void CemeteryManager::OnFrame() {
    if (!clean) return;
    clean = false;
    auto& store = SettingsStore::Current();
    // With nothing stored the wipe stops here, and the list in memory stays as it is.
    if (!store.HasKey(kStoreKey)) return;
    store.DeleteKey(kStoreKey);
    userDerivingShips.clear();
    // Writes the emptied list, so the key exists again afterwards, holding a Cemetery element
    // without entries.
    SaveCemetery();
    store.Save();
}

void CemeteryManager::AddShipToCemetery(const ::Player& run, int starIndex) {
    if (starIndex < minRecordStarIndex || !run.SpaceShip) return;
    bool wanted = true;
    switch (run.GameOver) {
    case GameOverType::OutOfFuel:
        wanted = saveOnOutOfFuel;
        break;
    case GameOverType::OutOfOxygen:
        wanted = saveOnOutOfOxygen;
        break;
    case GameOverType::OutOfHull:
        wanted = saveOnOutOfHull;
        break;
    case GameOverType::GiveUp:
        wanted = saveOnGiveUp;
        break;
    default:
        break; // an ending is always recorded
    }
    if (!wanted) return;
    // The star's earlier ship goes first, since lookups stop at the first match and would keep
    // finding the old one.
    RemoveDerivingSpaceShip(starIndex);

    UserDerivingSpaceShipInfo entry;
    entry.starIndex = starIndex;
    ShipRecord& ship = entry.spaceShipInfo;
    ship = ToRecord(*run.SpaceShip);
    ship.AliveEmbryoId.clear();
    // A run given up keeps the gauges it had; a gauge ending goes through LostGauges, so OutOfFuel
    // gives fuel 0, oxygen 100 and hull 100.
    if (run.GameOver == GameOverType::GiveUp) {
        ship.Fuel = run.Fuel;
        ship.Oxygen = run.Oxygen;
        ship.Hull = run.Hull;
    } else {
        LostGauges(run.GameOver, ship);
    }
    // The embryo went with the run; the first one aboard is left out of the wreck.
    const auto embryo = std::ranges::find_if(ship.Slots, [](const SlotRecord& line) {
        return line.What == SlotRecord::Kind::Technology && line.Technology == TechnologyType::Embryo;
    });
    // Erasing at end() is undefined, hence the test for a ship without an embryo.
    if (embryo != ship.Slots.end()) ship.Slots.erase(embryo);

    // `ship` refers into `entry`, so it must not be used after this move.
    userDerivingShips.push_back(std::move(entry));
    // New entries go to the back, so the front is the oldest. With a limit of 10, an eleventh ship
    // pushes out the first. One entry goes per call: a longer list read from the store is not cut
    // down to the limit.
    if (static_cast<int>(userDerivingShips.size()) > maxDerivingSpaceShips)
        userDerivingShips.erase(userDerivingShips.begin());
    SaveCemetery();
    // The run's end may well be the last thing the game does: the record must reach the file now.
    SettingsStore::Current().Save();
}

bool CemeteryManager::HasDerivingSpaceShip(int starIndex) const {
    const Parameters* settings = Settings;
    // An injected `Settings` wins over the game manager's; with neither, the answer is false.
    if (!settings && GameplayManager::Instance) settings = &GameplayManager::Instance->Parameters;
    if (!settings || !settings->CemeteryGates) return false;
    const bool found = Find(starIndex) != userDerivingShips.end();
    if (found) Log::Info("System {} have an deriving SpaceShip !", starIndex);
    return found;
}

// Does not look at the cemetery option: a caller that must respect it asks HasDerivingSpaceShip
// first.
std::unique_ptr<AbandonnedSpaceShipInfo> CemeteryManager::GetDerivingSpaceShip(int starIndex) const {
    const auto entry = Find(starIndex);
    if (entry == userDerivingShips.end()) return nullptr;
    auto derelict = std::make_unique<AbandonnedSpaceShipInfo>();
    derelict->Ship = entry->spaceShipInfo;
    derelict->IsUserGenerated = entry->isUserGenerated;
    return derelict;
}

void CemeteryManager::RemoveDerivingSpaceShip(int starIndex) {
    const auto entry = Find(starIndex);
    if (entry == userDerivingShips.end()) return;
    userDerivingShips.erase(entry);
    // With `dontPurge` set, a LoadCemetery before the next SaveCemetery brings the removed ship
    // back.
    if (!dontPurge) SaveCemetery();
}

// Only sets the value in the store; flushing it to the file is left to the caller, as
// AddShipToCemetery and OnFrame do.
void CemeteryManager::SaveCemetery() const { SettingsStore::Current().SetString(kStoreKey, XMLEncode()); }

void CemeteryManager::LoadCemetery() {
    // DecodeFromXML appends, so without this a second load would double the entries.
    userDerivingShips.clear();
    const auto& store = SettingsStore::Current();
    if (store.HasKey(kStoreKey)) DecodeFromXML(store.GetString(kStoreKey));
}

std::string CemeteryManager::XMLEncode() const {
    UXmlDocument document;
    UXmlNode cemetery = document.AddChild("Cemetery");
    for (const auto& entry : userDerivingShips) {
        UXmlNode item = cemetery.AddChild("DerivingItem");
        // `isUserGenerated` is not written, because reading an entry back sets it.
        item.SetAttribute("StarIdx", SaveNumbers::FormatInt(entry.starIndex));
        // A copy, so that clearing the embryo id leaves the listed entry untouched.
        ShipRecord ship = entry.spaceShipInfo;
        ship.AliveEmbryoId.clear();
        SaveGameSpaceship(ship, false, false, true, item.AddChild("SpaceShip"));
    }
    return document.SaveToString();
}

void CemeteryManager::DecodeFromXML(const std::string& xml) {
    const Data* catalogue = CatalogueInUse();
    try {
        const UXmlDocument document(xml);
        const UXmlNode cemetery = document.ChildByName("Cemetery");
        if (cemetery.IsEmpty()) throw SaveFormatError("no Cemetery element");
        for (const UXmlNode& item : cemetery.Children()) {
            UserDerivingSpaceShipInfo entry;
            entry.starIndex = SaveNumbers::ParseInt(item.Attribute("StarIdx"));
            const auto ships = item.Children();
            // Tested before front(), which is undefined on an empty list. The throw leaves the
            // loop, so later entries are not read either.
            if (ships.empty()) throw SaveFormatError("an entry without its ship");
            const DerelictRecord read = ReadShipRecord(ships.front());
            entry.spaceShipInfo = read.Ship;
            entry.spaceShipInfo.AliveEmbryoId.clear();
            entry.isUserGenerated = true;
            // A ship the catalogue can't make would fail where it is boarded: it is left out here.
            if (catalogue) {
                if (const std::string fault = CheckShipRecord(entry.spaceShipInfo, *catalogue); !fault.empty()) {
                    Log::Error("The cemetery's ship at star {} is left out: {}", entry.starIndex, fault);
                    // Unlike a format error this skips one entry only. The skipped ship also
                    // vanishes from the stored text at the next SaveCemetery, which writes just
                    // the list.
                    continue;
                }
            }
            userDerivingShips.push_back(std::move(entry));
        }
    } catch (const SaveFormatError& error) {
        Log::Error("The cemetery could not be read to its end: {}", error.what());
    }
}

// The iterator is valid only until the list next grows or shrinks.
std::vector<CemeteryManager::UserDerivingSpaceShipInfo>::iterator CemeteryManager::Find(int starIndex) {
    return std::ranges::find_if(userDerivingShips, [starIndex](const auto& e) { return e.starIndex == starIndex; });
}

std::vector<CemeteryManager::UserDerivingSpaceShipInfo>::const_iterator CemeteryManager::Find(int starIndex) const {
    return std::ranges::find_if(userDerivingShips, [starIndex](const auto& e) { return e.starIndex == starIndex; });
}

// May be null when neither catalogue is set; DecodeFromXML then takes ships unchecked.
const Data* CemeteryManager::CatalogueInUse() const { return Catalogue ? Catalogue : Data::Instance.Get(); }
