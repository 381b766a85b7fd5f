/*
 * Checks the handles that load assets on first use, the cutting of sprite sheets, and object
 * templates. Most handle tests put a reader made in memory in place of the installed one and count
 * its calls, which shows whether a handle was served from a cache or by a new read. The last test
 * goes through the real sheet reader instead, with a temporary asset folder and a fake texture
 * reader.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LogCapture.h"
#include "TempAssets.h"
#include "core/AssetLoaders.h"
#include "core/ContentReport.h"
#include "core/ResourceReferenceSprite.h"
#include "core/ResourceReferenceTemplate.h"
#include "core/SpriteSheetLayout.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"

namespace {

/// Puts a reader of its own in place of the installed one while it lives.
template <class T>
class InstalledLoader {
public:
    // The exchange stores the new reader and hands back the old one in a single step, so previous_
    // is ready for the destructor.
    explicit InstalledLoader(typename AssetLoader<T>::Function load)
        : previous_(std::exchange(AssetLoader<T>::Installed(), std::move(load))) {}
    // Where two of these overlap for one type they must end in reverse order, as local variables
    // do, or the wrong reader stays installed.
    ~InstalledLoader() { AssetLoader<T>::Installed() = std::move(previous_); }

private:
    typename AssetLoader<T>::Function previous_;
};

/// Sheets made in memory; every read makes new sprites, so a test can tell a cached sprite from a fresh one.
struct FakeSheets {
    std::map<std::string, std::vector<std::string>> names; // sheet path -> its sprites' names in order
    std::map<std::string, int> reads;

    // The reader captures this, so the FakeSheets must outlive the returned loader; the tests
    // declare it first for that reason. The loader is returned as a temporary and built directly
    // in the caller's variable, so its destructor runs just once.
    InstalledLoader<SpriteSheet> Install() {
        return InstalledLoader<SpriteSheet>([this](const std::string& path) -> std::shared_ptr<SpriteSheet> {
            // Counted before the lookup, so a read of an unknown sheet counts too.
            ++reads[path];
            auto found = names.find(path);
            if (found == names.end()) return nullptr;
            auto sheet = std::make_shared<SpriteSheet>();
            for (const auto& name : found->second) {
                auto sprite = std::make_shared<Sprite>();
                sprite->Name = name;
                sheet->Sprites.push_back(sprite);
            }
            return sheet;
        });
    }
};

/// Any asset type that the generic handle loads through its installed reader.
struct Clip {
    // Keeps the path it was made with, so a test can tell a loaded clip from one that was handed
    // in.
    std::string path;
};

} // namespace

// The cache is shared by the whole game, so every test here uses sheet paths of its own.

TEST(SpriteHandle, TwoHandlesOnOneSheetReadItOnce) {
    FakeSheets sheets;
    sheets.names["Test/Once"] = {"Iron", "Gold", "Vexil"};
    auto installed = sheets.Install();

    const ResourceReferenceSprite iron("Test/Once", "Iron");
    const ResourceReferenceSprite gold("Test/Once", "Gold");
    ASSERT_TRUE(iron.Reference());
    ASSERT_TRUE(gold.Reference());
    EXPECT_EQ(iron.Reference()->Name, "Iron");
    EXPECT_EQ(gold.Reference()->Name, "Gold");
    // Only iron's first use read the sheet. Gold was found in the cache, and the repeated calls to
    // Reference added no reads.
    EXPECT_EQ(sheets.reads["Test/Once"], 1);
    // Every sprite of the sheet went into the cache, the one nobody asked for too.
    EXPECT_TRUE(ResourceReferenceSprite::dicSprites.contains("Test/Once.Vexil"));
    EXPECT_EQ(ResourceReferenceSprite::dicSprites.at("Test/Once.Gold"), gold.Reference());
}

TEST(SpriteHandle, ANameMissingFromItsSheetReadsTheSheetAgainAndLeavesTheCacheAsItWas) {
    FakeSheets sheets;
    sheets.names["Test/Missing"] = {"Iron", "Gold"};
    auto installed = sheets.Install();

    // The sheet exists but holds no Platinum. The name never gets into the cache, so each use has
    // to read the sheet again: two calls, two reads.
    const ResourceReferenceSprite missing("Test/Missing", "Platinum");
    EXPECT_FALSE(missing.Reference());
    const auto iron = ResourceReferenceSprite::dicSprites.at("Test/Missing.Iron");
    EXPECT_FALSE(missing.Reference());
    EXPECT_EQ(sheets.reads["Test/Missing"], 2);
    // The second read made a new Iron sprite, yet the cache still holds the one from the first
    // read. Replacing it would leave older handles with a different sprite from newer ones.
    EXPECT_EQ(ResourceReferenceSprite::dicSprites.at("Test/Missing.Iron"), iron);
    EXPECT_FALSE(ResourceReferenceSprite::dicSprites.contains("Test/Missing.Platinum"));
}

TEST(SpriteHandle, ANameTwiceInASheetCachesTheFirstAndGivesTheLast) {
    FakeSheets sheets;
    sheets.names["Test/Twice"] = {"Star", "Star"};
    auto installed = sheets.Install();

    const ResourceReferenceSprite star("Test/Twice", "Star");
    ASSERT_TRUE(star.Reference());
    // The two sprites share a name but are separate objects, so comparing pointers tells them
    // apart. The handle keeps the last one, while the cache kept the first.
    EXPECT_NE(ResourceReferenceSprite::dicSprites.at("Test/Twice.Star"), star.Reference());
    // A second handle is served from the cache.
    const ResourceReferenceSprite again("Test/Twice", "Star");
    EXPECT_EQ(again.Reference(), ResourceReferenceSprite::dicSprites.at("Test/Twice.Star"));
    EXPECT_EQ(sheets.reads["Test/Twice"], 1);
}

TEST(SpriteHandle, AfterEmptyAssetTheSpriteComesFromTheCacheAndAMissingSheetGivesNothing) {
    FakeSheets sheets;
    sheets.names["Test/Empty"] = {"Hull"};
    auto installed = sheets.Install();

    const ResourceReferenceSprite hull("Test/Empty", "Hull");
    const auto first = hull.Reference();
    // This drops only the handle's own sprite. The shared cache still has it, so the next use
    // gives the same pointer and the read count stays at 1.
    hull.EmptyAsset();
    EXPECT_EQ(hull.Reference(), first);
    EXPECT_EQ(sheets.reads["Test/Empty"], 1);

    const ResourceReferenceSprite nowhere("Test/Nowhere", "Hull");
    EXPECT_FALSE(nowhere.Reference());
    // A handle made without a path or name gives nothing as well.
    EXPECT_FALSE(ResourceReferenceSprite().Reference());
}

TEST(AssetHandle, LoadsOnFirstUseKeepsItAndLoadsAgainAfterEmptyAsset) {
    int reads = 0;
    // The reader takes its count by reference, and a null result stands for a file that isn't
    // there.
    InstalledLoader<Clip> installed([&](const std::string& path) -> std::shared_ptr<Clip> {
        ++reads;
        return path == "Sound/None" ? nullptr : std::make_shared<Clip>(Clip{path});
    });
    const ResourceReference<Clip> clip("Sound/Tab");
    // Making the handle reads nothing; the first call to Reference does.
    EXPECT_EQ(reads, 0);
    ASSERT_TRUE(clip.Reference());
    EXPECT_EQ(clip.Reference()->path, "Sound/Tab");
    EXPECT_EQ(reads, 1);
    // There is no shared cache behind this generic handle, unlike the sprite handle, so emptying
    // it costs a second read.
    clip.EmptyAsset();
    EXPECT_TRUE(clip.Reference());
    EXPECT_EQ(reads, 2);

    // A path that names nothing stays empty and is tried again at every use.
    const ResourceReference<Clip> none("Sound/None");
    EXPECT_FALSE(none.Reference());
    EXPECT_FALSE(none.Reference());
    // The two reads of the first clip plus one for each of the two failed tries.
    EXPECT_EQ(reads, 4);

    // A stored asset is kept without loading.
    const ResourceReference<Clip> given("Sound/Given");
    given.SetReference(std::make_shared<Clip>(Clip{"made"}));
    // A clip from the reader would carry the path Sound/Given, so "made" proves that the stored
    // one came back.
    EXPECT_EQ(given.Reference()->path, "made");
    EXPECT_EQ(reads, 4);
}

TEST(SpriteLayout, CutsThePictureInTheLayoutsOrder) {
    LogCapture log;
    ContentReport report("Texture/Icons/Test.json");
    const auto layout = nlohmann::json::parse(R"({"sprites": [
        {"name": "B", "x": 64, "y": 0, "w": 64, "h": 32},
        {"name": "A", "x": 0, "y": 32, "w": 32, "h": 32},
        {"name": "Out", "x": 100, "y": 0, "w": 64, "h": 64}]})");
    // The picture is 128 by 64. 'Out' starts at 100 and is 64 wide, so it would end at 164: it is
    // reported and left out, and the other two are kept.
    const auto sprites = ReadSpriteLayout(layout, nullptr, 128, 64, report);
    ASSERT_EQ(sprites.size(), 2U);
    // B comes before A because the layout lists it first; sprites aren't sorted by name.
    EXPECT_EQ(sprites[0]->Name, "B");
    EXPECT_EQ(sprites[0]->Pixels, (engine::Rect{64, 0, 64, 32}));
    // Uv is the pixel box divided by the picture's size: x 64/128, width 64/128 and height 32/64
    // each give 0.5. For A, y is 32/64 and the width 32/128, or 0.25.
    EXPECT_EQ(sprites[0]->Uv, (engine::Rect{0.5F, 0, 0.5F, 0.5F}));
    EXPECT_EQ(sprites[1]->Uv, (engine::Rect{0, 0.5F, 0.25F, 0.5F}));
    EXPECT_EQ(report.Mistakes(),
              (std::vector<std::string>{"assets/Texture/Icons/Test.json: sprites[2]: 'Out' does not lie within the "
                                        "128x64 picture"}));

    const auto whole = WholePictureSprite("Station", nullptr, 300, 200);
    EXPECT_EQ(whole->Uv, (engine::Rect{0, 0, 1, 1}));
    EXPECT_EQ(whole->Pixels, (engine::Rect{0, 0, 300, 200}));
}

TEST(TemplateHandle, BuildsTheRegisteredTemplateUnderTheParentAndNothingForAnUnknownName) {
    engine::World world;
    ObjectTemplates::Register("Test/Dot", [](engine::Node& parent) -> engine::Node& { return parent.AddChild("Dot"); });
    const ResourceReferenceTemplate dot("Test/Dot");
    engine::Node& parent = world.SceneRoot().AddChild("Route");
    engine::Node* first = dot.Instantiate(parent);
    engine::Node* second = dot.Instantiate(parent);
    ASSERT_TRUE(first && second);
    // Each call runs the registered function again, so the parent gets two separate children.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Parent(), &parent);
    EXPECT_EQ(parent.ChildCount(), 2U);

    EXPECT_EQ(ResourceReferenceTemplate("Test/NoSuchTemplate").Instantiate(parent), nullptr);
}

TEST(SpriteSheetFile, APictureWithoutALayoutIsOneSpriteNamedAfterTheFile) {
    TempAssets assets;
    // The files hold plain text, not images. That is enough here, because the texture reader
    // installed below never opens them and only notes the path.
    assets.Write("Texture/Backdrops/Station.png", "picture");
    assets.Write("Texture/Backdrops/Dock.png", "picture");
    assets.Write("Texture/Backdrops/Dock.json", R"({"sprites": []})");
    std::vector<std::string> read;
    // InstallAssetLoaders sets the readers for the whole program, so both are saved here and put
    // back at the end for the tests that follow.
    const auto previousTextures = AssetLoader<engine::Texture>::Installed();
    const auto previousSheets = AssetLoader<SpriteSheet>::Installed();
    InstallAssetLoaders([&](const std::string& path) {
        read.push_back(path);
        return std::make_shared<engine::Texture>();
    });

    const ResourceReferenceSprite station("Texture/Backdrops/Station", "Station");
    ASSERT_TRUE(station.Reference());
    EXPECT_EQ(station.Reference()->Uv, (engine::Rect{0, 0, 1, 1}));
    EXPECT_TRUE(station.Reference()->Texture);
    // One read for the whole test so far: the handle keeps its sprite through the repeated calls.
    EXPECT_EQ(read, std::vector<std::string>{"Texture/Backdrops/Station.png"});

    // No picture, no sheet, and nothing read; a picture with a layout is cut by the layout alone.
    EXPECT_FALSE(ReadSpriteSheetFile("Texture/Backdrops/Nowhere"));
    EXPECT_FALSE(ResourceReference<engine::Texture>("Texture/Backdrops/Nowhere.png").Reference());
    EXPECT_EQ(read.size(), 1U);
    {
        LogCapture log; // the empty stand-in picture is too small for any layout
        ASSERT_TRUE(ReadSpriteSheetFile("Texture/Backdrops/Dock"));
        // The layout lists no sprites, so there is a sheet but it is empty. The picture is not
        // used whole in its place, as it was for Station.
        EXPECT_TRUE(ReadSpriteSheetFile("Texture/Backdrops/Dock")->Sprites.empty());
    }

    AssetLoader<engine::Texture>::Installed() = previousTextures;
    AssetLoader<SpriteSheet>::Installed() = previousSheets;
}
