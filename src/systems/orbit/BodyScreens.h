#pragma once

namespace engine {
class Node;
}

/// The screens around a body of a star system: the orbits of planets, of the star and of the black hole, the
/// probe's and the drill's popups with the geo-scan, the landing, the surface and the station. Built under the
/// scene's canvas, inactive, each registered with the scene's `View`.
void BuildBodyScreens(engine::Node& canvas);
