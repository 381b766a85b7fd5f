// The star-system screen's look: the backdrop, the star large at the left edge with its halo, faint orbits, the
// row of slots with their bodies, the ship's marker above the body it orbits, and the body popup at the bottom.

#include "core/GameplayManager.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Planet.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "galaxy/PlanetInfo.h"
#include "galaxy/Star.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "systems/PopupSpatialObject.h"
#include "systems/SolarSystemView.h"
#include "systems/SpatialObject.h"
#include "systems/SystemIcons.h"
#include "systems/SystemRow.h"

using namespace engine;

namespace {

Image& Picture(Node& parent, const std::string& name, const std::string& texture, Blend blend = Blend::Alpha) {
    auto& rect = ui::Child(parent, name);
    rect.Stretch();
    // No path: the picture is chosen when the body is dressed.
    auto& image = rect.Add<Image>(texture.empty() ? nullptr : Texture::Load(texture));
    image.preserveAspect = true;
    image.blend = blend;
    image.raycastTarget = false;
    return image;
}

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

SOStar& StarObject(Node& screen) {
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

SpatialObject& BlackHoleObject(Node& screen) {
    auto& hole = BodyFrame<SpatialObject>(screen, "BlackHole");
    Around(Picture(*hole.ui.Render2D, "Glow", "Texture/System/StarHalo.png", Blend::Additive).Box(), 0.7F);
    Around(Picture(*hole.ui.Render2D, "Disc", "Texture/System/BlackHole.png").Box(), 0.08F);
    return hole;
}

void Backdrop(Node& screen, SolarSystemView& view) {
    auto& rect = ui::Child(screen, "Backdrop");
    rect.Stretch();
    auto& image = rect.Add<Image>(Texture::Load("Texture/Backdrops/System.png"));
    image.raycastTarget = false;
    view.ui.Backdrop = image;
}

void SpaceShipMarker(Node& screen, SolarSystemView& view) {
    auto& rect = ui::Child(screen, "SpaceShipMarker");
    rect.Pin(Anchor::Center, {0, -150}, {170, 96});
    auto& ship = Picture(rect.GetNode(), "Ship", "");
    view.ui.SpaceShipPicture = ship;
    auto& pointer = Picture(rect.GetNode(), "Marker", "Texture/System/Marker.png");
    pointer.Box().SetAnchors({0.5F, 1}, {0.5F, 1});
    pointer.Box().SetPivot({0.5F, 0});
    pointer.Box().SetSize({22, 22});
    pointer.Box().SetPosition({0, 6});
    rect.Add<MarkerDrift>();
    view.ui.SpaceShipMarker = rect;
}

PopupSpatialObject& BodyPopup(Node& screen) {
    constexpr glm::vec2 kSize{600, 232};
    auto& holder = ui::Child(screen, "PopupHolder");
    holder.Pin(Anchor::BottomRight, {-24, -24}, kSize);
    auto& popup = kit::AddPopup<PopupSpatialObject>(holder.GetNode(), "PopupSpatialObject", kSize, false);
    popup.ui.Holder = holder;
    Node& panel = *popup.GetNode().FindChild("Panel");

    auto& name = kit::Caption(panel, "SpaceObjectName", "", 28, kit::Face::Title);
    name.Box().Pin(Anchor::TopLeft, {32, 26}, {536, 38});
    auto style = name.Style();
    style.capitals = true;
    style.wrap = false;
    name.SetStyle(style);
    popup.ui.SpaceObjectName = name;

    auto& description = kit::Caption(panel, "SpaceObjectDescription", "", theme::ReadingSize);
    description.Box().Pin(Anchor::TopLeft, {32, 70}, {536, 66});
    description.SetMaxLines(2);
    popup.ui.SpaceObjectDescription = description;

    auto& infos = ui::Child(panel, "Infos");
    infos.Pin(Anchor::BottomLeft, {32, -28}, {290, 56});
    popup.ui.Infos = infos.GetNode();
    auto cost = [&](const std::string& name, float x, void (*icon)(Shape&)) -> Text& {
        auto& iconRect = ui::Child(infos.GetNode(), name + "Icon");
        iconRect.Pin(Anchor::Left, {x, 0}, {30, 34});
        auto& shape = iconRect.Add<Shape>();
        shape.raycastTarget = false;
        icon(shape);
        auto& value = kit::Caption(infos.GetNode(), name, "", 32, kit::Face::Title);
        value.Box().Pin(Anchor::Left, {x + 40, 0}, {64, 44});
        value.SetAlign(HAlign::Left, VAlign::Middle).SetWrap(false);
        return value;
    };
    popup.ui.TextFuel = cost("TextFuel", 0, icons::Fuel);
    popup.ui.TextOxygen = cost("TextOxygen", 112, icons::Oxygen);
    auto& hull = ui::Child(infos.GetNode(), "HullIcon");
    hull.Pin(Anchor::Left, {224, 0}, {30, 34});
    auto& hullShape = hull.Add<Shape>();
    hullShape.raycastTarget = false;
    icons::Hull(hullShape);
    popup.ui.HullIcon = hullShape;
    auto& warning = ui::Child(infos.GetNode(), "HullWarning");
    warning.Pin(Anchor::Left, {262, 0}, {10, 34});
    auto& warningShape = warning.Add<Shape>();
    warningShape.raycastTarget = false;
    icons::Warning(warningShape);
    popup.ui.HullWarning = warningShape;

    auto& orbit = kit::PrimaryButton(panel, "OrbitToSpatialObject", "orbit", {});
    RectOf(orbit.GetNode()).Pin(Anchor::BottomRight, {-28, -28}, {232, theme::ButtonHeight});
    popup.ui.OrbitButton = orbit;
    popup.ValidateButton = orbit;
    return popup;
}

} // namespace

SpatialObject& SolarSystemView::AddBody(SpatialObjectInfo& info, int slot, const Star& star, Color starLight) {
    Node& holder = ui.SpatialObjectsPlaceHolder[static_cast<size_t>(slot)]->GetNode();
    const std::string name = "Body " + std::to_string(info.Index);
    SpatialObject* object = nullptr;
    switch (info.Type) {
    case SpatialObjectType::SpaceStation: {
        object = &BodyFrame<SOSpaceStation>(holder, name);
        Picture(*object->ui.Render2D, "Station", "Texture/System/Station.png");
        break;
    }
    case SpatialObjectType::SpaceStationLegacy: {
        object = &BodyFrame<SOSpaceStation>(holder, name);
        const bool mausoleum = star.IsOrangeObjective;
        Picture(*object->ui.Render2D, "Station",
                mausoleum ? "Texture/System/Mausoleum.png" : "Texture/System/Station.png");
        break;
    }
    case SpatialObjectType::AbandonedSpaceShip: {
        object = &BodyFrame<SOAbandonedSpaceShip>(holder, name);
        Picture(*object->ui.Render2D, "Derelict", "Texture/System/Derelict.png");
        break;
    }
    default: {
        auto& planet = BodyFrame<SOPlanet>(holder, name);
        Node& render = *planet.ui.Render3D;
        planet.uiPlanet.RingsBack = RingShape(render, "RingsBack");
        auto& sphere = ui::Child(render, "PlanetSurface").Add<Planet>();
        RectOf(sphere.GetNode()).Stretch();
        sphere.raycastTarget = false;
        sphere.turnSpeed = 0.04F + 0.01F * static_cast<float>(info.Index % 3);
        planet.uiPlanet.PlanetSurface = sphere;
        // The ring passes behind the planet along its far half and in front along its near half.
        planet.uiPlanet.Rings = RingShape(render, "Rings");
        auto& enemy = ui::Child(render, "EnemyIcon");
        enemy.Pin(Anchor::TopRight, {6, -6}, {34, 34});
        auto& mark = enemy.Add<Shape>();
        mark.raycastTarget = false;
        icons::Enemy(mark);
        planet.uiPlanet.EnemyIcon = enemy.GetNode();
        auto& record = static_cast<PlanetInfo&>(info);
        auto* manager = Manager();
        planet.SetRendering(record, starLight, !GameplayManager::IsMobile(),
                            manager && manager->IsBlueObjectiveVisible());
        if (record.IsAlienObjective) ShowAlienRaceIndicator(planet.GetNode(), record.AlienId);
        object = &planet;
        break;
    }
    }
    object->Info = &info;
    object->Show();
    return *object;
}

SolarSystemView& SolarSystemView::Build(Node& canvas) {
    auto& rect = ui::Child(canvas, "SolarSystemView");
    rect.Stretch();
    // Under the heads-up display and every popup of the canvas.
    rect.GetNode().SetSiblingIndex(0);
    Node& screen = rect.GetNode();
    auto& view = rect.Add<SolarSystemView>();
    auto& configuration = rect.Add<ViewConfiguration>();
    // The screen draws its own backdrop, and shows its own ship beside the body it orbits.
    ScreenTransition record;
    record.ShowBackground = false;
    if (View::Instance) record.Button = View::Instance->SolarSystemButton;
    configuration.ScreenTransitions.push_back(record);
    Backdrop(screen, view);

    auto& orbits = ui::Child(screen, "Orbits");
    orbits.Pin(Anchor::Left, {0, 0}, {0, 0});
    auto& orbitLines = orbits.Add<Shape>();
    orbitLines.raycastTarget = false;

    auto& row = ui::Child(screen, "Row");
    row.Stretch();
    for (int i = 0; i < kSlotCount; ++i) {
        auto& slot = ui::Child(row.GetNode(), "Slot " + std::to_string(i));
        slot.Pin(Anchor::TopLeft, {0, 0}, {0, 0});
        view.ui.SpatialObjectsPlaceHolder[static_cast<size_t>(i)] = slot;
    }
    view.ui.JAStation = BodyFrame<SOJAStation>(row.GetNode(), "JAStation");
    Picture(*view.ui.JAStation->ui.Render2D, "Station", "Texture/System/JAStation.png");
    view.ui.JAStation->GetNode().SetActive(false);

    view.ui.Star = StarObject(screen);
    view.ui.BlackHole = BlackHoleObject(screen);
    view.ui.BlackHole->GetNode().SetActive(false);
    SpaceShipMarker(screen, view);

    auto& layout = screen.Add<SystemRow>();
    layout.view = view;
    layout.orbits = orbitLines;
    view.ui.PopupSpatialObject = BodyPopup(screen);
    view.ui.PopupSpatialObject->ui.OrbitButton->onClick = HANDLER(view, OrbitToSpatialObject);
    rect.GetNode().SetActive(false);
    if (View::Instance) View::Instance->SolarSystemScreen = configuration;
    return view;
}
