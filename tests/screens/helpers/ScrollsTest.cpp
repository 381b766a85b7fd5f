#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/UiTestWorld.h"
#include "screens/helpers/Scrolls.h"

using namespace engine;

namespace {

/// A popup's body: a column holding a scroll view of rows 50 high, with its bar beside it. The view may be at
/// most 400 high on the desktop and 300 on the touch layout.
struct ScrollFixture {
    test::UiWorld ui;
    RectTransform* content = nullptr;
    RectTransform* view = nullptr;
    Node* bar = nullptr;
    AdaptScrollRect* adapt = nullptr;
    LayoutElement* element = nullptr;

    explicit ScrollFixture(int rows, Node* parent = nullptr) {
        Node& host = parent ? *parent : *ui.canvas;
        auto& body = ui::Child(host, "Body").Pin(Anchor::TopLeft, {0, 0}, {500, 700});
        body.Add<Column>();
        view = &ui::Child(body.GetNode(), "View").SetSize({500, 250});
        view->Add<ScrollArea>();
        // No minimum from the hand-set size: the view may grow shorter than it was built.
        element = &view->Add<LayoutElement>(LayoutElement::Values{.minHeight = 0});
        adapt = &view->Add<AdaptScrollRect>();
        adapt->MaxHeightComputer = 400;
        adapt->MaxHeightMobile = 300;
        content = &ui::Child(view->GetNode(), "Content");
        content->Add<Column>();
        content->Add<ContentSizeFitter>();
        for (int i = 0; i < rows; ++i) AddRow();
        bar = &ui::Child(body.GetNode(), "Bar").SetSize({10, 100}).GetNode();
        bar->Add<Image>();
        adapt->Scrollbar = *bar;
        ui.Frame();
    }
    void AddRow() { ui::Child(content->GetNode(), "Row").Add<LayoutElement>().Preferred(-1, 50); }
    void Announce() { ui.canvas->Broadcast(&PopupEnabledMessage::PopupEnabled); }
};

} // namespace

TEST(AdaptScrollRect, FitsTheViewToItsContentUpToTheLayoutsLimit) {
    struct Case {
        bool mobile;
        int rows;
        float height;
        bool bar;
    };
    const Case cases[] = {
        {false, 3, 150, false}, // short: as tall as the content, nothing to scroll
        {false, 8, 400, false}, // exactly the limit still all shows
        {false, 7, 350, false}, // the same content ...
        {true, 7, 300, true},   // ... scrolls on the touch layout's lower limit
        {false, 20, 400, true}, // long: the limit's height, and the bar
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.mobile ? "mobile, " : "desktop, ") << c.rows << " rows");
        ScrollFixture f(c.rows);
        Platform::Current().mobileLayout = c.mobile;
        f.bar->SetActive(!c.bar);
        f.Announce();
        f.ui.Frame();
        EXPECT_EQ(f.element->Get().preferredHeight, c.height);
        EXPECT_EQ(f.view->GetRect().h, c.height);
        EXPECT_EQ(f.bar->ActiveSelf(), c.bar);
    }
}

TEST(AdaptScrollRect, ShortContentGoesBackToTheTopAndLongContentKeepsItsScroll) {
    ScrollFixture f(20);
    Platform::Current().mobileLayout = false;
    f.Announce();
    f.ui.Frame();
    auto* area = f.view->GetNode().Get<ScrollArea>();
    area->SetOffset(120);
    f.Announce();
    f.ui.Frame();
    EXPECT_TRUE(f.bar->ActiveSelf());
    EXPECT_EQ(area->Offset(), 120); // still scrollable: left where the player put it

    // The list shrinks to two rows, scrolled away from the top as it was.
    for (int i = 0; i < 18; ++i) f.content->GetNode().Child(0)->Destroy();
    f.content->SetPosition({0, -120});
    f.ui.Frame();
    f.Announce();
    f.ui.Frame();
    EXPECT_FALSE(f.bar->ActiveSelf());
    EXPECT_EQ(area->Offset(), 0);
    EXPECT_EQ(f.content->Position(), glm::vec2(0, 0));
    EXPECT_EQ(f.content->GetRect().y, f.view->GetRect().y);
    EXPECT_EQ(f.view->GetRect().h, 100);
}

TEST(AdaptScrollRect, FitsOnceOnTheFrameAfterEachPopupEnabled) {
    ScrollFixture f(3);
    Platform::Current().mobileLayout = false;
    f.ui.Frame(3);
    EXPECT_EQ(f.element->Get().preferredHeight, -1); // no popup has shown yet
    f.Announce();
    EXPECT_EQ(f.element->Get().preferredHeight, -1); // waits for the frame, when the contents are filled
    f.ui.Frame();
    EXPECT_EQ(f.element->Get().preferredHeight, 150);
    f.AddRow();
    f.ui.Frame(3);
    EXPECT_EQ(f.element->Get().preferredHeight, 150);
    f.Announce();
    f.ui.Frame();
    EXPECT_EQ(f.element->Get().preferredHeight, 200);
}

TEST(AdaptScrollRect, WithoutAScrollBarItOnlySizesTheView) {
    ScrollFixture f(20);
    Platform::Current().mobileLayout = false;
    f.adapt->Scrollbar.Reset();
    f.bar->SetActive(false);
    f.Announce();
    f.ui.Frame();
    EXPECT_EQ(f.view->GetRect().h, 400);
    EXPECT_FALSE(f.bar->ActiveSelf());
}

TEST(AutoHideScrollBar, ShowsTheBarExactlyWhenThePanelIsTallerThanItsContainer) {
    test::UiWorld ui;
    auto& container = ui::Child(*ui.canvas, "Container").Pin(Anchor::TopLeft, {0, 0}, {300, 400});
    auto& panel = ui::Child(container.GetNode(), "Panel").Pin(Anchor::TopLeft, {0, 0}, {300, 100});
    Node& bar = ui::Child(*ui.canvas, "Bar").GetNode();
    auto& hide = ui::Child(*ui.canvas, "Hider").Add<AutoHideScrollBar>();
    hide.ui = {bar, container, panel};
    for (auto [height, shown] : {std::pair{100.0F, false}, {400.0F, false}, {401.0F, true}, {50.0F, false}}) {
        panel.SetHeight(height);
        ui.Frame();
        EXPECT_EQ(bar.ActiveSelf(), shown) << height;
    }
}
