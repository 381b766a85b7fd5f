#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "../ui/UiTestWorld.h"
#include "engine/input/InputLock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Reach.h"

using namespace engine;
using engine::test::UiWorld;

namespace {

// A panel of two buttons and a stack-like handler that is picked up rather than pressed, on a canvas.
struct Locks : ::testing::Test {
    UiWorld ui;
    std::vector<std::string> clicks, reported;
    Node* panel = nullptr;
    Node* inner = nullptr;

    Locks() {
        panel = &ui::Child(*ui.canvas, "Panel").Pin(Anchor::TopLeft, {0, 0}, {800, 400}).GetNode();
        AddButton(*panel, "A", {20, 20});
        inner = &ui::Child(*panel, "Inner").Pin(Anchor::TopLeft, {300, 0}, {400, 400}).GetNode();
        AddButton(*inner, "B", {20, 20});
        ui.Frame();
        InputLock::ListenToClicks([this](Component& control) { reported.push_back(control.GetNode().Name()); });
    }
    ~Locks() override { InputLock::Clear(); }

    void AddButton(Node& parent, const std::string& name, glm::vec2 at) {
        auto& box = ui::Child(parent, name).Pin(Anchor::TopLeft, at, {200, 64});
        box.GetNode().Add<Image>(Color::Hex("#121A30"));
        box.GetNode().Add<Button>([this, name] { clicks.push_back(name); });
    }
    std::vector<std::string> Reachable() {
        std::vector<std::string> names;
        for (auto& control : ui::ReachableControls()) names.push_back(control.node->Name());
        return names;
    }
    void TapBoth() {
        ui.Tap({120, 52});
        ui.Tap({420, 52});
    }
};

using Names = std::vector<std::string>;

} // namespace

// The nearest say above a control decides; a say on a subtree takes back every say below it; a node kept free
// is usable whatever is locked above or on it. Taps, the reachable list and a button's own look all agree.
TEST_F(Locks, TheNearestSayDecidesAndASubtreeIsOfOneMindAfterwards) {
    struct Case {
        const char* what;
        std::function<void(Locks&)> apply;
        Names usable;
    };
    const std::vector<Case> cases{
        {"nothing said", [](Locks&) {}, {"A", "B"}},
        {"the panel locked", [](Locks& f) { InputLock::Lock(*f.panel); }, {}},
        {"one subtree unlocked under it",
         [](Locks& f) {
             InputLock::Lock(*f.panel);
             InputLock::Unlock(*f.inner);
         },
         {"B"}},
        {"the panel locked again over that",
         [](Locks& f) {
             InputLock::Lock(*f.panel);
             InputLock::Unlock(*f.inner);
             InputLock::Lock(*f.panel);
         },
         {}},
        {"a node kept free under a lock",
         [](Locks& f) {
             InputLock::KeepFree(*f.panel->FindChild("A"));
             InputLock::Lock(*f.panel);
             InputLock::Lock(*f.panel->FindChild("A"));
         },
         {"A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InputLock::Clear();
        InputLock::ListenToClicks([this](Component& control) { reported.push_back(control.GetNode().Name()); });
        clicks.clear();
        c.apply(*this);
        ui.Frame();
        EXPECT_EQ(Reachable(), c.usable);
        TapBoth();
        EXPECT_EQ(clicks, c.usable);
        EXPECT_EQ(panel->FindChild("A")->Get<Button>()->GetState() == Selectable::State::Disabled,
                  std::ranges::find(c.usable, std::string("A")) == c.usable.end());
    }
}

// A locked control still stops the pointer: nothing beneath it hears the tap. Keys go through the same lock.
TEST_F(Locks, ALockedControlStopsTheTapAndItsKeyPress) {
    auto& under = ui::Child(*ui.canvas, "Under").Pin(Anchor::TopLeft, {0, 0}, {1400, 800});
    under.GetNode().SetSiblingIndex(0);
    under.GetNode().Add<Image>(Color::Hex("#000000"));
    under.GetNode().Add<Button>([this] { clicks.push_back("Under"); });
    ui.Frame();
    InputLock::Lock(*panel);
    ui.Frame();
    TapBoth();
    panel->FindChild("A")->Get<Button>()->Press();
    EXPECT_TRUE(clicks.empty());
}

// The listener hears each click after the control has run, and only clicks: a press dragged away is none.
TEST_F(Locks, TheListenerHearsEveryClickAfterTheControl) {
    std::vector<std::string> order;
    InputLock::ListenToClicks([&](Component& control) { order.push_back("heard " + control.GetNode().Name()); });
    panel->FindChild("A")->Get<Button>()->onClick = [&] { order.push_back("ran A"); };
    ui.Tap({120, 52});
    ui.Down({420, 52});
    ui.Move({420, 300});
    ui.Up({420, 300});
    EXPECT_EQ(order, (Names{"ran A", "heard A"}));
}

// The lock holds its nodes weakly: a locked subtree that goes leaves nothing locked behind.
TEST_F(Locks, ANodeThatGoesTakesItsSayWithIt) {
    InputLock::Lock(*inner);
    EXPECT_TRUE(InputLock::Active());
    inner->Destroy();
    ui.Frame();
    EXPECT_FALSE(InputLock::Active());
    EXPECT_TRUE(InputLock::Allows(*panel));
}
