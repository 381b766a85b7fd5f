/*
 * Applies touch or desktop values, chosen through GameplayManager::IsMobile, to boxes, texts,
 * scales and paddings, and derives layout widths from measured boxes. Work in OnWake is done once,
 * while work in OnEnable is repeated at each showing. RectMaxWidth instead compares its box every
 * late frame and acts when the size has changed.
 */
#include "screens/helpers/Adapters.h"

#include <cmath>

#include "core/GameplayManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/Text.h"
#include "screens/RenderingReference.h"

using engine::LayoutElement;
using engine::RectOf;

void RectAdapter::OnEnable() {
    const engine::Rect& r = GameplayManager::IsMobile() ? RectMobile : RectComputer;
    RectOf(GetNode()).SetSize({r.w, r.h}).SetPosition({r.x, r.y});
}

void SizeAdapter::OnWake() {
    const glm::vec2 none{0};
    if (GameplayManager::IsMobile() && SpecificSizeMobile != none)
        RectOf(GetNode()).SetSize(SpecificSizeMobile);
    else if (SpecificSizeComputer != none)
        RectOf(GetNode()).SetSize(SpecificSizeComputer);
}

void FontAdapter::OnWake() {
    auto* text = Get<engine::Text>();
    if (!text) return;
    const auto& look = RenderingReference::Look();
    // Each layout has its size: the look data names one for either.
    const bool mobile = GameplayManager::IsMobile();
    const int own = mobile ? SpecificFontSizeMobile : SpecificFontSizeComputer;
    const int size = own != 0 ? own : mobile ? look.FontSizeMobile : look.FontSizeComputer;
    text->SetSize(static_cast<float>(size));
}

namespace {
/// Less than 1 on screens narrower than 16:9, where a scaled element would crowd its neighbours.
float AspectFactor() {
    constexpr float wide = 1.778F;
    const glm::vec2 canvas = engine::Camera::CanvasSize();
    const float aspect = canvas.x / canvas.y;
    // The quotient is 1 at the 1.778 shape and falls with distance from it; the result then lies
    // nine tenths of the way from 1.778 to that quotient. A 4:3 canvas gives about 0.80 and so
    // 0.90, while 1.778 itself gives about 1.08.
    const float toward = wide / (std::abs(wide - aspect) + wide);
    return wide + (toward - wide) * 0.9F;
}
} // namespace

void ScaleAdapter::OnEnable() {
    // Zero means not yet recorded. Later showings start again from this first scale, so the aspect
    // factor is not multiplied in twice.
    if (oriScale == glm::vec3(0)) oriScale = GetNode().scale;
    glm::vec3 scale = oriScale;
    const auto& look = RenderingReference::Look();
    const bool mobile = GameplayManager::IsMobile();
    if (mobile && EnableOnMobile) {
        const float s = SpecificScaleMobile != 0 ? SpecificScaleMobile : look.ScaleMobile;
        scale = {s, s, 1};
    } else if (!mobile && EnableOnComputere) {
        const float s = SpecificScaleComputer != 0 ? SpecificScaleComputer : look.ScaleComputer;
        scale = {s, s, 1};
    }
    // The factor also applies to the kept scale when the layout's own is switched off.
    if (RatioEnabled) scale *= AspectFactor();
    scaler_.Apply(GetNode(), scale);
}

void VerticalLayoutAdapter::OnEnable() {
    auto* column = Get<engine::Column>();
    if (!column) return;
    // The options are read back first so that only the padding changes and the column's other
    // settings survive.
    auto options = column->Get();
    options.padding = GameplayManager::IsMobile() ? PaddingMobile : PaddingPC;
    column->Set(options);
}

void RectMaxWidth::OnWake() {
    if (!Rect) Rect = Get<engine::RectTransform>();
    if (!Layout) Layout = Get<LayoutElement>();
    if (!Text) Text = Get<engine::Text>();
}

void RectMaxWidth::OnLateFrame() {
    auto* rect = Rect.Get();
    if (!rect) return;
    const engine::Rect box = rect->GetRect();
    const glm::vec2 size{box.w, box.h};
    // The remembered size starts at -1, so the first late frame applies the limit. If Apply alters
    // the box, the next late frame looks again; a changed limit alone goes unnoticed until the box
    // changes.
    if (size == seenSize_) return;
    seenSize_ = size;
    Apply();
}

void RectMaxWidth::Apply() {
    const float limit = GameplayManager::IsMobile() ? MaxWidthMobile : MaxWidthPC;
    // Equality must count as wrapping: a box held at a limit of 300 measures 300, and a strict
    // comparison would release it, let the text spread and then wrap it again.
    const bool wrap = limit > 0 && limit <= Rect->GetRect().w;
    if (auto* layout = Layout.Get()) {
        if (wrap) {
            auto values = layout->Get();
            values.preferredWidth = limit;
            layout->Set(values);
        }
        layout->SetEnabled(wrap);
        engine::layout::Changed(); // a group reads an element only while it is enabled
    }
    if (auto* text = Text.Get(); text && text->Style().wrap != wrap) text->SetWrap(wrap);
}

void SizeFitter::OnEnable() { UpdateSize(); }

void SizeFitter::UpdateSize() {
    if (!layoutElement) layoutElement = Get<LayoutElement>();
    auto* element = layoutElement.Get();
    if (!element) return;
    // With the default margin of 30, children 40 and 110 wide give 180. Nothing watches the
    // children, so a change of their widths while shown needs another UpdateSize call.
    float width = Margin;
    for (auto* child : GetNode().Children())
        if (auto* rect = child->Get<engine::RectTransform>()) width += rect->GetRect().w;
    auto values = element->Get();
    values.preferredWidth = width;
    element->Set(values);
}
