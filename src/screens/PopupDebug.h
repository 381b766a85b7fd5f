#pragma once

#include "screens/popup/Popup.h"

namespace engine {
class Toggle;
}

/// The developers' panel: the jump screen's two effects on and off, and the achievements to try. The heads-up
/// display's developer button opens it in a development build, and holding G, E and F together in any build.
class PopupDebug final : public Popup {
public:
    engine::Ref<engine::Toggle> WarpZonePostProcess;
    engine::Ref<engine::Toggle> WarpZoneParticles;

    /// The jump screen's post effect and particles, for the rest of the application's run.
    void ChangeWarpZonePostProcess(bool isChecked);
    void ChangeWarpZoneParticles(bool isChecked);
    /// Kept for the panel's button: the local service keeps what was earned.
    void ClearAchievements();
    /// Reports the death seed's achievement, as building one would.
    void UnlockAchievement();
    void ShowAchievements();

    /// Builds the panel on `canvas`, hidden.
    static PopupDebug& Build(engine::Node& canvas);

protected:
    /// The toggles show the manager's flags each time the panel opens.
    void LoadInfo() override;
};
