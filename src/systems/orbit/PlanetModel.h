#pragma once

#include "core/Enums.h"
#include "engine/render/Color.h"
#include "engine/scene/Node.h"

namespace engine {
class Planet;
class Shape;
} // namespace engine
class PlanetInfo;
struct RenderingPlanet3D;

/// The one large planet of the orbit screen, which each of its sub-screens dresses with the planet's look: the
/// turning surface with its atmosphere, the clouds of gardens, the rings of some gas giants, lit in front by the
/// star and from behind by the look's back light.
///
/// It also plays the life seed: green life taking hold here and there on the surface, spreading until the garden
/// that the planet has become covers it, clouds and all.
class PlanetModel final : public engine::Component {
public:
    struct UI {
        engine::Ref<engine::Planet> PlanetSurface;
        engine::Ref<engine::Planet> PlanetTerraformation;
        engine::Ref<engine::Shape> TerraformationFront;
        engine::Ref<engine::Shape> PlanetRingsBack;
        engine::Ref<engine::Shape> PlanetRings;
    } ui;

    /// How the sub-screen wants the planet shown.
    struct Dressing {
        PlanetType family = PlanetType::Rocky;
        engine::Color frontLight{1, 1, 1, 1};
        bool clouds = false;
        bool rings = false;
        /// The planet keeps the tilt it has (coming back from the find of a probe).
        bool keepPose = false;
    };

    /// Dresses the model for `planet`; the terraformation is put away.
    void Dress(PlanetInfo& planet, const Dressing& dressing);
    /// The model as the look of the red ending would have it; the rest as `Dress`.
    void DressWithLook(const RenderingPlanet3D& look, const Dressing& dressing, float tilt);
    /// Starts the spreading of `garden` over the surface; it covers the planet within `seconds`.
    void PlayTerraformation(const RenderingPlanet3D& garden, double seconds = 2.0);
    [[nodiscard]] bool IsTerraforming() const { return terraforming_; }
    /// The tilt that `Dress` gives a planet record, in radians.
    [[nodiscard]] static float TiltOf(const PlanetInfo& planet);

protected:
    void OnFrame() override;

private:
    void HideTerraformation();
    void DrawFront(float time);

    bool terraforming_ = false;
    double elapsed_ = 0, duration_ = 2;
    engine::Color life_{0.37F, 0.83F, 0.65F, 1};
};
