#pragma once

namespace engine {
class Shape;
}

/// The line icons of the body popup, one weight each, drawn into a shape's box: the fuel drop, the oxygen
/// bubbles, the hull shield, its warning mark and the enemy's mark on an occupied planet.
namespace icons {
void Fuel(engine::Shape& shape);
void Oxygen(engine::Shape& shape);
void Hull(engine::Shape& shape);
void Warning(engine::Shape& shape);
void Enemy(engine::Shape& shape);
} // namespace icons
