#pragma once

class SpaceShip;
struct SpaceShipData;

/// Gives a new run's ship its starting technologies and cargo, as its type's record lists them: first the
/// technologies that name a slot, then the cargo by the stacking rules, then the other technologies, each in the
/// first empty slot that can take one. A technology whose slot is missing or taken, or that finds no room, is
/// left out. In the tutorial a technology with a `TutorialTechnology` is replaced by that one.
void InstallLoadout(SpaceShip& ship, const SpaceShipData& type, bool tutorial);
