#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Road.h"

class TutorialView;

/// A tutorial run of the real game, and a player who does what the tutorial says: presses the popup's button when
/// it offers one, drags a stack where the two arrows show when the line says to drag, and otherwise taps what an
/// arrow points at. It finds the arrows' targets as a player does: where the arrows are drawn.
class TutorialGame {
public:
    /// From the title screen, with the tutorial chosen, to the tutorial's first step.
    explicit TutorialGame(uint64_t seed = 7);
    /// From the title screen again, the tutorial chosen again.
    void Start();

    [[nodiscard]] Road& Game() { return road_; }
    [[nodiscard]] TutorialView* View() const;
    /// The step on screen; -1 before the first and once the tutorial is over.
    [[nodiscard]] int Step() const;
    [[nodiscard]] bool Playing() const;

    /// Does what the step on screen asks, once; false when there was nothing to do yet.
    bool Follow();
    /// Follows the steps until `step` is on screen (or the tutorial ends), for at most `seconds` of game time.
    bool PlayUntil(int step, double seconds = 120);
    /// The centre of what the arrow points at, in window pixels, while it points somewhere.
    [[nodiscard]] std::optional<glm::vec2> ArrowTarget(int arrow) const;
    /// The lines on screen in the popup and in the tooltip.
    [[nodiscard]] std::string PopupLine() const;
    [[nodiscard]] std::string TooltipLine() const;

private:
    Road road_;
    int lastStep_ = -1;
    int attempts_ = 0;
};
