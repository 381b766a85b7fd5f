#pragma once

#include "core/ResourceReference.h"

namespace engine {
class SoundClip;
}

/// A sound clip by path, read on first use.
using ResourceReferenceAudioClip = ResourceReference<const engine::SoundClip>;
