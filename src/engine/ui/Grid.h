#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// Children in cells of one size, row by row: the slot grids. `columns` fixes how many cells a row holds; 0 fits
/// as many as the width allows. The block of cells sits in the group's box where `align` says.
class Grid final : public LayoutGroup {
public:
    struct Options {
        glm::vec2 cell{100, 100};
        glm::vec2 spacing{0};
        Insets padding{};
        int columns = 0;
        glm::vec2 align = Anchor::TopLeft;
    };

    Grid() = default;
    explicit Grid(const Options& options) : options_(options) {}
    [[nodiscard]] const Options& Get() const { return options_; }
    Grid& Set(const Options& options);

    SizeHint WidthHint() override;
    SizeHint HeightHint(float width) override;
    /// How many cells a row holds in a box of this width.
    [[nodiscard]] int Columns(float width) const;

protected:
    void Arrange(const Rect& rect, const std::vector<Node*>& children) override;

private:
    [[nodiscard]] glm::vec2 BlockSize(int columns, int rows) const;
    Options options_;
};

} // namespace engine
