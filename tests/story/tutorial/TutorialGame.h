#pragma once

#include <memory>
#include <string>

#include "TestGame.h"

class TutorialView;

/// A tutorial run of the real game, and a player who does what the tutorial says: presses the popup's button when
/// it offers one, drags a stack where the two arrows show it, and otherwise taps what the arrow points at. It
/// finds the arrows' targets on the screen as a player sees them: by where they are drawn.
class TutorialGame {
public:
    /// From the title screen, with the tutorial chosen, to the tutorial's first step.
    explicit TutorialGame(uint64_t seed = 7, glm::ivec2 size = {1280, 720});

    [[nodiscard]] TestGame& Game() { return *game_; }
    [[nodiscard]] TutorialView* View() const;
    /// The step on screen; -1 once the tutorial is over.
    [[nodiscard]] int Step() const;
    [[nodiscard]] bool Playing() const;

    /// Does what the step on screen asks, once; false when there was nothing to do yet.
    bool Follow();
    /// Follows the steps until `step` is on screen (or the tutorial ends), for at most `seconds` of game time.
    bool PlayUntil(int step, double seconds = 120);
    /// Where the arrow points, in window pixels, when it points somewhere.
    [[nodiscard]] std::optional<glm::vec2> ArrowTarget(int arrow) const;
    /// Lines on screen, in the popup and the tooltip.
    [[nodiscard]] std::string PopupLine();
    [[nodiscard]] std::string TooltipLine();

private:
    std::unique_ptr<TestGame> game_;
    int lastStep_ = -1;
    int attempts_ = 0;
};
