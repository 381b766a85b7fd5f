/*
 * Checks the ship's gauges on a real map run: the animated value, the warning look and sound, the
 * achievements for low values, the bar's width and the numbers that float up on a change. SetValue
 * animates from one value to another, while SetValueNoAnimation jumps, and the tests let at least
 * a frame pass before they read what is drawn. Sounds and achievements are caught by counters and
 * recorders put in place of the real receivers.
 */
#include <gtest/gtest.h>

#include "core/GameplayManager.h"
#include "core/GameplayScreens.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/RenderingReference.h"
#include "screens/hud/Gauge.h"
#include "screens/hud/HudGame.h"
#include "screens/view/View.h"

namespace {
constexpr double kFrame = PlaytestDriver::kFrame;

struct Achievements final : AchievementReporter {
    std::vector<AchievementType> reported;
    void UnlockAchievement(AchievementType achievement) override { reported.push_back(achievement); }
};

/// The fuel gauge of a run on the map, with its warning sounds counted.
struct FuelGauge {
    // Must stay the first member: members are initialised in the order they are declared, and the
    // gauge below is fetched from the view that the running game provides.
    std::unique_ptr<TestGame> game = OnTheMap();
    Gauge& gauge = *View::Instance->GaugeFuel;
    int warnings = 0;

    FuelGauge() {
        // The action captures this fixture's address, so the fixture must stay where it was built.
        gauge.WarningSound = engine::Action<>([this] { ++warnings; });
    }
    /// Animates from `from` to `to` and waits until the gauge shows it.
    void Run(int from, int to) {
        // At 200 units a second the longest change used here, 40 units, takes 0.2 s, so 0.6 s
        // leaves ample room.
        gauge.SetValue(from, to);
        game->Wait(0.6);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(gauge.ShownValue(), to);
    }
    [[nodiscard]] bool Warning() const { return gauge.ui.Animator->GetBool("Warning"); }
    [[nodiscard]] engine::Color BarColor() const { return gauge.ui.PercentageBarImage->color; }
    [[nodiscard]] std::string Number() const { return gauge.ui.Text->Get(); }
};
} // namespace

TEST(Gauge, TheWarningSoundsOnceOnTheWayDownAndAgainOnlyAfterTheGaugeHasRecovered) {
    FuelGauge f;
    f.Run(60, 20);
    EXPECT_EQ(f.warnings, 1) << "falling from 60 to 20";
    f.Run(20, 30);
    // Another fall through the low values, but the gauge had only climbed to 30, so the sound is
    // not yet armed again.
    f.Run(30, 10);
    EXPECT_EQ(f.warnings, 1) << "falling again without having been back at half";
    // Reaching exactly 50 counts as recovered.
    f.Run(10, 50);
    f.Run(50, 25);
    EXPECT_EQ(f.warnings, 2) << "falling to a quarter after a recovery";
}

TEST(Gauge, HalfIsOutOfTheWarningZoneAndOneBelowIsInItWithoutASound) {
    FuelGauge f;
    const auto& look = RenderingReference::Look();
    f.gauge.SetValueNoAnimation(50);
    f.game->Wait(kFrame);
    EXPECT_FALSE(f.Warning());
    EXPECT_EQ(f.BarColor(), look.ColorNoProblem);
    f.gauge.SetValueNoAnimation(49);
    f.game->Wait(kFrame);
    EXPECT_TRUE(f.Warning());
    EXPECT_EQ(f.BarColor(), look.ColorProblem);
    EXPECT_EQ(f.Number(), "49");
    EXPECT_EQ(f.warnings, 0);
}

TEST(Gauge, AOneUnitChangeIsShownOnTheNextFrame) {
    FuelGauge f;
    f.gauge.SetValueNoAnimation(80);
    f.game->Wait(kFrame);
    // One unit is worth only 0.005 s of animation, so it has to be complete after a single frame.
    f.gauge.SetValue(80, 79);
    f.game->Wait(kFrame);
    EXPECT_EQ(f.gauge.ShownValue(), 79);
    EXPECT_EQ(f.Number(), "79");
}

