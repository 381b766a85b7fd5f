#include "frontend/Application.h"

#include "engine/App.h"
#include "engine/files/SettingsStore.h"
#include "engine/platform/Platform.h"
#include "frontend/Scenes.h"

namespace {
Application* current = nullptr;
}

Application::Application(engine::Platform& platform, Options options)
    : platform_(platform), options_(std::move(options)), world_(std::make_unique<engine::World>()) {
    current = this;
    engine::SettingsStore::Open(SaveFolder() / "settings.json");
    quitListener_ = engine::InputHub::Current().Listen([this](const engine::InputEvent& event) {
        if (std::holds_alternative<engine::QuitRequested>(event)) quitting_ = true;
    });
    RegisterScenes(*world_);
    world_->LoadSceneNow(options_.firstScene);
}

Application::~Application() {
    engine::InputHub::Current().Forget(quitListener_);
    world_.reset();
    current = nullptr;
}

Application& Application::Current() { return *current; }

std::filesystem::path Application::SaveFolder() const {
    return platform_.DataHome() / "Brenvo Studio" / "VastrineVexilEdition";
}

void Application::Step(double seconds, bool present) { engine::StepGame(platform_, *world_, seconds, present); }
