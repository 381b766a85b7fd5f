/*
 * Runs the device components against a headless platform whose window, layout flag and running
 * system the tests set as they need. The pattern is to install a platform, set its state, add the
 * component to a world and flush or step that world, because the components act when they wake or
 * start. The platform, the settings and the notch fix's simulated device are shared beyond one
 * test, so the tests that change them put them back.
 */
#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "engine/files/SettingsStore.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "screens/device/Adapters.h"
#include "screens/device/PhoneNotchCanvasFix.h"

using engine::Platform;

namespace {

// The window is upright, 1125 by 2436. The simulated device and the insets are static, so
// `TearDown` resets them; otherwise one test's phone would reach the next.
struct Phone : ::testing::Test {
    void SetUp() override { Platform::Install(std::make_unique<engine::HeadlessPlatform>(glm::ivec2{1125, 2436})); }
    void TearDown() override {
        PhoneNotchCanvasFix::Sim = PhoneNotchCanvasFix::ESimulatedDevice::None;
        PhoneNotchCanvasFix::ScreenSafeArea = {0, 1, 0, 1};
        Platform::Install(nullptr);
    }

    // A fix on a panel that fills the screen, refreshed as its object wakes on a phone.
    PhoneNotchCanvasFix& Fix() {
        auto& panel = engine::ui::Child(world.AddRoot("Canvas", false), "Panel");
        panel.Stretch();
        auto& fix = panel.Add<PhoneNotchCanvasFix>();
        // The fix does its first refresh in this flush, so a test must set the platform and the
        // simulated device before calling `Fix`.
        world.FlushPending();
        return fix;
    }
    engine::World world;
};

} // namespace

TEST_F(Phone, AWholeScreenSafeAreaStillAppliesOnceAndLeavesNoInsets) {
    Platform::Current().mobileLayout = true;
    PhoneNotchCanvasFix& fix = Fix();
    EXPECT_EQ(fix.LastSafeArea, (PhoneNotchCanvasFix::Area{0, 0, 1125, 2436}));
    // The insets are the anchors' offsets from the screen's edges: 0 at the low sides, and 1 - 1 =
    // 0 at the high ones.
    EXPECT_EQ(PhoneNotchCanvasFix::ScreenSafeArea, glm::vec4(0, 0, 0, 0));
    EXPECT_EQ(fix.Panel->AnchorMin(), glm::vec2(0, 0));
    EXPECT_EQ(fix.Panel->AnchorMax(), glm::vec2(1, 1));
}

TEST_F(Phone, TheSimulatedPhoneUprightGivesItsAnchorsAndInsets) {
    Platform::Current().mobileLayout = true;
    PhoneNotchCanvasFix::Sim = PhoneNotchCanvasFix::ESimulatedDevice::iPhoneX;
    PhoneNotchCanvasFix& fix = Fix();
    const float bottom = 0.04187192F, height = 0.9039409F;
    EXPECT_NEAR(fix.AnchorMin.x, 0, 1e-6);
    EXPECT_NEAR(fix.AnchorMin.y, bottom, 1e-6);
    EXPECT_NEAR(fix.AnchorMax.x, 1, 1e-6);
    EXPECT_NEAR(fix.AnchorMax.y, bottom + height, 1e-6);
    const glm::vec4 insets = PhoneNotchCanvasFix::ScreenSafeArea;
    EXPECT_NEAR(insets.x, 0, 1e-6);
    EXPECT_NEAR(insets.y, 0, 1e-6);
    EXPECT_NEAR(insets.z, bottom, 1e-6);
    // An inset at a high side is negative: 0.04187 + 0.90394 - 1 is about -0.05419.
    EXPECT_NEAR(insets.w, bottom + height - 1, 1e-6);
    // Our panels count y from the top: the covered strip at the top is the one left above the safe area.
    EXPECT_NEAR(fix.Panel->AnchorMin().y, 1 - (bottom + height), 1e-6);
    // Flipping y turns the range 0.0419 to 0.9458 into 0.0542 to 0.9581.
    EXPECT_NEAR(fix.Panel->AnchorMax().y, 1 - bottom, 1e-6);
    // Lying down, the other rectangle.
    Platform::Current().SetWindowSize({2436, 1125});
    // Called by hand, with no frame run. The wide window selects a rectangle that begins 0.0542 in
    // from the left and reaches the top, as 0.056 + 0.944 = 1.
    fix.Refresh();
    EXPECT_NEAR(fix.AnchorMin.x, 0.054187194F, 1e-6);
    EXPECT_NEAR(fix.AnchorMax.y, 0.056F + 0.944F, 1e-6);
}

TEST_F(Phone, OffAPhoneTheFixLeavesThePanelAlone) {
    Platform::Current().mobileLayout = false;
    // A safe area unlike the full window, so a fix that did apply would show in `LastSafeArea`.
    Platform::Current().safeArea = {100, 50, 0, 0};
    PhoneNotchCanvasFix& fix = Fix();
    EXPECT_EQ(fix.LastSafeArea, PhoneNotchCanvasFix::Area{});
    EXPECT_EQ(fix.Panel->AnchorMin(), glm::vec2(0, 0));
}

