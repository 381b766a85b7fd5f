#pragma once

#include "engine/scene/Node.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
} // namespace engine

/// One line of the voyage's log on the game-over screen: a label and a number. When the log comes in, each line
/// eases in after the one above and counts its number up from nought, so that the eye follows the lines down and
/// the larger numbers are seen to be larger. A line always ends on its number exactly, and a number given while
/// the line is already in place shows at once.
class StatRow final : public engine::Component {
public:
    static constexpr double kFadeSeconds = 0.25;
    static constexpr double kCountSeconds = 0.6;
    /// How far a line slides up as it comes in, in canvas units.
    static constexpr float kSlide = 10;

    engine::Ref<engine::Text> value;
    engine::Ref<engine::CanvasGroup> group;
    /// What slides: the row's contents, so that the column that lays the rows out keeps its hold on the row.
    engine::Ref<engine::RectTransform> content;

    void SetValue(int number);
    [[nodiscard]] int Value() const { return number_; }
    /// Hidden now; eases in after `delay` seconds, counting up.
    void Reveal(double delay);

protected:
    void OnFrame() override;

private:
    void Show(double elapsed);

    int number_ = 0;
    double revealAt_ = 0;
    bool revealing_ = false;
};
