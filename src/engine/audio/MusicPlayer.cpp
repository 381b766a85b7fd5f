/*
 * Swaps the roles of two streams by flipping an index, once the other stream has started.
 */
#include "engine/audio/MusicPlayer.h"

namespace engine {

bool MusicPlayer::CrossFade(std::string_view asset, double seconds, bool loop) {
    MusicStream& next = streams_[1 - current_];
    // Zero comes first because Play starts at the volume already set.
    next.SetVolume(0.0F);
    if (!next.Play(asset, loop)) {
        next.SetVolume(1.0F);
        return false;
    }
    next.FadeTo(1.0F, seconds);
    streams_[current_].FadeOut(seconds);
    current_ = 1 - current_;
    return true;
}

void MusicPlayer::FadeOut(double seconds) { Current().FadeOut(seconds); }

} // namespace engine
