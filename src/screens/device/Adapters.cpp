/*
 * Adapts scene objects, the window and the frame rate to the device in use. Decisions draw on two
 * separate sources, the platform's running value and GameplayManager::IsMobile, and the Windows
 * store case needs both. Components act in OnWake or OnFirstFrame, but MobileSize reapplies its
 * scale each frame and changeRes is a routine with two waits.
 */
#include "screens/device/Adapters.h"

#include "core/BuildVariant.h"
#include "core/GameplayManager.h"
#include "engine/Log.h"
#include "engine/files/SettingsStore.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"

using Running = engine::Platform::Running;

namespace {

const char* NameOf(EnableOnPlatform::Platform platform) {
    switch (platform) {
    case EnableOnPlatform::Platform::Mobile:
        return "Mobile";
    case EnableOnPlatform::Platform::PC:
        return "PC";
    case EnableOnPlatform::Platform::iOS:
        return "iOS";
    case EnableOnPlatform::Platform::Android:
        return "Android";
    case EnableOnPlatform::Platform::GooglePlayGameService:
        return "GooglePlayGameService";
    }
    return "";
}

bool IsWindowsStore(Running running) {
    return running == Running::WindowsStoreX86 || running == Running::WindowsStoreX64 ||
           running == Running::WindowsStoreArm;
}

} // namespace

BundleIdentificator::BundleIdentificator() : bundleIdentifier(build_variant::StoreIdentifier()) {}

bool EnableOnPlatform::IsActiveOn(Platform platform) {
    const Running running = engine::Platform::Current().running;
    switch (platform) {
    case Platform::Mobile:
        return GameplayManager::IsMobile();
    case Platform::PC:
        // The store's running value does not tell a handheld from a desktop, so the layout
        // decides: with IsMobile true the same build counts as Mobile and not as PC.
        if (IsWindowsStore(running)) return !GameplayManager::IsMobile();
        return running == Running::Linux || running == Running::Browser || running == Running::Windows ||
               running == Running::MacOS;
    case Platform::iOS:
        return running == Running::IPhone;
    case Platform::Android:
        return running == Running::Android;
    case Platform::GooglePlayGameService:
        return true;
    }
    // Reached only by a value outside the enumeration, which leaves the object inactive.
    return false;
}

void EnableOnPlatform::OnWake() {
    const bool active = IsActiveOn(ActiveOnPlatform);
    engine::Log::Info("Build mode : {} > {}", NameOf(ActiveOnPlatform), active ? "True" : "False");
    GetNode().SetActive(active);
}

void EnableOnEasy::OnFirstFrame() {
    if (!compo) return;
    // Set either way, so the scene's own enabled state does not survive; without a GameplayManager
    // the run counts as not easy.
    compo->SetEnabled(GameplayManager::Instance && GameplayManager::Instance->Parameters.EasyGame);
}

void EnableOnlyForWSA::OnFirstFrame() { GetNode().SetActive(false); }

void Exclusions::Proceed() {
    for (auto& behaviour : BehavoursToExclude)
        if (behaviour) behaviour->Destroy();
    for (auto& object : ObjectsToExclude)
        if (object) object->Destroy();
}

void ExcludeOnMobile::OnWake() {
    if (GameplayManager::IsMobile()) Proceed();
}

void SwitchForK4P::OnWake() {
    for (auto& object : ObjectsToDestroyIfNot)
        if (object) object->Destroy();
}

void MobileSize::Apply() {
    const Running running = engine::Platform::Current().running;
    // This tests the running platform, not IsMobile, so a Windows store build in the touch layout
    // is scaled only with EmulateMobile.
    if (running != Running::Android && running != Running::IPhone && !EmulateMobile) return;
    _canvas = GetNode();
    // The scale is assigned, not multiplied, so repeating it each frame does not compound: a
    // factor of 1.5 stays 1.5.
    _canvas->scale = {factor, factor, 1};
}

void ForceFullScreenOnMobile::OnWake() { engine::Platform::Current().SetFullScreen(true); }

void FrameRateLimiter::OnFirstFrame() {
    engine::Platform& platform = engine::Platform::Current();
    platform.SetTargetFrameRate(targetFrameRate);
}

engine::Routine WSAScreenSetter::changeRes(int w, int h) {
    engine::Platform& platform = engine::Platform::Current();
    bool fullScreen = true;
    const auto& settings = engine::SettingsStore::Current();
    // The stored choice counts only in the desktop layout; the touch layout, or a missing key,
    // keeps full screen.
    if (!GameplayManager::IsMobile() && settings.HasKey("IsFullScreen"))
        fullScreen = settings.GetInt("IsFullScreen") == 1;
    const glm::ivec2 before = platform.WindowSize();
    engine::Log::Info("Current Resolution : {}x{}", before.x, before.y);
    co_await engine::Seconds(0.2);
    platform.SetResolution({w, h}, fullScreen);
    co_await engine::Seconds(0.2);
    // The same request is repeated in case the window had not settled after the first; the size
    // logged next is read without a further wait.
    platform.SetResolution({w, h}, fullScreen);
    const glm::vec2 after = platform.WindowSize();
    engine::Log::Info("New Resolution : {}x{}", after.x, after.y);
}
