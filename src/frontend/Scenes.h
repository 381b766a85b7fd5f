#pragma once

namespace engine {
class Node;
class World;
} // namespace engine

/// Registers every scene of the game with the world, by the names the scene flow loads them by.
void RegisterScenes(engine::World& world);

/// What every scene holds at its root: the catalogue, the look data, the texts, the popup manager and the
/// interface canvas. Returns the canvas, under which the scene builds its screens.
engine::Node& AddSceneEssentials(engine::Node& root);
