/*
 * Lays children out in a line and reports the size that the line would like. Measure serves both
 * Arrange, which gives it the real inner box, and HeightHint, which leaves the height unbounded;
 * it gets the lengths along the axis from Share. Widths are settled before heights in rows and
 * columns alike, because a child's height depends on the width it gets. Padding is taken off
 * before measuring and added back in the hints.
 */
#include "engine/ui/LinearLayout.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {
// Stands for a side without a limit. It is tested with ==, so it must be passed on as it is, with
// nothing clamped.
constexpr float kUnbounded = std::numeric_limits<float>::infinity();

/// Shares `room` among lengths that would like their hints: flexible shares take what is left over, a shortage
/// shrinks every length alike between its preferred and its minimum.
std::vector<float> Share(const std::vector<SizeHint>& hints, float room, bool fillAll, float& leftover) {
    float sumMin = 0, sumPreferred = 0, sumFlexible = 0;
    for (auto& h : hints) sumMin += h.min, sumPreferred += h.preferred, sumFlexible += h.flexible;
    std::vector<float> lengths;
    leftover = 0;
    if (room >= sumPreferred) {
        const float extra = room - sumPreferred;
        // Two children that prefer 100 each, in a room of 300 with flexible shares 1 and 3, split
        // the extra 100 into 25 and 75 and become 125 and 175 long.
        for (auto& h : hints) {
            float share = 0;
            if (sumFlexible > 0)
                share = extra * h.flexible / sumFlexible;
            else if (fillAll)
                share = extra / static_cast<float>(hints.size());
            lengths.push_back(h.preferred + share);
        }
        // Only room that no child has taken is reported, for Arrange to align the line in.
        if (sumFlexible <= 0 && !fillAll) leftover = extra;
    } else {
        // Two children with min 50 and preferred 100 in a room of 150 get t = 0.5 and are 75 each.
        // Below the summed minimum t stays 0 and the line runs past the room. Equal sums would
        // divide by zero, so they take 0 directly.
        const float t =
            sumPreferred > sumMin ? std::clamp((room - sumMin) / (sumPreferred - sumMin), 0.0F, 1.0F) : 0.0F;
        for (auto& h : hints) lengths.push_back(h.min + (h.preferred - h.min) * t);
    }
    return lengths;
}
} // namespace

LinearLayout& LinearLayout::Set(const Options& options) {
    options_ = options;
    layout::Changed();
    return *this;
}

float LinearLayout::CrossLength(Node& child, float inner) const {
    const SizeHint h = axis_ == 0 ? layout::Height(child, kUnbounded) : layout::Width(child);
    if (inner == kUnbounded) return h.preferred;
    // The upper bound is lifted to min because std::clamp needs its bounds in order. With min 50
    // and preferred 200, an inner length of 120 gives 120, and one of 30 gives 50.
    return options_.stretchCross ? inner : std::clamp(h.preferred, h.min, std::max(h.min, inner));
}

LinearLayout::Line LinearLayout::Measure(const std::vector<Node*>& children, glm::vec2 inner) const {
    Line line;
    const size_t n = children.size();
    const float innerMain = axis_ == 0 ? inner.x : inner.y;
    const float innerCross = axis_ == 0 ? inner.y : inner.x;
    std::vector<SizeHint> mainHints(n);
    line.cross.resize(n);
    for (size_t i = 0; i < n; ++i) {
        if (axis_ == 0) {
            mainHints[i] = layout::Width(*children[i]);
        } else {
            // A column settles the width first, since the next line asks for the height at that
            // width.
            line.cross[i] = CrossLength(*children[i], innerCross);
            mainHints[i] = layout::Height(*children[i], line.cross[i]);
        }
    }
    // n is unsigned, so n - 1 would wrap to a huge number for an empty group.
    const float gaps = options_.spacing * static_cast<float>(n > 0 ? n - 1 : 0);
    line.main = Share(mainHints, innerMain == kUnbounded ? 0 : innerMain - gaps, options_.fillMain, line.leftover);
    // Without a limit there is no room to share, so the lengths from Share give way to the
    // preferred ones.
    if (innerMain == kUnbounded)
        for (size_t i = 0; i < n; ++i) line.main[i] = mainHints[i].preferred;
    // A row's heights have to wait until Share has settled the widths.
    if (axis_ == 0) {
        for (size_t i = 0; i < n; ++i) {
            const SizeHint h = layout::Height(*children[i], line.main[i]);
            if (innerCross == kUnbounded)
                line.cross[i] = h.preferred;
            else
                line.cross[i] =
                    options_.stretchCross ? innerCross : std::clamp(h.preferred, h.min, std::max(h.min, innerCross));
        }
    }
    return line;
}

