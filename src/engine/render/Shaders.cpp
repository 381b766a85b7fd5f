/*
 * GLSL ES sources for the frame's stages: textured triangles, planet spheres with their glow, and
 * full-screen passes that shrink, blur and compose a layer. Colour leaves the sprite and planet
 * stages premultiplied, which the blend functions and the averaging in the blur rely on. Attribute
 * locations must match the vertex arrays set up in C++, and uniform names the strings looked up
 * there. The compose stage undoes the premultiplication for its curves and applies it again
 * afterwards.
 */
#include "engine/render/Shaders.h"

namespace engine::shaders {

const char* const kSpriteVertex = R"(#version 300 es
uniform mat4 uViewProjection;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The product of two premultiplied colours is premultiplied too, so texture and tint need no
// further step. This holds only if the texture's own colour is already multiplied by its alpha.
const char* const kSpriteFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

// On a unit sphere around the origin a point is its own normal, so aPosition serves as both.
// uShell enlarges the position but not the normal. vWorld is the point on the enlarged mesh, from
// which the fragment stages work out how far the view ray passes from the centre.
const char* const kPlanetVertex = R"(#version 300 es
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform float uShell;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition * uShell, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aPosition;
    vUv = aUv;
    gl_Position = uViewProjection * world;
}
)";

// The eye is homogeneous: a point for a perspective layer, a direction (w = 0) for a flat one.
#define VV_VIEW_DIRECTION                                                                                              \
    "uniform vec4 uEye;\n"                                                                                             \
    "vec3 ViewDirection(vec3 p) {\n"                                                                                   \
    "    return abs(uEye.w) > 1e-6 ? normalize(uEye.xyz / uEye.w - p) : normalize(uEye.xyz);\n"                        \
    "}\n"

// Taking away the part of `offset` along the view ray leaves the ray's distance from the centre,
// in radii. With uLimb 1 and a pixel 0.01 radii wide, coverage is 1 at 0.995, 0.5 at 1.0 and 0 at
// 1.005, so the mesh must reach past the limb or this fade is cut off. Daylight fades in from
// -0.12 to 0.3 of the light's cosine, and the night side keeps 7% of the day colour. The rim is
// cubed to hug the edge: facing 0.5 leaves an eighth.
const char* const kPlanetSurfaceFragment = "#version 300 es\nprecision highp float;\n" VV_VIEW_DIRECTION R"(
uniform sampler2D uSurface;
uniform vec3 uCenter;
uniform float uRadius;
uniform float uLimb;
uniform float uTurn;
uniform vec3 uLight;
uniform vec4 uLit;
uniform vec4 uShade;
uniform vec4 uAtmosphere;
uniform bool uEmissive;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    vec3 v = ViewDirection(vWorld);
    float facing = dot(n, v);
    // The shell is drawn a little larger than it is; how far the view ray passes from the centre gives the
    // limb's exact place and how much of each pixel it covers, so the disc's edge is smooth without multisampling.
    vec3 offset = vWorld - uCenter;
    float across = length(offset - dot(offset, v) * v) / uRadius;
    float edge = clamp((uLimb - across) / max(fwidth(across), 1e-5) + 0.5, 0.0, 1.0);
    vec4 ground = texture(uSurface, vec2(vUv.x + uTurn, vUv.y));
    vec3 day = ground.rgb * uLit.rgb;
    vec3 color;
    if (uEmissive) {
        // A star has no night side; its limb darkens a little.
        color = day * mix(0.86, 1.0, sqrt(clamp(facing, 0.0, 1.0)));
    } else {
        float light = dot(n, normalize(uLight));
        float lit = smoothstep(-0.12, 0.3, light);
        vec3 night = mix(uShade.rgb, day, 0.07);
        color = mix(night, day * (0.82 + 0.18 * clamp(light, 0.0, 1.0)), lit);
        float rim = pow(1.0 - clamp(facing, 0.0, 1.0), 3.0) * uAtmosphere.a * smoothstep(-0.25, 0.35, light);
        color = mix(color, uAtmosphere.rgb, rim);
    }
    float alpha = ground.a * edge;
    fragColor = vec4(color * alpha, alpha);
}
)";

