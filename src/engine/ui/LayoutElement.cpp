/*
 * Stores the size overrides of a node and calls layout::Changed() after each edit, so that groups
 * arrange again when next updated.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/Layout.h"

namespace engine {

LayoutElement& LayoutElement::Set(const Values& values) {
    values_ = values;
    layout::Changed();
    return *this;
}

// A negative value hands that field back to the node's own hint.
LayoutElement& LayoutElement::Preferred(float width, float height) {
    values_.preferredWidth = width;
    values_.preferredHeight = height;
    layout::Changed();
    return *this;
}

LayoutElement& LayoutElement::Flexible(float width, float height) {
    values_.flexibleWidth = width;
    values_.flexibleHeight = height;
    layout::Changed();
    return *this;
}

} // namespace engine
