/*
 * Checks how LayOutText breaks, aligns and colours text, and how ParseMarkup splits a string into
 * coloured spans. The layout tests measure with the same font and size as the style they pass, so
 * the expected widths come from the font itself and not from fixed numbers. Wrapping and markup
 * run as tables of cases, while the other rules have a test each. The faces are files on the
 * machine, so measured results depend on them being installed.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "UiTestWorld.h"
#include "engine/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMarkup.h"

using namespace engine;

namespace {

/// The lines of a block as the words they show, from its commands (one per line and colour run).
std::vector<std::string> Lines(const TextBlock& block) {
    // Commands of one line share the same top, so the top serves as the key that joins colour runs
    // back into a line, and the map's order puts the lines from top to bottom. An empty line has
    // no command and is therefore missing from the result.
    std::map<float, std::string> byTop;
    for (auto& c : block.commands) byTop[c.origin.y] += c.text;
    std::vector<std::string> lines;
    for (auto& [top, text] : byTop) lines.push_back(text);
    return lines;
}

std::vector<std::string> Words(const std::string& text) {
    // Splits at any run of white space and drops it, so texts can be compared without regard to
    // where a line break took the place of a space.
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

struct WrapCase {
    // Becomes part of the test's name, so it has to be unique in the table and made of letters and
    // digits only.
    const char* name;
    std::string font;
    std::string text;
    float width;
};

class Wrapping : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, BreaksAtSpacesIntoTheFewestLinesThatFitTheWidth) {
    const auto& c = GetParam();
    const TextStyle style{.font = c.font, .size = 22};
    // The height of 1000 leaves room to spare, so only the width decides the breaks. The size of
    // 22 has to be the same in the style and in Font::Get, or the widths below would be measured
    // on another font.
    const TextBlock block = LayOutText(c.text, style, {c.width, 1000});
    const Font& font = *Font::Get(c.font, 22);
    const auto lines = Lines(block);
    // Without a break there would be nothing to check, so a case whose text fits on one line fails
    // here.
    ASSERT_GT(lines.size(), 1U);
    EXPECT_EQ(block.lines, static_cast<int>(lines.size()));
    std::vector<std::string> shown;
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(font.Width(lines[i]), c.width + 0.01F) << lines[i];
        for (auto& w : Words(lines[i])) shown.push_back(w);
        // Greedy: the next line's first word would not have fitted on this one.
        if (i + 1 < lines.size()) {
            EXPECT_GT(font.Width(lines[i] + " " + Words(lines[i + 1]).front()), c.width) << lines[i];
        }
    }
    // No word may be lost, doubled, split or moved by the breaks.
    EXPECT_EQ(shown, Words(c.text));
    EXPECT_TRUE(block.Fits({c.width, 1000}));
}

INSTANTIATE_TEST_SUITE_P(
    Prose, Wrapping,
    ::testing::Values(
        WrapCase{"Narrow", test::kInter, "Breathable air, and something down there that has noticed me.", 140},
        WrapCase{"Wide", test::kInter,
                 "We tasuga Urma-Lefi. We ribran duamho you. You el-kema? The old station tells its story instead.",
                 420},
        WrapCase{"Cyrillic", test::kInter, "Пригодный для дыхания воздух, и что-то внизу заметило меня.", 200},
        WrapCase{"Titles", test::kJura, "YELLOW DWARF GAS GIANT ROCKY GARDEN ANOMALY", 180}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextLayout, ChineseBreaksBetweenCharactersButNeverBeforeClosingPunctuation) {
    const std::string text = "可呼吸的空气，还有下面的某种东西注意到了我。它在云层下面等待，像石头一样耐心。";
    const TextStyle style{.font = test::kChinese, .size = 22};
    const TextBlock block = LayOutText(text, style, {150, 1000});
    const auto lines = Lines(block);
    ASSERT_GT(lines.size(), 2U);
    std::string joined;
    for (auto& line : lines) {
        // The text has no spaces, so the width can only be kept by breaking between characters.
        EXPECT_LE(Font::Get(test::kChinese, 22)->Width(line), 150.01F);
        EXPECT_FALSE(line.starts_with("，") || line.starts_with("。")) << line;
        joined += line;
    }
    // Unlike a space at a break, no character may vanish here, so the lines joined together give
    // back the exact text.
    EXPECT_EQ(joined, text);
    EXPECT_FALSE(block.missingGlyph);
}

TEST(TextLayout, AWordWiderThanTheBoxBreaksBetweenItsCharacters) {
    const TextStyle style{.font = test::kInter, .size = 22};
    const TextBlock block = LayOutText("Hydrogenoxygenhelium", style, {60, 1000});
    const auto lines = Lines(block);
    ASSERT_GT(lines.size(), 2U);
    std::string joined;
    for (auto& line : lines) {
        EXPECT_LE(Font::Get(test::kInter, 22)->Width(line), 60.01F);
        joined += line;
    }
    // The pieces add up to the word alone, so the break puts in no hyphen.
    EXPECT_EQ(joined, "Hydrogenoxygenhelium");
}

TEST(TextLayout, ColourRunsBecomeCommandsPlacedEndToEndAndAWordAcrossRunsStaysWhole) {
    const Color quiet = Color::Hex("#9AA5BF"), amber = Color::Hex("#FFB547");
    const TextStyle style{.font = test::kInter, .size = 22, .color = quiet};
    const Font& font = *Font::Get(test::kInter, 22);
    // Wide enough for "Feed" and for "Ferrum" alone, not for both: the word split by its tag moves whole.
    const float width = font.Width("Ferrum") + 4;
    const TextBlock block = LayOutText("Feed Fe<color=#FFB547>rrum</color>", style, {width, 100});
    ASSERT_EQ(block.lines, 2);
    // The space at the break belongs to no command: the first is "Feed" without it. The colour
    // change cuts "Ferrum" into the other two.
    ASSERT_EQ(block.commands.size(), 3U);
    EXPECT_EQ(block.commands[0].text, "Feed");
    EXPECT_EQ(block.commands[0].color, quiet);
    EXPECT_EQ(block.commands[1].text, "Fe");
    EXPECT_EQ(block.commands[2].text, "rrum");
    EXPECT_EQ(block.commands[2].color, amber);
    EXPECT_EQ(block.commands[1].origin.y, block.commands[2].origin.y);
    EXPECT_GT(block.commands[1].origin.y, block.commands[0].origin.y);
    // The second run starts where the first one's measured width ends, so the word shows no gap at
    // the colour change.
    EXPECT_FLOAT_EQ(block.commands[2].origin.x, block.commands[1].origin.x + font.Width("Fe"));
    for (auto& c : block.commands) {
        EXPECT_EQ(c.font, test::kInter);
        EXPECT_EQ(c.size, 22);
    }
}

TEST(TextLayout, AlignsEachLineAndTheBlockInTheBox) {
    const Font& font = *Font::Get(test::kJura, 24);
    TextStyle style{.font = test::kJura, .size = 24, .align = HAlign::Center, .valign = VAlign::Middle};
    TextBlock block = LayOutText("ORBIT", style, {300, 64});
    ASSERT_EQ(block.commands.size(), 1U);
    // Half of the space left over goes before the text: a word 100 wide would start at (300 - 100)
    // / 2 = 100.
    EXPECT_FLOAT_EQ(block.commands[0].origin.x, (300 - font.Width("ORBIT")) / 2);
    EXPECT_FLOAT_EQ(block.commands[0].origin.y, (64 - font.LineHeight()) / 2);
    style.align = HAlign::Right;
    style.valign = VAlign::Bottom;
    block = LayOutText("ORBIT", style, {300, 64});
    // Right and bottom alignment are checked through the extent, whose far edges must touch the
    // box at 300 and 64.
    EXPECT_FLOAT_EQ(block.extent.x + block.extent.w, 300);
    EXPECT_FLOAT_EQ(block.extent.y + block.extent.h, 64);
}

TEST(TextLayout, DoesNotFitWhenCutOverflowingOrMissingAGlyph) {
    const std::string prose = "Breathable air, and something down there that has noticed me.";
    TextStyle style{.font = test::kInter, .size = 22};
    const TextBlock tall = LayOutText(prose, style, {140, 1000});
    // There must be more than two lines, or the limit of 2 set further down would cut nothing.
    ASSERT_GT(tall.lines, 2);
    EXPECT_TRUE(tall.Fits({140, 1000}));
    EXPECT_FALSE(tall.Fits({140, tall.extent.h - 5})) << "lines spill below the box";
    EXPECT_FALSE(LayOutText(prose, style, {140, 30}).Fits({140, 30}));

    style.maxLines = 2;
    const TextBlock cut = LayOutText(prose, style, {140, 1000});
    EXPECT_EQ(cut.lines, 2);
    EXPECT_TRUE(cut.cut);
    // Two lines are far less than 1000 high, so it is the cut alone that keeps the block from
    // fitting.
    EXPECT_FALSE(cut.Fits({140, 1000}));

    style.wrap = false;
    // The line limit is taken off again, so that the failure below comes from the width and not
    // from a cut.
    style.maxLines = 0;
    EXPECT_FALSE(LayOutText(prose, style, {140, 1000}).Fits({140, 1000})) << "one long line runs out of the box";

    const TextStyle latinFace{.font = test::kInter, .size = 22}, chineseFace{.font = test::kChinese, .size = 22};
    // The same two characters are laid out in the same roomy box with both faces. Only the face
    // that lacks them fails, which shows that a missing glyph is enough for Fits to say no,
    // whatever the size.
    EXPECT_TRUE(LayOutText("燃料", latinFace, {500, 100}).missingGlyph);
    EXPECT_FALSE(LayOutText("燃料", latinFace, {500, 100}).Fits({500, 100}));
    EXPECT_TRUE(LayOutText("燃料", chineseFace, {500, 100}).Fits({500, 100}));
}

TEST(TextLayout, AFaceThatCannotBeOpenedIsLoggedAndNeverFits) {
    std::vector<std::string> errors;
    const int id = Log::AddListener([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    const TextBlock block = LayOutText("FUEL", {.font = "/nowhere/Missing.ttf", .size = 22}, {500, 100});
    // The listener holds a reference to the local list, so it is removed before the first check
    // that can leave the test early.
    Log::RemoveListener(id);
    EXPECT_FALSE(block.Fits({500, 100}));
    // One message is expected for the whole layout, not one for each word or measurement.
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors[0].find("/nowhere/Missing.ttf"), std::string::npos);
}

TEST(TextLayout, NewlinesBreakAndEmptyLinesKeepTheirHeight) {
    const TextStyle style{.font = test::kInter, .size = 22, .wrap = false};
    const TextBlock block = LayOutText("Power\n\nEcosystem", style, {500, 200});
    // The empty line counts as a line but draws nothing, which leaves two commands for three
    // lines. The second command therefore sits two line heights below the first.
    EXPECT_EQ(block.lines, 3);
    ASSERT_EQ(block.commands.size(), 2U);
    EXPECT_FLOAT_EQ(block.commands[1].origin.y - block.commands[0].origin.y,
                    2 * Font::Get(test::kInter, 22)->LineHeight());
}

struct MarkupCase {
    const char* name;
    std::string markup;
    std::vector<std::pair<std::string, std::string>> spans; // text, colour ("" for the text's own)
};

class Markup : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(Markup, ReadsColourTagsAndLeavesEverythingElseAsText) {
    const auto& c = GetParam();
    const auto spans = ParseMarkup(c.markup);
    // Stops here when the counts differ, because the loop reads both lists with one index.
    ASSERT_EQ(spans.size(), c.spans.size());
    for (size_t i = 0; i < spans.size(); ++i) {
        EXPECT_EQ(spans[i].text, c.spans[i].first);
        if (c.spans[i].second.empty()) {
            EXPECT_FALSE(spans[i].color.has_value());
        } else {
            EXPECT_EQ(spans[i].color, Color::Hex(c.spans[i].second));
        }
    }
}

// The cases fix what happens at the edges of the syntax. A closing tag goes back to the colour
// around it, so "c" in Nested is red-orange again like "a", and an unclosed tag colours the rest
// of the text. A closing tag that closes nothing and a tag with an unreadable colour stay visible
// as text, in one span with what surrounds them. Eight digits carry an alpha.
INSTANTIATE_TEST_SUITE_P(
    Tags, Markup,
    ::testing::Values(
        MarkupCase{"Plain", "Fuel 22", {{"Fuel 22", ""}}},
        MarkupCase{"Coloured", "Feed <color=#FFB547>H</color> here", {{"Feed ", ""}, {"H", "#FFB547"}, {" here", ""}}},
        MarkupCase{"Nested",
                   "<color=#FF6B5E>a<color=#5FD3A6>b</color>c</color>",
                   {{"a", "#FF6B5E"}, {"b", "#5FD3A6"}, {"c", "#FF6B5E"}}},
        MarkupCase{"Unclosed", "x <color=#5AA9FF>to the end", {{"x ", ""}, {"to the end", "#5AA9FF"}}},
        MarkupCase{"StrayBrackets", "a < b </color> <colour>", {{"a < b </color> <colour>", ""}}},
        MarkupCase{"BadColour", "<color=red>x</color>", {{"<color=red>x</color>", ""}}},
        MarkupCase{"WithAlpha", "<color=#FFB54780>x</color>", {{"x", "#FFB54780"}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