// Glow falls from 1 at the limb to 0 at uOuter, which must be above 1 for smoothstep to be
// defined. With uOuter 1.2, distance 1.1 gives 0.5, squared to 0.25. Inside the disc it stays at
// full strength, so the surface has to be drawn over it. The side away from the light keeps a
// fifth of the glow, while an emissive body glows evenly. At a = 0.6 the output alpha is 0.3, so
// 70% of what lies behind remains under the added light.
const char* const kPlanetHaloFragment = "#version 300 es\nprecision highp float;\n" VV_VIEW_DIRECTION R"(
uniform vec3 uCenter;
uniform float uRadius;
uniform float uOuter;
uniform vec3 uLight;
uniform vec4 uAtmosphere;
uniform bool uEmissive;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
out vec4 fragColor;
void main() {
    // How far the view ray through this point passes from the centre, in radii: 1 at the limb.
    vec3 v = ViewDirection(vWorld);
    vec3 offset = vWorld - uCenter;
    vec3 across = offset - dot(offset, v) * v;
    float distance = length(across) / uRadius;
    float glow = 1.0 - smoothstep(1.0, uOuter, distance);
    glow *= glow;
    float towardsLight = dot(across / max(length(across), 1e-6), normalize(uLight));
    float side = uEmissive ? 1.0 : 0.2 + 0.8 * smoothstep(-0.5, 0.6, towardsLight);
    float a = glow * side * uAtmosphere.a;
    // Half additive: a glow brightens what is behind it more than it covers it.
    fragColor = vec4(uAtmosphere.rgb * a, a * 0.5);
}
)";

// Vertices 0, 1 and 2 get corners (0,0), (2,0) and (0,2), which land at (-1,-1), (3,-1) and (-1,3)
// in clip space. The part beyond the screen is clipped, leaving vUv at 0..1 across the target. It
// must be drawn as exactly three vertices starting at 0.
const char* const kFullScreenVertex = R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Four bilinear taps cover the 4x4 source pixels under each pixel of a target a quarter as wide and high.
const char* const kDownsampleFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uSource;
uniform vec2 uSourceTexel;
in vec2 vUv;
out vec4 fragColor;
void main() {
    vec2 d = uSourceTexel;
    fragColor = 0.25 * (texture(uSource, vUv + vec2(-d.x, -d.y)) + texture(uSource, vUv + vec2(d.x, -d.y)) +
                        texture(uSource, vUv + vec2(-d.x, d.y)) + texture(uSource, vUv + vec2(d.x, d.y)));
}
)";

// The weights add up to 0.227 + 2 * 0.316 + 2 * 0.070 = 0.999, so brightness is kept. Offsets fall
// between texels on purpose: with linear filtering and a step of one texel, each outer fetch
// blends two neighbours, and five fetches cover nine texels. Nearest filtering would break this.
const char* const kBlurFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uSource;
uniform vec2 uStep;
in vec2 vUv;
out vec4 fragColor;
void main() {
    vec4 sum = texture(uSource, vUv) * 0.227;
    sum += (texture(uSource, vUv + uStep * 1.385) + texture(uSource, vUv - uStep * 1.385)) * 0.316;
    sum += (texture(uSource, vUv + uStep * 3.231) + texture(uSource, vUv - uStep * 3.231)) * 0.070;
    fragColor = sum;
}
)";

// Built in variants, TILT_SHIFT and COLOR_CURVES defined as the layer needs: without a GPU every instruction of a
// full-screen pass counts, even a branch not taken.
const char* const kComposeFragment = R"(
precision mediump float;
uniform sampler2D uLayer;
uniform sampler2D uBlurred;
uniform sampler2D uCurves;
uniform float uFocusY;
uniform float uFocusHalfWidth;
uniform float uBlurMix;
uniform float uSaturation;
in vec2 vUv;
out vec4 fragColor;
// A plain fetch by index, the cheapest read there is: the table has an entry for every 8-bit value.
float Curve(float value, int channel) { return texelFetch(uCurves, ivec2(int(value * 255.0 + 0.5), 0), 0)[channel]; }
void main() {
    vec4 color = texture(uLayer, vUv);
#ifdef TILT_SHIFT
    float away = abs((1.0 - vUv.y) - uFocusY);
    float blur = smoothstep(uFocusHalfWidth, uFocusHalfWidth + 0.2, away) * uBlurMix;
    color = mix(color, texture(uBlurred, vUv), blur);
#endif
#ifdef COLOR_CURVES
    // Curves act on straight colour. Light added where nothing covers (glows: colour above alpha) is graded
    // as a colour of its own brightness, rather than lost.
    float amount = max(color.a, max(color.r, max(color.g, color.b)));
    vec3 straight = min(color.rgb * (1.0 / max(amount, 0.004)), 1.0);
    vec3 curved = vec3(Curve(straight.r, 0), Curve(straight.g, 1), Curve(straight.b, 2));
    float luma = dot(curved, vec3(0.2126, 0.7152, 0.0722));
    color.rgb = clamp(mix(vec3(luma), curved, uSaturation), 0.0, 1.0) * amount;
#endif
    fragColor = color;
}
)";

} // namespace engine::shaders
