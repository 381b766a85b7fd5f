#pragma once

#include <cstdint>

namespace engine {

/// The shapes of eased change. "In" starts slowly, "Out" ends slowly, "InOut" does both. Back overshoots a little
/// past its ends before it settles, which suits things that pop into place.
enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
};

/// Progress 0..1 through the given shape. The input is clamped to 0..1, and every shape gives exactly 0 at 0 and
/// exactly 1 at 1, so an eased change always lands on its end value.
[[nodiscard]] float Eased(Ease ease, float t);

} // namespace engine
