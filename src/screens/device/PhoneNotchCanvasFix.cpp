/*
 * Turns the screen's safe area into panel anchors. In the touch layout, waking calls Refresh,
 * which measures the area in pixels and hands it to ApplySafeArea only if it differs from the last
 * one applied. That step also publishes the edge offsets in the static ScreenSafeArea, shared by
 * all instances.
 */
#include "screens/device/PhoneNotchCanvasFix.h"

#include "core/GameplayManager.h"
#include "engine/platform/Platform.h"
#include "engine/ui/RectTransform.h"

void PhoneNotchCanvasFix::OnWake() {
    if (!Panel) Panel = GetNode().Get<engine::RectTransform>();
    if (GameplayManager::IsMobile()) Refresh();
}

void PhoneNotchCanvasFix::Refresh() {
    const Area r = GetSafeArea();
    if (r != LastSafeArea) ApplySafeArea(r);
}

PhoneNotchCanvasFix::Area PhoneNotchCanvasFix::GetSafeArea() const {
    const engine::Platform& platform = engine::Platform::Current();
    const glm::vec2 screen(platform.WindowSize());
    if (Sim == ESimulatedDevice::iPhoneX) {
        const Area& stored = screen.x < screen.y ? NSA_iPhoneX[0] : NSA_iPhoneX[1];
        return {stored.x * screen.x, stored.y * screen.y, stored.width * screen.x, stored.height * screen.y};
    }
    // The platform gives the insets of its edges: left, top, right, bottom.
    const glm::vec4 insets = platform.safeArea;
    return {insets.x, insets.w, screen.x - insets.x - insets.z, screen.y - insets.y - insets.w};
}

void PhoneNotchCanvasFix::ApplySafeArea(Area r) {
    const glm::vec2 screen(engine::Platform::Current().WindowSize());
    // Besides avoiding a division by zero, leaving before LastSafeArea is recorded lets a later
    // Refresh apply the same area.
    if (screen.x <= 0 || screen.y <= 0) return;
    LastSafeArea = r;
    AnchorMin = {r.x / screen.x, r.y / screen.y};
    AnchorMax = {(r.x + r.width) / screen.x, (r.y + r.height) / screen.y};
    // Our rectangles count y from the top.
    if (auto* panel = Panel.Get()) panel->SetAnchors({AnchorMin.x, 1 - AnchorMax.y}, {AnchorMax.x, 1 - AnchorMin.y});
    // On a 1000x2000 screen with insets of 100 at the top and 50 at the bottom, this gives {0, 0,
    // 0.025, -0.05}.
    ScreenSafeArea = {AnchorMin.x, AnchorMax.x - 1, AnchorMin.y, AnchorMax.y - 1};
}
