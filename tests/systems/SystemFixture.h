#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestGame.h"
#include "core/GameplayManager.h"
#include "core/GameplayScreens.h"
#include "core/catalogue/Data.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "frontend/Scenes.h"
#include "galaxy/PlanetInfo.h"
#include "galaxy/PlanetLooksLoader.h"
#include "galaxy/PlanetTexture.h"
#include "galaxy/Star.h"
#include "screens/FadeToBlack.h"
#include "screens/LanguageDictionary.h"
#include "screens/sound/SoundReference.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "systems/SolarSystemView.h"

/// What the rules asked of the screens in the fixture: the last-chance offers, the messages and the achievements.
struct SystemScreens : GameplayScreens, AchievementReporter {
    int lastChances = 0;
    std::vector<std::string> messages;
    std::function<void()> closeMessage;
    std::vector<AchievementType> achievements;

    void AnimateGauge(SpaceShipResourceType, int, int) override {}
    void ShowFloatingNumber(SpaceShipResourceType, int, int) override {}
    void SetGaugeValues(int, int, int) override {}
    void ShowMessagePopup(const std::string& key, const std::string&, PopupAnchor,
                          std::function<void()> onClose) override {
        messages.push_back(key);
        closeMessage = std::move(onClose);
    }
    void ShowPopupLastChance() override { ++lastChances; }
    void ShowResultValues(std::vector<Result>, std::function<void()>) override {}
    std::string WordText(const std::string& key) override { return key; }
    std::string TechnologyName(TechnologyType) override { return "reactor"; }
    void UnlockAchievement(AchievementType achievement) override { achievements.push_back(achievement); }
};

/// A scene holding the star-system screen and what it reaches (the game manager with a new run in the Nomad, the
/// planet looks, the screen registry), played through TestGame's taps. A test makes the star, then opens the
/// screen on it.
class SystemFixture {
public:
    static constexpr const char* kScene = "SystemFixture";

    explicit SystemFixture(glm::ivec2 size = {1280, 720}) : game(std::make_unique<TestGame>(size)) {
        auto& world = game->Driver().Game().World();
        world.RegisterScene(kScene, [this](engine::Node& root) {
            auto& canvas = AddSceneEssentials(root);
            manager = &root.Add<GameplayManager>();
            manager->Player.Catalogue = root.Get<Data>();
            manager->Screens = &screens;
            manager->Achievements = &screens;
            LoadPlanetLooks(root.Add<PlanetTexture>());
            root.Add<SoundReference>();
            auto& registry = root.Add<View>();
            registry.FadeToBlack = FadeToBlack::Build(canvas);
            view = &SolarSystemView::Build(canvas);
        });
        world.LoadScene(kScene);
        game->Wait(0.3);
        manager->Player.SetUpNewRun();
        manager->Player.ComputeBonus();
        // The interface texts that the popup shows, so that a test can read which one it chose.
        auto& interface = (*LanguageDictionary::Instance->dic)["interface"];
        for (const char* key :
             {"gaseous",         "rockyPlanet",   "gardenPlanet", "station",       "beacon",         "jaStation",
              "bigStation",      "redDwarf",      "yellowDwarf",  "blackHole",     "descGas",        "descRocky",
              "descGarden",      "descStation",   "descBeacon",   "descJaStation", "descBigStation", "descRedDwarf",
              "descYellowDwarf", "descBlackHole", "isEnemy",      "orbit"})
            interface[key] = {{"desc", std::string("<") + key + ">"}};
    }

    /// A star of the type whose bodies, after the star itself, are of these kinds.
    Star& MakeStar(SolarSystemType type, const std::vector<SpatialObjectType>& bodies, float size = 60) {
        star = std::make_unique<Star>();
        star->Type = type;
        star->StarSize = size;
        star->IsInitialized = star->IsInitializationFinished = true;
        star->AddSpatialObjectInfo(std::make_unique<StarInfo>());
        int look = 0;
        for (auto kind : bodies) {
            switch (kind) {
            case SpatialObjectType::SpaceStation:
            case SpatialObjectType::SpaceStationLegacy:
                star->AddSpatialObjectInfo(std::make_unique<SpaceStationInfo>(kind));
                break;
            case SpatialObjectType::JAStation:
                star->AddSpatialObjectInfo(std::make_unique<JAStationInfo>());
                break;
            case SpatialObjectType::AbandonedSpaceShip:
                star->AddSpatialObjectInfo(std::make_unique<SpatialObjectInfo>(kind));
                break;
            default: {
                auto& planet = star->AddSpatialObjectInfo(std::make_unique<PlanetInfo>(kind));
                planet.IndexRendering = look++;
                planet.InitialRotation = {60, 150};
                break;
            }
            }
        }
        return *star;
    }

    /// Makes the star current and enters the screen.
    void Open() {
        manager->Player.SetCurrentStar(star.get(), {});
        view->GetNode().Get<ViewConfiguration>()->ChangeView();
        game->Wait(0.5);
    }
    /// Leaves the screen and enters it again, as coming back from another screen does.
    void Reopen() {
        view->UnloadView();
        game->Wait(0.1);
        view->LoadView();
        game->Wait(0.5);
    }

    void Tap(const std::string& control) {
        game->Tap(control);
        game->Wait(0.5);
    }
    [[nodiscard]] bool CanTap(const std::string& control) { return game->CanTap(control); }
    [[nodiscard]] bool PopupShown() {
        auto popups = game->Popups();
        return std::ranges::find(popups, std::string("PopupSpatialObject")) != popups.end();
    }
    /// The visible text of that name, empty when none shows.
    [[nodiscard]] std::string Text(const std::string& name) {
        const auto look = game->Look();
        for (auto& text : look["texts"])
            if (text["name"] == name) return text["text"];
        return "";
    }
    /// The slot that holds the ship's marker, or -1 when it is hidden.
    [[nodiscard]] int MarkerSlot() const {
        auto* marker = view->ui.SpaceShipMarker.Get();
        if (!marker || !marker->GetNode().ActiveInTree()) return -1;
        for (int i = 0; i < SolarSystemView::kSlotCount; ++i)
            if (marker->GetNode().Parent() == &view->ui.SpatialObjectsPlaceHolder[static_cast<size_t>(i)]->GetNode())
                return i;
        return -1;
    }
    [[nodiscard]] std::vector<int> ActiveSlots() const {
        std::vector<int> active;
        for (int i = 0; i < SolarSystemView::kSlotCount; ++i)
            if (view->ui.SpatialObjectsPlaceHolder[static_cast<size_t>(i)]->GetNode().ActiveSelf()) active.push_back(i);
        return active;
    }

    Player& player() { return manager->Player; }

    SystemScreens screens;
    std::unique_ptr<Star> star; // outlives the scene, whose screen points into it
    std::unique_ptr<TestGame> game;
    GameplayManager* manager = nullptr;
    SolarSystemView* view = nullptr;
};
