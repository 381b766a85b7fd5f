#pragma once

#include "engine/render/Drawable.h"
#include "engine/scene/Node.h"

namespace engine {

/// Governs a subtree as one: `alpha` fades all of it (popups and screens ease in and out with it);
/// `interactable` false makes its controls deaf while they still stop the pointer; `blocksRaycasts` false lets
/// the pointer pass through all of it to what lies beneath.
class CanvasGroup final : public Component, public Drawable {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    void Draw(DrawContext& /*context*/) override {}
    void BeginChildren(DrawContext& context) override;
    void EndChildren(DrawContext& context) override;

    /// What the groups at and above a node allow.
    [[nodiscard]] static float AlphaAt(const Node& node);
    [[nodiscard]] static bool InteractableAt(const Node& node);
    [[nodiscard]] static bool BlocksRaycastsAt(const Node& node);

private:
    float outerAlpha_ = 1;
};

} // namespace engine
