#pragma once

#include "core/Enums.h"

class ResourceItem;

/// The ship screen's handling of stacks, as the technology popups and menus reach it: the lock that holds every
/// stack still while a menu, a popup, a flight or a feed is under way, the stack being handled, and the stack
/// actions that the resource menu offers.
namespace ship_handling {

[[nodiscard]] bool CanMoveResourceItem();
void SetCanMoveResourceItem(bool canMove);
/// The stack being handled; none clears the selection.
void Select(ResourceItem* stack);
/// Whether the ship screen is the current screen.
[[nodiscard]] bool IsShipScreenShown();

/// Whether the stack sits in the grid of a ship, rather than in a find's panel (which no ship owns).
[[nodiscard]] bool IsAboardAShip(const ResourceItem& stack);

/// Feeds the stack into a gauge of the player's ship, ton by ton; the lock stays on until the feed ends.
void Feed(ResourceItem& stack, SpaceShipResourceType gauge);
/// Flies a stack of another grid into the player's cargo, or leaves it where it is when the cargo has no room.
void SendToCargo(ResourceItem& stack);
/// The split popup for the selected stack.
void ShowPopupSplit();

} // namespace ship_handling
