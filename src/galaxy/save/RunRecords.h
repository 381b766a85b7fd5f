#pragma once

#include <memory>
#include <string>

#include "core/save/RunRecord.h"

class Data;
class GalaxyMap;
class SpatialObjectInfo;
class Star;
struct RunScene;

// The run side of the run record: taken from the live run, checked, and laid over a rebuilt one.

/// The record of the run as it stands: the player, every star whose content exists, in map order, and the ship.
[[nodiscard]] RunRecord CaptureRun(const RunScene& run);

/// Why a record can't be laid over a run, or empty when it can: everything that would later index out of range
/// or find nothing (a race, an artifact, a technology or resource the catalogue lacks, a slot the ship hasn't, two
/// items in one slot, a star whose system does not start with the star itself). `withShip` false checks no
/// further than the stars, as a partial load reads.
[[nodiscard]] std::string CheckRunRecord(const RunRecord& record, const Data& catalogue, bool withShip);
/// Why a ship record can't be laid into a ship of the catalogue (no such type, a slot it lacks, two items in one
/// slot, a technology, resource or race the catalogue lacks), or empty when it can.
[[nodiscard]] std::string CheckShipRecord(const ShipRecord& ship, const Data& catalogue);
/// The same for what needs the rebuilt map: every star named, the current star and the escort goals.
[[nodiscard]] std::string CheckRunRecordOnMap(const RunRecord& record, const GalaxyMap& map, bool withShip);

/// A body from its record. A planet is made by its constructor, so it consumes the generator's size draws before
/// its saved size replaces the drawn one; its stock starts again from the saved tons and its main resource is the
/// largest of them.
[[nodiscard]] std::unique_ptr<SpatialObjectInfo> MakeBody(const BodyRecord& body);

/// Lays a checked record over a run whose map has just been rebuilt from the record's seed: the settings it
/// carries, the player's fields, the stars over the map's by index, then (unless `partialLoad`) the ship, the
/// current star and the map's set-up. The ship is whole and the current star set before anything may report.
void LayRunRecord(RunRecord record, RunScene& run, bool partialLoad);
/// Lays an embryo's snapshot over a run whose run file has just been laid in part: the player's progress and the
/// embryo list are the snapshot's, and so are the visit flags of the stars it lists; the galaxy's content stays.
void LaySnapshot(RunRecord snapshot, RunScene& run);
/// The end of every load, once the player's ship is whole: the player at `current`, explored, what no record
/// carries as in any run, and the map's set-up.
void SettleRun(RunScene& run, Star& current);