void LinearLayout::Arrange(const Rect& rect, const std::vector<Node*>& children) {
    const auto& p = options_.padding;
    // Padding wider than the box leaves an inner size of 0, not a negative one.
    const Rect inner{rect.x + p.left, rect.y + p.top, std::max(0.0F, rect.w - p.left - p.right),
                     std::max(0.0F, rect.h - p.top - p.bottom)};
    const Line line = Measure(children, {inner.w, inner.h});
    const float alignMain = axis_ == 0 ? options_.align.x : options_.align.y;
    const float alignCross = axis_ == 0 ? options_.align.y : options_.align.x;
    float along = (axis_ == 0 ? inner.x : inner.y) + line.leftover * alignMain;
    for (size_t i = 0; i < children.size(); ++i) {
        const float crossStart = axis_ == 0 ? inner.y : inner.x;
        const float crossRoom = axis_ == 0 ? inner.h : inner.w;
        // A stretched child fills crossRoom, so align does not move it; one 40 long in a room of
        // 100 with align 0.5 starts 30 in.
        const float across = crossStart + (crossRoom - line.cross[i]) * alignCross;
        const Rect box = axis_ == 0 ? Rect{along, across, line.main[i], line.cross[i]}
                                    : Rect{across, along, line.cross[i], line.main[i]};
        Place(*children[i], box);
        along += line.main[i] + options_.spacing;
    }
}

SizeHint LinearLayout::WidthHint() {
    const auto children = layout::ArrangedChildren(GetNode());
    const float pad = options_.padding.left + options_.padding.right;
    SizeHint total;
    for (auto* child : children) {
        const SizeHint h = layout::Width(*child);
        // Along a row the widths add up; in a column the widest child decides.
        if (axis_ == 0) {
            total.min += h.min;
            total.preferred += h.preferred;
        } else {
            total.min = std::max(total.min, h.min);
            total.preferred = std::max(total.preferred, h.preferred);
        }
        total.flexible = std::max(total.flexible, h.flexible);
    }
    // Three children with a spacing of 10 have two gaps and add 20.
    const float gaps = axis_ == 0 && !children.empty() ? options_.spacing * static_cast<float>(children.size() - 1) : 0;
    return {total.min + gaps + pad, total.preferred + gaps + pad, total.flexible};
}

SizeHint LinearLayout::HeightHint(float width) {
    const auto children = layout::ArrangedChildren(GetNode());
    const float innerWidth = std::max(0.0F, width - options_.padding.left - options_.padding.right);
    const float pad = options_.padding.top + options_.padding.bottom;
    const Line line = Measure(children, {innerWidth, kUnbounded});
    SizeHint total;
    for (size_t i = 0; i < children.size(); ++i) {
        if (axis_ == 0) {
            total.preferred = std::max(total.preferred, line.cross[i]);
        } else {
            // The height is asked for at the width that Measure chose, so that wrapped text counts
            // with its real lines.
            const SizeHint h = layout::Height(*children[i], line.cross[i]);
            total.min += h.min;
            total.preferred += h.preferred;
            total.flexible = std::max(total.flexible, h.flexible);
        }
    }
    // Measure gives a row only preferred heights, so the tallest of them is the minimum too.
    if (axis_ == 0) total.min = total.preferred;
    const float gaps = axis_ == 1 && !children.empty() ? options_.spacing * static_cast<float>(children.size() - 1) : 0;
    return {total.min + gaps + pad, total.preferred + gaps + pad, total.flexible};
}

} // namespace engine
