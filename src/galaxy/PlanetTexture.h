#pragma once

#include <array>
#include <vector>

#include "core/Enums.h"
#include "engine/scene/Node.h"
#include "galaxy/RenderingPlanet3D.h"

/// The looks of the planets, in authored order, the three families interleaved. A planet keeps only the index of
/// its look among those of its family, so the order is part of every saved run: a new look goes at the end.
class PlanetTexture final : public engine::Component {
public:
    std::vector<RenderingPlanet3D> Looks;
    /// Earth, seen once, at the end of the road home; a catalogue without it shows its first garden instead.
    RenderingPlanet3D RenderingEarth;

    static inline engine::Ref<PlanetTexture> Instance;

    /// The number of looks of a family; counted once, at the first request.
    [[nodiscard]] int Count(PlanetType type);
    /// One draw of the dice: an index of that family's looks, 0 when it has none.
    [[nodiscard]] int GetRandomIndex(PlanetType type);
    /// The index-th look of the family. A missing one is logged and replaced by the family's last look, or by the
    /// first look of all when the family has none; an empty catalogue answers a plain default look.
    [[nodiscard]] const RenderingPlanet3D& GetRendering(PlanetType type, int index) const;

    /// Takes out the eight looks of the new content, at positions 4 to 7 and 12 to 15. Done once; a later request
    /// changes nothing.
    void RemoveNewContent();

protected:
    void OnEnable() override;

private:
    std::array<int, 3> counts_{};
    bool counted_ = false;
    bool newContentRemoved_ = false;
};
