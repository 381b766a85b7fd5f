#pragma once

#include <limits>
#include <string>

#include "screens/popup/Panel.h"

namespace engine {
class Button;
class CanvasGroup;
class ScrollArea;
class Text;
} // namespace engine

/// Every dialog of the game. A popup is part of its scene, activated when shown and never made for one use. It
/// fills its contents once per showing, when its show animation raises "LoadInfoExtern" (at once without an
/// animator). Modal popups join the popup manager's stack and sit under the shared backdrop while they are the
/// newest.
class Popup : public Panel {
public:
    engine::Ref<engine::Button> EscapeButton;
    engine::Ref<engine::Button> ValidateButton;
    engine::Ref<engine::Text> Description;
    engine::Ref<engine::ScrollArea> ScrollBar;
    bool IsModal = false;
    double StartHide = std::numeric_limits<double>::max();

    void Show() override;
    void Show(const std::string& descriptionText);
    void Hide() override;
    virtual void Deactivate();
    /// The show animation's event when the popup is in place.
    void LoadInfoExtern() { LoadInfo(); }
    virtual void LoadInfo() { _infoLoaded = true; }

    void SetInitialParent();
    void SetModalParent();
    [[nodiscard]] engine::Node* InitialParent() const { return _initialParent.Get(); }

protected:
    bool _infoLoaded = false;
    engine::Ref<engine::Node> _initialParent;
    engine::Ref<engine::CanvasGroup> CanvasGroup;

    void OnWake() override;
    void OnEnable() override;
    bool EndsHideOnAnimationEvent() const override { return false; }
    void OnAnimationEvent(std::string_view name) override;

private:
    /// Once, when the popup first wakes or is first shown, whichever comes first.
    void TakeInitialParent();
    void MoveUnder(engine::Node& parent);

    bool initialParentTaken_ = false;
    size_t initialSiblingIndex_ = 0;
};
