#pragma once

#include <string>
#include <string_view>

#include "engine/audio/MusicStream.h"

namespace engine {

/// Music that changes track by cross-fading: two streams, the new track rising from silence while the old one
/// falls, over the same span of game time, after which the old one stops. The music master volume and mute on
/// the device act on both.
class MusicPlayer {
public:
    /// Starts `asset` and cross-fades to it over `seconds`; 0 cuts. False when the track can't be read: then
    /// whatever played goes on.
    bool CrossFade(std::string_view asset, double seconds, bool loop = true);
    /// The track that plays fades out over `seconds` and stops.
    void FadeOut(double seconds);

    /// The stream of the newest track.
    [[nodiscard]] MusicStream& Current() { return streams_[current_]; }
    [[nodiscard]] const MusicStream& Current() const { return streams_[current_]; }
    /// The stream that the newest track replaced, fading out or stopped.
    [[nodiscard]] const MusicStream& Previous() const { return streams_[1 - current_]; }
    [[nodiscard]] const std::string& Track() const { return Current().Track(); }

private:
    MusicStream streams_[2];
    int current_ = 0;
};

} // namespace engine
