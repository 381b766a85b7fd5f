/*
 * Checks the dotted line drawn between two stars on the map. `RouteDotPositions` gives the places,
 * `Lay` puts pooled dots on them, and `HideAll` or `DeactivateAll` takes them away again. A dot
 * goes from Activated (waiting its turn) to Visible, then through Deactivated (waiting or fading
 * out) to Invisible, when it is free for another route. The turns depend on time, so the tests
 * step a world frame by frame and look at the states in between.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "galaxy/map/RouteDots.h"

using namespace engine;
using State = Dot::DotState;

namespace {

struct RouteLine : ::testing::Test {
    World world;
    RouteDots* dots = nullptr;

    void SetUp() override {
        dots = &world.SceneRoot().AddChild("GalaxyDots").Add<RouteDots>();
        // The pool makes its dots through this hook, so it has to be set before the first `Lay`.
        dots->MakeDot = [](Node& layer) -> Dot& {
            Node& node = layer.AddChild("Dot");
            auto& dot = node.Add<Dot>();
            dot.Picture = node.Add<Sprite>();
            return dot;
        };
        world.FlushPending();
    }
    void Wait(double seconds) {
        // Time passes in whole frames of 1/60 s, so a wait can run up to a frame longer than
        // asked.
        for (double t = 0; t < seconds; t += 1 / 60.0) world.Step(1 / 60.0);
    }
    std::vector<State> States() const {
        std::vector<State> states;
        for (auto& dot : dots->Pool) states.push_back(dot->State);
        return states;
    }
};

} // namespace

TEST(RouteDotPositions, StandFortyApartFromEightyOutAndStopShort) {
    struct Case {
        float distance;
        std::vector<float> dots;
    };
    // Places start at 80 and go on by 40 while they are strictly less than the distance minus 40.
    // At 200 the limit is 160, so 160 itself is left out; at 201 the limit is 161 and it is let
    // in.
    for (const Case& c : {Case{100, {}}, Case{120, {}}, Case{200, {80, 120}}, Case{201, {80, 120, 160}},
                          Case{300, {80, 120, 160, 200, 240}}, Case{0, {}}}) {
        std::vector<float> found;
        for (glm::vec3 p : RouteDotPositions({0, 0, 0}, {c.distance, 0, 0})) found.push_back(p.x);
        EXPECT_EQ(found, c.dots) << c.distance;
    }
    // The route is 500 long (300, 400), so the dots run from 80 to 440, which makes 10. Its
    // direction is (0.6, 0.8), which puts the first dot at y = 20 + 64 = 84.
    const auto diagonal = RouteDotPositions({10, 20, 0}, {10 + 300, 20 + 400, 0});
    ASSERT_EQ(diagonal.size(), 10U);
    EXPECT_FLOAT_EQ(glm::distance(diagonal[0], glm::vec3(10, 20, 0)), 80);
    EXPECT_FLOAT_EQ(diagonal[0].y, 20 + 0.8F * 80);
}

TEST_F(RouteLine, DotsShowOneAfterAnotherAndHideFromTheLastBackward) {
    dots->Lay({0, 0, 0}, {300, 0, 0}, false);
    ASSERT_EQ(dots->Pool.size(), 5U);
    EXPECT_EQ(States(), (std::vector<State>(5, State::Activated)));
    EXPECT_FLOAT_EQ(dots->Pool[4]->GetNode().position.x, 240);
    // The first dot has rank 2: it shows after two delays, the last after six.
    Wait(2.5 * dots->Pool[0]->FadingDuration);
    EXPECT_EQ(States(), (std::vector<State>{State::Visible, State::Activated, State::Activated, State::Activated,
                                            State::Activated}));
    Wait(1);
    EXPECT_EQ(States(), (std::vector<State>(5, State::Visible)));
    EXPECT_FLOAT_EQ(dots->Pool[4]->Opacity(), 1);

    dots->HideAll(false, false);
    EXPECT_EQ(States(), (std::vector<State>(5, State::Deactivated)));
    // The extra 0.02 s is a little more than one frame, enough for the fade's last step to be
    // taken.
    Wait(dots->Pool[0]->FadeSeconds + 0.02);
    EXPECT_EQ(dots->Pool[4]->State, State::Invisible); // rank 0: at once
    EXPECT_EQ(dots->Pool[0]->State, State::Deactivated);
    EXPECT_GT(dots->Pool[0]->Opacity(), 0);
    Wait(1);
    EXPECT_EQ(States(), (std::vector<State>(5, State::Invisible)));
    EXPECT_FLOAT_EQ(dots->Pool[0]->Opacity(), 0);
}

TEST_F(RouteLine, LeavingAlongTheRouteHidesFromTheFirstDotOnward) {
    dots->Lay({0, 0, 0}, {300, 0, 0}, false);
    Wait(1);
    // Here the order is turned round: the first dot has rank 0 and is gone after one fade, while
    // the four behind it are still on their way out.
    dots->HideAll(true, true);
    Wait(dots->Pool[0]->FadeSeconds + 0.02);
    EXPECT_EQ(States(), (std::vector<State>{State::Invisible, State::Deactivated, State::Deactivated,
                                            State::Deactivated, State::Deactivated}));
}

TEST_F(RouteLine, DotsHiddenBeforeTheyShowOrSwitchedOffAreFreeForTheNextRoute) {
    dots->Lay({0, 0, 0}, {300, 0, 0}, false);
    Wait(2.5 * dots->Pool[0]->FadingDuration); // the first shows, the others wait
    dots->HideAll(false, false);
    // Only a dot that has begun to show needs a fade. The four still waiting go straight to
    // Invisible, and their pending show must be dropped or they would light up after the hide.
    EXPECT_EQ(States(), (std::vector<State>{State::Deactivated, State::Invisible, State::Invisible, State::Invisible,
                                            State::Invisible}));
    Wait(1);
    for (auto& dot : dots->Pool) EXPECT_FLOAT_EQ(dot->Opacity(), 0);

    dots->Lay({0, 0, 0}, {300, 0, 0}, false);
    Wait(1);
    dots->HideAll(false, false);
    dots->DeactivateAll(); // the map is left while they fade
    // `DeactivateAll` doesn't wait for fades: every dot is free at once.
    EXPECT_EQ(States(), (std::vector<State>(5, State::Invisible)));

    dots->Lay({0, 0, 0}, {200, 0, 0}, false);
    EXPECT_EQ(dots->Pool.size(), 5U); // reused, not made anew
    Wait(1);
    int shown = 0;
    // A route of 200 needs two dots (80 and 120). The other three of the pool must not count as
    // shown, so both the node's activity and the state are tested.
    for (auto& dot : dots->Pool) shown += dot->GetNode().ActiveInTree() && dot->State == State::Visible;
    EXPECT_EQ(shown, 2);
}

TEST_F(RouteLine, ANewRouteCancelsTheHideOfAReusedDot) {
    dots->Lay({0, 0, 0}, {200, 0, 0}, false);
    Wait(1);
    // The show has to cancel the hide that is still waiting; otherwise the old hide would later
    // take a dot out of the new route.
    dots->Pool[0]->Hide(10, false); // a long pending hide
    dots->Pool[0]->Show(0, false);
    Wait(1);
    EXPECT_EQ(dots->Pool[0]->State, State::Visible);
    EXPECT_FLOAT_EQ(dots->Pool[0]->Opacity(), 1);
}
