#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/World.h"

namespace engine {
class Sprite;
}

/// Where the dots of a route stand from one star towards another: 40 units apart from 80 units out, so that the
/// last stays more than 40 units short of the target and no dot sits on either star. A short route has none.
[[nodiscard]] std::vector<glm::vec3> RouteDotPositions(glm::vec3 from, glm::vec3 to);

/// One dot of the route line. It shows after a delay by its rank along the route, so that the line draws itself
/// outward, and hides the same way; once faded out it is free for the next route. A dot hidden before it showed,
/// or switched off with the map, is free at once, so the pool never keeps dots that nothing will free.
class Dot final : public engine::Component {
public:
    enum class DotState { Activated, Deactivated, Visible, Invisible };

    float FadingDuration = 0.04F;      // seconds of delay per rank, for a preview
    float FadingDurationTravel = 0.2F; // the same while travelling: the time the ship takes between two dots
    float FadeSeconds = 0.15F;         // its own fade in or out
    engine::Ref<engine::Sprite> Picture;
    DotState State = DotState::Invisible;

    void Show(int index, bool isTravelling);
    void Hide(int index, bool isTravelling);
    void SetInvisible();
    [[nodiscard]] float Opacity() const { return opacity_; }

private:
    void OnFrame() override;
    void OnDisable() override;
    void Apply();

    engine::Timer show_, hide_;
    float opacity_ = 0;
    float target_ = 0;
};

/// The pool of route dots under the map's dot layer: it lays a route's dots, reusing free ones before it makes
/// new ones, and hides them. Dots are never destroyed; the pool only grows.
class RouteDots final : public engine::Component {
public:
    /// Makes a new dot under the layer; by default a small amber disc on the star plane.
    std::function<Dot&(engine::Node& layer)> MakeDot;
    std::vector<engine::Ref<Dot>> Pool;

    /// Lays the dots from one star to the other, in the layer's coordinates.
    void Lay(glm::vec3 from, glm::vec3 to, bool isTravelling);
    /// Hides the shown dots: from the last made backward, or with `fromTheStart` from the first made onward, as
    /// the ship leaves along them.
    void HideAll(bool fromTheStart, bool isTravelling);
    /// Switches every dot off, as the map does when it is left.
    void DeactivateAll();

private:
    Dot& FreeDot();
};
