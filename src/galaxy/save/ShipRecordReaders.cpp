/*
 * Both readers parse the element with ReadShipRecord, then build from the record through MakeBody
 * or the player.
 */
#include "galaxy/save/ShipRecordReaders.h"

#include "core/Player.h"
#include "core/save/RunDocument.h"
#include "galaxy/AbandonnedSpaceShipInfo.h"
#include "galaxy/save/RunRecords.h"

std::unique_ptr<AbandonnedSpaceShipInfo> LoadAbandonnedSpaceShip(const UXmlNode& node) {
    BodyRecord body;
    body.Type = SpatialObjectType::AbandonedSpaceShip;
    body.Derelict = ReadShipRecord(node);
    // MakeBody returns the base type; the Type set above makes the cast valid.
    return std::unique_ptr<AbandonnedSpaceShipInfo>(static_cast<AbandonnedSpaceShipInfo*>(MakeBody(body).release()));
}

bool LoadGameSpaceship(Player& player, const UXmlNode& node) { return player.LoadSpaceShip(ReadShipRecord(node).Ship); }
