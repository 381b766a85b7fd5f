/*
 * Handles taps on the bodies of the star-system screen and dresses its stars and planets. Select
 * either enters the orbited body's screen or passes the selection through SolarSystemView, which
 * calls back SetSelected; that only sets a flag, and SelectionRing eases toward it frame by frame.
 * A star is dressed before its planets, since its LightColor tints their spheres and the rings
 * that SweepRings draws in two halves.
 */
#include "systems/SpatialObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/EnumNames.h"
#include "core/GameplayManager.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Planet.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shape.h"
#include "galaxy/PlanetInfo.h"
#include "galaxy/PlanetTexture.h"
#include "screens/kit/Theme.h"
#include "systems/PopupSpatialObject.h"
#include "systems/SolarSystemView.h"

using namespace engine;

void SelectionRing::OnWake() { ring_ = Get<Shape>(); }

void SelectionRing::OnFrame() {
    const auto step = static_cast<float>(DeltaTime());
    // Eased toward the flag over about a fifth of a second.
    const float target = Selected ? 1.0F : 0.0F;
    // At 60 frames a second a step covers 12 / 60 = 0.2 of what is left: 0, 0.2, 0.36. The cap
    // keeps a frame longer than a twelfth of a second from overshooting.
    shown_ += (target - shown_) * std::min(1.0F, step * 12);
    // The easing alone only nears its target; the snap brings it to exactly 0, which the early
    // return below tests for.
    if (std::abs(target - shown_) < 0.002F) shown_ = target;
    if (!ring_) return;
    // Set before that return, since the last strokes stay in the shape and it is the zero alpha
    // that hides them.
    ring_->color.a = shown_;
    if (shown_ <= 0) return;
    angle_ = std::fmod(angle_ + turnSpeed * step, 2 * std::numbers::pi_v<float>);
    // Four arcs with gaps, closing in on the body as the ring appears.
    constexpr int kArcs = 4, kSteps = 10;
    constexpr float kArc = 1.36F; // radians of each arc; the rest of a quarter is the gap
    // Grows from 0.46 of the box at the start to 0.5 when fully shown.
    const float radius = 0.5F - 0.04F * (1 - shown_);
    ring_->Clear();
    for (int a = 0; a < kArcs; ++a) {
        std::vector<ShapePoint> points;
        const float start = angle_ + static_cast<float>(a) * std::numbers::pi_v<float> / 2;
        for (int k = 0; k <= kSteps; ++k) {
            const float t = start + kArc * static_cast<float>(k) / kSteps;
            points.push_back({{0.5F + radius * std::cos(t), 0.5F + radius * std::sin(t)}, {0, 0}});
        }
        ring_->AddStroke(points, 3, theme::Amber);
    }
}

// Stations and abandoned ships use the flat rendering, planets the lit one, and a star both at
// once. A missing record counts as a star.
void SpatialObject::Show() {
    GetNode().SetActive(true);
    const auto type = Info ? Info->Type : SpatialObjectType::Star;
    const bool flat = type == SpatialObjectType::SpaceStation || type == SpatialObjectType::SpaceStationLegacy ||
                      type == SpatialObjectType::AbandonedSpaceShip || type == SpatialObjectType::JAStation;
    if (ui.Render3D) ui.Render3D->SetActive(!flat);
    if (ui.Render2D) ui.Render2D->SetActive(flat || type == SpatialObjectType::Star);
}

void SpatialObject::Select() {
    auto* view = SolarSystemView::Instance.Get();
    auto* manager = view ? view->Manager() : nullptr;
    // A tap while the screen fades out, the player having already chosen another, is not for this screen.
    if (!manager || !Info || !view->IsCurrent()) return;
    auto& player = manager->Player;
    if (player.IndexOrbitSpatialObject == Info->Index) {
        // ChooseOrbitSpatialObject works on the player's selection, so that must point at this
        // body before the call.
        player.SelectedSpatialObjectInfo = Info;
        view->ChooseOrbitSpatialObject();
        return;
    }
    ShowSelection();
}

void SpatialObject::ShowSelection() {
    if (auto* view = SolarSystemView::Instance.Get()) view->ShowSelectionOf(*this);
}

void SpatialObject::HideSelection(bool /*deselectObject*/) { SetSelected(false); }

void SpatialObject::SetSelected(bool selected) {
    if (ui.Selection) ui.Selection->Selected = selected;
}

bool SpatialObject::IsSelected() const { return ui.Selection && ui.Selection->Selected; }

void SOStar::SetRendering(SolarSystemType type, float starSize, Color mainColor, std::shared_ptr<Texture> ramp) {
    // With the default 0.2, a main colour of (1, 0.5, 0) gives the light (1, 0.9, 0.8). It is set
    // even without a renderer, as the planets still read it.
    light_ = Color::Lerp(Color{1, 1, 1, 1}, mainColor, PercentStarLighting);
    if (auto* sphere = uiStar.Renderer.Get()) {
        // The star type's own surface, by its record or else by its name.
        sphere->surface = ramp ? std::move(ramp) : Texture::Load("Texture/Stars/Surface" + NameOf(type) + ".png");
        sphere->color = Color::Lerp(Color{1, 1, 1, 1}, mainColor, 0.25F);
        sphere->atmosphere = mainColor.WithAlpha(0.7F);
    }
    // The halo adds light: black blended toward the star's colour keeps it a glow, never a disc.
    const Color glow = Color::Lerp(Color{0, 0, 0, 1}, mainColor, 0.3F);
    if (auto* halo = uiStar.Halo.Get()) halo->color = glow.WithAlpha(1);
    if (auto* corona = uiStar.Corona.Get()) corona->color = Color::Lerp(Color{0, 0, 0, 1}, mainColor, 0.55F);
    // SystemRow compares this every frame and lays the row out again when it changes.
    StarSize = starSize;
}

