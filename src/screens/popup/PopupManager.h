#pragma once

#include <vector>

#include "engine/scene/Node.h"

class Panel;
class Popup;
namespace engine {
class Animator;
}

/// Keeps the popups shown since their last retirement, retires hidden ones once their hide has run its course,
/// and keeps the newest modal popup under the shared backdrop, which shows while any modal popup is visible.
class PopupManager final : public engine::Component {
public:
    static inline engine::Ref<PopupManager> Instance;

    double PopupHideDuration = 0.25;
    std::vector<engine::Ref<Popup>> Popups;
    bool RemainsModalPopups = false;

    /// The scene's backdrop behind modal popups, and the camera rig that plays its states.
    engine::Ref<Panel> ModalPanelPopup;
    engine::Ref<engine::Animator> AnimatorCameras;

    void Show(Popup& popup);
    void Hide(Popup& popup);
    /// A modal popup lies under the backdrop: shown, or closed this moment and still on its way out. A key that
    /// closed a popup has done its work, and this says so for the rest of the frame.
    [[nodiscard]] bool HoldsModalPopup() const;

protected:
    void OnEnable() override { Instance = this; }
    void OnFrame() override;

private:
    /// The newest modal popup of the list besides `popup` and those in `retired`.
    Popup* LastModalOtherThan(const Popup& popup, const std::vector<Popup*>& retired = {}) const;
};
