#include "galaxy/map/NebulaLayers.h"

#include "core/catalogue/NebularLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "galaxy/map/Nebula.h"
#include "galaxy/map/NebulaBake.h"

using namespace engine;

NebulaLayers& NebulaLayers::Build(Node& world) {
    auto& node = world.AddChild("Layers");
    node.SetSiblingIndex(0);
    auto& layers = node.Add<NebulaLayers>();
    for (size_t n = 0; n < 2; ++n) {
        auto& layer = node.AddChild("Layer" + std::to_string(n + 1));
        // Layer 1 first: the deeper one draws first.
        const float depth = kDepth[n];
        layer.position = {0, 0, -depth};
        layer.scale = glm::vec3((kReferenceHeight + depth) / kReferenceHeight);
        auto& picture = layer.AddChild("NebulaImage").Add<Sprite>();
        picture.billboard = false;
        picture.blend = Blend::Alpha;
        picture.color = Color{1, 1, 1, kStrength};
        picture.GetNode().SetActive(false);
        auto& drift = picture.GetNode().Add<Nebula>();
        drift.Picture = picture;
        layers.Pictures[n] = picture;
    }
    return layers;
}

void NebulaLayers::Show(const std::vector<NebulaPlacement>& nebulas, const std::vector<NebularLayer>& catalogue) {
    for (size_t n = 0; n < 2; ++n) {
        Sprite* picture = Pictures[n].Get();
        if (!picture) continue;
        const int id = static_cast<int>(n) + 1;
        const NebularLayer* record = nullptr;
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
        const BakedNebulaLayer baked = BakeNebulaLayer(pictures);
        picture->texture = baked.Texture;
        picture->size = baked.Size;
        picture->GetNode().position = glm::vec3(baked.Centre, 0);
        picture->GetNode().SetActive(baked.Texture != nullptr);
    }
}
