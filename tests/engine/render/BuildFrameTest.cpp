/*
 * Checks how Camera::BuildFrame turns a scene tree into a DrawList: which nodes are drawn, in what
 * order, and into which camera's layer. Each test grows a tree in the fixture's World, calls
 * FlushPending after adding to it, and then builds a frame. Recorder components leave two traces,
 * lines in a log that the whole fixture shares and a text mark in the layer being drawn, and the
 * tests compare one or the other with the names they expect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// Writes what the walk asks of it, and marks the layer it draws into, so that a test sees order and layers.
struct Recorder : Component, Drawable {
    // Borrowed from the fixture. Record must set it before a frame is built, since Draw and the
    // two child hooks use it unchecked.
    std::vector<std::string>* log = nullptr;
    std::string name;
    void Draw(DrawContext& context) override {
        log->push_back("draw " + name);
        TextCommand mark;
        mark.text = name;
        context.layer.commands.emplace_back(mark);
    }
    void BeginChildren(DrawContext&) override { log->push_back("begin " + name); }
    void EndChildren(DrawContext&) override { log->push_back("end " + name); }
};

// Not a drawable: the walk must pass it by.
struct Bystander : Component {};

struct BuildFrame : ::testing::Test {
    BuildFrame() { Platform::Install(std::make_unique<HeadlessPlatform>(glm::ivec2{1600, 900})); }
    // A destructor's body runs before the members are destroyed, so the platform is already
    // uninstalled when world and its nodes go.
    ~BuildFrame() override { Platform::Install(nullptr); }

    Recorder& Record(Node& node, std::string name) {
        auto& recorder = node.Add<Recorder>();
        recorder.log = &log;
        recorder.name = std::move(name);
        return recorder;
    }
    Camera& AddCamera(Node& node, int depth) {
        auto& camera = node.Add<Camera>();
        camera.depth = depth;
        return camera;
    }
    // Works only on layers filled by Recorder: std::get throws for a command that is not a
    // TextCommand.
    static std::vector<std::string> Marks(const DrawLayer& layer) {
        std::vector<std::string> marks;
        for (const auto& command : layer.commands) marks.push_back(std::get<TextCommand>(command).text);
        return marks;
    }

    std::vector<std::string> log; // outlives the world, whose end destroys the recorders
    World world;
};

using Log = std::vector<std::string>;

} // namespace

TEST_F(BuildFrame, WalksTheTreeInOrderWithChildrenBetweenBeginAndEnd) {
    Node& root = world.SceneRoot().AddChild("ui");
    AddCamera(root, 0);
    Node& panel = root.AddChild("panel");
    Record(panel, "panel");
    panel.Add<Bystander>();
    Record(panel, "panel2");
    Node& title = panel.AddChild("title");
    Record(title, "title");
    Record(title.AddChild("glyph"), "glyph");
    Record(panel.AddChild("button"), "button");
    Record(root.AddChild("footer"), "footer");
    world.FlushPending();

    const DrawList frame = Camera::BuildFrame(world);
    ASSERT_EQ(frame.layers.size(), 1U);
    // All drawables of a node draw before the first of them begins the children, and the ends
    // unwind in reverse: panel begins before panel2 but ends after it. A node without children,
    // such as button, still gets its begin and end.
    EXPECT_EQ(log, (Log{"draw panel", "draw panel2", "begin panel", "begin panel2", "draw title", "begin title",
                        "draw glyph", "begin glyph", "end glyph", "end title", "draw button", "begin button",
                        "end button", "end panel2", "end panel", "draw footer", "begin footer", "end footer"}));
    EXPECT_EQ(frame.pixels, glm::ivec2(1600, 900));
}

TEST_F(BuildFrame, SkipsInactiveNodesAndDisabledDrawables) {
    Node& root = world.SceneRoot().AddChild("ui");
    AddCamera(root, 0);
    Node& hidden = root.AddChild("hidden");
    Record(hidden, "hidden");
    Record(hidden.AddChild("under hidden"), "under hidden");
    Node& shown = root.AddChild("shown");
    Record(shown, "shown");
    Record(shown, "switched off").SetEnabled(false);
    Node& gone = root.AddChild("gone");
    Record(gone, "gone");
    world.FlushPending();
    // Both changes come after the flush and no second flush follows, so the frame has to reflect
    // them at once.
    hidden.SetActive(false);
    gone.Destroy();

    const DrawList frame = Camera::BuildFrame(world);
    ASSERT_EQ(frame.layers.size(), 1U);
    EXPECT_EQ(Marks(frame.layers[0]), (Log{"shown"}));
}

TEST_F(BuildFrame, EachActiveCameraMakesOneLayerInDepthOrder) {
    Node& map = world.SceneRoot().AddChild("map");
    Node& hud = world.SceneRoot().AddChild("hud");
    Node& backdrop = world.SceneRoot().AddChild("backdrop");
    Record(map.AddChild("planet"), "planet");
    Record(hud.AddChild("gauge"), "gauge");
    Record(backdrop.AddChild("stars"), "stars");

    // The depths are given as 10, 0, -5 and 3, so the order of the layers cannot come from the
    // order in which the cameras were added. The cameras sit apart from what they show and reach
    // it through content.
    Node& cameras = world.SceneRoot().AddChild("cameras");
    Camera& hudCamera = AddCamera(cameras.AddChild("hud camera"), 10);
    hudCamera.content = &hud;
    Camera& mapCamera = AddCamera(cameras.AddChild("map camera"), 0);
    mapCamera.content = &map;
    mapCamera.mode = Camera::Mode::Perspective;
    mapCamera.GetNode().position = {0, 0, 500};
    mapCamera.tiltShift = TiltShift{0.4F, 0.2F, 1};
    Camera& backdropCamera = AddCamera(cameras.AddChild("backdrop camera"), -5);
    backdropCamera.content = &backdrop;
    backdropCamera.colorCurves = ColorCurves{{}, {}, {}, 0.5F};
    Camera& offCamera = AddCamera(cameras.AddChild("off camera"), 3);
    offCamera.content = &hud;
    world.FlushPending();
    offCamera.GetNode().SetActive(false);

    DrawList frame = Camera::BuildFrame(world);
    ASSERT_EQ(frame.layers.size(), 3U);
    EXPECT_EQ(Marks(frame.layers[0]), (Log{"stars"}));
    EXPECT_EQ(Marks(frame.layers[1]), (Log{"planet"}));
    EXPECT_EQ(Marks(frame.layers[2]), (Log{"gauge"}));
    // The layers run by depth -5, 0, 10, which makes index 1 the map camera's and index 2 the
    // interface's.
    EXPECT_EQ(frame.layers[1].viewProjection, mapCamera.ViewProjection());
    EXPECT_EQ(frame.layers[2].viewProjection, hudCamera.ViewProjection());
    // Effects stay with the camera that set them: the map's layer has the tilt-shift but not the
    // backdrop's curves.
    EXPECT_TRUE(frame.layers[1].tiltShift && !frame.layers[1].colorCurves);
    ASSERT_TRUE(frame.layers[0].colorCurves);
    EXPECT_EQ(frame.layers[0].colorCurves->saturation, 0.5F);

    // A camera that goes stops drawing at once; one switched back on draws again.
    mapCamera.GetNode().Destroy();
    offCamera.GetNode().SetActive(true);
    frame = Camera::BuildFrame(world);
    ASSERT_EQ(frame.layers.size(), 3U);
    // The depths left are -5, 3 and 10, so index 1 is now the camera switched back on. It shares
    // its content with the hud camera, and both draw the gauge.
    EXPECT_EQ(Marks(frame.layers[1]), (Log{"gauge"}));
}

TEST_F(BuildFrame, ADrawableLearnsThePixelsPerCanvasUnit) {
    struct Probe : Component, Drawable {
        float seen = 0;
        void Draw(DrawContext& context) override { seen = context.pixelsPerUnit; }
    };
    Node& root = world.SceneRoot().AddChild("ui");
    AddCamera(root, 0);
    auto& probe = root.AddChild("probe").Add<Probe>();
    world.FlushPending();
    (void)Camera::BuildFrame(world);
    // The canvas is 800 units high whatever the window, so 900 pixels of height make 1.125 pixels
    // a unit.
    EXPECT_FLOAT_EQ(probe.seen, 900.0F / 800.0F);
}

TEST_F(BuildFrame, ASubtreeThatAnotherCameraShowsIsDrawnOnlyByIt) {
    // The interface camera shows everything under the scene's root, map and minimap included; those are other
    // cameras' to show.
    Node& root = world.SceneRoot().AddChild("root");
    AddCamera(root, 10);
    Record(root.AddChild("button"), "button");
    Node& map = root.AddChild("map");
    Record(map.AddChild("planet"), "planet");
    Node& mapCamera = root.AddChild("map camera");
    AddCamera(mapCamera, 0).content = &map;
    Node& minimap = root.AddChild("minimap");
    // With content left unset, a camera shows the subtree of its own node. That claims the dot for
    // this one, although the camera on root stands above it.
    AddCamera(minimap, 5);
    Record(minimap.AddChild("dot"), "dot");
    world.FlushPending();

    const DrawList frame = Camera::BuildFrame(world);
    ASSERT_EQ(frame.layers.size(), 3U);
    // Depths 0, 5 and 10 put the map first, the minimap second and the interface last.
    EXPECT_EQ(Marks(frame.layers[0]), (Log{"planet"}));
    EXPECT_EQ(Marks(frame.layers[1]), (Log{"dot"}));
    EXPECT_EQ(Marks(frame.layers[2]), (Log{"button"}));

    // A second camera on the map shows it too.
    Node& closeUp = world.SceneRoot().AddChild("close-up camera");
    AddCamera(closeUp, 1).content = &map;
    world.FlushPending();
    // The close-up's depth of 1 falls between the map's 0 and the minimap's 5, hence index 1.
    EXPECT_EQ(Marks(Camera::BuildFrame(world).layers[1]), (Log{"planet"}));

    // Once no camera shows the map, it is the interface camera's again.
    mapCamera.SetActive(false);
    closeUp.SetActive(false);
    // Only the minimap at depth 5 and the interface at depth 10 are left, so index 1 is the
    // interface. The planet follows the button as it does in the tree, while the dot still belongs
    // to the minimap.
    EXPECT_EQ(Marks(Camera::BuildFrame(world).layers[1]), (Log{"button", "planet"}));
}
