#pragma once

#include "engine/render/Color.h"

namespace engine {
class Image;
}

/// The player's small ship as the screens around a body show it: the picture of its model, tinted by the light
/// it stands in, and hidden for a model that has no picture.
namespace ship {
void Show(engine::Image& picture, engine::Color tint = {1, 1, 1, 1});
}
