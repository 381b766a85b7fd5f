/*
 * Checks the on-screen log viewer: the markup of one entry, the labels it makes, and its life in
 * the world. Lines reach it either by a direct call to HandleLog or through the engine's log once
 * it is awake. Each line raises the count, but a warning makes no label, so the numbers shown can
 * skip.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "engine/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/MobileLogging.h"

namespace {

// A viewer kept awake, with its panel and its label to copy.
struct Viewer : ::testing::Test {
    void SetUp() override {
        engine::World::BuildScope build;
        auto& panel = engine::ui::Child(world.AddRoot("Logs", false), "LogView");
        auto& preset = engine::ui::Child(panel.GetNode(), "LogText_preset");
        logging = &panel.GetNode().Add<MobileLogging>();
        // Without this the viewer destroys its own node when it wakes, as the last test shows.
        logging->Keep = true;
        logging->LogView = panel.GetNode();
        logging->LogText_preset = preset.Add<engine::Text>();
        logging->Font_preset = "Viewer";
    }
    engine::World world;
    LogCapture quiet;
    MobileLogging* logging = nullptr;
};

} // namespace

TEST_F(Viewer, EachKindOfLineIsNumberedAndColouredAndAWarningOnlyCounts) {
    struct Case {
        MobileLogging::LogType type;
        const char* entry;
    };
    // Counts the warning as well, so the entry after number 2 is number 4.
    int number = 0;
    for (const Case& c :
         {Case{MobileLogging::LogType::Error, "#------------ 1 -------------#\n<color=red>boom</color>\n"
                                              "<color=lightblue>at f</color>"},
          Case{MobileLogging::LogType::Assert, "#------------ 2 -------------#\n<color=red><b>boom</b></color>\n"
                                               "<color=lightblue>at f</color>"},
          Case{MobileLogging::LogType::Warning, ""},
          Case{MobileLogging::LogType::Log, "#------------ 4 -------------#\nboom\n<color=lightblue>at f</color>"},
          Case{MobileLogging::LogType::Exception, "#------------ 5 -------------#\n<color=cyan><b>boom</b></color>\n"
                                                  "<color=lightblue>at f</color>"}}) {
        ++number;
        EXPECT_EQ(MobileLogging::Entry("boom", "at f", c.type, number), c.entry);
    }

    logging->HandleLog("first", "", MobileLogging::LogType::Log);
    logging->HandleLog("careful", "", MobileLogging::LogType::Warning);
    logging->HandleLog("third", "", MobileLogging::LogType::Error);
    EXPECT_EQ(logging->NbLogs, 3);
    ASSERT_EQ(logging->Logs.size(), 2U); // the warning made no label
    // The warning took number 2, so the second label carries 3. The header line is exactly 30
    // characters long.
    EXPECT_EQ(logging->Logs[1]->Get().substr(0, 30), "#------------ 3 -------------#");
    EXPECT_EQ(logging->Logs[0]->Style().font, "Viewer");
    // New labels are placed beside the preset, under the same parent.
    EXPECT_EQ(logging->Logs[0]->GetNode().Parent(), logging->LogText_preset->GetNode().Parent());
}

TEST_F(Viewer, AnEntryOverTenThousandCharactersKeepsItsBeginningBehindTheMagentaLine) {
    const std::string huge(12000, 'x');
    const std::string entry = MobileLogging::Entry(huge, "", MobileLogging::LogType::Error, 1);
    const std::string head = "<color=magenta> #### TRIMMED CONTENT #### </color> \n ";
    // The limit applies to the entry without the magenta line, which is added in front and makes
    // the result longer than 10000.
    ASSERT_EQ(entry.size(), head.size() + 10000);
    EXPECT_EQ(entry.substr(0, head.size()), head);
    // 45 characters are the 30 of the header, a line break, the 11 of the colour tag and the first
    // three of the message.
    EXPECT_EQ(entry.substr(head.size(), 45), "#------------ 1 -------------#\n<color=red>xxx");
    // An entry of exactly ten thousand is left whole.
    const std::string frame = MobileLogging::Entry("", "", MobileLogging::LogType::Log, 1);
    // The fixed parts of an entry count towards the limit, so the message is shortened by their
    // length to reach 10000 exactly.
    const std::string fits(10000 - frame.size(), 'y');
    EXPECT_EQ(MobileLogging::Entry(fits, "", MobileLogging::LogType::Log, 1).size(), 10000U);
}

TEST_F(Viewer, HearsTheLogWhileEnabledAndClearsItsLabels) {
    // From here the viewer is awake and hears the lines through the log itself.
    world.FlushPending();
    engine::Log::Info("a line");
    engine::Log::Warning("a warning");
    engine::Log::Error("an error");
    EXPECT_EQ(logging->NbLogs, 3);
    ASSERT_EQ(logging->Logs.size(), 2U);
    logging->Bu_ToggleLogView();
    EXPECT_TRUE(logging->IsLogVisible);
    EXPECT_TRUE(logging->LogView->ActiveSelf());
    logging->Bu_ClearLog();
    EXPECT_TRUE(logging->Logs.empty());
    logging->SetEnabled(false);
    engine::Log::Info("unheard");
    // Still 3: clearing removed the labels but not the count, and the disabled viewer did not hear
    // the last line.
    EXPECT_EQ(logging->NbLogs, 3);
}

TEST(MobileLogging, AShippedBuildRemovesTheViewerWhenItWakes) {
    engine::World world;
    auto& node = world.AddRoot("Logs", false);
    // Keep is left at its default, unlike in the Viewer fixture.
    node.Add<MobileLogging>();
    world.FlushPending();
    EXPECT_TRUE(node.IsDestroyed());
}
