/*
 * Puts a resource's picture into a node, choosing between the catalogue's sprite and a drawn
 * hexagon. `DrawResource` clears what an earlier call left, uses the sprite if its texture is
 * there, and otherwise passes the colour and symbol of the type to `Hexagon`. Nothing is
 * remembered between calls, so a picture that arrives later shows only when the box is drawn
 * again.
 */
#include "ship/cargo/ResourceLook.h"

#include "core/catalogue/Resource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"

using namespace engine;

namespace cargo {

// The switch has no default, so a compiler that checks enum switches can point out a new type that
// was left out. Such a type would show as "?", as `undef` does.
std::string SymbolOf(ResourceType type) {
    switch (type) {
    case ResourceType::Iron:
        return "Fe";
    case ResourceType::Carbon:
        return "C";
    case ResourceType::Oxygen:
        return "O";
    case ResourceType::Hydrogen:
        return "H";
    case ResourceType::Helium:
        return "He";
    case ResourceType::Silicon:
        return "Si";
    case ResourceType::Thorium:
        return "Th";
    case ResourceType::Cobalt:
        return "Co";
    case ResourceType::Gold:
        return "Au";
    case ResourceType::Tungsten:
        return "W";
    case ResourceType::Copper:
        return "Cu";
    case ResourceType::Hafnium:
        return "Hf";
    case ResourceType::Platinum:
        return "Pt";
    case ResourceType::Vexil:
        return "Vx";
    case ResourceType::Human:
        return "Hm";
    case ResourceType::Alien:
        return "Xn";
    case ResourceType::Cocoon:
        return "Cn";
    case ResourceType::undef:
        break;
    }
    return "?";
}

// These are base colours: the hexagon shows a lighter and a darker shade of each. A new type needs
// an entry here as well as in `SymbolOf`, or it is drawn in the quiet ink.
Color ColorOf(ResourceType type) {
    switch (type) {
    case ResourceType::Iron:
        return Color::Hex("#D08C6C");
    case ResourceType::Carbon:
        return Color::Hex("#8C93A8");
    case ResourceType::Oxygen:
        return Color::Hex("#7FE0C8");
    case ResourceType::Hydrogen:
        return Color::Hex("#5AA9FF");
    case ResourceType::Helium:
        return Color::Hex("#F4A6CF");
    case ResourceType::Silicon:
        return Color::Hex("#B7A2F2");
    case ResourceType::Thorium:
        return Color::Hex("#A4DE6E");
    case ResourceType::Cobalt:
        return Color::Hex("#6F8BFF");
    case ResourceType::Gold:
        return Color::Hex("#FFD25E");
    case ResourceType::Tungsten:
        return Color::Hex("#B4BBC9");
    case ResourceType::Copper:
        return Color::Hex("#E99453");
    case ResourceType::Hafnium:
        return Color::Hex("#CFD6A4");
    case ResourceType::Platinum:
        return Color::Hex("#E3E7F0");
    case ResourceType::Vexil:
        return Color::Hex("#C07BFF");
    case ResourceType::Human:
        return Color::Hex("#F2C9A0");
    case ResourceType::Alien:
        return Color::Hex("#5FD3A6");
    case ResourceType::Cocoon:
        return Color::Hex("#FF9446");
    case ResourceType::undef:
        break;
    }
    return theme::QuietInk;
}

namespace {

// Alpha is kept, so a darker shade is no more transparent: at `k` 0.86 a red of 0.8 becomes 0.688.
Color Scaled(Color c, float k) { return Color{c.r * k, c.g * k, c.b * k, c.a}; }

// A hexagon standing on a point, as two halves: the lit one toward the left, the body toward the right.
void Hexagon(Node& box, Color color, const std::string& symbol, float symbolSize) {
    auto& rect = ui::Child(box, "Hexagon");
    rect.Stretch();
    auto& shape = rect.Add<Shape>();
    // Presses pass through the picture to what lies beneath it.
    shape.raycastTarget = false;
    // All points are fractions of the box, so the hexagon grows with it; 0.84 wide by 0.96 high is
    // close to regular when the box is square.
    const ShapePoint top{{0.5F, 0.02F}}, bottom{{0.5F, 0.98F}};
    const ShapePoint upperLeft{{0.08F, 0.26F}}, lowerLeft{{0.08F, 0.74F}};
    const ShapePoint upperRight{{0.92F, 0.26F}}, lowerRight{{0.92F, 0.74F}};
    // The halves share the edge from top to bottom, so they meet without a gap.
    shape.AddPolygon({top, bottom, lowerLeft, upperLeft}, Color::Lerp(color, Color{1, 1, 1, 1}, 0.12F));
    shape.AddPolygon({top, upperRight, lowerRight, bottom}, Scaled(color, 0.86F));
    // Added to the box after the hexagon, so it is drawn over it.
    auto& text = kit::Caption(box, "Symbol", symbol, symbolSize, kit::Face::Title, theme::Space.WithAlpha(0.85F));
    text.Box().Stretch();
    text.SetAlign(HAlign::Center, VAlign::Middle).SetWrap(false);
}

} // namespace

void DrawResource(Node& box, const Resource* resource, ResourceType type, float symbolSize, Picture picture) {
    // These must match the names given to the children below and in `Hexagon`, or old pictures
    // would pile up. Other children of the box stay.
    for (const char* name : {"Hexagon", "Symbol", "Icon"})
        if (Node* old = box.FindChild(name)) old->Destroy();
    std::shared_ptr<Sprite> sprite;
    // `resource` may be null; the sprite then stays empty and the hexagon is drawn from `type`
    // alone.
    if (resource) sprite = (picture == Picture::Maintenance ? resource->IconMaintenance : resource->Icon).Reference();
    if (sprite && sprite->Texture) {
        auto& rect = ui::Child(box, "Icon");
        rect.Stretch();
        auto& image = rect.Add<Image>(sprite->Texture);
        // The sprite may be only a part of its texture.
        image.uv = sprite->Uv;
        image.preserveAspect = true;
        image.raycastTarget = false;
        return;
    }
    Hexagon(box, ColorOf(type), SymbolOf(type), symbolSize);
}

} // namespace cargo
