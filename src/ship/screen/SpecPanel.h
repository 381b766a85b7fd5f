#pragma once

#include <array>

#include "engine/scene/Node.h"

namespace engine {
class Shape;
class Text;
} // namespace engine
class SpaceShip;

/// The ship's name and its three spec bars (power, ecosystem, resistance): ten segments a row, lit in the
/// no-problem colour up to the base value, then in the warning colour up to the value with its bonus.
class SpecPanel final : public engine::Component {
public:
    engine::Ref<engine::Text> Name;
    std::array<engine::Ref<engine::Shape>, 3> Bars;

    /// Builds the panel under `parent`, its node named `name`.
    static SpecPanel& Build(engine::Node& parent, const std::string& name);
    /// Draws the bars of `ship`; with `hideInfos` every segment is unlit, so the ship's values stay unknown.
    void InitSpecs(const SpaceShip& ship, bool hideInfos = false);
};
