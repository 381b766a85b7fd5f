#include "engine/ui/Graphic.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

Color Graphic::Shown(const DrawContext& context, Color own) const {
    Color shown = own * tint;
    // A group's own node draws before the group fades the children, so its alpha is applied here.
    float alpha = context.alpha;
    if (auto* group = GetNode().Get<CanvasGroup>(); group && group->IsActive()) alpha *= group->alpha;
    shown.a *= alpha;
    return shown;
}

} // namespace engine
