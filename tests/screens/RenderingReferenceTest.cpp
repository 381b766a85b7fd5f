/*
 * Checks the look data in two ways: the shipped asset must load and hold four fixed gauge colours,
 * and a file with one bad colour must give one exact error while the component still ends up with
 * usable data. The first test calls the loader directly with a report. The second goes through the
 * component, which has loaded its data and set `Instance` by the time the world's flush returns.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "TempAssets.h"
#include "core/ContentReport.h"
#include "engine/scene/World.h"
#include "screens/RenderingReference.h"

TEST(RenderingReference, TheShippedLookHoldsTheColoursOfTheGauges) {
    ContentReport report(RenderingReference::kAsset);
    const auto data = RenderingReferenceData::Load(RenderingReference::kAsset, report);
    // Stops on a null result, since the lines below dereference it; the list of mistakes may be
    // empty, so it is checked before its first entry is read.
    ASSERT_TRUE(data) << (report.Mistakes().empty() ? "" : report.Mistakes()[0]);
    EXPECT_EQ(data->ColorNoProblem, engine::Color::Hex("#5FD3A6"));
    EXPECT_EQ(data->ColorWarning, engine::Color::Hex("#FFC857"));
    EXPECT_EQ(data->ColorProblem, engine::Color::Hex("#FF6B5E"));
    EXPECT_EQ(data->ColorDeactivate, engine::Color::Hex("#3A4666"));
    EXPECT_NE(data->NormalFont.Name, data->ChineseFont.Name);
}

TEST(RenderingReference, ABadColourIsReportedWithItsKeyAndTheDefaultsStandIn) {
    LogCapture log;
    TempAssets assets;
    const std::string font = R"({"Name": "N", "Title": "Font/A.otf", "Reading": "Font/B.otf"})";
    // Written before the component is added, so that it finds this file. `#FFC85` has five digits
    // where six or eight are accepted.
    assets.Write("Data/Rendering.json",
                 R"({"NormalFont": )" + font + R"(, "RussianFont": )" + font + R"(, "ChineseFont": )" + font + R"(,
        "ColorNoProblem": "#5FD3A6", "ColorWarning": "#FFC85", "ColorProblem": "#FF6B5E",
        "ColorDeactivate": "#3A4666", "Green": "#00FF00", "Red": "#FF0000", "Grey": "#808080"})");

    engine::World world;
    auto& look = world.SceneRoot().AddChild("Look").Add<RenderingReference>();
    world.FlushPending();
    EXPECT_EQ(RenderingReference::Instance.Get(), &look);
    ASSERT_TRUE(look.RenderingData);
    EXPECT_EQ(look.RenderingData->FontSizeComputer, 25);
    EXPECT_EQ(log.errors, (std::vector<std::string>{"assets/Data/Rendering.json: ColorWarning: expected a colour "
                                                    "\"#RRGGBB\" or \"#RRGGBBAA\""}));
}
