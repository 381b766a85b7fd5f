#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Overrides the size hints of its node for the group that arranges it: each value at or above zero replaces the
/// one that the node's text, picture or group would give. `ignoreLayout` takes the node out of its parent's group
/// altogether, so that it keeps its own placement there (a badge over a slot).
class LayoutElement final : public Component {
public:
    struct Values {
        float minWidth = -1, minHeight = -1;
        float preferredWidth = -1, preferredHeight = -1;
        float flexibleWidth = -1, flexibleHeight = -1;
        bool ignoreLayout = false;
    };

    LayoutElement() = default;
    explicit LayoutElement(const Values& values) : values_(values) {}

    [[nodiscard]] const Values& Get() const { return values_; }
    LayoutElement& Set(const Values& values);
    LayoutElement& Preferred(float width, float height);
    LayoutElement& Flexible(float width, float height);

private:
    Values values_;
};

} // namespace engine
