/*
 * Checks how numbered placeholders such as {0} are filled from a list of strings. One table pairs
 * each format with its exact result, and a second case uses indexes of two digits.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/CompositeFormat.h"

TEST(CompositeFormat, FillsIndexedPlaceholdersAndKeepsEveryOtherBraceAsWritten) {
    const std::vector<std::string> two{"12", "40"};
    struct Case {
        const char* format;
        const char* result;
    };
    for (const Case c : {
             Case{"Score: {0} of {1}", "Score: 12 of 40"},
             Case{"{1}{0}{1}", "4012"
                               "40"},
             Case{"{2} left", "{2} left"},     // past the values
             Case{"{a} and {}", "{a} and {}"}, // no number
             Case{"{0:D3}", "{0:D3}"},         // a format we don't read
             Case{"{ 0}", "{ 0}"},
             Case{"open {0", "open {0"},
             Case{"brace } and {", "brace } and {"},
             Case{"{{0}} is {0}", "{0} is 12"}, // doubled braces stand for one
             Case{"{{{0}}}", "{12}"},
             Case{"{99999999999999}", "{99999999999999}"},
             Case{"", ""},
         }) {
        // The format is printed on failure, since the rows share this one check.
        EXPECT_EQ(CompositeFormat(c.format, two), c.result) << c.format;
    }
}

TEST(CompositeFormat, ReachesPastTheTenthValue) {
    std::vector<std::string> values;
    // Twelve values, v0 to v11, so {11} must be read as one index and not as {1} followed by a 1.
    for (int i = 0; i < 12; ++i) values.push_back("v" + std::to_string(i));
    EXPECT_EQ(CompositeFormat("{11}/{10}/{9}", values), "v11/v10/v9");
}