void SOPlanet::SetRendering(PlanetInfo& planet, Color starLight, bool showAtmosphere, bool enemyKnown) {
    auto* sphere = uiPlanet.PlanetSurface.Get();
    if (!sphere) return;
    // Clouds and rings are cleared first, since only some kinds of planet set them again below.
    sphere->clouds = nullptr;
    for (auto* rings : {uiPlanet.RingsBack.Get(), uiPlanet.Rings.Get()})
        if (rings) rings->GetNode().SetActive(false);
    auto* back = uiPlanet.RingsBack.Get();
    auto* front = uiPlanet.Rings.Get();

    static const RenderingPlanet3D kNoLook{};
    const auto family = PlanetTypeOf(planet.Type);
    const RenderingPlanet3D& look =
        PlanetTexture::Instance ? PlanetTexture::Instance->GetRendering(family, planet.IndexRendering) : kNoLook;
    if (planet.Type == SpatialObjectType::GardenPlanet) sphere->clouds = look.Atmosphere.Clouds.Reference();
    if (planet.Type == SpatialObjectType::GasPlanet) {
        // An id of 0 or less means no rings; id 2 loads Ring2.png. The rings stay hidden if the
        // strip or either shape is missing.
        const int ring = planet.GetRingId(kRingTextureCount);
        auto strip = ring > 0 ? Texture::Load("Texture/Planets/Rings/Ring" + std::to_string(ring) + ".png") : nullptr;
        if (strip && back && front) {
            SweepRings(*strip, Color::Lerp(Color{0, 0, 0, 1}, starLight, 0.8F), *back, *front);
            back->GetNode().SetActive(true);
            front->GetNode().SetActive(true);
        }
    }
    sphere->surface = look.InSolarSystem.Reference();
    sphere->atmosphere = showAtmosphere ? look.Atmosphere.Glow : Color{0, 0, 0, 0};
    sphere->color = starLight;
    // The record keeps the model's tilt in degrees about a middle of 65; the sphere leans a little either way.
    sphere->tilt = (planet.InitialRotation.x - 65.0F) * 0.6F * std::numbers::pi_v<float> / 180;
    if (auto* enemy = uiPlanet.EnemyIcon.Get()) enemy->SetActive(enemyKnown && planet.IsOccupiedByEnemy);
}

void SweepRings(const Texture& strip, Color tint, Shape& back, Shape& front) {
    // Both are emptied before the check, so an unusable strip leaves no ring rather than the
    // previous one.
    back.Clear();
    front.Clear();
    if (strip.Width() <= 0 || strip.Height() <= 0 || strip.Pixels().empty()) return;
    // In fractions of the planet's box: the ring spans 1.2 to 2.15 radii, seen from a little above, tilted.
    constexpr float kInner = 0.6F, kOuter = 1.08F, kSquash = 0.24F, kTilt = -0.26F;
    constexpr int kBands = 18, kSteps = 28;
    constexpr float kPi = std::numbers::pi_v<float>;
    const auto& pixels = strip.Pixels();
    const int row = strip.Height() / 2;
    // Puts a ring point on a flattened ellipse, then turns it by kTilt about the box's centre:
    // radius 0.6 at angle 0 lands near (1.08, 0.35), outside the box.
    auto at = [&](float radius, float angle) {
        const float x = radius * std::cos(angle), y = radius * kSquash * std::sin(angle);
        return ShapePoint{
            {0.5F + x * std::cos(kTilt) - y * std::sin(kTilt), 0.5F + x * std::sin(kTilt) + y * std::cos(kTilt)},
            {0, 0}};
    };
    for (int band = 0; band < kBands; ++band) {
        // Each band takes its colour from the strip at the band's own middle: band 0 has u =
        // 0.028, which in a strip 256 wide is column 7.
        const float u = (static_cast<float>(band) + 0.5F) / kBands;
        const int column = std::min(strip.Width() - 1, static_cast<int>(u * static_cast<float>(strip.Width())));
        const size_t p =
            (static_cast<size_t>(row) * static_cast<size_t>(strip.Width()) + static_cast<size_t>(column)) * 4;
        const Color sample{pixels[p] / 255.0F, pixels[p + 1] / 255.0F, pixels[p + 2] / 255.0F, pixels[p + 3] / 255.0F};
        if (sample.a < 0.03F) continue;
        // The tint's alpha is replaced by 1, so the strip alone sets how see-through a band is.
        const Color color = sample * Color{tint.r, tint.g, tint.b, 1};
        // One band's outer radius is the next one's inner radius, so neighbouring bands meet
        // without a gap.
        const float r0 = kInner + (kOuter - kInner) * static_cast<float>(band) / kBands;
        const float r1 = kInner + (kOuter - kInner) * static_cast<float>(band + 1) / kBands;
        // Screen y runs down: angles from pi to 2 pi are the far half, above the planet's middle.
        for (int half = 0; half < 2; ++half) {
            Shape& shape = half == 0 ? back : front;
            const float start = half == 0 ? kPi : 0;
            for (int k = 0; k < kSteps; ++k) {
                const float a0 = start + kPi * static_cast<float>(k) / kSteps;
                const float a1 = start + kPi * static_cast<float>(k + 1) / kSteps;
                shape.AddPolygon({at(r0, a0), at(r1, a0), at(r1, a1), at(r0, a1)}, color);
            }
        }
    }
}
