#pragma once

namespace engine::shaders {

// Quads, polygons and text: a premultiplied picture tinted by the vertex colour.
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;

// Planets: a unit sphere placed by a model matrix, lit in world space. The surface pass draws the ground and the
// clouds; the halo pass draws the atmosphere's glow around the disc.
extern const char* const kPlanetVertex;
extern const char* const kPlanetSurfaceFragment;
extern const char* const kPlanetHaloFragment;

// Post effects, as passes over the whole target: a triangle that covers the screen, made from the vertex index.
extern const char* const kFullScreenVertex;
extern const char* const kDownsampleFragment;
extern const char* const kBlurFragment;
extern const char* const kComposeFragment; // without its version line, to take defines first

} // namespace engine::shaders
