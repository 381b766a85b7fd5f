#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestGame.h"
#include "core/EnumNames.h"
#include "core/GameplayManager.h"
#include "core/GameplayScreens.h"
#include "core/catalogue/Data.h"
#include "core/catalogue/Technology.h"
#include "engine/input/PointerHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/LanguageDictionary.h"
#include "screens/view/View.h"
#include "ship/CatalogueIcon.h"
#include "ship/SpaceShip.h"
#include "ship/technology/ContextualMenu.h"
#include "ship/technology/PopupRepairSlot.h"
#include "ship/technology/PopupTechnology.h"
#include "ship/technology/PopupTechnologyOptions.h"
#include "ship/technology/ShipHandling.h"
#include "ship/technology/SlotClick.h"
#include "ship/technology/TechnologyBar.h"

struct AchievementRecorder : AchievementReporter {
    std::vector<AchievementType> unlocked;
    void UnlockAchievement(AchievementType achievement) override { unlocked.push_back(achievement); }
    [[nodiscard]] bool Has(AchievementType achievement) const {
        return std::ranges::find(unlocked, achievement) != unlocked.end();
    }
};

/// The real game on the map of a quick run, its player's ship emptied of stacks and technologies, with what the
/// technology popups and menus need to be opened, tapped and read.
class TechnologyFixture {
public:
    /// At another window shape, the quick run is started the way OnMap starts it.
    explicit TechnologyFixture(glm::ivec2 size = {1280, 720})
        : game(size == glm::ivec2{1280, 720} ? TestGame::OnMap() : OnMapAt(size)) {
        manager().Achievements = &achievements;
        for (auto* item : ship().GetSlotItems()) item->Destroy();
        ship().ComputeBonus();
        ship_handling::SetCanMoveResourceItem(true);
    }
    ~TechnologyFixture() { manager().Achievements = nullptr; }

    GameplayManager& manager() { return *GameplayManager::Instance; }
    Player& player() { return manager().Player; }
    SpaceShip& ship() { return *player().SpaceShip; }
    View& view() { return *View::Instance; }
    const Data& data() { return *Data::Instance; }
    const Technology& record(TechnologyType type) { return *ship().FindTechnology(type); }

    /// The main slot of that number.
    EmptySlot& slot(int index) { return *ship().FindSlot(index); }
    /// The first empty main slot that takes a technology.
    EmptySlot& emptySlot() { return *ship().GetConstructibleEmptySlot(); }

    void Give(ResourceType type, int tons, SpaceShip* into = nullptr) {
        ASSERT_EQ((into ? *into : ship()).AddResource(type, tons), 0);
    }
    void Give(const std::vector<ResourceComposition>& lines, SpaceShip* into = nullptr) {
        for (const auto& line : lines) Give(line.ResourceType, line.Quantity, into);
    }
    int Count(ResourceType type, SpaceShip* in = nullptr) { return (in ? *in : ship()).GetResourceCount(type); }
    TechnologyItem& Install(TechnologyType type, bool working = true, SpaceShip* into = nullptr) {
        auto& target = into ? *into : ship();
        auto* item = target.CreateTechnologyItem(type);
        EXPECT_NE(item, nullptr);
        if (!working) item->SetOutOfService();
        return *item;
    }

    /// A click on a slot, as the ship screen's slot view passes it on.
    void Click(EmptySlot& slot, bool right = false, glm::vec2 at = {400, 300}) {
        engine::PointerEvent event;
        event.right = right;
        event.pointer = right ? 1 : 0;
        event.position = at;
        technology_slots::ShowPopupTechnology(slot, event);
        game->Wait(0.4);
    }

    void Tap(const std::string& control) {
        game->Tap(control);
        game->Wait(0.4);
    }
    [[nodiscard]] bool CanTap(const std::string& control) { return game->CanTap(control); }
    [[nodiscard]] bool Shown(const std::string& popup) {
        auto popups = game->Popups();
        return std::ranges::find(popups, popup) != popups.end();
    }
    /// The visible texts of that name, in drawing order.
    [[nodiscard]] std::vector<std::string> Texts(const std::string& name) {
        std::vector<std::string> found;
        const auto look = game->Look();
        for (const auto& text : look["texts"])
            if (text["name"] == name) found.push_back(text["text"]);
        return found;
    }
    [[nodiscard]] std::string Interface(const std::string& key) {
        return LanguageDictionary::Instance->GetInterfaceDesc(key);
    }
    /// The message popup's words, empty when it is not shown.
    [[nodiscard]] std::string Message() {
        if (!Shown("Popup")) return "";
        return view().Popup->Description->Get();
    }

    PopupTechnology& list() { return *view().PopupTechnology; }
    PopupTechnologyOptions& details() { return *view().PopupTechnologyOptions; }
    ContextualMenu& technologyMenu() { return *view().ContextuelTechnologyMenu; }
    ContextualMenu& resourceMenu() { return *view().ContextuelResourceMenu; }
    PopupRepairSlot& repairSlot() { return *view().PopupRepairSlot; }

    /// The shown row of the build list for a technology; none when it has no shown row.
    TechnologyBar* Row(TechnologyType type) {
        for (auto& bar : list().ui.TechnologyBar)
            if (bar && bar->GetNode().ActiveSelf() && bar->TechnologyType == type) return bar.Get();
        return nullptr;
    }

    static std::unique_ptr<TestGame> OnMapAt(glm::ivec2 size) {
        auto game = std::make_unique<TestGame>(size, 7);
        for (int i = 0; i < 100 && game->Scene() != "2_MainMenuConsole"; ++i) game->Wait(0.1);
        game->Wait(0.5);
        game->Tap("QuickGame");
        for (int i = 0; i < 100 && game->Look()["screen"] != "GalaxyView"; ++i) game->Wait(0.1);
        game->Wait(6);
        return game;
    }

    AchievementRecorder achievements;
    std::unique_ptr<TestGame> game;
};

inline bool Dimmed(const CatalogueIcon& icon) { return icon.Mark->color.a < 0.5F; }
inline bool Active(const engine::Node& node) { return node.ActiveInTree(); }
template <class C>
bool Active(const engine::Ref<C>& ref) {
    return ref && ref->GetNode().ActiveInTree();
}
inline bool Active(const engine::Ref<engine::Node>& ref) { return ref && ref->ActiveInTree(); }
