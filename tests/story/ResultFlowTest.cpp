/*
 * Drives a result screen's flow against a fake star chart and a test run, noting in one shared
 * list each way play goes on. A test opens a list of results, closes the screen and compares the
 * list, so both the order and the number of ways taken are checked. An action set with AfterClose
 * is used up by the next way on, or dropped by a warp. Losing the embryo holds play back until the
 * notice's stored callback is run.
 */
#include "story/ResultFlow.h"
#include "LogCapture.h"
#include "core/StarChart.h"
#include "core/run/RunFixture.h"
#include "galaxy/Star.h"

namespace {

Result Do(std::string action, std::string key, std::string value = {}) {
    return {std::move(action), std::move(key), std::move(value), {}};
}

/// Two stars, 0 and 1.
struct TwoStars : StarChart {
    std::vector<Star> stars = std::vector<Star>(2);
    TwoStars() { stars[1].Index = 1; }
    int CountStar() const override { return 1; }
    Star* StarAt(int index) const override {
        // StarAt is const but hands out a star that may be changed, hence the cast. An index other
        // than 0 or 1 gives null.
        return index < 0 || index > 1 ? nullptr : const_cast<Star*>(&stars[static_cast<size_t>(index)]);
    }
    int IndexOf(const Star& star) const override { return star.Index; }
    glm::vec3 PositionOf(const Star&) const override { return {}; }
};

/// A result screen over a run, writing down each way it went on; the embryo notice waits to be closed.
struct Flow {
    TestRun run;
    TwoStars chart;
    std::vector<std::string> ways;
    std::function<void()> closeNotice;
    // The callbacks hold this, so a Flow must stay where it was built. They write to ways and
    // closeNotice, which are declared first.
    ResultFlow flow{{
        .WarpToStar = [this] { ways.push_back("map"); },
        .BackToStar = [this] { ways.push_back("star"); },
        .EmbryoNotice =
            [this](std::function<void()> onClose) {
                ways.push_back("embryoLost");
                // Kept instead of run, so that a test chooses when the notice closes and can close
                // it twice.
                closeNotice = std::move(onClose);
            },
    }};

    Flow() {
        run.catalogue.Add(TechnologyType::Embryo);
        run.player.SetCurrentStar(chart.StarAt(0), {});
    }
    std::optional<AppliedResults> Open(std::vector<Result> results) { return flow.Open(results, run.player, &chart); }
    void AfterClose(const char* name) {
        // Only the pointer is captured, so the name must outlive the action; the tests pass string
        // literals.
        flow.SetAfterClose([this, name] { ways.push_back(name); });
    }
};

using Ways = std::vector<std::string>;

} // namespace

TEST(ResultFlow, NothingToShowGoesBackToTheStarAtOnce) {
    Flow flow;
    EXPECT_FALSE(flow.Open({}));
    EXPECT_EQ(flow.ways, Ways{"star"});
    TestRun& run = flow.run;
    run.Ship().AddResource(ResourceType::Iron, 120);
    EXPECT_FALSE(flow.Open({Do("get", "r0", "5")})) << "a full hold shows no line";
    EXPECT_EQ(flow.ways, (Ways{"star", "star"}));
    EXPECT_FALSE(flow.flow.Close()) << "already closed";
    EXPECT_EQ(flow.ways.size(), 2U);
}

TEST(ResultFlow, AShownScreenGoesOnOnceHoweverOftenItIsClosed) {
    Flow flow;
    ASSERT_TRUE(flow.Open({Do("hit", "fuel", "-1")}));
    EXPECT_TRUE(flow.ways.empty()) << "it waits for its close";
    EXPECT_TRUE(flow.flow.Close());
    EXPECT_FALSE(flow.flow.Close());
    EXPECT_EQ(flow.ways, Ways{"star"});
}

TEST(ResultFlow, AnEventsCloseGoesOnOnceWithNothingApplied) {
    Flow flow;
    // Reopen readies one close without a list of results having been opened.
    flow.flow.Reopen();
    EXPECT_TRUE(flow.ways.empty());
    EXPECT_TRUE(flow.flow.Close());
    EXPECT_FALSE(flow.flow.Close()) << "a second tap on ok";
    EXPECT_EQ(flow.ways, Ways{"star"});
}

TEST(ResultFlow, AWaitingActionRunsOnceInsteadOfGoingBackToTheStar) {
    Flow flow;
    flow.AfterClose("scene goes on");
    ASSERT_TRUE(flow.Open({Do("hit", "fuel", "-1")}));
    flow.flow.Close();
    // The close used up the first action. This one is set with no screen up, so the next empty
    // Open runs it at once, and the Open after that finds nothing waiting and goes to the star.
    flow.AfterClose("another");
    EXPECT_FALSE(flow.Open({}));
    EXPECT_FALSE(flow.Open({}));
    EXPECT_EQ(flow.ways, (Ways{"scene goes on", "another", "star"}));
}

TEST(ResultFlow, AWarpGoesToTheMapAndDropsTheWaitingAction) {
    Flow flow;
    flow.AfterClose("dropped");
    ASSERT_TRUE(flow.Open({Do("warp", "", "1")}));
    flow.flow.Close();
    // If the action were still waiting, this empty Open would run it; going to the star shows that
    // it is gone.
    EXPECT_FALSE(flow.Open({}));
    EXPECT_EQ(flow.ways, (Ways{"map", "star"}));
    EXPECT_EQ(flow.run.player.CurrentStar(), flow.chart.StarAt(1));
}

TEST(ResultFlow, TheEmbryoNoticeComesFirstThenPlayGoesOnAsTheCloseWould) {
    struct Case {
        const char* waiting; // none: nothing waits
        std::vector<Result> results;
        Ways after;
    };
    const std::vector<Case> cases = {
        {nullptr, {Do("break", "t25")}, {"embryoLost", "star"}},
        {"scene ends", {Do("break", "t25")}, {"embryoLost", "scene ends"}},
        {"dropped", {Do("break", "t25"), Do("warp", "", "1")}, {"embryoLost", "map"}},
    };
    for (const Case& c : cases) {
        Flow flow;
        flow.run.Install(TechnologyType::Embryo, 0);
        if (c.waiting) flow.AfterClose(c.waiting);
        ASSERT_TRUE(flow.Open(c.results));
        flow.flow.Close();
        EXPECT_EQ(flow.ways, Ways{"embryoLost"}) << "nothing goes on before the notice closes";
        ASSERT_TRUE(flow.closeNotice);
        // Run twice on purpose: the second call must add nothing to ways.
        flow.closeNotice();
        flow.closeNotice();
        EXPECT_EQ(flow.ways, c.after) << "once, however often the notice says it closed";
    }
}
