#include "frontend/Application.h"

#include <chrono>

#include "core/AssetLoaders.h"
#include "core/BuildVariant.h"
#include "core/DebugMode.h"
#include "core/Dice.h"
#include "core/save/SaveFolder.h"
#include "core/save/SettingsFile.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundClip.h"
#include "engine/files/Assets.h"
#include "engine/files/SettingsStore.h"
#include "engine/input/Buttons.h"
#include "engine/input/PointerRouter.h"
#include "engine/net/WebClient.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/platform/GameService.h"
#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"
#include "frontend/Scenes.h"
#include "screens/FPSDisplay.h"
#include "story/AdventureReader.h"

namespace {
Application* current = nullptr;
// Taken when the program starts, before main().
const auto programStart = std::chrono::steady_clock::now();
} // namespace

double Application::SecondsSinceStart() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - programStart).count();
}

Application::Application(engine::Platform& platform, Options options)
    : platform_(platform), options_(std::move(options)), buttons_(std::make_unique<engine::Buttons>()),
      pointers_(std::make_unique<engine::PointerRouter>()), world_(std::make_unique<engine::World>()) {
    current = this;
    // The events' pools last as long as the application: each start draws them afresh, so a seed plays alike.
    AdventureReader::Reset();
    // New runs take their seeds from here: the one asked for, or the clock's.
    Dice::SeedRuns(
        options_.seed.value_or(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())));
    // Tests and the playtest driver listen to nothing: only a real window gets a sound device.
    audio_ = platform.IsHeadless() ? engine::AudioDevice::OpenSilent() : engine::AudioDevice::OpenDefault();
    audio_->Attach(*world_);
    web_ = engine::WebClient::Open();
    web_->Attach(*world_);
    InstallAssetLoaders(engine::Texture::Load, [](const std::string& path) { return engine::SoundClip::Load(path); });
    OpenSettingsFile(SaveFolder() / "settings.json");
    // Our own game service and analytics: they keep what they are told beside the saves and send nothing.
    engine::GameService::Install(std::make_unique<engine::LocalGameService>(SaveFolder()));
    engine::AnalyticsService::Install(std::make_unique<engine::LocalAnalytics>(SaveFolder()));
    // The window as the player left it: full screen unless the options turned it off.
    platform.SetFullScreen(engine::SettingsStore::Current().GetInt("IsFullScreen", 1) == 1);
    if (auto bindings = engine::Assets::ReadJson("Data/Bindings.json"))
        buttons_->SetBindings(engine::Bindings::FromJson(*bindings, "Data/Bindings.json"));
    inputListener_ = engine::InputHub::Current().Listen([this](const engine::InputEvent& event) {
        if (std::holds_alternative<engine::QuitRequested>(event)) quitting_ = true;
        buttons_->Feed(event);
        pointers_->Handle(event);
    });
    RegisterScenes(*world_);
    PublishDeveloperTools();
    world_->LoadSceneNow(options_.firstScene);
}

Application::~Application() {
    engine::InputHub::Current().Forget(inputListener_);
    // The scenes go first: what they tell the services as they close is still kept.
    world_.reset();
    // Whatever the news still had on the way is abandoned, not waited for.
    web_.reset();
    engine::GameService::Install(nullptr);
    engine::AnalyticsService::Install(nullptr);
    audio_.reset();
    current = nullptr;
}

Application& Application::Current() { return *current; }

void Application::PublishDeveloperTools() {
    // The frame-time overlay is no developer switch of the rules: it has a name of its own.
    constexpr std::string_view kOverlay = "FPSDisplay";
    bool overlay = build_variant::IsDevelopment();
    bool switches = build_variant::IsDevelopment();
    for (const auto& [name, value] : options_.switches) (name == kOverlay ? overlay : switches) = true;
    if (overlay) FPSDisplay::Build(*world_);
    if (!switches) return;
    // On a root of its own, so that it outlives every scene; it publishes itself when enabled.
    auto& debug = world_->AddRoot("DebugMode", true).Add<DebugMode>();
    for (const auto& [name, value] : options_.switches) {
        if (name == kOverlay) continue;
        std::string error;
        if (!debug.Set(name, value, error)) engine::Log::Error(error);
    }
}

std::filesystem::path Application::SaveFolder() const { return ::SaveFolder(); }

void Application::Step(double seconds, bool present) { engine::StepGame(platform_, *world_, seconds, present); }
