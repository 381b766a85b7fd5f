#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "screens/helpers/Placement.h"

namespace engine {
class LayoutElement;
class Text;
} // namespace engine

// Components that give an element the size, place, scale or margins of the layout in use: the touch layout
// ("mobile", GameplayManager::IsMobile) or the desktop one.

/// Places its box at one rectangle or the other: the position of its pivot from its anchors, and its size.
class RectAdapter final : public engine::Component {
public:
    engine::Rect RectComputer;
    engine::Rect RectMobile;

protected:
    void OnEnable() override;
};

/// Gives its box a size of the layout's own, once; a zero size means none, and the touch layout falls back on
/// the desktop size.
class SizeAdapter final : public engine::Component {
public:
    glm::vec2 SpecificSizeMobile{0};
    glm::vec2 SpecificSizeComputer{0};

protected:
    void OnWake() override;
};

/// Gives its text the layout's type size, once: its own for the layout, or the look data's when that is 0.
class FontAdapter final : public engine::Component {
public:
    int SpecificFontSizeMobile = 0;
    int SpecificFontSizeComputer = 0;

protected:
    void OnWake() override;
};

/// Scales its object for the layout: its own scale for the layout, or the look data's when that is 0, unless
/// switched off for the layout, when it keeps the scale it was found with. With `RatioEnabled` the scale also
/// shrinks on screens narrower than 16:9. An interface element is resized instead (see placement::Scaler).
class ScaleAdapter final : public engine::Component {
public:
    float SpecificScaleMobile = 0;
    float SpecificScaleComputer = 0;
    bool EnableOnMobile = true;
    bool EnableOnComputere = true;
    glm::vec3 oriScale{0};
    bool RatioEnabled = false;

protected:
    void OnEnable() override;

private:
    placement::Scaler scaler_;
};

/// Gives the column on its node the layout's margins.
class VerticalLayoutAdapter final : public engine::Component {
public:
    engine::Insets PaddingPC;
    engine::Insets PaddingMobile;

protected:
    void OnEnable() override;
};

/// Keeps a text on one line until its box would pass the layout's limit, and wraps it at the limit from then on:
/// at or past the limit, the layout element asks for the limit's width and the text wraps; below it, or with no
/// limit (0), the element stands aside and the text runs on. It looks again whenever its box changes size.
/// `Rect`, `Layout` and `Text` are its own node's unless set.
class RectMaxWidth final : public engine::Component {
public:
    float MaxWidthMobile = 0;
    float MaxWidthPC = 0;
    engine::Ref<engine::RectTransform> Rect;
    engine::Ref<engine::LayoutElement> Layout;
    engine::Ref<engine::Text> Text;

protected:
    void OnWake() override;
    void OnLateFrame() override;

private:
    void Apply();
    glm::vec2 seenSize_{-1};
};

/// Makes its layout element as wide as its children side by side, plus a margin: a button that holds an icon and
/// a label. `layoutElement` is its own node's unless set.
class SizeFitter final : public engine::Component {
public:
    engine::Ref<engine::LayoutElement> layoutElement;
    float Margin = 30;

    void UpdateSize();

protected:
    void OnEnable() override;
};
