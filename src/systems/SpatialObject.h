#pragma once

#include <memory>

#include "core/Enums.h"
#include "engine/render/Color.h"
#include "engine/scene/Node.h"

namespace engine {
class Texture;
class Image;
class Planet;
class RectTransform;
class Shape;
} // namespace engine
class PlanetInfo;
class SpatialObjectInfo;
struct RenderingPlanet3D;

/// The ring drawn around the selected body: it eases in and out with its flag and turns slowly while shown.
class SelectionRing final : public engine::Component {
public:
    bool Selected = false;
    float turnSpeed = 0.25F; // radians a second

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    engine::Ref<engine::Shape> ring_;
    float shown_ = 0;
    float angle_ = -0.6F;
};

/// One body of the star-system screen: the record it shows, its selection ring, its flat and its lit renderings
/// and the rectangle of the slot it sits in. Tapping it selects it, or, when the ship already orbits it, enters
/// its screen again without any cost.
class SpatialObject : public engine::Component {
public:
    /// The record shown; it lives in the current star's list, which outlasts the screen's objects.
    SpatialObjectInfo* Info = nullptr;

    struct UI {
        engine::Ref<SelectionRing> Selection;
        engine::Ref<engine::Node> Render2D;
        engine::Ref<engine::Node> Render3D;
        engine::Ref<engine::RectTransform> Rect;
    } ui;

    /// The tap on the body.
    void Select();
    /// Activates the object and the rendering that its kind shows.
    virtual void Show();
    void ShowSelection();
    void HideSelection(bool deselectObject);
    void SetSelected(bool selected);
    [[nodiscard]] bool IsSelected() const;
};

/// The star at the left edge: an emissive sphere of its type's surface, its halo, and the light it casts on the
/// planets of its system.
class SOStar final : public SpatialObject {
public:
    struct UIStar {
        engine::Ref<engine::Planet> Renderer;
        engine::Ref<engine::Image> Halo;
        engine::Ref<engine::Image> Corona;
    } uiStar;
    /// How far the light on the planets leans from white toward the star's colour.
    float PercentStarLighting = 0.2F;
    /// The star's size in map units, which sets how large the screen draws it.
    float StarSize = 60;

    /// Dresses the star for its type and size.
    void SetRendering(SolarSystemType type, float starSize, engine::Color mainColor,
                      std::shared_ptr<engine::Texture> ramp);
    [[nodiscard]] engine::Color LightColor() const { return light_; }

private:
    engine::Color light_{1, 1, 1, 1};
};

/// A planet: the shared lit sphere wearing one look of its family, with clouds for gardens, rings for some gas
/// giants and the enemy mark on occupied worlds once the enemy is known.
class SOPlanet final : public SpatialObject {
public:
    struct UIPlanet {
        engine::Ref<engine::Planet> PlanetSurface;
        engine::Ref<engine::Shape> RingsBack;
        engine::Ref<engine::Shape> Rings;
        engine::Ref<engine::Node> EnemyIcon;
    } uiPlanet;

    /// Dresses the planet from its record: look, clouds, rings, atmosphere, tilt, enemy mark and size.
    void SetRendering(PlanetInfo& planet, engine::Color starLight, bool showAtmosphere, bool enemyKnown);
};

class SOSpaceStation final : public SpatialObject {};
class SOJAStation final : public SpatialObject {};
class SOAbandonedSpaceShip final : public SpatialObject {};

/// The four ring textures of gas giants, by ring id - 1.
inline constexpr int kRingTextureCount = 4;

/// Sweeps a ring's strip (inner edge at its left, outer edge at its right) round a planet as flat bands: the far
/// half into `back`, drawn behind the planet, the near half into `front`. Both shapes fill the planet's box.
void SweepRings(const engine::Texture& strip, engine::Color tint, engine::Shape& back, engine::Shape& front);
