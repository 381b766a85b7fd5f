/*
 * Plays one row's entrance as a function of time: Reveal sets the starting moment, OnFrame passes
 * on the seconds since then, and Show works out fade, slide and number afresh from them, so uneven
 * frames do not change where the row ends.
 */
#include "story/gameover/StatRow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Ease.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void StatRow::SetValue(int number) {
    number_ = number;
    // During a reveal the text belongs to Show, which counts towards the new number from the next
    // frame on.
    if (!revealing_ && value) value->Set(std::to_string(number_));
}

void StatRow::Reveal(double delay) {
    revealAt_ = engine::Now() + delay;
    revealing_ = true;
    Show(0);
}

void StatRow::OnFrame() {
    if (revealing_) Show(engine::Now() - revealAt_);
}

void StatRow::Show(double elapsed) {
    const auto fade = engine::Eased(engine::Ease::OutCubic, static_cast<float>(elapsed / kFadeSeconds));
    const auto count = engine::Eased(engine::Ease::OutCubic, static_cast<float>(elapsed / kCountSeconds));
    if (group) group->alpha = fade;
    if (content) content->SetPosition({0, kSlide * (1 - fade)});
    // Rounded down, so the number never shows its end before the count is over.
    const int shown =
        elapsed >= kCountSeconds ? number_ : static_cast<int>(std::floor(count * static_cast<float>(number_)));
    if (auto text = std::to_string(shown); value && value->Get() != text) value->Set(std::move(text));
    // Stops only after the final number has been set above, since this limit is never shorter than
    // the count.
    if (elapsed >= std::max(kFadeSeconds, kCountSeconds)) revealing_ = false;
}
