/*
 * Places children in equal cells, row by row from the top left. Arrange and HeightHint share
 * Columns and BlockSize, so the measured height agrees with the arranged one at the same width.
 */
#include "engine/ui/Grid.h"

#include <algorithm>
#include <cmath>

namespace engine {

Grid& Grid::Set(const Options& options) {
    options_ = options;
    layout::Changed();
    return *this;
}

int Grid::Columns(float width) const {
    if (options_.columns > 0) return options_.columns;
    const float inner = width - options_.padding.left - options_.padding.right;
    // The last cell needs no gap after it, so one gap is added to the room: 320 wide with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3. The minimum of 1 keeps later divisions by the column
    // count valid.
    return std::max(
        1, static_cast<int>(std::floor((inner + options_.spacing.x) / (options_.cell.x + options_.spacing.x))));
}

glm::vec2 Grid::BlockSize(int columns, int rows) const {
    auto length = [](int count, float cell, float gap) {
        return count > 0 ? static_cast<float>(count) * (cell + gap) - gap : 0.0F;
    };
    return {length(columns, options_.cell.x, options_.spacing.x), length(rows, options_.cell.y, options_.spacing.y)};
}

void Grid::Arrange(const Rect& rect, const std::vector<Node*>& children) {
    const int count = static_cast<int>(children.size());
    const int columns = Columns(rect.w);
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const auto& p = options_.padding;
    const glm::vec2 room{rect.w - p.left - p.right, rect.h - p.top - p.bottom};
    // With fewer children than columns the block is only as wide as its children, so alignment
    // moves what is really there.
    const glm::vec2 block = BlockSize(std::min(columns, count), rows);
    const glm::vec2 start = glm::vec2(rect.x + p.left, rect.y + p.top) + (room - block) * options_.align;
    for (int i = 0; i < count; ++i) {
        const glm::vec2 at = start + glm::vec2(static_cast<float>(i % columns), static_cast<float>(i / columns)) *
                                         (options_.cell + options_.spacing);
        Place(*children[static_cast<size_t>(i)], {at.x, at.y, options_.cell.x, options_.cell.y});
    }
}

SizeHint Grid::WidthHint() {
    const int count = static_cast<int>(layout::ArrangedChildren(GetNode()).size());
    const float pad = options_.padding.left + options_.padding.right;
    const int preferred = options_.columns > 0 ? options_.columns : count;
    // Without a fixed column count the grid can shrink to one column, while it prefers all
    // children in one row.
    const int least = options_.columns > 0 ? options_.columns : std::min(count, 1);
    return {BlockSize(least, 1).x + pad, BlockSize(preferred, 1).x + pad, 0};
}

SizeHint Grid::HeightHint(float width) {
    const int count = static_cast<int>(layout::ArrangedChildren(GetNode()).size());
    const int columns = Columns(width);
    const float height =
        BlockSize(1, (count + columns - 1) / columns).y + options_.padding.top + options_.padding.bottom;
    return {height, height, 0};
}

} // namespace engine
