#pragma once

#include <concepts>

#include "engine/anim/Clip.h"
#include "engine/scene/Node.h"

namespace engine::bind {

/// Setters for the properties that clips and tweens drive most. Each holds a Ref, so a setter whose target has
/// gone does nothing.

/// The node's local position.
Setter<glm::vec3> Position(Node& node);
/// The node's local scale.
Setter<glm::vec3> Scale(Node& node);
/// The node's local rotation as a turn about z, in degrees: how flat things spin.
Setter<float> RotationZ(Node& node);

/// Any float or colour field of a node or component, such as a picture's tint: bind::Member(image, &Image::color).
template <std::derived_from<Object> T, class V>
Setter<V> Member(T& object, V T::*member) {
    return [target = Ref<T>(object), member](V value) {
        if (auto* t = target.Get()) t->*member = value;
    };
}

/// The `alpha` of anything that has one, a canvas group above all.
template <std::derived_from<Object> T>
    requires requires(T& t) {
        { t.alpha } -> std::convertible_to<float>;
    }
Setter<float> Alpha(T& object) { return Member<T, decltype(object.alpha)>(object, &T::alpha); }

} // namespace engine::bind
