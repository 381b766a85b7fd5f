#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "screens/Screen.h"

namespace engine {
class Image;
class Text;
} // namespace engine
class Popup;

/// The citadel: the hall that the Wrights built for their successors, at the legacy station of the orange goal.
/// Each people whose passenger is brought here leaves one delegate in a seat; the fourth seated opens the orange
/// ending, and every earlier one a short farewell. The first visit only tells the player what the hall is.
class CitadelView final : public Screen {
public:
    struct UI {
        engine::Ref<Popup> FirstTimeCitadelPopup;
        /// One per seat, in the order the peoples arrive.
        std::vector<engine::Ref<engine::Image>> alienSlots;
        engine::Ref<engine::Node> playerSlot;
        engine::Ref<engine::Text> Seats;
    } ui;

    static inline engine::Ref<CitadelView> Instance;

    /// The screen under `canvas`, inactive, with its record; published in the registry.
    static CitadelView& Build(engine::Node& canvas);

    void LoadView() override;
    void UnloadView() override;
    /// The passengers of peoples not yet seated leave the ship, the first of each people; the fourth people
    /// seated opens the orange ending, an earlier one the farewell.
    void TestAlienLeaves();
    /// The seats show the faces of the peoples seated, and the pilot's seat once four are.
    void LoadSlots();

protected:
    void OnEnable() override { Instance = this; }
};
