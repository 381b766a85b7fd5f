/*
 * Checks where the star-system screen puts its bodies and popup by comparing the rectangles that
 * Look reports with each other and with the window. One test goes through several window shapes
 * with seven bodies around the star, the other switches the touch layout off and taps bodies from
 * left to right. The rectangles are snapshots, so a new Look is needed after a tap.
 */
#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "systems/SystemFixture.h"

using enum SpatialObjectType;

namespace {
struct Box {
    float x, y, w, h;
    [[nodiscard]] bool Overlaps(const Box& o) const {
        // Strict comparisons let boxes touch: one from 0 to 10 and one from 10 to 20 do not
        // overlap, because 10 < 10 is false.
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
};
Box BoxOf(const nlohmann::json& rect) {
    return {rect[0].get<float>(), rect[1].get<float>(), rect[2].get<float>(), rect[3].get<float>()};
}
} // namespace

// From 4:3 to 21:9, the fullest system keeps every body on screen, apart from the others and clear of the popup,
// and the popup's words fit.
TEST(SystemLayout, TheFullestSystemHoldsFromFourThirdsToTwentyOneNinths) {
    for (glm::ivec2 size :
         {glm::ivec2{800, 600}, glm::ivec2{1024, 768}, glm::ivec2{1280, 720}, glm::ivec2{2560, 1080}}) {
        const std::string what = std::to_string(size.x) + "x" + std::to_string(size.y);
        SystemFixture f(size);
        // Seven bodies plus the star give "Body 0" to "Body 7"; the last one, the derelict, is
        // tapped to open the popup.
        f.MakeStar(SolarSystemType::BlueGiant,
                   {TerrestrialPlanet, TerrestrialPlanet, GardenPlanet, GasPlanet, TerrestrialPlanet, SpaceStation,
                    AbandonedSpaceShip},
                   136);
        f.Open();
        f.Tap("Body 7");
        const auto look = f.game->Look();
        std::vector<Box> bodies;
        Box orbit{};
        for (auto& control : look["controls"]) {
            const std::string name = control["name"];
            // Taken before the filter below, which skips every control that is not a body.
            if (name == "OrbitToSpatialObject") orbit = BoxOf(control["rect"]);
            if (name.rfind("Body ", 0) != 0 || name == "Body 0") continue;
            const Box box = BoxOf(control["rect"]);
            EXPECT_GE(box.x, 0) << what << " " << name;
            EXPECT_LE(box.x + box.w, static_cast<float>(size.x)) << what << " " << name;
            // The least width grows with the window's height: 24 at 600, 28.8 at 720, 43.2 at
            // 1080.
            EXPECT_GE(box.w, 0.04F * static_cast<float>(size.y)) << what << " " << name << " is too small to tap";
            // Comparing with the bodies gathered so far covers each pair once.
            for (const auto& other : bodies) EXPECT_FALSE(box.Overlaps(other)) << what << " " << name;
            bodies.push_back(box);
        }
        EXPECT_EQ(bodies.size(), 7U) << what << ": every body can be tapped";
        // A button that was not found would leave the zero box, which would pass the edge checks
        // below.
        EXPECT_GT(orbit.w, 0) << what;
        EXPECT_LE(orbit.x + orbit.w, static_cast<float>(size.x)) << what;
        EXPECT_LE(orbit.y + orbit.h, static_cast<float>(size.y)) << what;
        for (const auto& body : bodies) EXPECT_FALSE(body.Overlaps(orbit)) << what << ": the popup covers a body";
        for (auto& text : look["texts"]) EXPECT_TRUE(text["fits"].get<bool>()) << what << " " << text.dump();
    }
}

// Without the touch layout the popup stands under the tapped body, but never past an edge of the window.
TEST(SystemLayout, WithoutTouchThePopupFollowsTheBodyWithinTheWindow) {
    // The platform setting is shared by the whole test program. The destructor puts it back
    // however the test ends, and as restore is declared before the fixture, that happens after the
    // scene is gone.
    struct Restore {
        bool mobile = engine::Platform::Current().mobileLayout;
        ~Restore() { engine::Platform::Current().mobileLayout = mobile; }
    } restore;
    SystemFixture f;
    engine::Platform::Current().mobileLayout = false;
    f.MakeStar(SolarSystemType::YellowDwarf, {TerrestrialPlanet, GardenPlanet, GasPlanet, SpaceStation});
    f.Open();
    auto centerOf = [&](const std::string& name) {
        const auto look = f.game->Look();
        for (auto& control : look["controls"])
            if (control["name"] == name) {
                const Box box = BoxOf(control["rect"]);
                return box.x + box.w / 2;
            }
        // A fatal assertion can't be used in a lambda that returns a value, so the failure is
        // recorded and 0 returned.
        ADD_FAILURE() << "no " << name;
        return 0.0F;
    };
    // The popup's place is read from its name text; without that text the box stays at zero and
    // the left edge check fails.
    auto popupBox = [&] {
        Box panel{};
        const auto look = f.game->Look();
        for (auto& text : look["texts"])
            if (text["name"] == "SpaceObjectName") panel = BoxOf(text["rect"]);
        return panel;
    };
    const float width = 1280;
    f.Tap("Body 1");
    const Box first = popupBox();
    EXPECT_GT(first.x, 0) << "kept inside the left edge";
    f.Tap("Body 2");
    const Box second = popupBox();
    EXPECT_GT(second.x, first.x) << "it moves along with the body tapped";
    f.Tap("Body 4");
    const float orbitRight = [&] {
        const auto look = f.game->Look();
        for (auto& control : look["controls"])
            if (control["name"] == "OrbitToSpatialObject") {
                const Box box = BoxOf(control["rect"]);
                return box.x + box.w;
            }
        // A missing button gives 1281, which fails the check against 1280.
        return width + 1;
    }();
    EXPECT_LE(orbitRight, width) << "kept inside the right edge";
    EXPECT_GT(centerOf("Body 4"), centerOf("Body 2"));
}
