#pragma once

#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

/// Every animated interface panel: shown and hidden through its animator's triggers "Show" and "Hide", and
/// deactivated a frame after its hide has ended. A panel without an animator ends its hide at once.
class Panel : public engine::Component {
public:
    engine::Ref<engine::Animator> _animator;
    bool IsVisible = false;
    bool DeactivateWhenAnimationEnd = true;

    virtual void Show();
    virtual void Hide() { HideAnimation(); }
    void HideAnimation();
    virtual void StartShow();
    /// The end of hiding: by the hide animation's event "EndHide" for plain panels, by the popup manager for
    /// popups.
    virtual void EndHide();

protected:
    /// Caches the animator from the panel's own node the first time the panel is activated or shown.
    virtual void FirstActivation();
    void OnWake() override { FirstActivation(); }
    /// Plain panels end their hide on the animation's event; popups leave that to their manager.
    virtual bool EndsHideOnAnimationEvent() const { return true; }
    virtual void OnAnimationEvent(std::string_view name);

private:
    engine::Routine DeactivateNextFrame();
    bool animatorCached_ = false;
};
