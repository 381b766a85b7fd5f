/*
 * Turns the layer records into placed nebulas strung along a falling diagonal. The layers are
 * handled in turn and share one result list, so their nebulas stay grouped.
 */
#include "galaxy/NebulaLayout.h"

#include "core/Dice.h"
#include "core/catalogue/NebularLayer.h"
#include "engine/Log.h"

std::vector<NebulaPlacement> LayOutNebulas(const std::vector<NebularLayer>& layers) {
    std::vector<NebulaPlacement> nebulas;
    for (int n = 1; n <= 2; ++n) {
        const NebularLayer* layer = nullptr;
        // The null test keeps the first match; a later record with the same `LayerID` is ignored.
        for (auto& record : layers)
            if (record.LayerID == n && !layer) layer = &record;
        if (!layer) {
            engine::Log::Error("The catalogue has no nebula layer {}", n);
            continue;
        }
        const float space = layer->SpaceBetweenNebula;
        for (int i = 0; i < layer->CountInLayer; ++i) {
            NebulaPlacement nebula;
            nebula.LayerID = n;
            const float o = Dice::Range(-layer->Dispersion, layer->Dispersion);
            const float j = Dice::Range(-0.1F, 0.1F);
            nebula.Texture = Dice::Range(0, static_cast<int>(layer->Textures.size()));
            // The colour steps by a sixth whatever the count of the layer.
            nebula.Color = layer->Color.Evaluate(static_cast<float>(i) / 6 + j);
            const float s = Dice::Range(layer->SizeMin, layer->SizeMax);
            nebula.Size = s;
            nebula.RotationDegrees = Dice::Range(130.0F, 350.0F);
            // The offset is added to x and taken from y, so it slides the nebula along the
            // diagonal: space 10, i 2 and o 1 give (21, -21).
            nebula.Local = {space * static_cast<float>(i) + o, -(space * static_cast<float>(i)) - o};
            nebulas.push_back(nebula);
        }
    }
    return nebulas;
}
