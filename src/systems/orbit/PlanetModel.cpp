#include "systems/orbit/PlanetModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/ui/Planet.h"
#include "engine/ui/Shape.h"
#include "galaxy/PlanetInfo.h"
#include "galaxy/PlanetTexture.h"
#include "galaxy/RenderingPlanet3D.h"
#include "systems/SpatialObject.h"

using namespace engine;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kPatches = 36;

// Where the patches of life take hold, spread evenly over the disc and in an order that jumps about: a sunflower
// pattern walked by a stride prime to its length. Visual only, so the run's dice are left alone.
glm::vec2 PatchCentre(int i) {
    const int k = (i * 23) % kPatches;
    const float radius = 0.93F * std::sqrt((static_cast<float>(k) + 0.5F) / kPatches);
    const float angle = static_cast<float>(k) * 2.39996F;
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

// The mean colour of a picture, from a coarse grid of its pixels.
Color MeanColour(const Texture* texture, Color fallback) {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0 || texture->Pixels().empty()) return fallback;
    const auto& pixels = texture->Pixels();
    float r = 0, g = 0, b = 0;
    int count = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const auto px = static_cast<size_t>(x * texture->Width() / 8);
            const auto py = static_cast<size_t>(y * texture->Height() / 8);
            const size_t p = (py * static_cast<size_t>(texture->Width()) + px) * 4;
            r += pixels[p] / 255.0F;
            g += pixels[p + 1] / 255.0F;
            b += pixels[p + 2] / 255.0F;
            ++count;
        }
    return {r / count, g / count, b / count, 1};
}

} // namespace

float PlanetModel::TiltOf(const PlanetInfo& planet) {
    // The record keeps the model's tilt in degrees about a middle of 65; the sphere leans a little either way.
    return (planet.InitialRotation.x - 65.0F) * 0.6F * kPi / 180;
}

void PlanetModel::Dress(PlanetInfo& planet, const Dressing& dressing) {
    static const RenderingPlanet3D kNoLook{};
    const RenderingPlanet3D& look = PlanetTexture::Instance
                                        ? PlanetTexture::Instance->GetRendering(dressing.family, planet.IndexRendering)
                                        : kNoLook;
    DressWithLook(look, dressing, TiltOf(planet));
    for (auto* rings : {ui.PlanetRingsBack.Get(), ui.PlanetRings.Get()})
        if (rings) rings->GetNode().SetActive(false);
    if (!dressing.rings) return;
    const int ring = planet.GetRingId(kRingTextureCount);
    auto strip = ring > 0 ? Texture::Load("Texture/Planets/Rings/Ring" + std::to_string(ring) + ".png") : nullptr;
    auto* back = ui.PlanetRingsBack.Get();
    auto* front = ui.PlanetRings.Get();
    if (!strip || !back || !front) return;
    SweepRings(*strip, Color::Lerp(Color{0, 0, 0, 1}, dressing.frontLight, 0.5F), *back, *front);
    back->GetNode().SetActive(true);
    front->GetNode().SetActive(true);
}

void PlanetModel::DressWithLook(const RenderingPlanet3D& look, const Dressing& dressing, float tilt) {
    HideTerraformation();
    for (auto* rings : {ui.PlanetRingsBack.Get(), ui.PlanetRings.Get()})
        if (rings) rings->GetNode().SetActive(false);
    auto* sphere = ui.PlanetSurface.Get();
    if (!sphere) return;
    sphere->surface = look.InSolarSystem.Reference();
    sphere->clouds = dressing.clouds ? look.Atmosphere.Clouds.Reference() : nullptr;
    sphere->atmosphere = look.Atmosphere.Glow;
    sphere->color = dressing.frontLight.WithAlpha(1);
    // The back light lifts the night side a little, in its own colour.
    sphere->shade = Color::Lerp(Color{0.03F, 0.04F, 0.08F, 1}, look.BackLight, 0.22F).WithAlpha(1);
    if (!dressing.keepPose) sphere->tilt = tilt;
}

