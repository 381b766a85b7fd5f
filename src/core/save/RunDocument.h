#pragma once

#include <optional>

#include "core/save/RunRecord.h"
#include "core/save/UXml.h"

// The run record as a document: `Root` holding `Player`, `Stars` and `SpaceShip`, each element and attribute in
// the order the game has always written them, numbers culture-neutral. The readers throw SaveFormatError at the
// first value they can't use; they check the form of each value (a name that names something, a number that is a
// finite one) and leave what depends on the catalogue or the map to the run's own check.

/// Writes one ship record onto `parent`: the type, the three gauges, each of the three derelict flags only when
/// given and true, one child per slot line, then the embryo id when there is one. Also the cemetery's form.
void SaveGameSpaceship(const ShipRecord& ship, std::optional<bool> isUsed, std::optional<bool> isViewed,
                       std::optional<bool> isUserGenerated, UXmlNode parent);
/// Reads a ship record with its three flags (false when absent). Slot lines of an unknown name are skipped.
[[nodiscard]] DerelictRecord ReadShipRecord(const UXmlNode& node);

/// The whole record as a new document.
[[nodiscard]] UXmlDocument WriteRunDocument(const RunRecord& record);
/// The whole record from a document; `withShip` false reads no further than the stars, as a partial load does.
[[nodiscard]] RunRecord ReadRunDocument(const UXmlDocument& document, bool withShip = true);
