#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// Children one after another along an axis: a Row left to right, a Column top to bottom. Each child takes its
/// preferred length; extra room goes to the children with a flexible share, or to all alike with `fillMain`, and
/// otherwise the line of children sits where `align` says; too little room shrinks them toward their minimum.
/// Across the axis a child is stretched to the group (`stretchCross`) or keeps its preferred size and is aligned.
class LinearLayout : public LayoutGroup {
public:
    struct Options {
        float spacing = 0;
        Insets padding{};
        glm::vec2 align = Anchor::TopLeft; // where the children sit in leftover room, as fractions
        bool stretchCross = true;
        bool fillMain = false;
    };

    [[nodiscard]] const Options& Get() const { return options_; }
    LinearLayout& Set(const Options& options);

    SizeHint WidthHint() override;
    SizeHint HeightHint(float width) override;

protected:
    LinearLayout(int axis, const Options& options) : axis_(axis), options_(options) {}
    void Arrange(const Rect& rect, const std::vector<Node*>& children) override;

private:
    struct Line {
        std::vector<float> main, cross;
        float leftover = 0;
    };
    /// The children's lengths along and across the axis within a box of the given inner size.
    Line Measure(const std::vector<Node*>& children, glm::vec2 inner) const;
    [[nodiscard]] float CrossLength(Node& child, float inner) const;

    int axis_;
    Options options_;
};

class Row final : public LinearLayout {
public:
    explicit Row(const Options& options = {}) : LinearLayout(0, options) {}
};

class Column final : public LinearLayout {
public:
    explicit Column(const Options& options = {}) : LinearLayout(1, options) {}
};

} // namespace engine
