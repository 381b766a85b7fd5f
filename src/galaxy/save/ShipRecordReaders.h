#pragma once

#include <memory>

#include "core/save/UXml.h"

class AbandonnedSpaceShipInfo;
class Player;

// The two readers of a ship record element (the form SaveGameSpaceship writes), for the run file and the
// cemetery. Both throw SaveFormatError on a record they can't read; neither checks it against the catalogue.

/// A new derelict from the record: its ship, its three flags, its embryo.
[[nodiscard]] std::unique_ptr<AbandonnedSpaceShipInfo> LoadAbandonnedSpaceShip(const UXmlNode& node);
/// Lays the record into a new ship and makes it the player's, with the record's gauges; false when the catalogue
/// has no ship of its type. The ship is whole before the player's observer is attached.
bool LoadGameSpaceship(Player& player, const UXmlNode& node);
