/*
 * Shows the nebula placements as two faint layers under the stars, each baked into one picture and
 * cut into a grid of sprites. `Build` has to run first: it fills the node references and adds the
 * `Nebula` component that the later steps fetch. `Show` gathers one layer's pictures, has them
 * baked and hands the result to `Cut`, which clears the old pieces before adding new ones, so it
 * can be called again. The sprites are listed in the layer's `Nebula`, and `PiecesOf` reads them
 * back from there.
 */
#include "galaxy/map/NebulaLayers.h"

#include <algorithm>
#include <cmath>

#include "core/catalogue/NebularLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "galaxy/map/Nebula.h"
#include "galaxy/map/NebulaBake.h"

using namespace engine;

namespace {

// Whether any pixel of the picture within [x0, x1) x [y0, y1), clipped to it, is more than `clear` opaque.
bool Clouded(const Texture& picture, int x0, int y0, int x1, int y1, uint8_t clear) {
    const int w = picture.Width(), h = picture.Height();
    // Pixels are four bytes each with the opacity last: in a picture 512 wide, pixel (2, 1) has it
    // at (1 * 512 + 2) * 4 + 3 = 2059.
    const auto& pixels = picture.Pixels();
    for (int y = std::max(0, y0); y < std::min(h, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(w, x1); ++x)
            if (pixels[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4 + 3] > clear)
                return true;
    return false;
}

} // namespace

NebulaLayers& NebulaLayers::Build(Node& world) {
    auto& node = world.AddChild("Layers");
    node.SetSiblingIndex(0);
    auto& layers = node.Add<NebulaLayers>();
    for (size_t n = 0; n < 2; ++n) {
        // Layer 1 first: the deeper one draws first.
        auto& layer = node.AddChild("Layer" + std::to_string(n + 1));
        const float depth = kDepth[n];
        layer.position = {0, 0, -depth};
        // Growing cancels the perspective: from height 1000, layer 1 is 2600 away and scaled by
        // 2.6, layer 2 is 1700 away and scaled by 1.7.
        layer.scale = glm::vec3((kReferenceHeight + depth) / kReferenceHeight);
        layer.Add<Nebula>();
        layers.Layers[n] = layer;
    }
    return layers;
}

void NebulaLayers::Show(const std::vector<NebulaPlacement>& nebulas, const std::vector<NebularLayer>& catalogue) {
    for (size_t n = 0; n < 2; ++n) {
        // Layer ids count from 1, the arrays from 0.
        const int id = static_cast<int>(n) + 1;
        const NebularLayer* record = nullptr;
        // The first record with the id wins; later duplicates are ignored.
        for (const auto& layer : catalogue)
            if (layer.LayerID == id && !record) record = &layer;
        std::vector<NebulaPicture> pictures;
        for (const auto& nebula : nebulas) {
            if (nebula.LayerID != id || !record || nebula.Texture < 0 ||
                nebula.Texture >= static_cast<int>(record->Textures.size()))
                continue;
            pictures.push_back({record->Textures[static_cast<size_t>(nebula.Texture)].Reference(), nebula.Color,
                                nebula.Local, nebula.Size, nebula.RotationDegrees});
        }
        // Called even with no pictures, since the empty bake is what clears a layer left from an
        // earlier showing.
        Cut(n, BakeNebulaLayer(pictures));
    }
}

void NebulaLayers::Cut(size_t n, const BakedNebulaLayer& baked) {
    Node* layer = Layers[n].Get();
    if (!layer) return;
    auto& drift = *layer->Get<Nebula>();
    for (auto& piece : drift.Pieces)
        if (auto* sprite = piece.Sprite.Get()) sprite->GetNode().Destroy();
    drift.Pieces.clear();
    // Set before the early return, so that an empty bake also lets go of the previous picture.
    Pictures[n] = baked.Texture;
    if (!baked.Texture) return;
    const Texture& picture = *baked.Texture;
    // The drift moves what a piece shows by up to this many pixels: a piece is kept if a cloud lies that near.
    const int margin = static_cast<int>(std::ceil(Nebula::MostDrift() * static_cast<float>(picture.Width()))) + 1;
    // Layer y points up while rows count downwards, so the grid starts at the top and row centres
    // are subtracted from it.
    const glm::vec2 topLeft{baked.Centre.x - baked.Size.x / 2, baked.Centre.y + baked.Size.y / 2};
    const glm::vec2 piece = baked.Size / static_cast<float>(kPieces);
    for (int row = 0; row < kPieces; ++row)
        for (int column = 0; column < kPieces; ++column) {
            // Multiplying before dividing leaves no gap between neighbours: at width 500, column 1
            // covers 31 to 62 and column 2 starts at 62.
            const int x0 = column * picture.Width() / kPieces, x1 = (column + 1) * picture.Width() / kPieces;
            const int y0 = row * picture.Height() / kPieces, y1 = (row + 1) * picture.Height() / kPieces;
            if (!Clouded(picture, x0 - margin, y0 - margin, x1 + margin, y1 + margin, kClear)) continue;
            auto& node = layer->AddChild("NebulaImage");
            node.position = {topLeft.x + piece.x * (static_cast<float>(column) + 0.5F),
                             topLeft.y - piece.y * (static_cast<float>(row) + 0.5F), 0};
            auto& sprite = node.Add<Sprite>(baked.Texture, piece);
            sprite.billboard = false;
            sprite.blend = Blend::Alpha;
            sprite.color = Color{1, 1, 1, kStrength};
            const Rect part{static_cast<float>(column) / kPieces, static_cast<float>(row) / kPieces, 1.0F / kPieces,
                            1.0F / kPieces};
            sprite.uv = part;
            drift.Pieces.push_back({sprite, part});
        }
}

std::vector<Sprite*> NebulaLayers::PiecesOf(size_t n) const {
    std::vector<Sprite*> pieces;
    // An index past the second layer, or a layer whose node is gone, gives an empty list.
    if (const Node* layer = n < 2 ? Layers[n].Get() : nullptr)
        for (const auto& piece : layer->Get<Nebula>()->Pieces)
            if (piece.Sprite) pieces.push_back(piece.Sprite.Get());
    return pieces;
}
