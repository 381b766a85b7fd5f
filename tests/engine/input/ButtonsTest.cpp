/*
 * Checks how key, pad and stick events become buttons and axes. Events are fed to a Buttons
 * object, which changes what is held at once; presses and releases are then seen by readers as the
 * world steps. A reader component counts them in both fixed steps and frames, since one frame may
 * hold no fixed step or several and each kind must see an edge once. The later tests cover reading
 * the binding table and which instance answers.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/input/Buttons.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// Counts what readers of both kinds see of one button.
struct Counts {
    int frameDowns = 0, frameUps = 0, fixedDowns = 0, fixedUps = 0, fixedSteps = 0;
};
// Asks Buttons::Current() as game code would, so the fixture's own Buttons must be the newest one.
// Adding the bool counts an edge again if a second step or frame also sees it.
struct Reader : Component {
    Counts seen;
    void OnFixedStep() override {
        ++seen.fixedSteps;
        seen.fixedDowns += Buttons::Current().GetButtonDown("Validation");
        seen.fixedUps += Buttons::Current().GetButtonUp("Validation");
    }
    void OnFrame() override {
        seen.frameDowns += Buttons::Current().GetButtonDown("Validation");
        seen.frameUps += Buttons::Current().GetButtonUp("Validation");
    }
};

// Horizontal sets its dead zone and Vertical leaves it out; the axis test expects both to scale a
// stick at 0.6 to 0.5.
Bindings Table() {
    return Bindings::FromJson(nlohmann::json::parse(R"({
        "buttons": {"Validation": {"keys": ["Return", "Space"], "pad": ["a"]}, "Galaxy": {"keys": ["G"]}},
        "axes": {
            "Horizontal": {"negative": ["Left", "A"], "positive": ["Right", "D"], "padNegative": ["dpleft"],
                           "padPositive": ["dpright"], "stick": "leftx", "deadZone": 0.2},
            "Vertical": {"negative": ["Down", "S"], "positive": ["Up", "W"], "stick": "lefty", "invert": true}
        }})"),
                              "test table");
}

struct InputFixture {
    World world;
    Buttons buttons;
    Reader& reader = world.SceneRoot().AddChild("reader").Add<Reader>();
    Counts& seen = reader.seen;
    InputFixture() {
        buttons.SetBindings(Table());
        // Uses up exactly one fixed step of 0.02 s, so no remainder shifts the timing in the
        // tests. The counts are cleared afterwards to drop this step.
        world.Step(0.02); // the reader starts; one fixed step
        seen = {};
    }
    void Key(const char* key, bool down) {
        if (down)
            buttons.Feed(KeyDown{key});
        else
            buttons.Feed(KeyUp{key});
    }
};

} // namespace

TEST(Buttons, APressInAFrameWithoutAFixedStepWaitsForTheNextFixedStepThenGoes) {
    InputFixture f;
    f.Key("Return", true);
    f.world.Step(0.01); // too short for a fixed step
    EXPECT_EQ(f.seen.fixedSteps, 0);
    EXPECT_EQ(f.seen.frameDowns, 1);
    f.world.Step(0.01); // the fixed step comes: it sees the press, this frame's readers no longer do
    EXPECT_EQ(f.seen.fixedSteps, 1);
    EXPECT_EQ(f.seen.fixedDowns, 1);
    EXPECT_EQ(f.seen.frameDowns, 1);
    // Three more fixed steps and a frame pass with the key still down: holding it is no new press.
    f.world.Step(0.06);
    EXPECT_EQ(f.seen.fixedDowns, 1);
    EXPECT_EQ(f.seen.frameDowns, 1);
    EXPECT_TRUE(f.buttons.GetButton("Validation"));
    EXPECT_TRUE(f.buttons.GetKey("return"));

    f.Key("Return", false);
    f.world.Step(0.06); // three fixed steps: only the first sees the release
    EXPECT_EQ(f.seen.fixedUps, 1);
    EXPECT_EQ(f.seen.frameUps, 1);
    EXPECT_FALSE(f.buttons.GetButton("Validation"));
}

TEST(Buttons, ATapBetweenTwoFramesReadsAsDownAndUp) {
    InputFixture f;
    f.buttons.Feed(PadButtonDown{"a"});
    f.buttons.Feed(PadButtonUp{"a"});
    // Two fixed steps per frame, four in all, yet each edge is counted once. The press must
    // survive although the button is already up when the first frame begins.
    f.world.Step(0.04);
    f.world.Step(0.04);
    EXPECT_EQ(f.seen.frameDowns, 1);
    EXPECT_EQ(f.seen.frameUps, 1);
    EXPECT_EQ(f.seen.fixedDowns, 1);
    EXPECT_EQ(f.seen.fixedUps, 1);
    EXPECT_FALSE(f.buttons.GetButton("Validation"));
}

TEST(Buttons, AButtonGoesDownWithItsFirstSourceAndUpWithItsLast) {
    InputFixture f;
    f.Key("Return", true);
    f.world.Step(0.02);
    f.Key("Space", true);                    // already held through Return
    f.Key("Space", true);                    // a lost key-up does not press again
    f.buttons.Feed(KeyDown{"Return", true}); // nor does the system's repeat
    f.world.Step(0.02);
    // Space still holds the button, so letting go of Return is no release.
    f.Key("Return", false);
    f.world.Step(0.02);
    EXPECT_EQ(f.seen.frameDowns, 1);
    EXPECT_EQ(f.seen.frameUps, 0);
    // One release is enough after two presses of Space: a source is either held or not, and
    // repeated presses don't add up.
    f.Key("Space", false);
    f.world.Step(0.02);
    EXPECT_EQ(f.seen.frameUps, 1);

    // Keys by name, whatever their case, bound or not.
    f.Key("Escape", true);
    f.world.Step(0.02);
    EXPECT_TRUE(f.buttons.GetKeyDown("escape"));
    EXPECT_TRUE(f.buttons.GetKey("ESCAPE"));
    EXPECT_FALSE(f.buttons.GetKeyDown("Return"));
    // Counts as a real release: the key's up edge is seen in the next step.
    f.buttons.ReleaseAll();
    f.world.Step(0.02);
    EXPECT_TRUE(f.buttons.GetKeyUp("Escape"));
    EXPECT_FALSE(f.buttons.GetKey("Escape"));
}

TEST(Buttons, AxesJoinKeysAndAStickPastItsDeadZone) {
    struct Case {
        std::vector<const char*> keys;
        std::vector<const char*> pad;
        float stick;
        float expected;
    };
    // Past the dead zone the stick is rescaled: (0.6 - 0.2) / (1 - 0.2) = 0.5. Keys and pad
    // buttons are summed together, so Left and dpright cancel to 0. That sum then competes with
    // the stick by size, so Right at 1 beats a stick at -0.5.
    const Case cases[] = {
        {{}, {}, 0.1F, 0.0F},  // inside the dead zone
        {{}, {}, -0.2F, 0.0F}, // on its edge
        {{}, {}, 0.6F, 0.5F},  // the rest of the range starts from 0
        {{}, {}, -1.0F, -1.0F},
        {{"Right"}, {}, 0.0F, 1.0F},
        {{"a"}, {}, 0.0F, -1.0F},        // WASD, in any case
        {{"Left", "D"}, {}, 0.6F, 0.5F}, // opposite keys cancel; the stick still speaks
        {{"Right"}, {}, -0.6F, 1.0F},    // the stronger wins
        {{}, {"dpleft"}, 0.3F, -1.0F},
        {{"Left"}, {"dpright"}, 0.0F, 0.0F},
    };
    for (auto& c : cases) {
        // A new fixture for each case, so nothing held in one leaks into the next.
        InputFixture f;
        for (auto* key : c.keys) f.Key(key, true);
        for (auto* button : c.pad) f.buttons.Feed(PadButtonDown{button});
        f.buttons.Feed(PadAxis{"leftx", c.stick});
        // Read without a world step: axes follow the events at once, unlike the press and release
        // edges.
        EXPECT_NEAR(f.buttons.GetAxis("Horizontal"), c.expected, 1e-6F) << c.keys.size() << " keys, stick " << c.stick;
    }
    InputFixture f;
    f.buttons.Feed(PadAxis{"lefty", 1.0F}); // pushed down
    EXPECT_EQ(f.buttons.GetAxis("Vertical"), -1.0F);
    f.Key("W", true);
    EXPECT_EQ(f.buttons.GetAxis("Vertical"), 1.0F); // a tie goes to the keys
    f.buttons.Feed(PadAxis{"lefty", -0.6F});
    // The stick sends nothing new here. Its last position, -0.6, still counts once the key is up:
    // scaled to -0.5, then inverted to 0.5.
    f.Key("W", false);
    EXPECT_NEAR(f.buttons.GetAxis("Vertical"), 0.5F, 1e-6F);
}

TEST(Buttons, ATableIsReadAndItsMistakesAreReportedByName) {
    std::vector<std::string> errors;
    // Copies each line into a string, as the view may not outlive the call.
    const int listener = Log::AddListener([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    Log::SetPrintLevel(Log::Level::Error);
    // Three entries are wrong: a misspelt field, a string where a list belongs, and a dead zone
    // above 1. Each is dropped with one error while its neighbours are kept.
    auto table = Bindings::FromJson(nlohmann::json::parse(R"({
        "buttons": {"Good": {"keys": ["Return"]}, "Typo": {"kyes": ["G"]}, "Wrong": {"keys": "G"}},
        "axes": {"Tilt": {"stick": "leftx", "deadZone": 1.5}, "Fine": {"positive": ["Up"]}}})"),
                                    "Input.json");
    Log::SetPrintLevel(Log::Level::Info);
    Log::RemoveListener(listener);
    // Asserted before indexing, so a short list ends the test instead of reading past its end.
    ASSERT_EQ(table.buttons.size(), 1U);
    EXPECT_EQ(table.buttons[0].name, "Good");
    ASSERT_EQ(table.axes.size(), 1U);
    EXPECT_EQ(table.axes[0].name, "Fine");
    ASSERT_EQ(errors.size(), 3U);
    for (auto& e : errors) EXPECT_NE(e.find("Input.json"), std::string::npos) << e;
    // Typo comes first because buttons are reported before axes and the JSON object is walked in
    // key order, with Good giving no error.
    EXPECT_NE(errors[0].find("Typo"), std::string::npos);
}

TEST(Buttons, UnknownNamesReadAsIdleAndTheNewestInstanceAnswers) {
    World world;
    Log::SetPrintLevel(Log::Level::Error);
    EXPECT_FALSE(Buttons::Current().GetButtonDown("Validation")); // none made: the idle one
    {
        Buttons outer;
        outer.SetBindings(Table());
        outer.Feed(KeyDown{"G"});
        {
            Buttons inner;
            EXPECT_EQ(&Buttons::Current(), &inner);
            // G is held in the outer instance, but the inner one has its own state and no
            // bindings, so the name is unknown to it.
            EXPECT_FALSE(Buttons::Current().GetButton("Galaxy"));
            EXPECT_EQ(Buttons::Current().GetAxis("Nothing"), 0.0F);
        }
        EXPECT_EQ(&Buttons::Current(), &outer);
        // The outer instance answers again once the inner is gone, with its held key intact.
        EXPECT_TRUE(Buttons::Current().GetButton("Galaxy"));
    }
    Log::SetPrintLevel(Log::Level::Info);
}
