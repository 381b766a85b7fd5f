#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Node.h"
#include "galaxy/NebulaLayout.h"

namespace engine {
class Sprite;
class Texture;
} // namespace engine
struct BakedNebulaLayer;
struct NebularLayer;

/// The map's two nebula layers, between the space backdrop and the stars. Each lies deep under the star plane, so
/// that the perspective camera carries it slower than the stars as it pans and zooms: layer 1 deepest, layer 2
/// between it and the stars. A layer is grown by its depth so that, seen from about the far height, its clouds lie
/// where the catalogue put them. Each is flattened into one faint picture that drifts slowly (`Nebula`), shown in
/// square pieces of which only those with a cloud in them are drawn: without a GPU every blended pixel counts.
class NebulaLayers final : public engine::Component {
public:
    /// How far under the star plane each layer lies, in map units.
    static constexpr std::array<float, 2> kDepth{1600, 700};
    /// The camera height at which a layer's clouds stand where they were laid out.
    static constexpr float kReferenceHeight = 1000;
    /// The clouds' strength over the catalogue's colours, which are faint already: stars and text read over them.
    static constexpr float kStrength = 1;

    /// Pieces along each side of a layer's picture.
    static constexpr int kPieces = 16;
    /// A piece whose pixels, and those that the drift may bring into it, are all at most this opaque is left out.
    static constexpr uint8_t kClear = 6;

    std::array<engine::Ref<engine::Node>, 2> Layers;
    std::array<std::shared_ptr<engine::Texture>, 2> Pictures; // each layer flattened

    /// Adds the layers under `world`, first of its children so that they draw before anything else there.
    static NebulaLayers& Build(engine::Node& world);

    /// Shows the nebulas laid out for this run, each layer with the pictures of its catalogue record.
    void Show(const std::vector<NebulaPlacement>& nebulas, const std::vector<NebularLayer>& catalogue);
    /// The pieces of a layer that are drawn.
    [[nodiscard]] std::vector<engine::Sprite*> PiecesOf(size_t layer) const;

private:
    void Cut(size_t layer, const BakedNebulaLayer& baked);
};
