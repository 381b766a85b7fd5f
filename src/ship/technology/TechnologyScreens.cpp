#include "ship/technology/TechnologyScreens.h"

#include "screens/view/View.h"
#include "ship/technology/ContextualMenu.h"
#include "ship/technology/PopupRepairSlot.h"
#include "ship/technology/PopupTechnology.h"
#include "ship/technology/PopupTechnologyOptions.h"

void BuildTechnologyScreens(engine::Node& canvas) {
    auto& view = *View::Instance;
    // The menus lie over the screens; the popups over the menus, the detail popup over the build list.
    view.ContextuelResourceMenu = ContextualMenu::BuildResourceMenu(canvas);
    view.ContextuelTechnologyMenu = ContextualMenu::BuildTechnologyMenu(canvas);
    view.PopupTechnology = PopupTechnology::Build(canvas);
    view.PopupTechnologyOptions = PopupTechnologyOptions::Build(canvas);
    view.PopupRepairSlot = PopupRepairSlot::Build(canvas);
}