void PlanetModel::PlayTerraformation(const RenderingPlanet3D& garden, double seconds) {
    auto* overlay = ui.PlanetTerraformation.Get();
    auto* sphere = ui.PlanetSurface.Get();
    if (!overlay || !sphere) return;
    overlay->surface = garden.InSolarSystem.Reference();
    overlay->clouds = garden.Atmosphere.Clouds.Reference();
    overlay->atmosphere = garden.Atmosphere.Glow;
    overlay->tilt = sphere->tilt;
    overlay->turnSpeed = sphere->turnSpeed;
    overlay->shade = sphere->shade;
    overlay->color = sphere->color.WithAlpha(0);
    overlay->GetNode().SetActive(true);
    // Life reads as green whatever the garden's seas: its own colours, leaning well toward the leaves.
    life_ = Color::Lerp(MeanColour(overlay->surface.get(), life_), Color{0.37F, 0.83F, 0.45F, 1}, 0.55F);
    if (auto* front = ui.TerraformationFront.Get()) front->GetNode().SetActive(true);
    terraforming_ = true;
    elapsed_ = 0;
    duration_ = std::max(0.1, seconds);
    DrawFront(0);
}

void PlanetModel::HideTerraformation() {
    terraforming_ = false;
    if (auto* overlay = ui.PlanetTerraformation.Get()) overlay->GetNode().SetActive(false);
    if (auto* front = ui.TerraformationFront.Get()) {
        front->Clear();
        front->GetNode().SetActive(false);
    }
}

void PlanetModel::OnFrame() {
    if (!terraforming_) return;
    elapsed_ += DeltaTime();
    const auto t = static_cast<float>(std::min(1.0, elapsed_ / duration_));
    // The garden itself comes through once life has taken hold, and has covered the planet at the end.
    if (auto* overlay = ui.PlanetTerraformation.Get()) {
        const float shown = std::clamp((t - 0.5F) / 0.45F, 0.0F, 1.0F);
        overlay->color.a = shown * shown * (3 - 2 * shown);
    }
    DrawFront(t);
    // The model stays garden-dressed until the sub-screen dresses it anew.
    if (t >= 1) terraforming_ = false;
}

void PlanetModel::DrawFront(float time) {
    auto* front = ui.TerraformationFront.Get();
    if (!front) return;
    front->Clear();
    constexpr int kSteps = 14;
    const float fade = 1 - std::clamp((time - 0.8F) / 0.2F, 0.0F, 1.0F);
    if (fade <= 0) return;
    for (int i = 0; i < kPatches; ++i) {
        // Each patch takes hold a little after the one before and grows until it meets its neighbours.
        const float start = 0.55F * static_cast<float>(i) / kPatches;
        const float grown = std::clamp((time - start) / 0.4F, 0.0F, 1.0F);
        if (grown <= 0) continue;
        const glm::vec2 centre = PatchCentre(i);
        const float distance = glm::length(centre);
        // Seen on a sphere, a patch near the rim is squeezed toward the centre.
        const float squeeze = std::sqrt(std::max(0.05F, 1 - distance * distance));
        const glm::vec2 radial = distance > 0.001F ? centre / distance : glm::vec2{1, 0};
        const glm::vec2 across{-radial.y, radial.x};
        const float size = 0.2F * (1 - (1 - grown) * (1 - grown));
        // A fan about the patch's centre: the ragged ring is not convex, but every point of it sees the centre.
        std::vector<ShapePoint> points{{{0.5F + centre.x * 0.5F, 0.5F + centre.y * 0.5F}, {0, 0}}};
        for (int k = 0; k <= kSteps; ++k) {
            const float a = 2 * kPi * static_cast<float>(k) / kSteps;
            // A ragged edge, so the patches read as growth rather than dots.
            const float edge = size * (1 + 0.1F * std::sin(a * 3 + static_cast<float>(i)));
            glm::vec2 p = centre + radial * (std::cos(a) * edge * squeeze) + across * (std::sin(a) * edge);
            const float reach = glm::length(p);
            if (reach > 0.995F) p *= 0.995F / reach;
            points.push_back({{0.5F + p.x * 0.5F, 0.5F + p.y * 0.5F}, {0, 0}});
        }
        // Lit from the star's side, the far side of the disc in shade.
        const float light = 0.65F + 0.35F * std::clamp(-centre.x * 0.8F + -centre.y * 0.45F + 0.4F, 0.0F, 1.0F);
        front->AddPolygon(points, Color{life_.r * light, life_.g * light, life_.b * light, 0.85F * fade});
    }
}
