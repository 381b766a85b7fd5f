#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "LogCapture.h"
#include "core/GameplayManager.h"
#include "core/catalogue/Data.h"
#include "core/services/AchievementCreator.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/platform/GameService.h"
#include "engine/platform/ServiceFolder.h"
#include "engine/scene/World.h"

/// A world with the catalogue's achievement records, a run's manager, and our own game service and analytics
/// writing into a folder of the test's own. The log is heard from the start.
class ServicesFixture : public ServiceFolder {
protected:
    void SetUp() override {
        ServiceFolder::SetUp();
        engine::GameService::Install(std::make_unique<engine::LocalGameService>(folder));
        engine::AnalyticsService::Install(std::make_unique<engine::LocalAnalytics>(folder));
        world = std::make_unique<engine::World>();
        scene = &world->AddRoot("Scene", false);
        scene->Add<Data>();
        scene->Add<AchievementCreator>();
        manager = &scene->Add<GameplayManager>();
        world->FlushPending();
    }
    void TearDown() override {
        world.reset();
        engine::GameService::Install(nullptr);
        engine::AnalyticsService::Install(nullptr);
        ServiceFolder::TearDown();
    }

    /// A frame: the service's answers, then the world.
    void Frame() {
        engine::GameService::DeliverPending();
        world->Step(0.02);
    }
    [[nodiscard]] bool Logged(const std::string& line) const {
        return std::ranges::find(log.infos, line) != log.infos.end();
    }

    LogCapture log;
    std::unique_ptr<engine::World> world;
    engine::Node* scene = nullptr;
    GameplayManager* manager = nullptr;
};
