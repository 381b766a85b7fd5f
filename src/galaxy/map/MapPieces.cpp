#include "galaxy/map/MapPieces.h"

#include <cmath>
#include <numbers>

#include <glm/mat4x4.hpp>

#include "engine/render/DrawList.h"
#include "galaxy/map/GalaxyView.h"

using namespace engine;

void RangeRing::Draw(DrawContext& context) {
    engine::Color shown = Color;
    shown.a *= context.alpha;
    if (shown.a <= 0 || Radius <= 0) return;
    const glm::mat4 world = GetNode().WorldMatrix();
    const glm::vec3 centre(world[3]);
    const glm::vec3 right(world[0]), up(world[1]);
    const float inner = Radius - Width / 2, outer = Radius + Width / 2;
    const auto at = [&](float angle, float r) { return centre + (right * std::cos(angle) + up * std::sin(angle)) * r; };
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(Segments);
    for (int i = 0; i < Segments; ++i) {
        if (Dashed && i % 2 == 1) continue;
        // A dash is a little shorter than its segment, so the gaps read even at a glance.
        const float from = step * static_cast<float>(i), to = from + step * (Dashed ? 0.55F : 1.0F);
        QuadCommand quad;
        quad.corners = {at(from, inner), at(to, inner), at(to, outer), at(from, outer)};
        quad.color = shown;
        context.layer.commands.emplace_back(std::move(quad));
    }
}

void GalaxyInput::OnPointerDown(const PointerEvent& event) {
    if (GalaxyView::Instance) GalaxyView::Instance->OnPointerDown(event);
}

void GalaxyInput::OnPointerUp(const PointerEvent& event) {
    if (GalaxyView::Instance) GalaxyView::Instance->OnPointerUp(event);
}

void GalaxyInput::OnBeginDrag(const PointerEvent& event) {
    // A drag that began on a star's tap area was pressed there, not here: the map learns of its pointer now.
    auto* map = GalaxyView::Instance.Get();
    if (!map) return;
    bool known = false;
    for (auto& [id, position] : map->_pointers) known |= id == event.pointer;
    if (!known) {
        map->_pointers.emplace_back(event.pointer, event.pressPosition);
        adopted_.insert(event.pointer);
    }
    map->OnDrag(event);
}

void GalaxyInput::OnEndDrag(const PointerEvent& event) {
    auto* map = GalaxyView::Instance.Get();
    if (!map || !adopted_.erase(event.pointer)) return;
    // Its release goes to the star, which only clicks: the map forgets the pointer here.
    std::erase_if(map->_pointers, [&](const auto& entry) { return entry.first == event.pointer; });
    if (map->_pointers.empty()) map->_initialGalaxyPosition.reset();
}

void GalaxyInput::OnDrag(const PointerEvent& event) {
    if (GalaxyView::Instance) GalaxyView::Instance->OnDrag(event);
}

void GalaxyInput::OnWheel(const PointerEvent& event) {
    if (GalaxyView::Instance) GalaxyView::Instance->OnScroll(&event);
}
