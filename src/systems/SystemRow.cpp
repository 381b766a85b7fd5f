/*
 * Lays out the star, slots, bodies, ship's marker and orbit lines of the star-system screen.
 * OnLateFrame collects what the layout depends on, Compute turns it into plain numbers without
 * touching a node, and Apply writes them to the rectangles. MarkerDrift separately swings its own
 * node along y.
 */
#include "systems/SystemRow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shape.h"
#include "galaxy/PlanetInfo.h"
#include "screens/kit/Theme.h"
#include "systems/SolarSystemView.h"
#include "systems/SpatialObject.h"

using namespace engine;

namespace {

// How much of a body of size 1 each kind fills.
float DiameterOf(const SpatialObjectInfo& info) {
    switch (info.Type) {
    case SpatialObjectType::SpaceStation:
        return 0.8F;
    case SpatialObjectType::AbandonedSpaceShip:
        return 0.75F;
    case SpatialObjectType::SpaceStationLegacy:
    case SpatialObjectType::JAStation:
        return 1.0F;
    default:
        break;
    }
    if (const auto* planet = dynamic_cast<const PlanetInfo*>(&info)) return planet->Size;
    return 1.0F;
}

// Pins both anchors to one corner, so the size is absolute and the position is the centre. Slots
// get diameter 0 and serve only as points for their bodies.
void PlaceCentered(RectTransform& rect, glm::vec2 center, float diameter) {
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0.5F, 0.5F});
    rect.SetSize({diameter, diameter});
    rect.SetPosition(center);
}

} // namespace

// For a canvas 1920 wide, star size 60 and 5 slots: radius 222, star's right edge 194.4, row from
// 244.4 to 1850, spacing 321.12, first slot at 404.96 and bodies 200 across.
SystemRow::Placement SystemRow::Compute(float canvasWidth, float starSize, int activeSlots) {
    Placement placement;
    placement.rowY = Camera::kCanvasHeight * 0.49F;
    // Dwarfs stand small in the corner; giants fill the left edge from top to bottom.
    placement.starRadius = std::clamp(90 + 2.2F * starSize, 120.0F, 390.0F);
    // The right edge moves only from 174 to 228 between the smallest and the largest radius, so a
    // bigger star grows mostly out of the left side.
    const float starRight = 150 + 0.2F * placement.starRadius;
    placement.starCenter = {starRight - placement.starRadius, Camera::kCanvasHeight / 2};
    const float left = starRight + 50;
    const float right = canvasWidth - 70;
    // Avoids a division by zero with no active slot; slotX then stays empty.
    const int count = std::max(activeSlots, 1);
    const float spacing = std::max(right - left, 100.0F) / static_cast<float>(count);
    for (int i = 0; i < activeSlots; ++i) placement.slotX.push_back(left + (static_cast<float>(i) + 0.5F) * spacing);
    placement.bodyDiameter = std::min(200.0F, 0.8F * spacing);
    return placement;
}

void SystemRow::OnLateFrame() {
    auto* screen = view.Get();
    if (!screen) return;
    int active = 0;
    for (auto& slot : screen->ui.SpatialObjectsPlaceHolder)
        if (slot && slot->GetNode().ActiveSelf()) ++active;
    const float starSize = screen->ui.Star ? screen->ui.Star->StarSize : 60;
    const glm::vec2 key{Camera::CanvasSize().x, starSize};
    // Unchanged inputs give identical floats, so an exact comparison is enough to skip the work.
    if (key == laidOutFor_ && active == slotsFor_) return;
    laidOutFor_ = key;
    slotsFor_ = active;
    Apply(Compute(key.x, starSize, active));
}

void SystemRow::Apply(const Placement& placement) {
    auto& screen = *view;
    for (SpatialObject* star : {static_cast<SpatialObject*>(screen.ui.Star.Get()), screen.ui.BlackHole.Get()})
        if (star && star->ui.Rect) PlaceCentered(*star->ui.Rect, placement.starCenter, 2 * placement.starRadius);

    const float d = placement.bodyDiameter;
    size_t next = 0;
    for (auto& slot : screen.ui.SpatialObjectsPlaceHolder) {
        // Hidden slots take no place: if only slots 0, 1 and 5 are on, slot 5 gets slotX[2].
        if (!slot || !slot->GetNode().ActiveSelf()) continue;
        if (next < placement.slotX.size()) PlaceCentered(*slot, {placement.slotX[next], placement.rowY}, 0);
        ++next;
    }
    for (auto& object : screen.ListSpatialObjects) {
        if (!object || !object->Info || object->Info->Type == SpatialObjectType::Star || !object->ui.Rect) continue;
        auto& rect = *object->ui.Rect;
        if (object.Get() == static_cast<SpatialObject*>(screen.ui.JAStation.Get())) {
            // The goal's station stands alone in the middle of the first slots.
            const float x = placement.slotX.size() > 1 ? placement.slotX[1] : placement.rowY;
            PlaceCentered(rect, {x, placement.rowY}, d * 1.1F);
            continue;
        }
        // Only the size is set, as the position comes from the slot: a planet of Size 0.5 with d
        // at 200 is 100 across.
        rect.SetSize(glm::vec2(d * DiameterOf(*object->Info)));
    }
    if (auto* marker = screen.ui.SpaceShipMarker.Get()) {
        marker->SetSize({d * 1.05F, d * 0.56F});
        marker->SetPosition({0, -(d * 0.5F + 60)});
    }

    if (auto* lines = orbits.Get()) {
        // Faint orbits about the star, one through each slot.
        lines->Clear();
        auto& box = lines->Box();
        box.SetAnchors({0, 0}, {0, 0});
        box.SetPivot({0.5F, 0.5F});
        // With an empty box at the star's centre the fractions fall away, and the points' second
        // pair, in canvas units, draws the circle.
        box.SetSize({0, 0});
        box.SetPosition(placement.starCenter);
        constexpr int kSteps = 160;
        for (float x : placement.slotX) {
            const float r = x - placement.starCenter.x;
            std::vector<ShapePoint> circle;
            for (int k = 0; k < kSteps; ++k) {
                const float t = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / kSteps;
                circle.push_back({{0, 0}, {r * std::cos(t), r * std::sin(t)}});
            }
            lines->AddStroke(circle, 1.5F, theme::Ink.WithAlpha(0.13F), true);
        }
    }
}

void MarkerDrift::OnFrame() {
    phase_ = std::fmod(phase_ + static_cast<float>(DeltaTime()) / period, 1.0F);
    auto& rect = RectOf(GetNode());
    const float offset = bob * std::sin(phase_ * 2 * std::numbers::pi_v<float>);
    // Adds only the change since the last frame: from an offset of 3 to 5 it moves by 2, so
    // offsets do not pile up.
    rect.SetPosition(rect.Position() + glm::vec2{0, offset - applied_});
    applied_ = offset;
}
