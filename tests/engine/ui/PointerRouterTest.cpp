/*
 * Checks which control hears a press, move, release or wheel turn, and how buttons, scroll areas,
 * sliders and toggles answer. Tests lay out overlapping boxes, send pointer input through UiWorld
 * in canvas units, and compare the whole list of what was heard, so an extra, missing or misplaced
 * event fails too. Buttons write their names to the fixture's clicks, listeners write to a log
 * that the test passes in. A press ties the pointer to one control until the release, and most of
 * the tests probe the limits of that tie.
 */
#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace engine;
using engine::test::UiWorld;

namespace {

/// A game component that hears everything, as cargo stacks and the map will.
struct Listener : Component, PointerPressHandler, PointerDragHandler {
    // Not owned, and Say() does not check it, so it has to be set before the first event arrives;
    // AddListener does so.
    std::vector<std::string>* log = nullptr;
    glm::vec2 pressPixel{0};
    // Starting with the node's name lets several listeners share one log, which then also shows
    // the order between them.
    void Say(const std::string& what) const { log->push_back(GetNode().Name() + " " + what); }
    void OnPointerDown(const PointerEvent& e) override {
        pressPixel = e.pixel;
        // The pointer's number is logged for down and up only, enough to tell the fingers apart.
        Say("down " + std::to_string(e.pointer));
    }
    void OnPointerUp(const PointerEvent& e) override { Say("up " + std::to_string(e.pointer)); }
    void OnClick(const PointerEvent& /*e*/) override { Say("click"); }
    void OnBeginDrag(const PointerEvent& /*e*/) override { Say("begin drag"); }
    void OnDrag(const PointerEvent& /*e*/) override { Say("drag"); }
    void OnEndDrag(const PointerEvent& /*e*/) override { Say("end drag"); }
};

// The tests use it under the name PointerRouting, which is also the suite name they are reported
// under.
struct Fixture : ::testing::Test {
    UiWorld ui;
    std::vector<std::string> clicks;

