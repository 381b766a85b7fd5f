/*
 * Draws a feed slot and moves its parts. `OnWake` builds the glow, the frame and the arrow once;
 * after that `Paint` redraws the frame from the current state, while `OnFrame` only shifts the
 * arrow and tints the glow. Movement and flash are worked out from the world's clock and a stored
 * start time, so there is no timer to stop or reset.
 */
#include "ship/cargo/FeedSlot.h"

#include <algorithm>
#include <cmath>

#include "core/catalogue/Data.h"
#include "core/catalogue/Resource.h"
#include "engine/scene/World.h"
#include "engine/ui/Shape.h"
#include "screens/RenderingReference.h"
#include "screens/kit/Theme.h"
#include "ship/CatalogueIcon.h"
#include "ship/SpaceShip.h"

using namespace engine;

namespace {
constexpr double kFullSeconds = 0.7;

// A dashed frame with its two cut corners, as dashes along each side.
void DashedFrame(Shape& shape, Color color, float width) {
    // A point is a fraction of the box plus an offset in pixels, and both are interpolated, so the
    // dashes stretch with the slot while the cuts keep their size. With nine dashes a side, dash 1
    // runs from 0.111 to 0.172 of it, and a dash fills 55% of its step.
    const float cut = theme::CornerCut;
    auto side = [&](glm::vec2 a, glm::vec2 ao, glm::vec2 b, glm::vec2 bo) {
        constexpr int kDashes = 9;
        for (int k = 0; k < kDashes; ++k) {
            const float t0 = static_cast<float>(k) / kDashes, t1 = t0 + 0.55F / kDashes;
            auto lerp = [&](float t) { return ShapePoint{a + (b - a) * t, ao + (bo - ao) * t}; };
            shape.AddStroke({lerp(t0), lerp(t1)}, width, color);
        }
    };
    // The offsets of 1 keep a stroke of width 2 inside the box. The sides stop at the two cuts,
    // whose diagonals get no dashes.
    side({0, 0}, {cut, 1}, {1, 0}, {-1, 1});
    side({1, 0}, {-1, 1}, {1, 1}, {-1, -cut});
    side({1, 1}, {-cut, -1}, {0, 1}, {1, -1});
    side({0, 1}, {1, -1}, {0, 0}, {1, cut});
}
} // namespace

void FeedSlot::OnWake() {
    auto& glow = ui::Child(GetNode(), "Glow");
    glow.Stretch({-6, -6, -6, -6});
    auto& glowShape = glow.Add<Shape>();
    glowShape.raycastTarget = false;
    glowShape.AddCutRect(theme::CornerCut + 4, TopLeftCorner | BottomRightCorner, theme::Amber);
    // Fully transparent until a stack pours; `OnFrame` changes only this tint, not the shape.
    glowShape.color = theme::Amber.WithAlpha(0);
    glow.GetNode().SetSiblingIndex(0);
    glow_ = glowShape;
    frame_ = GetNode().Add<Shape>();
    auto& arrow = ui::Child(GetNode(), "Arrow");
    // Inside the frame, over the gauge's picture, pointing down into it.
    arrow.SetAnchors({0.5F, 0}, {0.5F, 0}).SetPivot({0.5F, 0}).SetSize({24, 14}).SetPosition({0, 8});
    auto& arrowShape = arrow.Add<Shape>();
    arrowShape.raycastTarget = false;
    arrowShape.AddPolygon({{{0, 0}}, {{1, 0}}, {{0.5F, 1}}}, theme::Amber);
    arrow_ = arrowShape;
    arrow.GetNode().SetActive(false);
    Paint();
}

void FeedSlot::Paint() {
    if (!frame_) return;
    Shape& frame = *frame_;
    frame.Clear();
    const auto& look = RenderingReference::Look();
    // `fullSince_` starts at -100, so a slot painted at time 0 sees 100 seconds gone by and does
    // not flash.
    const bool full = World::Current().Now() - fullSince_ < kFullSeconds;
    frame.AddCutRect(theme::CornerCut, TopLeftCorner | BottomRightCorner, theme::DeepSpace.WithAlpha(0.6F));
    // The flash of a full gauge wins over the amber of a shown arrow or a pouring stack.
    const Color edge = full ? look.ColorNoProblem : (isVisible_ || feeding_) ? theme::Amber : theme::ControlEdge;
    DashedFrame(frame, edge, 2);
}

void FeedSlot::ShowArrow() {
    // Repeated calls leave `shownSince_` alone, so the bobbing does not start over.
    if (isVisible_) return;
    isVisible_ = true;
    shownSince_ = World::Current().Now();
    if (arrow_) arrow_->GetNode().SetActive(true);
    Paint();
}

void FeedSlot::HideArrow() {
    if (!isVisible_) return;
    isVisible_ = false;
    if (arrow_) arrow_->GetNode().SetActive(false);
    Paint();
}

void FeedSlot::InvisibleArrow() {
    // There is no early return here: arrow and frame are brought into line whatever the flag said.
    isVisible_ = false;
    if (arrow_) arrow_->GetNode().SetActive(false);
    Paint();
}

void FeedSlot::ShowFull() {
    fullSince_ = World::Current().Now();
    Paint();
}

void FeedSlot::ShowResources(const SpaceShip& ship) {
    std::vector<const ResourceMaintenance*> lines;
    for (const auto& line : ship.ListResourceMaintenance)
        if (line.Maintenance == SpaceShipResource) lines.push_back(&line);
    for (size_t i = 0; i < ResourceIcons.size(); ++i) {
        Node* icon = ResourceIcons[i].Get();
        if (!icon) continue;
        // A hidden line still uses up one of the two places: with hidden, shown, shown, the first
        // picture is off, the second shows and the third line gets none.
        const Resource* resource =
            i < lines.size() && i < 2 && !lines[i]->Hide ? ship.FindResource(lines[i]->Resource) : nullptr;
        icon->SetActive(resource != nullptr);
        if (resource) CatalogueIcon::Fill(*icon, 20).ShowResource(*resource, resource->IconMaintenance);
    }
}

glm::vec2 FeedSlot::Center() const { return RectOf(GetNode()).GetRect().Center(); }

float FeedSlot::Side() const {
    const Rect rect = RectOf(GetNode()).GetRect();
    // The shorter side, so that something of this size fits the slot both ways.
    return std::min(rect.w, rect.h);
}

void FeedSlot::OnFrame() {
    const double now = World::Current().Now();
    // The arrow bobs, the glow breathes while a stack pours, and the flash of a full gauge fades back.
    if (arrow_ && isVisible_)
        RectOf(arrow_->GetNode()).SetPosition({0, 8 + 3 * static_cast<float>(std::sin((now - shownSince_) * 6))});
    if (glow_) {
        // The alpha runs between 0.06 and 0.30.
        const float breath = feeding_ ? 0.18F + 0.12F * static_cast<float>(std::sin(now * 9)) : 0;
        glow_->color = theme::Amber.WithAlpha(breath);
    }
    const double sinceFull = now - fullSince_;
    // The extra tenth of a second lets one more `Paint` fall after the flash has ended, which
    // gives the frame its usual colour back.
    if (sinceFull >= 0 && sinceFull < kFullSeconds + 0.1) Paint();
}