TEST(EnableOnPlatform, KeepsItsObjectOnlyWhereItsPlatformRuns) {
    Platform::Install(std::make_unique<engine::HeadlessPlatform>());
    struct Case {
        EnableOnPlatform::Platform platform;
        Platform::Running running;
        bool mobile;
        bool active;
        const char* logged;
    };
    using P = EnableOnPlatform::Platform;
    using R = Platform::Running;
    // The running system decides, not the layout flag: on Linux with the mobile layout on, PC
    // keeps its object and Android loses it. PC also excludes the ARM store build, while
    // GooglePlayGameService stays active on both systems tried.
    for (const Case& c :
         {Case{P::GooglePlayGameService, R::Linux, false, true, "Build mode : GooglePlayGameService > True"},
          Case{P::GooglePlayGameService, R::IPhone, true, true, "Build mode : GooglePlayGameService > True"},
          Case{P::iOS, R::Android, true, false, "Build mode : iOS > False"},
          Case{P::iOS, R::IPhone, true, true, "Build mode : iOS > True"},
          Case{P::Android, R::Linux, true, false, "Build mode : Android > False"},
          Case{P::PC, R::Linux, true, true, "Build mode : PC > True"},
          Case{P::PC, R::WindowsStoreArm, true, false, "Build mode : PC > False"},
          Case{P::PC, R::Android, false, false, "Build mode : PC > False"},
          Case{P::Mobile, R::Linux, false, false, "Build mode : Mobile > False"}}) {
        Platform::Current().running = c.running;
        Platform::Current().mobileLayout = c.mobile;
        engine::World world;
        LogCapture log;
        auto& node = world.AddRoot("Object", false);
        // Set between adding and flushing, because the component makes its decision in the flush.
        node.Add<EnableOnPlatform>().ActiveOnPlatform = c.platform;
        world.FlushPending();
        EXPECT_EQ(node.ActiveSelf(), c.active) << c.logged;
        EXPECT_NE(std::ranges::find(log.infos, c.logged), log.infos.end()) << c.logged;
    }
    Platform::Install(nullptr);
}

TEST(Exclusions, OnlyAForcedDesktopExclusionRemovesItsLists) {
    engine::World world;
    auto& root = world.AddRoot("Scene", false);
    auto& kept = root.AddChild("Kept");
    auto& gone = root.AddChild("Gone");
    auto& pc = root.Add<ExcludeOnPC>();
    pc.ObjectsToExclude = {kept};
    auto& store = root.AddChild("Store").Add<ExcludeOnWinStore>();
    // Forced before the flush, so this one acts as it wakes, while the unforced `pc` leaves its
    // list alone.
    store._force = true;
    store.ObjectsToExclude = {gone};
    world.FlushPending();
    EXPECT_FALSE(kept.IsDestroyed());
    EXPECT_TRUE(gone.IsDestroyed());
    pc._force = true;
    // Run by hand, since the component has already woken; the object counts as destroyed at once,
    // with no further flush.
    pc.Proceed();
    EXPECT_TRUE(kept.IsDestroyed());
}

TEST(FrameRateLimiter, TurnsVsyncOffAndSetsThePaceWhenItStarts) {
    Platform::Install(std::make_unique<engine::HeadlessPlatform>());
    engine::World world;
    world.AddRoot("Menu", false).Add<FrameRateLimiter>().targetFrameRate = 30;
    // Adding the component changes nothing yet; the pace is set in the first step.
    EXPECT_EQ(Platform::Current().TargetFrameRate(), 0);
    world.Step(0.02);
    EXPECT_EQ(Platform::Current().TargetFrameRate(), 30);
    Platform::Install(nullptr);
}

TEST(WSAScreenSetter, SetsTheSizeTwiceInTheStoredModeOnADesktopAndFullScreenElsewhere) {
    struct Case {
        const char* name;
        bool mobile;
        // Empty means that the key is absent, which on a desktop leads to full screen.
        std::optional<int> stored;
        bool fullScreen;
    };
    auto& settings = engine::SettingsStore::Current();
    // The settings outlive this test, so the old value is kept and put back at the end. The loop
    // uses EXPECT because a failed ASSERT would return before that.
    const bool hadKey = settings.HasKey("IsFullScreen");
    const int before = settings.GetInt("IsFullScreen");
    for (const Case& c :
         {Case{"a desktop left windowed", false, 0, false}, Case{"a desktop full screen", false, 1, true},
          Case{"a first start", false, std::nullopt, true}, Case{"a phone", true, 0, true}}) {
        SCOPED_TRACE(c.name);
        Platform::Install(std::make_unique<engine::HeadlessPlatform>(glm::ivec2{1280, 720}));
        auto& platform = static_cast<engine::HeadlessPlatform&>(Platform::Current());
        platform.mobileLayout = c.mobile;
        // Starts from the opposite mode, so the final check can pass only if the routine has
        // written it.
        platform.fullScreen = !c.fullScreen;
        if (c.stored)
            settings.SetInt("IsFullScreen", *c.stored);
        else
            settings.DeleteKey("IsFullScreen");
        engine::World world;
        LogCapture log;
        auto& setter = world.AddRoot("Setter", false).Add<WSAScreenSetter>();
        world.FlushPending();
        // The call runs up to its first wait at once, which is why one line is already logged
        // while the window keeps its size.
        auto routine = setter.changeRes(800, 600);
        EXPECT_EQ(log.infos, std::vector<std::string>{"Current Resolution : 1280x720"});
        EXPECT_EQ(platform.WindowSize(), glm::ivec2(1280, 720)) << "nothing changes before the first wait";
        // 30 steps of 0.02 s give the routine 0.6 s for its waits.
        for (int frame = 0; frame < 30; ++frame) world.Step(0.02);
        EXPECT_EQ(platform.WindowSize(), glm::ivec2(800, 600));
        EXPECT_EQ(platform.fullScreen, c.fullScreen);
        EXPECT_EQ(log.infos, (std::vector<std::string>{"Current Resolution : 1280x720", "New Resolution : 800x600"}));
    }
    if (hadKey)
        settings.SetInt("IsFullScreen", before);
    else
        settings.DeleteKey("IsFullScreen");
    Platform::Install(nullptr);
}
