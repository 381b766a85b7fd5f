#pragma once

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/Ease.h"
#include "engine/render/Color.h"

namespace engine {

/// The values a curve can carry, and how each is mixed between two keys.
inline float Mix(float from, float to, float t) { return from + (to - from) * t; }
inline glm::vec2 Mix(glm::vec2 from, glm::vec2 to, float t) { return from + (to - from) * t; }
inline glm::vec3 Mix(glm::vec3 from, glm::vec3 to, float t) { return from + (to - from) * t; }
inline Color Mix(const Color& from, const Color& to, float t) { return Color::Lerp(from, to, t); }

/// One point of a curve. Its ease shapes the way into it from the key before; without one, the curve's own ease
/// applies.
template <class T>
struct Key {
    Key() = default;
    Key(double time, T value, std::optional<Ease> ease = std::nullopt) : time(time), value(value), ease(ease) {}

    double time = 0;
    T value{};
    std::optional<Ease> ease;
};

/// A value over time, through keys in time order, eased between them. Before the first key it holds the first
/// value, after the last key the last. Keys given out of order are sorted, keeping the given order among equals.
template <class T>
class Curve {
public:
    Curve() = default;
    Curve(std::vector<Key<T>> keys, Ease ease = Ease::Linear) : keys_(std::move(keys)), ease_(ease) {
        std::stable_sort(keys_.begin(), keys_.end(), [](const Key<T>& a, const Key<T>& b) { return a.time < b.time; });
    }

    [[nodiscard]] bool Empty() const { return keys_.empty(); }
    [[nodiscard]] double EndTime() const { return keys_.empty() ? 0.0 : keys_.back().time; }
    [[nodiscard]] const std::vector<Key<T>>& Keys() const { return keys_; }

    [[nodiscard]] T Sample(double time) const {
        if (keys_.empty()) return T{};
        if (time <= keys_.front().time) return keys_.front().value;
        if (time >= keys_.back().time) return keys_.back().value;
        auto next =
            std::upper_bound(keys_.begin(), keys_.end(), time, [](double t, const Key<T>& k) { return t < k.time; });
        const Key<T>& to = *next;
        const Key<T>& from = *(next - 1);
        const auto progress = static_cast<float>((time - from.time) / (to.time - from.time));
        return Mix(from.value, to.value, Eased(to.ease.value_or(ease_), progress));
    }

private:
    std::vector<Key<T>> keys_;
    Ease ease_ = Ease::Linear;
};

} // namespace engine
