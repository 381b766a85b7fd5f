#pragma once

#include <string>
#include <vector>

class Data;
class GalaxyMap;
class Parameters;
class Player;

/// What a save writes and a load rebuilds: the player, the map, the settings that a run carries (its difficulty
/// and cemetery option) and the embryo snapshots' ids, oldest first.
struct RunScene {
    ::Player& Player;
    GalaxyMap& Map;
    ::Parameters& Settings;
    std::vector<std::string>& EmbryoIds;
    const Data& Catalogue;
};