    Button& AddButton(Node& parent, const std::string& name, glm::vec2 at, glm::vec2 size = {200, 64}) {
        auto& box = ui::Child(parent, name).Pin(Anchor::TopLeft, at, size);
        box.GetNode().Add<Image>(Color::Hex("#121A30"));
        // The name is captured by value because the handler is called long after this function has
        // returned.
        return box.GetNode().Add<Button>([this, name] { clicks.push_back(name); });
    }
    // The box gets no Image: being a pointer handler is enough for the router to find it.
    Listener& AddListener(Node& parent, const std::string& name, glm::vec2 at, std::vector<std::string>& log) {
        auto& box = ui::Child(parent, name).Pin(Anchor::TopLeft, at, {100, 100});
        auto& listener = box.GetNode().Add<Listener>();
        listener.log = &log;
        return listener;
    }
};

using PointerRouting = Fixture;

TEST_F(PointerRouting, TheTopmostControlTakesThePress) {
    AddButton(*ui.canvas, "Under", {100, 100});
    AddButton(*ui.canvas, "Over", {200, 120});
    // Under spans 100 to 300 across and 100 to 164 down, Over 200 to 400 and 120 to 184, so both
    // contain this point.
    ui.Tap({250, 140}); // where both lie: the later one is drawn on top
    ui.Tap({120, 110}); // only the first
    EXPECT_EQ(clicks, (std::vector<std::string>{"Over", "Under"}));
}

TEST_F(PointerRouting, NothingLeaksThroughAPanel) {
    AddButton(*ui.canvas, "Map", {0, 0}, {1400, 800});
    auto& panel = ui::Child(*ui.canvas, "Panel").Pin(Anchor::TopLeft, {100, 100}, {400, 300});
    auto& background = panel.GetNode().Add<Image>(Color::Hex("#121A30"));
    AddButton(panel.GetNode(), "Travel", {20, 200});
    // The panel spans 100 to 500 across and 100 to 400 down, and its button starts at 100 + 200 =
    // 300 down. The point hits the panel's picture, which swallows the tap although it has no
    // handler, so Map stays silent.
    ui.Tap({150, 150}); // on the panel, beside its button
    ui.Tap({150, 330}); // on its button
    EXPECT_EQ(clicks, (std::vector<std::string>{"Travel"}));
    background.raycastTarget = false; // a picture that lets the pointer through
    ui.Tap({150, 150});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Travel", "Map"}));
}

TEST_F(PointerRouting, ThePressedControlKeepsTheReleaseAfterBeingReparentedOrMoved) {
    std::vector<std::string> log;
    auto& slot = ui::Child(*ui.canvas, "Slot").Pin(Anchor::TopLeft, {100, 100}, {100, 100});
    auto& stack = AddListener(slot.GetNode(), "Stack", {0, 0}, log);
    AddListener(*ui.canvas, "Other", {600, 100}, log);
    // It covers the whole canvas but has neither picture nor handler, so presses pass through it
    // to the slots.
    auto& layer = ui::Child(*ui.canvas, "Moving layer").Stretch(); // above everything else

    // Lifted into the layer above the slots and carried to another control.
    ui.Down({150, 150});
    // The test speaks in canvas units, the event carries window pixels.
    EXPECT_EQ(stack.pressPixel, UiWorld::Pixel({150, 150}));
    stack.GetNode().SetParent(layer.GetNode());
    // The first move gives two entries, the begin and a drag; the next gives just a drag.
    ui.Move({400, 150});
    // Stack now lies exactly over Other. Its layer was added later and is drawn above, so Stack is
    // what the pointer finds on release, and a click follows even after a drag.
    RectOf(stack.GetNode()).SetPosition({600, 100});
    ui.Move({650, 150});
    ui.Up({650, 150});
    EXPECT_EQ(log, (std::vector<std::string>{"Stack down 0", "Stack begin drag", "Stack drag", "Stack drag",
                                             "Stack end drag", "Stack up 0", "Stack click"}));

    // Moved away from under the pointer before the release: the release is still its, the click is not.
    log.clear();
    ui.Down({650, 150});
    // The pointer is now over Other, which hears neither the release nor a click because the press
    // was not its own.
    RectOf(stack.GetNode()).SetPosition({0, 500});
    ui.Up({650, 150});
    EXPECT_EQ(log, (std::vector<std::string>{"Stack down 0", "Stack up 0"}));
}

TEST_F(PointerRouting, ADisabledButtonTakesNoClickAndLetsNoneThrough) {
    AddButton(*ui.canvas, "Below", {100, 100});
    // Same place and size as Below, so a tap that slipped through would show up in clicks.
    auto& button = AddButton(*ui.canvas, "Disabled", {100, 100});
    button.SetInteractable(false);
    ui.Tap({150, 130});
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(button.GetState(), Selectable::State::Disabled);
    button.Press(); // keys and gamepads go through the same door
    EXPECT_TRUE(clicks.empty());
    button.SetInteractable(true);
    ui.Tap({150, 130});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Disabled"}));
}

TEST_F(PointerRouting, ACanvasGroupThatIsNotInteractableBlocksClicksBelowItButGivesNone) {
    AddButton(*ui.canvas, "Below", {100, 100});
    auto& popup = ui::Child(*ui.canvas, "Popup").Pin(Anchor::TopLeft, {50, 50}, {400, 300});
    auto& group = popup.GetNode().Add<CanvasGroup>();
    popup.GetNode().Add<Image>();
    AddButton(popup.GetNode(), "Inside", {50, 50});
    std::vector<std::string> log;
    AddListener(popup.GetNode(), "Stack", {250, 150}, log);
    // The group's flag silences the button and the listener inside it, but the popup still stops
    // the pointer, so Below gets nothing either.
    group.interactable = false; // a popup on its way out
    ui.Tap({150, 130});
    ui.Tap({400, 300});
    // The middle of Stack, which spans 300 to 400 across and 200 to 300 down.
    ui.Tap({350, 250});
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(log.empty()) << "a deaf control hears neither the press nor the release";

    group.blocksRaycasts = false; // gone: taps reach what lies beneath
    // Inside and Below both start at 100, 100 on the canvas, so the same tap tells which of the
    // two is reached.
    ui.Tap({150, 130});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Below"}));
    group.interactable = group.blocksRaycasts = true;
    ui.Tap({150, 130});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Below", "Inside"}));
}

TEST_F(PointerRouting, AReleaseAwayFromThePressedButtonIsNoClick) {
    auto& button = AddButton(*ui.canvas, "Button", {100, 100});
    ui.Down({150, 130});
    EXPECT_EQ(button.GetState(), Selectable::State::Pressed);
    ui.Move({500, 500});
    EXPECT_EQ(button.GetState(), Selectable::State::Normal) << "the press shows only while the pointer is over it";
    ui.Up({500, 500});
    EXPECT_TRUE(clicks.empty());
    ui.Tap({150, 130});
    // Handed to the router directly, to press with pointer 1 at the spot where the tap just
    // clicked. The list keeps its single entry from that tap.
    ui.router.Handle(PointerDown{1, test::UiWorld::Pixel({150, 130}), true});
    ui.router.Handle(PointerUp{1, test::UiWorld::Pixel({150, 130})});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Button"})) << "the right button clicks no button";
}

TEST_F(PointerRouting, ADragThatStartsOnAButtonScrollsItsScrollAreaAndClicksNothing) {
    auto& view = ui::Child(*ui.canvas, "View").Pin(Anchor::TopLeft, {100, 100}, {300, 200});
    auto& scroll = view.GetNode().Add<ScrollArea>();
    // The scroll area finds this child as its content without a call to SetContent().
    auto& content = ui::Child(view.GetNode(), "Content").Pin(Anchor::TopLeft, {0, 0}, {300, 600});
    AddButton(content.GetNode(), "Row 1", {0, 0}, {300, 64});
    ui.Down({200, 130});
    ui.Move({200, 100});
    ui.Move({200, 50});
    ui.Up({200, 50});
    EXPECT_TRUE(clicks.empty());
    // The pointer went up from 130 to 50, so the content follows by 80 and its top moves from 100
    // to 20.
    EXPECT_FLOAT_EQ(scroll.Offset(), 80);
    EXPECT_NEAR(content.GetRect().y, 20, 0.01);
    ui.Turn({200, 150}, 1); // the wheel away from the user shows what lies above
    // One wheel step is 60 units here: 80 - 60 = 20.
    EXPECT_FLOAT_EQ(scroll.Offset(), 20);
}

TEST_F(PointerRouting, AScrollAreaGivesWayPastItsEndAndSpringsBack) {
    auto& view = ui::Child(*ui.canvas, "View").Pin(Anchor::TopLeft, {100, 100}, {300, 200});
    auto& scroll = view.GetNode().Add<ScrollArea>();
    ui::Child(view.GetNode(), "Content").Pin(Anchor::TopLeft, {0, 0}, {300, 500});
    ui.Frame();
    ui.Down({200, 150});
    ui.Move({200, 400}); // 250 past the top
    EXPECT_LT(scroll.Offset(), 0);
    // Following the pointer fully would give -250; zero would mean a hard stop.
    EXPECT_GT(scroll.Offset(), -250) << "an overshoot follows the pointer only in part";
    ui.Up({200, 400});
    // The way back takes time, so frames have to pass before the offset is zero again.
    ui.Frame(60);
    EXPECT_FLOAT_EQ(scroll.Offset(), 0);
    EXPECT_TRUE(scroll.ContentTallerThanView());
    scroll.SetPosition(1);
    // Position 1 is the far end: content 500 less view 200.
    EXPECT_FLOAT_EQ(scroll.Offset(), 300);
}

TEST_F(PointerRouting, HoverComesAndGoesWithThePointer) {
    auto& button = AddButton(*ui.canvas, "Button", {100, 100});
    ui.Move({150, 130});
    EXPECT_EQ(button.GetState(), Selectable::State::Hover);
    ui.Move({600, 600});
    EXPECT_EQ(button.GetState(), Selectable::State::Normal);
    // A finger hovers only while it touches.
    ui.Down({150, 130}, 10);
    ui.Up({150, 130}, 10);
    EXPECT_EQ(button.GetState(), Selectable::State::Normal);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Button"}));
}

TEST_F(PointerRouting, EachFingerKeepsItsOwnPress) {
    std::vector<std::string> log;
    AddListener(*ui.canvas, "A", {0, 0}, log);
    AddListener(*ui.canvas, "B", {300, 0}, log);
    ui.Down({50, 50}, 0);
    ui.Down({350, 50}, 10);
    // The presses overlap in time, and each release must find the control that its own pointer
    // pressed.
    ui.Up({50, 50}, 0);
    ui.Up({350, 50}, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"A down 0", "B down 10", "A up 0", "A click", "B up 10", "B click"}));
}

