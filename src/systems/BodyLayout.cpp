// The looks of the bodies of the star-system screen: the frame every body shares (its tap, its selection ring and
// its two renderings), the star with its halo, the black hole with its disc, planets with their rings and enemy
// mark, and the flat pictures of stations and derelicts.

#include "systems/BodyLayout.h"

#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Planet.h"
#include "engine/ui/Shape.h"
#include "galaxy/SpatialObjectInfo.h"
#include "screens/kit/Theme.h"
#include "story/AlienRaceIndicator.h"
#include "systems/SpatialObject.h"
#include "systems/SystemIcons.h"

using namespace engine;

namespace bodies {

Image& Picture(Node& parent, const std::string& name, const std::string& texture, Blend blend) {
    auto& rect = ui::Child(parent, name);
    rect.Stretch();
    // No path: the picture is chosen when the body is dressed.
    auto& image = rect.Add<Image>(texture.empty() ? nullptr : Texture::Load(texture));
    image.preserveAspect = true;
    image.blend = blend;
    image.raycastTarget = false;
    return image;
}

namespace {

// A box around its parent's, larger by `margin` of the parent's size on every side, so it follows the parent.
void Around(RectTransform& box, float margin) {
    box.SetAnchors({-margin, -margin}, {1 + margin, 1 + margin});
    box.SetOffsets({0, 0}, {0, 0});
}

Shape& RingShape(Node& parent, const std::string& name) {
    auto& rect = ui::Child(parent, name);
    rect.Stretch();
    auto& shape = rect.Add<Shape>();
    shape.raycastTarget = false;
    rect.GetNode().SetActive(false);
    return shape;
}

// What every body has: its tap, its selection ring and the two renderings, the ring drawn behind both.
template <class T>
T& BodyFrame(Node& parent, const std::string& name) {
    auto& rect = ui::Child(parent, name);
    rect.Pin(Anchor::Center, {0, 0}, {160, 160});
    auto& object = rect.Add<T>();
    object.ui.Rect = rect;
    auto& selection = ui::Child(rect.GetNode(), "Selection");
    selection.Stretch(Insets::All(-22));
    auto& ring = selection.Add<Shape>();
    ring.raycastTarget = false;
    ring.color.a = 0;
    object.ui.Selection = selection.Add<SelectionRing>();
    auto& render3D = ui::Child(rect.GetNode(), "Render3D");
    render3D.Stretch();
    object.ui.Render3D = render3D.GetNode();
    auto& render2D = ui::Child(rect.GetNode(), "Render2D");
    render2D.Stretch();
    object.ui.Render2D = render2D.GetNode();
    Ref<SpatialObject> self = static_cast<SpatialObject*>(&object);
    rect.Add<Button>(Action<>(object, [self] {
        if (self) self->Select();
    }));
    return object;
}

} // namespace

SOStar& Star(Node& screen) {
    auto& star = BodyFrame<SOStar>(screen, "Star");
    // The star's halo and corona add light over the backdrop; the sphere itself glows and casts no shade.
    auto& halo = Picture(*star.ui.Render2D, "Halo", "Texture/System/StarHalo.png", Blend::Additive);
    Around(halo.Box(), 1.5F);
    star.uiStar.Halo = halo;
    auto& corona = Picture(*star.ui.Render2D, "Corona", "Texture/System/StarHalo.png", Blend::Additive);
    Around(corona.Box(), 0.35F);
    star.uiStar.Corona = corona;
    auto& sphere = ui::Child(*star.ui.Render3D, "Renderer").Add<Planet>();
    RectOf(sphere.GetNode()).Stretch();
    sphere.emissive = true;
    sphere.turnSpeed = 0.02F;
    sphere.tilt = 0.1F;
    sphere.raycastTarget = false;
    star.uiStar.Renderer = sphere;
    // The halo lies behind the sphere, so the surface keeps its own colours.
    star.ui.Render2D->SetSiblingIndex(0);
    return star;
}

SpatialObject& BlackHole(Node& screen) {
    auto& hole = BodyFrame<SpatialObject>(screen, "BlackHole");
    Around(Picture(*hole.ui.Render2D, "Glow", "Texture/System/StarHalo.png", Blend::Additive).Box(), 0.7F);
    Around(Picture(*hole.ui.Render2D, "Disc", "Texture/System/BlackHole.png").Box(), 0.08F);
    return hole;
}

SOJAStation& JAStation(Node& row) {
    auto& station = BodyFrame<SOJAStation>(row, "JAStation");
    Picture(*station.ui.Render2D, "Station", "Texture/System/JAStation.png");
    station.GetNode().SetActive(false);
    return station;
}

SpatialObject& Body(Node& slot, const SpatialObjectInfo& info, bool mausoleum) {
    const std::string name = "Body " + std::to_string(info.Index);
    switch (info.Type) {
    case SpatialObjectType::SpaceStation: {
        auto& station = BodyFrame<SOSpaceStation>(slot, name);
        Picture(*station.ui.Render2D, "Station", "Texture/System/Station.png");
        return station;
    }
    case SpatialObjectType::SpaceStationLegacy: {
        auto& station = BodyFrame<SOSpaceStation>(slot, name);
        Picture(*station.ui.Render2D, "Station",
                mausoleum ? "Texture/System/Mausoleum.png" : "Texture/System/Station.png");
        return station;
    }
    case SpatialObjectType::AbandonedSpaceShip: {
        auto& derelict = BodyFrame<SOAbandonedSpaceShip>(slot, name);
        Picture(*derelict.ui.Render2D, "Derelict", "Texture/System/Derelict.png");
        return derelict;
    }
    default:
        break;
    }
    auto& planet = BodyFrame<SOPlanet>(slot, name);
    Node& render = *planet.ui.Render3D;
    // The ring passes behind the planet along its far half and in front along its near half.
    planet.uiPlanet.RingsBack = RingShape(render, "RingsBack");
    auto& sphere = ui::Child(render, "PlanetSurface").Add<Planet>();
    RectOf(sphere.GetNode()).Stretch();
    sphere.raycastTarget = false;
    sphere.turnSpeed = 0.04F + 0.01F * static_cast<float>(info.Index % 3);
    planet.uiPlanet.PlanetSurface = sphere;
    planet.uiPlanet.Rings = RingShape(render, "Rings");
    auto& enemy = ui::Child(render, "EnemyIcon");
    enemy.Pin(Anchor::TopRight, {6, -6}, {34, 34});
    auto& mark = enemy.Add<Shape>();
    mark.raycastTarget = false;
    icons::Enemy(mark);
    planet.uiPlanet.EnemyIcon = enemy.GetNode();
    return planet;
}

AlienRaceIndicator& AlienObjective(Node& planet) {
    auto& rect = ui::Child(planet, "AlienObjective");
    // Just under the planet and a third of its width, so that it never crowds the row when the bodies are small.
    rect.SetAnchors({0.32F, 1.06F}, {0.68F, 1.42F});
    rect.SetOffsets({0, 0}, {0, 0});
    auto& frame = rect.Add<Shape>();
    frame.raycastTarget = false;
    constexpr uint8_t kCorners = TopLeftCorner | BottomRightCorner;
    frame.AddCutRect(theme::CornerCut / 2, kCorners, theme::PanelFill.WithAlpha(0.92F));
    frame.AddCutRectEdge(theme::CornerCut / 2, kCorners, theme::EdgeWidth, theme::ControlEdge);
    auto& indicator = rect.Add<AlienRaceIndicator>();
    auto& face = Picture(rect.GetNode(), "AlienFace", "");
    face.Box().Stretch(Insets::All(4));
    indicator.alienFace = face;
    return indicator;
}

} // namespace bodies
