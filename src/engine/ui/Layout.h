#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Node;

/// What a box would like to measure along one axis: no less than `min`, `preferred` when there is room, and a
/// share `flexible` of whatever room is left over (0: none).
struct SizeHint {
    float min = 0, preferred = 0, flexible = 0;
};

/// A component with an opinion about its node's size: a text measures its words, a picture its pixels, a row its
/// children. The height is asked for a given width, since wrapped text grows taller as it grows narrower.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    virtual SizeHint WidthHint() = 0;
    virtual SizeHint HeightHint(float width) = 0;
};

/// The size hints of a node and the change counter that tells layout groups and fitters when to work again.
namespace layout {

/// The largest hint of the node's sources, overridden field by field by its LayoutElement. A node with no source
/// keeps the size that it was last given by hand.
[[nodiscard]] SizeHint Width(Node& node);
[[nodiscard]] SizeHint Height(Node& node, float width);

/// Every change that may alter a size hint (a text, a font, a hand-set size, a group's spacing) calls Changed().
/// Groups and fitters compare the generation and rearrange only when it moved.
[[nodiscard]] uint64_t Generation();
void Changed();

/// The children that a group arranges, in order: active, with a RectTransform, not marked to ignore layout.
[[nodiscard]] std::vector<Node*> ArrangedChildren(const Node& parent);

} // namespace layout
} // namespace engine