TEST_F(PointerRouting, APressedControlDestroyedMidPressHearsNothingMore) {
    std::vector<std::string> log;
    auto& listener = AddListener(*ui.canvas, "Gone", {0, 0}, log);
    ui.Down({50, 50});
    listener.GetNode().Destroy();
    // Far enough to start a drag and still inside the old box, so a router that held on to the
    // node would log more.
    ui.Move({80, 80});
    ui.Up({80, 80});
    ui.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Gone down 0"}));
}

TEST_F(PointerRouting, ASliderFollowsThePointerInSteps) {
    auto& track = ui::Child(*ui.canvas, "Slider").Pin(Anchor::TopLeft, {100, 100}, {400, 40});
    track.GetNode().Add<Image>();
    auto& slider = track.GetNode().Add<Slider>(0, 100, 10);
    auto& fill = ui::Child(track.GetNode(), "Fill").Stretch();
    // The slider sizes this box to the value's share of the track: 400 wide at 100, 200 at 50.
    slider.fill = fill;
    std::vector<float> values;
    slider.onChange = [&](float v) { values.push_back(v); };
    ui.Down({200, 120}); // a quarter along: 25 snaps to 30 (rounding half up)
    // 290 of 400 along is 72.5, which snaps to 70. The next move is past the end and is held at
    // 100.
    ui.Move({390, 120});
    ui.Move({700, 120}); // past the end
    ui.Up({700, 120});
    EXPECT_EQ(values, (std::vector<float>{30, 70, 100}));
    EXPECT_NEAR(fill.GetRect().w, 400, 0.01);
    // With false the value and the fill change but onChange is not called, so the list keeps its
    // three entries.
    slider.SetValue(50, false);
    EXPECT_NEAR(fill.GetRect().w, 200, 0.01);
    EXPECT_EQ(values.size(), 3U);
}

TEST_F(PointerRouting, AToggleFlipsOnEachTap) {
    auto& box = ui::Child(*ui.canvas, "Toggle").Pin(Anchor::TopLeft, {100, 100}, {64, 64});
    box.GetNode().Add<Image>();
    auto& toggle = box.GetNode().Add<Toggle>();
    std::vector<bool> values;
    toggle.onChange = [&](bool on) { values.push_back(on); };
    ui.Tap({120, 120});
    ui.Tap({120, 120});
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
}

} // namespace
