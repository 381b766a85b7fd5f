#pragma once

#include <string>
#include <vector>

#include "core/Curve.h"
#include "core/Enums.h"
#include "core/ResourceReferenceSprite.h"
#include "engine/render/Color.h"

namespace engine {
class Texture;
}

/// The bodies of one kind of star system, in order, and how likely it is.
struct SolarSystemComposition {
    /// Cumulative threshold from 0 to 100: a draw takes the first composition whose threshold is at least the draw.
    int Probability = 10;
    std::vector<SpatialObjectType> Composition;
};

/// Music tracks, by asset path, played in turn.
struct Playlist {
    std::vector<std::string> Musics;
};

/// What a star type looks and sounds like, how likely it is, and the systems it may hold.
struct SolarSystem {
    SolarSystemType Type = SolarSystemType::NoStar;
    /// Cumulative threshold from 0 to 100: the galaxy's draw takes the first record, in list order, whose
    /// threshold is at least the number drawn.
    int Probability = 10;
    ResourceReferenceSprite Icon;
    ResourceReferenceSprite Orbit;
    ResourceReference<engine::Texture> Ramp;
    engine::Color MainColor;
    engine::Color ColorStartShip;
    /// The colour correction of the star's screens.
    float Saturation = 1;
    Curve Red;
    Curve Green;
    Curve Blue;
    /// The star's size is drawn between these.
    int StarSizeMin = 60;
    int StarSizeMax = 60;
    ::Playlist Playlist;
    /// The track of the playlist now playing; it follows the music.
    int CurrentMusicIndex = 0;
    /// The systems of this star type, in authored order.
    std::vector<SolarSystemComposition> Compositions;
};
