#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/save/EmbryoManager.h"
#include "engine/files/SettingsStore.h"
#include "engine/scene/World.h"
#include "galaxy/save/RunSaveFixture.h"

/// A rich run in a save folder of its own, with an embryo manager that saves and judges that run.
class EmbryoFixture : public RunSaveFixture {
protected:
    void SetUp() override {
        RunSaveFixture::SetUp();
        world = std::make_unique<engine::World>();
        manager = &world->AddRoot("EmbryoManager", false).Add<EmbryoManager>();
        world->Step(1.0 / 60);
        scene = std::make_unique<TestScene>(catalogue.data);
        MakeRichRun(*scene);
        run = std::make_unique<RunScene>(
            RunScene{scene->player, scene->map, scene->settings, manager->ListEmbyos, catalogue.data});
        manager->Run = run.get();
    }
    void TearDown() override {
        run.reset();
        scene.reset();
        world.reset();
        RunSaveFixture::TearDown();
    }

    [[nodiscard]] bool Exists(const std::string& file) const { return std::filesystem::exists(folder / file); }
    static engine::SettingsStore& Store() { return engine::SettingsStore::Current(); }
    /// The settings as their file holds them: what a restart would read.
    [[nodiscard]] engine::SettingsStore StoreOnDisk() const { return engine::SettingsStore(settingsFile); }
    /// The embryo list of a run record file of the save folder.
    [[nodiscard]] std::vector<std::string> ListIn(const std::string& file) const {
        UXmlDocument document;
        if (ReadDocumentFile(folder / file, document) != FileState::Read) return {"<unreadable>"};
        return ReadRunDocument(document, false).Player.EmbryoIds;
    }
    /// The first derelict of the star, made when there is none.
    AbandonnedSpaceShipInfo& DerelictAt(int starIndex) {
        Star& star = *scene->map.StarAt(starIndex);
        if (auto* derelict = star.GetSpatialObjectInfo<AbandonnedSpaceShipInfo>()) return *derelict;
        return Add(star, std::make_unique<AbandonnedSpaceShipInfo>());
    }

    std::unique_ptr<engine::World> world;
    EmbryoManager* manager = nullptr;
    std::unique_ptr<TestScene> scene;
    std::unique_ptr<RunScene> run;
};
