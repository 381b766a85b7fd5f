#pragma once

#include <glm/vec3.hpp>

class Star;

/// The stars of the run as the rules need them: by their index along the river of stars. The galaxy implements
/// it; the run holds stars only by pointer.
class StarChart {
public:
    virtual ~StarChart() = default;

    /// The galaxy's star count setting; the last index that a move may aim at.
    [[nodiscard]] virtual int CountStar() const = 0;
    /// The star whose `Index` is `index`; none when there is no such star.
    [[nodiscard]] virtual Star* StarAt(int index) const = 0;
    [[nodiscard]] virtual int IndexOf(const Star& star) const = 0;
    [[nodiscard]] virtual glm::vec3 PositionOf(const Star& star) const = 0;
};
