#pragma once

#include <vector>

namespace sound {

/// Interleaved stereo.
using Stereo = std::vector<float>;

/// The title track: a loop of sixteen bars in D dorian whose end leads back into its start. What rings on past its
/// last bar (pads releasing, the hall's tail) is laid over its first bars, so the seam is as smooth as any bar line.
Stereo MakeTitleMusic();

} // namespace sound
