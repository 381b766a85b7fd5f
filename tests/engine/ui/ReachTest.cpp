/*
 * Checks the lists of what a user can tap and read on the screen. The tests build canvases with
 * covered, disabled, faded, scrolled and off-screen items, then compare ReachableControls() and
 * VisibleTexts() with the expected names, in the order the nodes were added. Results are in window
 * pixels, while boxes are laid out in canvas units on a canvas 800 high, so expected rects are
 * scaled by window height / 800. Scroll areas differ between the two lists: a control must show
 * now, a text only has to be able to scroll into view.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UiTestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/Reach.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Text.h"

using namespace engine;
using engine::test::Near;
using engine::test::UiWorld;

namespace {

std::vector<std::string> Names(const std::vector<ReachableControl>& controls) {
    std::vector<std::string> names;
    for (auto& c : controls) names.push_back(c.node->Name());
    return names;
}

// Starts at the parent's top left corner; the caller moves it afterwards or a Column places it.
// The label is a child node, so each button also adds one entry to the visible texts.
Button& AddButton(Node& parent, const std::string& name, const std::string& label) {
    auto& box = ui::Child(parent, name).Pin(Anchor::TopLeft, {0, 0}, {300, 64});
    box.GetNode().Add<Image>(Color::Hex("#121A30"));
    ui::Child(box.GetNode(), "Label").Stretch().GetNode().Add<Text>(label, TextStyle{.font = test::kJura, .size = 24});
    return box.GetNode().Add<Button>();
}

/// A view 200 high onto a column of ten buttons 64 high: three and a bit show.
struct ScrollFixture : ::testing::Test {
    // 900 / 800 gives 1.125 pixels per unit.
    UiWorld ui{{1600, 900}}; // two pixels for every canvas unit... and a quarter
    ScrollArea* scroll = nullptr;
    int behindClicks = 0;

    void SetUp() override {
        // Beneath the view, where the hidden part of the content lies.
        auto& behind = AddButton(*ui.canvas, "Behind", "BEHIND");
        // The view ends at 100 + 200 = 300, so this button, from 320 to 384, lies wholly below it.
        RectOf(behind.GetNode()).SetPosition({100, 320});
        behind.onClick = [this] { ++behindClicks; };
        auto& view = ui::Child(*ui.canvas, "View").Pin(Anchor::TopLeft, {100, 100}, {300, 200});
        scroll = &view.GetNode().Add<ScrollArea>();
        auto& content = ui::Child(view.GetNode(), "Content");
        content.GetNode().Add<Column>();
        // Gives the content the height of its column, 10 * 64 = 640, so there are 440 units to
        // scroll.
        content.GetNode().Add<ContentSizeFitter>();
        scroll->SetContent(content);
        for (int i = 0; i < 10; ++i)
            AddButton(content.GetNode(), "Choice " + std::to_string(i), "CHOICE " + std::to_string(i));
    }
};

TEST_F(ScrollFixture, ControlsScrolledOutOfTheViewCannotBeReached) {
    auto reachable = ui::ReachableControls();
    EXPECT_EQ(Names(reachable), (std::vector<std::string>{"Behind", "Choice 0", "Choice 1", "Choice 2", "Choice 3"}));
    // With Behind gone, index and choice number agree.
    reachable.erase(reachable.begin());
    // The fourth shows 8 units of its 64: its rect is the part that shows, in pixels (1.125 per unit).
    EXPECT_TRUE(Near(reachable[3].pixels, {112.5F, 328.5F, 337.5F, 9}));
    EXPECT_EQ(reachable[0].label, "CHOICE 0");

    // At the end the view shows 440 to 640 of the content. Choice 6 spans 384 to 448, so its last
    // 8 units still count as reachable.
    scroll->SetPosition(1);
    EXPECT_EQ(Names(ui::ReachableControls()),
              (std::vector<std::string>{"Behind", "Choice 6", "Choice 7", "Choice 8", "Choice 9"}));
}

TEST_F(ScrollFixture, AControlHiddenByTheScrollAreaTakesNoTap) {
    ui.Tap({250, 340}); // where the hidden "Choice 3" and "Choice 4" lie, over the button beneath
    EXPECT_EQ(behindClicks, 1);
}

TEST_F(ScrollFixture, TextsInsideAScrollAreaFitWhenScrollingShowsThem) {
    auto texts = ui::VisibleTexts();
    // All ten labels are listed, also those now scrolled out of sight.
    ASSERT_EQ(texts.size(), 11U); // the button beneath, then the ten in the view
    for (auto& t : texts) EXPECT_TRUE(t.fits) << t.text->Get();
    // The size is the style's, in canvas units; in pixels it would be 27.
    EXPECT_FLOAT_EQ(texts[1].size, 24);
}

TEST(Reach, ListsOnlyWhatATapWouldReach) {
    UiWorld ui({1280, 720});
    auto& shown = AddButton(*ui.canvas, "Shown", "SHOWN");
    RectOf(shown.GetNode()).SetPosition({50, 50});
    auto& covered = AddButton(*ui.canvas, "Covered", "COVERED");
    // Spans 200 to 264 down, wholly under the panel added below, which reaches from 180 to 280.
    RectOf(covered.GetNode()).SetPosition({50, 200});
    auto& disabled = AddButton(*ui.canvas, "Disabled", "DISABLED");
    // Starts at 300, clear of the panel, so being disabled is the only reason to leave it out.
    RectOf(disabled.GetNode()).SetPosition({50, 300});
    disabled.SetInteractable(false);
    auto& offScreen = AddButton(*ui.canvas, "Off screen", "AWAY");
    // Ends at -400 + 300 = -100, left of the canvas.
    RectOf(offScreen.GetNode()).SetPosition({-400, 300});
    auto& panel = ui::Child(*ui.canvas, "Panel").Pin(Anchor::TopLeft, {0, 180}, {500, 100});
    panel.GetNode().Add<Image>();
    auto& popup = ui::Child(*ui.canvas, "Popup").Pin(Anchor::TopLeft, {600, 0}, {400, 400});
    auto& group = popup.GetNode().Add<CanvasGroup>();
    auto& inPopup = AddButton(popup.GetNode(), "In popup", "OK");

    EXPECT_EQ(Names(ui::ReachableControls()), (std::vector<std::string>{"Shown", "In popup"}));
    // 720 / 800 gives 0.9 pixels per unit: 50 becomes 45, 300 becomes 270 and 64 becomes 57.6.
    EXPECT_TRUE(Near(ui::ReachableControls()[0].pixels, {45, 45, 270, 57.6F}));
    group.interactable = false;
    EXPECT_EQ(Names(ui::ReachableControls()), (std::vector<std::string>{"Shown"}));
    group.interactable = true;
    inPopup.GetNode().SetActive(false);
    // With the panel hidden, Covered can be tapped again.
    panel.GetNode().SetActive(false);
    EXPECT_EQ(Names(ui::ReachableControls()), (std::vector<std::string>{"Shown", "Covered"}));
}

TEST(Reach, TextsFitOnlyWhenWhollyShownOnScreenInAFaceThatHasTheirGlyphs) {
    UiWorld ui({1280, 720});
    auto add = [&](const std::string& name, const std::string& text, glm::vec2 at, glm::vec2 size,
                   const std::string& font = test::kInter) -> Text& {
        return ui::Child(*ui.canvas, name)
            .Pin(Anchor::TopLeft, at, size)
            .GetNode()
            .Add<Text>(text, TextStyle{.font = font, .size = 22});
    };
    add("Fits", "Fuel", {10, 10}, {200, 40});
    add("Spills", "Breathable air, and something down there that has noticed me.", {10, 60}, {200, 40});
    // The canvas is 1422.2 units wide, so only about 12 units of this box are on it. The text is
    // still listed, but as not fitting.
    add("Off screen", "Fuel", {1410, 10}, {200, 40});
    // The same text as the next one; only the font differs, so the glyphs decide.
    add("No glyph", "燃料", {10, 200}, {200, 40});
    add("Chinese", "燃料", {10, 260}, {200, 40}, test::kChinese);
    // An empty text and one faded to alpha 0 are left out of the list, not reported as misfits.
    add("Empty", "", {10, 300}, {200, 40});
    auto& faded = ui::Child(*ui.canvas, "Faded").Pin(Anchor::TopLeft, {10, 400}, {200, 40});
    faded.GetNode().Add<CanvasGroup>().alpha = 0;
    faded.GetNode().Add<Text>("Gone", TextStyle{.font = test::kInter});

    std::vector<std::pair<std::string, bool>> seen;
    for (auto& t : ui::VisibleTexts()) seen.emplace_back(t.node->Name(), t.fits);
    EXPECT_EQ(seen,
              (std::vector<std::pair<std::string, bool>>{
                  {"Fits", true}, {"Spills", false}, {"Off screen", false}, {"No glyph", false}, {"Chinese", true}}));
    const auto first = ui::VisibleTexts().front();
    EXPECT_NEAR(first.pixels.x, 9, 0.01);
    EXPECT_NEAR(first.pixels.y, 9, 0.01);
}

TEST(Reach, ATextThatSpillsOutOfAScrollAreaContentDoesNotFit) {
    UiWorld ui;
    auto& view = ui::Child(*ui.canvas, "View").Pin(Anchor::TopLeft, {100, 100}, {300, 200});
    view.GetNode().Add<ScrollArea>();
    auto& content = ui::Child(view.GetNode(), "Content").Pin(Anchor::TopLeft, {0, 0}, {300, 600});
    // Below the view but inside the content: scrolling shows it. Wider than the view: nothing shows all of it.
    ui::Child(content.GetNode(), "Below")
        .Pin(Anchor::TopLeft, {0, 500}, {300, 40})
        .GetNode()
        .Add<Text>("Hull", TextStyle{.font = test::kInter});
    // The content and the view are both 300 wide, so a text starting at 250 has 50 units before it
    // is cut off, and scrolling down does not help.
    ui::Child(content.GetNode(), "Wide")
        .Pin(Anchor::TopLeft, {250, 0}, {400, 40})
        .GetNode()
        .Add<Text>("Resistance", TextStyle{.font = test::kInter});
    auto texts = ui::VisibleTexts();
    ASSERT_EQ(texts.size(), 2U);
    EXPECT_TRUE(texts[0].fits);
    EXPECT_FALSE(texts[1].fits);
}

} // namespace
