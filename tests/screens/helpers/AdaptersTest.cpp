/*
 * Checks the components that fit boxes, text, scale and padding to the mobile or desktop layout,
 * and two that derive a width from content. The fixture builds an interface with its own look data
 * and layout flag; a test then adds an adapter, fills in its fields and runs a frame, in which the
 * adapter applies them. Zero in a size, scale or limit field means that none is given, and the
 * tables show what stands in for it. Where the layout changes midway, the adapter is switched off
 * and on to apply it again.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestWorld.h"
#include "screens/RenderingReference.h"
#include "screens/helpers/Adapters.h"

using namespace engine;

namespace {

/// An interface with look data of its own, so that the adapters' fallbacks are told from the defaults.
struct AdapterFixture {
    test::UiWorld ui;
    explicit AdapterFixture(bool mobile, glm::ivec2 window = {1280, 720}) : ui(window) {
        auto look = std::make_shared<RenderingReferenceData>();
        look->FontSizeMobile = 37;
        look->FontSizeComputer = 23;
        look->ScaleMobile = 0.9F;
        look->ScaleComputer = 0.4F;
        ui.world.SceneRoot().AddChild("Look").Add<RenderingReference>().RenderingData = look;
        ui.world.FlushPending();
        // Set last, when the look is in place and no adapter exists yet, so whatever a test adds
        // afterwards meets both.
        Platform::Current().mobileLayout = mobile;
    }
    RectTransform& Box(glm::vec2 size = {200, 100}) {
        return ui::Child(*ui.canvas, "Box").Pin(Anchor::Center, {0, 0}, size);
    }
};

glm::vec2 SizeOf(RectTransform& rect) { return {rect.GetRect().w, rect.GetRect().h}; }

} // namespace

TEST(RectAdapter, PlacesTheBoxForTheLayoutEachTimeItIsEnabled) {
    AdapterFixture f(true);
    auto& box = f.Box();
    auto& adapter = box.Add<RectAdapter>();
    adapter.RectMobile = {10, 20, 300, 60};
    adapter.RectComputer = {-40, 5, 240, 48};
    f.ui.Frame();
    EXPECT_EQ(box.Position(), glm::vec2(10, 20));
    EXPECT_EQ(SizeOf(box), glm::vec2(300, 60));

    Platform::Current().mobileLayout = false;
    // Switching off and on applies the new layout at once; the checks follow without a frame.
    adapter.SetEnabled(false);
    adapter.SetEnabled(true);
    EXPECT_EQ(box.Position(), glm::vec2(-40, 5));
    EXPECT_EQ(SizeOf(box), glm::vec2(240, 48));
}

TEST(SizeAdapter, TakesTheLayoutsSizeAndOnMobileFallsBackOnTheDesktopOne) {
    struct Case {
        bool mobile;
        glm::vec2 mobileSize, computerSize, expected;
    };
    // The fallback goes one way: with no desktop size the box keeps its 200 by 100 and does not
    // take the mobile 120 by 50.
    const Case cases[] = {
        {true, {120, 50}, {300, 40}, {120, 50}},
        {true, {0, 0}, {300, 40}, {300, 40}}, // no mobile size: the desktop one
        {false, {120, 50}, {300, 40}, {300, 40}},
        {false, {120, 50}, {0, 0}, {200, 100}}, // none for the desktop: unchanged
        {true, {0, 0}, {0, 0}, {200, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.mobile ? "mobile " : "desktop ") << c.mobileSize.x << "x"
                                        << c.mobileSize.y << " / " << c.computerSize.x << "x" << c.computerSize.y);
        AdapterFixture f(c.mobile);
        auto& box = f.Box();
        auto& adapter = box.Add<SizeAdapter>();
        adapter.SpecificSizeMobile = c.mobileSize;
        adapter.SpecificSizeComputer = c.computerSize;
        f.ui.Frame();
        EXPECT_EQ(SizeOf(box), c.expected);
    }
}

TEST(FontAdapter, GivesTheTextTheLayoutsTypeSizeOrTheLookDatas) {
    struct Case {
        bool mobile;
        int mobileSize, computerSize;
        float expected;
    };
    // Zero takes the look's size and not the other layout's: the second case gives 37 rather than
    // 28, the last 23 rather than 40.
    const Case cases[] = {
        {true, 40, 28, 40},
        {true, 0, 28, 37},
        {false, 40, 28, 28},
        {false, 40, 0, 23},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.mobile ? "mobile " : "desktop ") << c.mobileSize << "/"
                                        << c.computerSize);
        AdapterFixture f(c.mobile);
        // 22 is in no expected value, so a text left untouched would fail.
        auto& text = f.Box().Add<Text>("Fuel", TextStyle{.font = test::kInter, .size = 22});
        auto& adapter = text.GetNode().Add<FontAdapter>();
        adapter.SpecificFontSizeMobile = c.mobileSize;
        adapter.SpecificFontSizeComputer = c.computerSize;
        f.ui.Frame();
        EXPECT_EQ(text.Style().size, c.expected);
    }
}

TEST(ScaleAdapter, ScalesSceneryForTheLayoutUnlessSwitchedOffThere) {
    struct Case {
        bool mobile, onMobile, onComputer;
        float mobileScale, computerScale;
        glm::vec3 expected;
    };
    // The scale is replaced, not multiplied: a ship at {2, 2, 3} with a mobile scale of 1.5 ends
    // at {1.5, 1.5, 1}. Zero takes the look's 0.9 or 0.4.
    const Case cases[] = {
        {true, true, true, 0, 0, {0.9F, 0.9F, 1}},   {true, true, true, 1.5F, 0.7F, {1.5F, 1.5F, 1}},
        {false, true, true, 0, 0, {0.4F, 0.4F, 1}},  {false, true, true, 1.5F, 0.7F, {0.7F, 0.7F, 1}},
        {true, false, true, 1.5F, 0.7F, {2, 2, 3}}, // switched off: the scale it was found with
        {false, true, false, 1.5F, 0.7F, {2, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.mobile ? "mobile " : "desktop ") << c.onMobile << c.onComputer << " "
                                        << c.mobileScale << "/" << c.computerScale);
        AdapterFixture f(c.mobile);
        Node& ship = f.ui.world.SceneRoot().AddChild("Ship");
        ship.scale = {2, 2, 3};
        auto& adapter = ship.Add<ScaleAdapter>();
        adapter.EnableOnMobile = c.onMobile;
        adapter.EnableOnComputere = c.onComputer;
        adapter.SpecificScaleMobile = c.mobileScale;
        adapter.SpecificScaleComputer = c.computerScale;
        f.ui.Frame();
        EXPECT_EQ(ship.scale, c.expected);
        // Holds in the switched-off cases too: the scale found at the start is recorded there as
        // well.
        EXPECT_EQ(adapter.oriScale, glm::vec3(2, 2, 3));
    }
}

TEST(ScaleAdapter, WithTheRatioItShrinksOnScreensNarrowerThanSixteenByNine) {
    // The second number is the factor that the window's shape brings, about 1.08 at 16:9 and 0.90
    // at 4:3.
    const std::pair<glm::ivec2, float> cases[] = {{{1280, 720}, 1.0778F}, {{1024, 768}, 0.8978F}};
    for (auto [window, factor] : cases) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        AdapterFixture f(true, window);
        Node& ship = f.ui.world.SceneRoot().AddChild("Ship");
        auto& adapter = ship.Add<ScaleAdapter>();
        adapter.SpecificScaleMobile = 2;
        adapter.RatioEnabled = true;
        f.ui.Frame();
        // The factor reaches z too, though the specific scale does not: at 1024 by 768, x is 2 *
        // 0.8978 = 1.7956 and z is 0.8978.
        EXPECT_NEAR(ship.scale.x, 2 * factor, 1e-3);
        EXPECT_NEAR(ship.scale.z, factor, 1e-3);
    }
}

TEST(ScaleAdapter, ResizesABoxAboutItsPivotFromTheSizeItWasBuiltWith) {
    AdapterFixture f(false);
    auto& box = f.Box({200, 100});
    // Read before the adapter exists, as the reference for both checks of the centre.
    const glm::vec2 centre = box.GetRect().Center();
    auto& adapter = box.Add<ScaleAdapter>();
    f.ui.Frame();
    EXPECT_EQ(SizeOf(box), glm::vec2(80, 40));
    EXPECT_EQ(box.GetRect().Center(), centre);

    // Enabled again, and then on the other layout: always from the size it was built with.
    adapter.SetEnabled(false);
    adapter.SetEnabled(true);
    // 0.4 of the built 200 by 100; scaling the current box again would have given 32 by 16.
    EXPECT_EQ(SizeOf(box), glm::vec2(80, 40));
    Platform::Current().mobileLayout = true;
    adapter.SetEnabled(false);
    adapter.SetEnabled(true);
    // 0.9 of the built size; from the shrunken box it would be 72 by 36.
    EXPECT_EQ(SizeOf(box), glm::vec2(180, 90));
    EXPECT_EQ(box.GetRect().Center(), centre);
}

TEST(VerticalLayoutAdapter, GivesTheColumnTheLayoutsMargins) {
    for (bool mobile : {true, false}) {
        AdapterFixture f(mobile);
        auto& column = f.Box().Add<Column>(LinearLayout::Options{.spacing = 8});
        auto& adapter = column.GetNode().Add<VerticalLayoutAdapter>();
        adapter.PaddingMobile = Insets::All(24);
        // 12 goes to the left and 6 to the top, so a swapped pair would show.
        adapter.PaddingPC = Insets::Sides(12, 6);
        f.ui.Frame();
        const Insets padding = column.Get().padding;
        EXPECT_EQ(padding.left, mobile ? 24 : 12);
        EXPECT_EQ(padding.top, mobile ? 24 : 6);
        EXPECT_EQ(column.Get().spacing, 8); // the rest of the column's options stay
    }
}

namespace {
const char* kLong = "The station's old keeper tells of beacons that called across the dark long before us.";

/// A text whose box grows with its words, watched by a RectMaxWidth with a desktop limit of `limit`.
struct MaxWidthFixture : AdapterFixture {
    // Plain pointers to parts that belong to the inherited world; they hold as long as the fixture
    // does.
    Text* text;
    LayoutElement* element;
    RectTransform* box;
    explicit MaxWidthFixture(float limit, const char* words) : AdapterFixture(false) {
        box = &ui::Child(*ui.canvas, "Label").Pin(Anchor::TopLeft, {20, 20}, {10, 10});
        text = &box->Add<Text>(words, TextStyle{.font = test::kInter, .size = 22});
        // The fitter gives the box its preferred width, which comes from the text until the layout
        // element is enabled and puts its own in place.
        box->Add<ContentSizeFitter>(ContentSizeFitter::Options{.width = ContentSizeFitter::Fit::Preferred});
        element = &box->Add<LayoutElement>();
        auto& max = box->Add<RectMaxWidth>();
        max.MaxWidthPC = limit;
        // Unlike any desktop limit used here, so taking the wrong layout's limit would show as a
        // width of 100.
        max.MaxWidthMobile = 100;
        // More than one frame, as the limit is held against a width that the layout has to work
        // out first.
        ui.Frame(3);
    }
};
} // namespace

TEST(RectMaxWidth, ALongTextWrapsAtTheLimit) {
    MaxWidthFixture f(300, kLong);
    EXPECT_TRUE(f.text->Style().wrap);
    EXPECT_TRUE(f.element->Enabled());
    // Wrapping and the enabled element go together: the text may break its lines, and the element
    // holds the box at the limit.
    EXPECT_EQ(f.element->Get().preferredWidth, 300);
    EXPECT_EQ(f.box->GetRect().w, 300);
    EXPECT_GT(f.text->Block().lines, 1);
}

TEST(RectMaxWidth, AShortTextRunsOnInItsOwnWidth) {
    MaxWidthFixture f(300, "Fuel");
    EXPECT_FALSE(f.text->Style().wrap);
    // Switched off, the element no longer sets the width, and the text's own counts.
    EXPECT_FALSE(f.element->Enabled());
    EXPECT_LT(f.box->GetRect().w, 300);
    EXPECT_GT(f.box->GetRect().w, 10); // its words' width, not the width it was built with

    // The words grow past the limit: the box's new width is noticed and the text wraps from then on.
    f.text->Set(kLong);
    f.ui.Frame(3);
    EXPECT_TRUE(f.text->Style().wrap);
    EXPECT_EQ(f.box->GetRect().w, 300);
}

TEST(RectMaxWidth, WithALimitOfZeroItNeverWraps) {
    // Zero means no limit at all; it does not fall back on the mobile 100.
    MaxWidthFixture f(0, kLong);
    EXPECT_FALSE(f.text->Style().wrap);
    EXPECT_FALSE(f.element->Enabled());
    EXPECT_EQ(f.text->Block().lines, 1);
    EXPECT_GT(f.box->GetRect().w, 300);
}

TEST(SizeFitter, MakesItsElementAsWideAsItsChildrenPlusTheMargin) {
    AdapterFixture f(true);
    // The row turns the element's preferred width into the button's real one, and 600 leaves room
    // for it to grow.
    auto& row = f.Box({600, 64}).Add<Row>();
    auto& button = ui::Child(row.GetNode(), "Repair");
    auto& element = button.Add<LayoutElement>();
    ui::Child(button.GetNode(), "Icon").Pin(Anchor::Left, {0, 0}, {40, 40});
    auto& label = ui::Child(button.GetNode(), "Label").Pin(Anchor::Left, {40, 0}, {120, 40});
    auto& fitter = button.Add<SizeFitter>();
    f.ui.Frame();
    // Icon 40 and label 120 make 160, and a margin of 30 brings that to 190.
    EXPECT_EQ(element.Get().preferredWidth, 190);
    EXPECT_EQ(button.GetRect().w, 190);

    label.SetWidth(200);
    // This call picks up the wider label, 40 + 200 + 30 = 270, and the rect has it with no frame
    // in between.
    fitter.UpdateSize();
    EXPECT_EQ(button.GetRect().w, 270);
}
