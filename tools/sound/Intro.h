#pragma once

#include "Music.h"

namespace sound {

/// The intro film's piece, thirty seconds that follow its five shots: a dark hum at the edge of the system, a
/// mechanic's taps while the lantern stutters, the beacons' call when it wakes, a rush as the ship is sent on, and
/// the call again, slowed on glass, over the first stars. It begins and ends on silence and settles on D, the key
/// the title track comes back in after the film.
Stereo MakeIntroMusic();

/// How long the piece lasts, in seconds: the length of the film.
constexpr double kIntroSeconds = 30.0;

} // namespace sound
