#pragma once

#include <string>

#include "engine/render/DrawList.h"

namespace engine {
class Image;
class Node;
} // namespace engine
class AlienRaceIndicator;
class SOJAStation;
class SOStar;
class SpatialObject;
class SpatialObjectInfo;

/// How the bodies of the star-system screen look, built undressed: the screen dresses each from its record.
namespace bodies {

/// A picture filling its parent, keeping its shape; no path leaves it to be chosen later.
engine::Image& Picture(engine::Node& parent, const std::string& name, const std::string& texture,
                       engine::Blend blend = engine::Blend::Alpha);
/// The fixed star and black hole of the screen, and the green goal's station, hidden until shown.
SOStar& Star(engine::Node& screen);
SpatialObject& BlackHole(engine::Node& screen);
SOJAStation& JAStation(engine::Node& row);
/// The object of one body record in its slot, named "Body " and the record's index; the orange goal's station
/// is the mausoleum.
SpatialObject& Body(engine::Node& slot, const SpatialObjectInfo& info, bool mausoleum);
/// The mark under a planet that an alien escort is bound for: a small frame holding the people's face.
AlienRaceIndicator& AlienObjective(engine::Node& planet);

} // namespace bodies
