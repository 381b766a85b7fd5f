/*
 * Draws frames with OpenGL ES through the headless platform and checks the colours of chosen
 * pixels. Most tests fill a DrawList made by Frame and pass it to Draw, which writes a PNG into
 * the test's own folder and loads it back as a texture through the asset root; At and ExpectColor
 * then read that texture. Without a graphics context the tests are skipped, and the text tests
 * also need an installed font.
 */
#include <gtest/gtest.h>

#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Log.h"
#include "engine/files/Assets.h"
#include "engine/platform/OffscreenGl.h"
#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

struct Rgba {
    int r, g, b, a;
};

// Frames drawn through the headless platform's picture, read back from the PNG it writes. Layers here count in
// pixels, origin top left, unless a test says otherwise.
struct Drawing : ::testing::Test {
    // The platform, the projection and the reading of pixels all use this, so a test that wants
    // another size must set it before it calls Frame.
    glm::ivec2 size{64, 32};
    // Taken when the fixture is constructed, before SetUp changes the root, so TearDown can put it
    // back even after a skipped SetUp.
    std::filesystem::path previousRoot = Assets::Root();
    // The running test's name is part of the path, so differently named tests side by side do not
    // overwrite each other's shot.png.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() /
        ("vv-render-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::shared_ptr<Texture> shot;

    void SetUp() override {
        if (!OffscreenGl::Shared()) GTEST_SKIP() << "no OpenGL ES 3 context can be made here";
        std::filesystem::create_directories(root / "Font");
        Assets::SetRoot(root);
    }
    void TearDown() override {
        Assets::SetRoot(previousRoot);
        std::filesystem::remove_all(root);
    }

    DrawList Frame(Color clear = {0, 0, 0, 1}) {
        DrawList frame;
        frame.clear = clear;
        frame.pixels = size;
        AddLayer(frame);
        return frame;
    }
    DrawLayer& AddLayer(DrawList& frame) {
        DrawLayer& layer = frame.layers.emplace_back();
        // Passing the height as the bottom and 0 as the top makes y run downwards, with one unit
        // to a pixel.
        layer.viewProjection =
            glm::ortho(0.0F, static_cast<float>(size.x), static_cast<float>(size.y), 0.0F, -1000.0F, 1000.0F);
        return layer;
    }
    static QuadCommand Quad(Rect r, Color color, Blend blend = Blend::Alpha) {
        QuadCommand quad;
        // The corners go round from the top left: top right, bottom right, bottom left. Texture
        // coordinates are matched to them in the same order.
        quad.corners = {glm::vec3(r.x, r.y, 0), glm::vec3(r.x + r.w, r.y, 0), glm::vec3(r.x + r.w, r.y + r.h, 0),
                        glm::vec3(r.x, r.y + r.h, 0)};
        quad.color = color;
        quad.blend = blend;
        return quad;
    }
    void Draw(const DrawList& frame) {
        HeadlessPlatform platform(size);
        ASSERT_TRUE(platform.Shot(frame, root / "shot.png"));
        shot.reset(); // else the cache hands back the last one
        shot = Texture::Load("shot.png");
        ASSERT_NE(shot, nullptr);
        ASSERT_EQ(shot->Width(), size.x);
        ASSERT_EQ(shot->Height(), size.y);
    }
    [[nodiscard]] Rgba At(int x, int y) const {
        // Four bytes a pixel, row after row from the top: in a picture 64 wide, pixel (8, 2)
        // starts at byte (2 * 64 + 8) * 4 = 544.
        const uint8_t* p = &shot->Pixels()[(static_cast<size_t>(y) * size.x + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    // Compares red, green and blue, each within the tolerance; the expected alpha plays no part.
    void ExpectColor(int x, int y, Rgba expected, int tolerance = 2) const {
        const Rgba got = At(x, y);
        EXPECT_TRUE(std::abs(got.r - expected.r) <= tolerance && std::abs(got.g - expected.g) <= tolerance &&
                    std::abs(got.b - expected.b) <= tolerance)
            << "at " << x << "," << y << ": got " << got.r << " " << got.g << " " << got.b << ", expected "
            << expected.r << " " << expected.g << " " << expected.b;
    }
};

constexpr Rgba kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kCyan{0, 255, 255, 255}, kWhite{255, 255, 255, 255};

} // namespace

TEST_F(Drawing, BlendsMixAsTheirNamesSay) {
    DrawList frame = Frame();
    auto& commands = frame.Layer().commands;
    commands.emplace_back(Quad({0, 0, 32, 16}, {1, 0, 0, 1}));
    // Spans x 16 to 48, half over the red quad and half over the black background, so one quad
    // shows what inverting does to both. The additive quad below is placed the same way.
    commands.emplace_back(Quad({16, 0, 32, 16}, {1, 1, 1, 1}, Blend::Invert));
    commands.emplace_back(Quad({0, 16, 32, 16}, {1, 0, 0, 1}));
    commands.emplace_back(Quad({16, 16, 32, 16}, {0, 1, 0, 1}, Blend::Additive));
    commands.emplace_back(Quad({48, 16, 16, 16}, {1, 1, 1, 0.5F}));
    Draw(frame);
    ExpectColor(8, 8, kRed);
    ExpectColor(24, 8, kCyan);  // white inverts red
    ExpectColor(40, 8, kWhite); // and black
    ExpectColor(56, 8, kBlack);
    ExpectColor(24, 24, {255, 255, 0, 255}); // green added to red
    ExpectColor(40, 24, {0, 255, 0, 255});
    // Half-opaque white over black gives 0.5 * 255, about 128, in each channel.
    ExpectColor(56, 24, {128, 128, 128, 255}, 3);
}

TEST_F(Drawing, ClipsHideWhatIsOutsideTheirIntersection) {
    DrawList frame = Frame();
    auto& commands = frame.Layer().commands;
    commands.emplace_back(ClipCommand{ClipAction::Push, Rect{8, 0, 32, 32}});
    commands.emplace_back(ClipCommand{ClipAction::Push, Rect{24, 8, 32, 16}});
    // The clips cover x 8 to 40 and x 24 to 56, and the inner one y 8 to 24. Of this quad, which
    // fills the frame, only x 24 to 40 and y 8 to 24 may show.
    commands.emplace_back(Quad({0, 0, 64, 32}, {1, 0, 0, 1}));
    commands.emplace_back(ClipCommand{ClipAction::Pop, {}});
    commands.emplace_back(Quad({0, 28, 64, 4}, {0, 0, 1, 1}));
    commands.emplace_back(ClipCommand{ClipAction::Pop, {}});
    commands.emplace_back(Quad({60, 0, 4, 4}, {1, 1, 1, 1}));
    Draw(frame);
    ExpectColor(30, 16, kRed);
    // One probe beyond each side of the overlap. (44, 16) lies inside the inner clip but outside
    // the outer one, so it would turn red if a Push replaced the clip instead of narrowing it.
    for (auto [x, y] : {std::pair{20, 16}, {44, 16}, {30, 4}, {30, 26}}) ExpectColor(x, y, kBlack);
    ExpectColor(9, 30, {0, 0, 255, 255}); // inside the outer clip only
    ExpectColor(44, 30, kBlack);
    ExpectColor(62, 2, kWhite); // after the last Pop, nothing clips
}

TEST_F(Drawing, APictureShowsTopRowFirstAndTintedByTheColour) {
    // Red and green form the top row, blue and white the bottom one.
    auto picture = Texture::FromPixels(2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
    DrawList frame = Frame();
    QuadCommand quad = Quad({0, 0, 32, 32}, {1, 1, 1, 1});
    quad.texture = picture;
    frame.Layer().commands.emplace_back(quad);
    quad = Quad({32, 0, 32, 32}, {1, 1, 1, 1});
    quad.texture = picture;
    quad.color = {1, 1, 1, 1};
    // The top corners take v = 1, the picture's bottom row, so blue and white come out on top.
    quad.uv = {glm::vec2{0, 1}, {1, 1}, {1, 0}, {0, 0}}; // upside down
    quad.color = {0.5F, 1, 1, 1};
    frame.Layer().commands.emplace_back(quad);
    Draw(frame);
    ExpectColor(4, 4, kRed);
    ExpectColor(28, 4, {0, 255, 0, 255});
    ExpectColor(4, 28, {0, 0, 255, 255});
    ExpectColor(28, 28, kWhite);
    ExpectColor(36, 4, {0, 0, 255, 255});
    ExpectColor(60, 28, {0, 255, 0, 255});
    ExpectColor(60, 4, {128, 255, 255, 255}, 3); // white tinted by half red
}

struct TextDrawing : Drawing {
    void SetUp() override {
        Drawing::SetUp();
        // GTEST_SKIP in the base only returns from the base's SetUp, so the skip has to be noticed
        // here.
        if (IsSkipped()) return;
        const std::filesystem::path face = "/usr/share/fonts/opentype/jura/Jura-Medium.otf";
        if (!std::filesystem::exists(face)) GTEST_SKIP() << "the Jura face is not installed";
        // The text commands name their font relative to the asset root, which here is the test's
        // own folder.
        std::filesystem::copy_file(face, root / "Font/Jura-Medium.otf");
        size = {128, 48};
    }
    // Draws one line, with the layer's units `scale` pixels wide, and gives back the picture's pixels.
    std::vector<uint8_t> Line(glm::vec2 origin, float typeSize, float scale, Color color = {1, 1, 1, 1}) {
        DrawList frame = Frame();
        // At scale 2 the 128 by 48 pixel picture is 64 by 24 units, so a unit is two pixels.
        frame.Layer().viewProjection =
            glm::ortho(0.0F, static_cast<float>(size.x) / scale, static_cast<float>(size.y) / scale, 0.0F, -1.0F, 1.0F);
        TextCommand line;
        line.text = "HIM";
        line.font = "Font/Jura-Medium.otf";
        line.size = typeSize;
        line.origin = origin;
        line.color = color;
        frame.Layer().commands.emplace_back(line);
        Draw(frame);
        // A failed assertion leaves only Draw, not this method, so shot can be null here.
        return shot ? shot->Pixels() : std::vector<uint8_t>{};
    }
};

TEST_F(TextDrawing, TextIsDrawnInItsColourInsideItsLineBox) {
    Line({10, 10}, 24, 1, {0, 1, 0, 1});
    int lit = 0;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const Rgba p = At(x, y);
            // Fainter pixels, such as the soft edges of glyphs, do not count as ink.
            if (p.g < 128) continue;
            ++lit;
            EXPECT_LT(p.r, 8);
            EXPECT_TRUE(x >= 10 && x < 70 && y >= 10 && y < 10 + 24 + 8)
                << "ink outside the line box at " << x << "," << y;
        }
    // Without this an empty picture would pass, since the loop would find nothing to check.
    EXPECT_GT(lit, 60);
}

TEST_F(TextDrawing, TextIsRasterisedAtTheSizeItShowsOnWholePixels) {
    const auto reference = Line({10, 10}, 24, 1);
    // Half the type size in units twice as large: the same 24 pixels, not a blown-up 12.
    EXPECT_EQ(Line({5, 5}, 12, 2), reference);
    // A fractional origin lands on the nearest whole pixel rather than smearing the glyphs over two.
    EXPECT_EQ(Line({10.3F, 9.8F}, 24, 1), reference);
}

TEST_F(Drawing, APlanetIsLitOnTheSideOfItsLight) {
    size = {96, 48};
    auto white = Texture::FromPixels(1, 1, {255, 255, 255, 255});
    for (bool emissive : {false, true}) {
        DrawList frame = Frame();
        PlanetCommand planet;
        // The scale acts as the radius: 20 pixels around (48, 24) reach from y 4 to y 44, which is
        // why the probes at y 2 and y 6 fall on either side of the top edge.
        planet.model = glm::scale(glm::translate(glm::mat4(1), {48, 24, 0}), glm::vec3(20));
        planet.surface = white;
        // Points from the planet towards its light, here to the left, so x 36 is on the day side
        // and x 62 on the night side.
        planet.lightDirection = {-1, 0, 0.3F};
        planet.shade = {0.1F, 0.1F, 0.3F, 1};
        planet.emissive = emissive;
        frame.Layer().commands.emplace_back(planet);
        Draw(frame);
        const Rgba litSide = At(36, 24), nightSide = At(62, 24);
        EXPECT_GT(litSide.r, 200) << "emissive " << emissive;
        if (emissive)
            EXPECT_GT(nightSide.r, 200);
        else
            EXPECT_LT(nightSide.r, 60);
        ExpectColor(4, 4, kBlack);   // outside the disc
        ExpectColor(48, 2, kBlack);  // just above it
        EXPECT_GT(At(48, 6).r, 100); // just inside its top
    }
}

TEST_F(Drawing, APlanetShowsThroughAPerspectiveCamera) {
    DrawList frame = Frame();
    const glm::mat4 view = glm::lookAt(glm::vec3(0, 0, 100), glm::vec3(0), glm::vec3(0, 1, 0));
    // The aspect of 2 is that of the 64 by 32 frame. From 100 units away, 60 degrees take in about
    // 115 units of height, so the radius of 20 shows as roughly 5.5 pixels around the centre.
    frame.Layer().viewProjection = glm::perspective(glm::radians(60.0F), 2.0F, 1.0F, 1000.0F) * view;
    PlanetCommand planet;
    planet.model = glm::scale(glm::mat4(1), glm::vec3(20));
    planet.surface = Texture::FromPixels(1, 1, {255, 255, 255, 255});
    planet.lightDirection = {0, 0, 1};
    frame.Layer().commands.emplace_back(planet);
    Draw(frame);
    EXPECT_GT(At(32, 16).r, 200);
    ExpectColor(2, 16, kBlack);
}

TEST_F(Drawing, ColourCurvesChangeOnlyTheirOwnLayer) {
    DrawList frame = Frame();
    frame.Layer().commands.emplace_back(Quad({0, 0, 64, 16}, {0.2F, 0.2F, 0.2F, 1}));
    DrawLayer& graded = AddLayer(frame);
    ColorCurves curves;
    // Entry i is what a red of i becomes. Red 0 turns into 255, so the black quad comes out red
    // and the green one yellow; the green and blue curves stay empty and change nothing.
    for (int i = 0; i < 256; ++i) curves.red.push_back(static_cast<uint8_t>(255 - i)); // red turned over
    graded.colorCurves = curves;
    graded.commands.emplace_back(Quad({0, 16, 32, 16}, {0, 0, 0, 1}));
    graded.commands.emplace_back(Quad({32, 16, 32, 16}, {0, 1, 0, 1}));
    Draw(frame);
    ExpectColor(8, 8, {51, 51, 51, 255}); // the layer below is not graded
    ExpectColor(8, 24, kRed);
    ExpectColor(40, 24, {255, 255, 0, 255});

    frame.layers[1].colorCurves = ColorCurves{{}, {}, {}, 0};
    Draw(frame);
    const Rgba grey = At(40, 24);
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);
    // With a saturation of 0 only brightness is left, and pure green weighs 0.7152 in it: a grey
    // of about 182.
    EXPECT_NEAR(grey.g, 0.7152 * 255, 3);
}

TEST_F(Drawing, TiltShiftBlursAboveAndBelowItsSharpBand) {
    size = {128, 64};
    DrawList frame = Frame();
    // White stripes two pixels wide with two black pixels between them, so a strong blur settles
    // near middle grey.
    for (int x = 0; x < size.x; x += 4)
        frame.Layer().commands.emplace_back(Quad({static_cast<float>(x), 0, 2, 64}, {1, 1, 1, 1}));
    frame.Layer().tiltShift = TiltShift{0.5F, 0.25F, 2};
    Draw(frame);
    // In the band the stripes keep their edges; at the top they run together.
    EXPECT_GT(At(64, 32).r, 250);
    EXPECT_LT(At(66, 32).r, 5);
    // One full period, two white columns and two black ones, all of which must end up between the
    // extremes.
    for (int x : {64, 65, 66, 67}) {
        EXPECT_GT(At(x, 1).r, 60) << x;
        EXPECT_LT(At(x, 1).r, 200) << x;
    }
}

TEST_F(Drawing, AShotThatCannotBeWrittenIsReportedAsFailed) {
    std::vector<std::string> errors;
    const int listener = Log::AddListener([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    HeadlessPlatform platform(size);
    EXPECT_FALSE(platform.Shot(Frame(), root / "no such folder" / "shot.png"));
    // Removed before the ASSERT below, which may leave the test early, while the listener holds a
    // reference to the local errors.
    Log::RemoveListener(listener);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("no such folder"), std::string::npos);
}
