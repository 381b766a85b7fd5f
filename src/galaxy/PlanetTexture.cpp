#include "galaxy/PlanetTexture.h"

#include <algorithm>

#include "core/Dice.h"
#include "core/EnumNames.h"
#include "engine/Log.h"

namespace {

constexpr size_t kNewContentPositions[] = {4, 5, 6, 7, 12, 13, 14, 15};
constexpr size_t kLooksWithNewContent = 16;

bool IsFamily(PlanetType type) {
    return type == PlanetType::Rocky || type == PlanetType::Gas || type == PlanetType::Garden;
}

} // namespace

void PlanetTexture::OnEnable() { Instance = this; }

int PlanetTexture::Count(PlanetType type) {
    if (!IsFamily(type)) return 0;
    if (!counted_) {
        counts_ = {};
        for (const auto& look : Looks)
            if (IsFamily(look.Type)) ++counts_[static_cast<size_t>(look.Type)];
        counted_ = true;
    }
    return counts_[static_cast<size_t>(type)];
}

int PlanetTexture::GetRandomIndex(PlanetType type) { return Dice::Range(0, Count(type)); }

const RenderingPlanet3D& PlanetTexture::GetRendering(PlanetType type, int index) const {
    const RenderingPlanet3D* last = nullptr;
    int seen = 0;
    for (const auto& look : Looks) {
        if (look.Type != type) continue;
        if (seen++ == index) return look;
        last = &look;
    }
    engine::Log::Error("Missing planet Rendering = {} at index {}", NameOf(type), index);
    if (last) return *last;
    if (!Looks.empty()) return Looks.front();
    // Nothing to fall back on: a plain look keeps the screens drawing while the log names the fault.
    static const RenderingPlanet3D kPlain;
    return kPlain;
}

void PlanetTexture::RemoveNewContent() {
    if (newContentRemoved_) return;
    newContentRemoved_ = true;
    if (Looks.size() < kLooksWithNewContent)
        engine::Log::Error("The planet looks number {}; removing the new content needs {}", Looks.size(),
                           kLooksWithNewContent);
    // From the back, so the positions still to remove stay where they were.
    for (auto position = std::rbegin(kNewContentPositions); position != std::rend(kNewContentPositions); ++position)
        if (*position < Looks.size()) Looks.erase(Looks.begin() + static_cast<std::ptrdiff_t>(*position));
    // The counts were of the whole list.
    counted_ = false;
}
