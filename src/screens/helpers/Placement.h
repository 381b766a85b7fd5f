#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Node.h"

/// Where a node stands, for helpers that may sit on scenery or on an interface element. The canvas ignores a
/// node's own position and scale: an interface node is placed by its box, scenery by its node. On a box the
/// position is the pivot's offset from its anchors, in canvas units with y pointing down; z is always 0 there.
namespace placement {

[[nodiscard]] glm::vec3 PositionOf(engine::Node& node);
void SetPositionOf(engine::Node& node, glm::vec3 position);

/// A rotation from angles in degrees, turned about z first, then x, then y, and the angles of a rotation in the
/// same convention (x within -90..90).
[[nodiscard]] glm::quat FromAngles(glm::vec3 degrees);
[[nodiscard]] glm::vec3 AnglesOf(const glm::quat& rotation);

/// Scales one node, again and again. Scenery takes the scale as its node's scale. A box cannot be scaled on the
/// canvas, so it is resized about its pivot instead, to the scale times the box that it had when first scaled
/// (a stretched box keeps following its parent); what others do to the box meanwhile is kept, and a box that a
/// layout group places is left to the group. Children of a fixed size and the sizes of texts do not follow.
class Scaler {
public:
    void Apply(engine::Node& node, glm::vec3 scale);

private:
    bool based_ = false;
    glm::vec2 baseMin_{0}, baseMax_{0}; // the box's offsets at scale 1
    glm::vec2 setMin_{0}, setMax_{0};   // the offsets last given, to tell others' changes from ours
};

} // namespace placement
