/*
 * Builds setters that capture a Ref to the node and look it up on every call, so they can outlive
 * it.
 */
#include "engine/anim/Bind.h"

#include <glm/gtc/quaternion.hpp>

namespace engine::bind {

Setter<glm::vec3> Position(Node& node) {
    return [target = Ref<Node>(node)](glm::vec3 value) {
        if (auto* n = target.Get()) n->position = value;
    };
}

Setter<glm::vec3> Scale(Node& node) {
    return [target = Ref<Node>(node)](glm::vec3 value) {
        if (auto* n = target.Get()) n->scale = value;
    };
}

Setter<float> RotationZ(Node& node) {
    return [target = Ref<Node>(node)](float degrees) {
        // Replaces the whole rotation, so a turn about x or y is lost.
        if (auto* n = target.Get()) n->rotation = glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
    };
}

} // namespace engine::bind
