#include "screens/helpers/Placement.h"

#include <algorithm>
#include <cmath>

#include <glm/mat3x3.hpp>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace placement {

namespace {
// A box that a row, column or grid places: the group gives its size, and a scale would only fight it.
bool ArrangedByGroup(const Node& node) {
    auto* parent = node.Parent();
    auto* group = parent ? parent->Get<LayoutGroup>() : nullptr;
    auto* element = node.Get<LayoutElement>();
    return group && group->IsActive() && !(element && element->IsActive() && element->Get().ignoreLayout);
}
} // namespace

glm::vec3 PositionOf(Node& node) {
    if (auto* rect = node.Get<RectTransform>()) return {rect->Position(), 0};
    return node.position;
}

void SetPositionOf(Node& node, glm::vec3 position) {
    if (auto* rect = node.Get<RectTransform>()) {
        if (rect->Position() != glm::vec2(position)) rect->SetPosition(glm::vec2(position));
        return;
    }
    node.position = position;
}

glm::quat FromAngles(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 AnglesOf(const glm::quat& rotation) {
    // The matrix of Ry * Rx * Rz, read back; m[column][row].
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sinX = std::clamp(-m[2][1], -1.0F, 1.0F);
    const float x = std::asin(sinX);
    if (std::abs(sinX) > 0.99999F) // looking straight up or down: z and y turn about the same axis
        return glm::degrees(glm::vec3(x, std::atan2(-m[0][2], m[0][0]), 0));
    return glm::degrees(glm::vec3(x, std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])));
}

void Scaler::Apply(Node& node, glm::vec3 scale) {
    auto* rect = node.Get<RectTransform>();
    if (!rect) {
        node.scale = scale;
        return;
    }
    if (ArrangedByGroup(node)) return;
    if (!based_) {
        based_ = true;
        baseMin_ = setMin_ = rect->OffsetMin();
        baseMax_ = setMax_ = rect->OffsetMax();
    }
    // Moved or resized by someone else since: that change belongs to the box at scale 1 as well.
    baseMin_ += rect->OffsetMin() - setMin_;
    baseMax_ += rect->OffsetMax() - setMax_;

    const Rect parent = rect->ParentRect();
    const glm::vec2 span = rect->AnchorMax() - rect->AnchorMin();
    const glm::vec2 size = span * glm::vec2(parent.w, parent.h) + baseMax_ - baseMin_;
    const glm::vec2 grow = size * glm::vec2(scale) - size;
    setMin_ = baseMin_ - grow * rect->Pivot();
    setMax_ = baseMax_ + grow * (glm::vec2(1) - rect->Pivot());
    // Only a real change: every resize makes the layout work again.
    if (setMin_ != rect->OffsetMin() || setMax_ != rect->OffsetMax()) rect->SetOffsets(setMin_, setMax_);
}

} // namespace placement
