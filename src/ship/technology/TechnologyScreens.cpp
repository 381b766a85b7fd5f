#include "ship/technology/TechnologyScreens.h"

#include "engine/ui/Button.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "ship/cargo/SlotView.h"
#include "ship/cargo/StackView.h"
#include "ship/screen/SpaceShipView.h"
#include "ship/technology/ContextualMenu.h"
#include "ship/technology/PopupRepairSlot.h"
#include "ship/technology/PopupTechnology.h"
#include "ship/technology/PopupTechnologyOptions.h"
#include "ship/technology/SlotClick.h"

using namespace engine;

void BuildTechnologyScreens(Node& canvas) {
    auto& view = *View::Instance;
    // The menus lie over the screens; the popups over the menus, the detail popup over the build list.
    auto& stackMenu = ContextualMenu::BuildResourceMenu(canvas);
    view.ContextuelResourceMenu = stackMenu;
    view.ContextuelTechnologyMenu = ContextualMenu::BuildTechnologyMenu(canvas);
    auto& list = PopupTechnology::Build(canvas);
    view.PopupTechnology = list;
    view.PopupTechnologyOptions = PopupTechnologyOptions::Build(canvas);
    view.PopupRepairSlot = PopupRepairSlot::Build(canvas);

    // The ship screen's way in: its slots, its stacks' right button and its Technologies button.
    auto* ship = view.SpaceShipScreen ? view.SpaceShipScreen->Get<SpaceShipView>() : nullptr;
    if (!ship) return;
    ship->OnSlotClick = Action<SlotView&>(list, [](SlotView& slot) {
        if (slot.Slot) technology_slots::ShowPopupTechnology(*slot.Slot, slot.Click);
    });
    ship->OnStackMenu = Action<StackView&, glm::vec2>(stackMenu, [&stackMenu](StackView& stack, glm::vec2 at) {
        if (stack.Item) stackMenu.ShowContextualMenuResource(*stack.Item, at);
    });
    if (auto* technologies = ship->ui.ButtonTechnology.Get())
        technologies->onClick = Action<>(list, [&list] { list.ShowPopupNoBuildOptions(); });
}
