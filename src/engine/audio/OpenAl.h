#pragma once

#include <string_view>

namespace engine {

/// Takes OpenAL's pending error, if any, and logs it with what was being done. True when there was one.
bool AlFailed(std::string_view doing);

/// A new source for the game's flat sound: at the listener, never fading with distance. 0, logged, on failure.
unsigned MakeFlatSource();

/// AL_PLAYING, AL_PAUSED, AL_STOPPED or AL_INITIAL; AL_INITIAL for no source.
int SourceState(unsigned source);

} // namespace engine
