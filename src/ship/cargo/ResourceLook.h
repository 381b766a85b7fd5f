#pragma once

#include <string>

#include "core/Enums.h"
#include "engine/render/Color.h"

namespace engine {
class Node;
}
struct Resource;

/// How a resource shows wherever the cargo is drawn: its sprite from the catalogue when it has one, otherwise a
/// hexagon of its colour, lit from the left, with its chemical symbol (or a short mark for the four that are not
/// elements), so that the cargo reads whether or not the pictures have arrived.
namespace cargo {

[[nodiscard]] std::string SymbolOf(ResourceType type);
[[nodiscard]] engine::Color ColorOf(ResourceType type);

enum class Picture { Cargo, Maintenance };

/// Replaces what `box` shows with the resource's picture, filling the box; `symbolSize` is the type size of the
/// symbol on the hexagon.
void DrawResource(engine::Node& box, const Resource* resource, ResourceType type, float symbolSize,
                  Picture picture = Picture::Cargo);

} // namespace cargo
