#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <glm/ext/vector_int2.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Color.h"

namespace engine {

class Texture;

/// How a command mixes with what is already drawn. Invert turns what lies below into its negative, as the map's
/// black-hole mode and the selection marker need.
enum class Blend : uint8_t { Alpha, Additive, Invert };

/// An axis-aligned rectangle: origin top left, y down, in the units of the layer it is drawn in.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    [[nodiscard]] bool Contains(glm::vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    [[nodiscard]] glm::vec2 Center() const { return {x + w / 2, y + h / 2}; }
    [[nodiscard]] Rect Intersect(const Rect& o) const;
    bool operator==(const Rect&) const = default;
};

/// One textured quad; corners in order top-left, top-right, bottom-right, bottom-left. In a canvas layer z is 0.
struct QuadCommand {
    std::array<glm::vec3, 4> corners;
    std::array<glm::vec2, 4> uv{glm::vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::shared_ptr<Texture> texture; // none: plain colour
    Color color;
    Blend blend = Blend::Alpha;
};

/// A convex polygon of one colour, drawn as a fan: panels with cut corners, ticks, gauge fills.
struct PolygonCommand {
    std::vector<glm::vec2> points;
    Color color;
    Blend blend = Blend::Alpha;
};

/// One line of text in one face, size and colour: a text block arrives as one of these per line and colour span.
/// `origin` is the left end of the baseline's top, that is the line box's top-left corner.
struct TextCommand {
    std::string text;
    std::string font; // a face's asset path, such as "Font/Jura-Medium.ttf"
    float size = 22;  // type size in layer units; rasterised at the size it is shown
    glm::vec2 origin{0};
    Color color;
};

/// A lit sphere with a surface texture (equirectangular) turning about its axis, and optional clouds and
/// atmosphere: planets and stars in the orbit and system screens.
struct PlanetCommand {
    glm::mat4 model{1.0F}; // places a unit sphere
    std::shared_ptr<Texture> surface;
    std::shared_ptr<Texture> clouds; // optional, drawn a little above the surface
    float turn = 0;                  // radians about the axis: the surface's longitude offset
    float cloudTurn = 0;
    glm::vec3 lightDirection{-1, 0.3F, 0.6F}; // towards the light, in world space
    Color lit{1, 1, 1, 1};                    // the colour of the light on the lit side
    Color shade{0.05F, 0.06F, 0.12F, 1};      // the colour of the night side
    Color atmosphere{0, 0, 0, 0};             // rim glow; alpha 0 for none
    bool emissive = false;                    // a star: no night side
};

enum class ClipAction : uint8_t { Push, Pop };
/// Clipping by rectangle, nested: what is drawn until the matching Pop shows only inside the intersection.
struct ClipCommand {
    ClipAction action;
    Rect rect;
};

using DrawCommand = std::variant<QuadCommand, PolygonCommand, TextCommand, PlanetCommand, ClipCommand>;

/// The post effects that a layer passes through before it is laid over the layers below it.
struct ColorCurves {
    // For each channel, 256 output values for the 256 input values; identity when empty.
    std::vector<uint8_t> red, green, blue;
    float saturation = 1;
};
struct TiltShift {
    float focusY = 0.5F;     // centre of the sharp band, 0 top .. 1 bottom
    float focusWidth = 0.3F; // height of the sharp band, as a fraction of the screen
    float blur = 1;          // strength of the blur outside it
};

/// One layer of the frame: a camera's view of its part of the scene, in painter's order.
struct DrawLayer {
    glm::mat4 viewProjection{1.0F}; // maps layer units to clip space
    bool clearDepth = true;
    std::optional<ColorCurves> colorCurves;
    std::optional<TiltShift> tiltShift;
    std::vector<DrawCommand> commands;
};

/// Everything one frame shows, built by walking the scene; the renderer draws it, and the headless platform
/// ignores it.
struct DrawList {
    Color clear{0.043F, 0.063F, 0.125F, 1}; // deep space, #0B1020
    glm::ivec2 pixels{1280, 720};
    std::vector<DrawLayer> layers;

    DrawLayer& Layer() { return layers.back(); }
};

} // namespace engine