TEST(Gauge, RunsAtTwoHundredUnitsASecond) {
    FuelGauge f;
    f.gauge.SetValue(100, 0);
    f.game->Wait(0.25);
    // 0.25 s at 200 units a second is 50 units; the tolerance of 4 allows for 0.02 s of frame
    // timing.
    EXPECT_NEAR(f.gauge.ShownValue(), 50, 4) << "half way at a quarter of a second";
    f.game->Wait(0.3);
    EXPECT_EQ(f.gauge.ShownValue(), 0);
    EXPECT_EQ(f.Number(), "0");
}

TEST(Gauge, ValuesOneToFiveReportTheGaugesAchievementAndZeroNothing) {
    auto game = OnTheMap();
    Achievements achievements;
    // The manager holds the address of a local object, so it is detached again at the end of the
    // test.
    GameplayManager::Instance->Achievements = &achievements;
    auto& view = *View::Instance;
    struct Case {
        Gauge* gauge;
        AchievementType achievement;
    };
    for (const Case& c : {Case{view.GaugeFuel.Get(), AchievementType::FuelBelow5},
                          Case{view.GaugeOxygen.Get(), AchievementType::OxygenBelow5},
                          Case{view.GaugeHull.Get(), AchievementType::HullBelow5}}) {
        // Runs past both edges of the range, with 0 below it and 6 and 7 above.
        for (int value = 0; value <= 7; ++value) {
            // Emptied for each value, so every value from 1 to 5 must report by itself, even when
            // the one before it already did.
            achievements.reported.clear();
            c.gauge->SetValueNoAnimation(value);
            const bool reported = value >= 1 && value <= 5;
            EXPECT_EQ(achievements.reported,
                      reported ? std::vector<AchievementType>{c.achievement} : std::vector<AchievementType>{})
                << "value " << value << " on gauge " << static_cast<int>(c.gauge->SpaceShipResourceType);
        }
    }
    GameplayManager::Instance->Achievements = nullptr;
}

TEST(FloatingNumber, ZeroIsDrawnInTheProblemColourAndFliesLikeAGain) {
    auto game = OnTheMap();
    const auto& look = RenderingReference::Look();
    auto& floating = *View::Instance->GaugeFuelTextValues;
    // Zero is the mixed case: it has a loss's colour but a gain's flight, so colour and flight are
    // expected separately.
    struct Case {
        int value;
        engine::Color color;
        bool asALoss;
    };
    for (const Case& c :
         {Case{-3, look.ColorProblem, true}, Case{0, look.ColorProblem, false}, Case{4, look.ColorNoProblem, false}}) {
        GameplayManager::Instance->Screens->ShowFloatingNumber(SpaceShipResourceType::Fuel, c.value, 0);
        // No time passes inside the loop, so the earlier numbers are still there and the newest is
        // the last child.
        auto* number = floating.Children().back()->Get<TextValue>();
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->Text->Style().color, c.color) << c.value;
        EXPECT_EQ(number->Text->Get(), std::to_string(std::abs(c.value)));
        if (c.asALoss) {
            EXPECT_EQ(number->Direction, glm::vec2(-50, -50));
            EXPECT_EQ(number->LifeTime, 2);
        } else {
            // Direction and lifetime are not fixed for these numbers, so only their bounds are
            // checked: a length of 50, y not above zero, and a life of 1 to 2 s.
            EXPECT_LE(number->Direction.y, 0) << c.value << " falls into the lower half";
            EXPECT_NEAR(glm::length(number->Direction), 50, 1e-3);
            EXPECT_GE(number->LifeTime, 1);
            EXPECT_LE(number->LifeTime, 2);
        }
    }
    // Longer than the longest life of 2 s, so all three numbers must be gone.
    game->Wait(2.2);
    EXPECT_TRUE(floating.Children().empty()) << "each number removes itself at the end of its life";
}

TEST(Gauge, TheBarShortensFromTheRightInProportionToTheValue) {
    FuelGauge f;
    auto& bar = *f.gauge.ui.PercentageBar;
    // The bar's parent is the full-width track. At 40 the bar must cover 40% of its width, with
    // the left edges still aligned.
    auto& track = engine::RectOf(*bar.GetNode().Parent());
    for (int value : {100, 40, 0}) {
        f.gauge.SetValueNoAnimation(value);
        f.game->Wait(kFrame);
        const auto shown = bar.GetRect(), whole = track.GetRect();
        EXPECT_FLOAT_EQ(shown.x, whole.x) << value;
        EXPECT_NEAR(shown.w, whole.w * static_cast<float>(value) / 100, 0.01) << value;
    }
}
