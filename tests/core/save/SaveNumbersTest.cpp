/*
 * Pins down how numbers and vectors are written to and read from save text. Writing must not
 * depend on the machine's locale, so the same expectations run once normally and once under a
 * locale with a decimal comma. Reading comes in two kinds: strict parsers throw SaveFormatError on
 * bad text, while the forgiving one falls back to 0. The vector readers use the forgiving rule for
 * a component but throw when there are too few of them.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

#include "LogCapture.h"
#include "core/save/SaveFormatError.h"
#include "core/save/SaveNumbers.h"

using namespace SaveNumbers;

namespace {
// A locale that writes "1.234,5": the C library's German or French when the machine has one, and always a C++
// global locale with a comma as decimal point.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The string holds one character of value 3, which means groups of three digits: 1234.5
    // becomes "1.234,5".
    std::string do_grouping() const override { return "\3"; }
};

class CommaLocale {
public:
    // With a null name setlocale only queries. The result is copied because later calls may
    // overwrite its storage.
    CommaLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
            if (std::setlocale(LC_ALL, name)) {
                cLocale = name;
                break;
            }
        // The locale takes ownership of the facet, so nothing deletes it here. The combined locale
        // has no name, so installing it leaves the C locale chosen above in force.
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    }
    // The order matters: installing the classic C++ locale also resets the C locale to "C", so the
    // saved C locale has to be restored after it.
    ~CommaLocale() {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, previous_.c_str());
    }
    std::string cLocale; // empty when the machine has neither

private:
    std::string previous_;
};

void ExpectWrittenForms() {
    struct Real {
        float value;
        const char* text;
    };
    // Reals keep seven significant digits and drop trailing zeros. 12345678 has eight digits, so
    // it is rounded and switches to an exponent: 1.234568e+07.
    for (const Real& c : {Real{800, "800"}, Real{0.75F, "0.75"}, Real{1.1275F, "1.1275"}, Real{-2.5F, "-2.5"},
                          Real{0, "0"}, Real{123456.7F, "123456.7"}, Real{12345678, "1.234568e+07"},
                          Real{0.000012F, "1.2e-05"}, Real{3.14159265F, "3.141593"}})
        EXPECT_EQ(FormatReal(c.value), c.text);
    EXPECT_EQ(FormatInt(42), "42");
    EXPECT_EQ(FormatInt(-1), "-1");
    EXPECT_EQ(FormatInt(1234567), "1234567");
    EXPECT_EQ(FormatVector2({-90, 12.5F}), "(-90.0, 12.5)");
    EXPECT_EQ(FormatVector3({10.5F, -57.94F, 0}), "(10.5, -57.9, 0.0)");
    // Vector components have one decimal. 0.05F is stored slightly above 0.05 and rounds up to
    // 0.1, while -0.04F rounds to zero but keeps its sign.
    EXPECT_EQ(FormatVector3({1234.56F, 0.05F, -0.04F}), "(1234.6, 0.1, -0.0)");
}
} // namespace

TEST(SaveNumbers, WrittenFormsAreTheSameInEveryLocale) {
    ExpectWrittenForms();
    CommaLocale comma;
    ExpectWrittenForms();
    EXPECT_EQ(ParseReal("1.1275"), 1.1275F);
    EXPECT_EQ(GetVector3("(10.5, -57.9, 0.0)"), glm::vec3(10.5F, -57.9F, 0));
    if (!comma.cLocale.empty()) {
        // Shows that the C locale really changed; otherwise the checks above would pass without
        // testing anything on that side.
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%.1f", 0.5);
        EXPECT_STREQ(buffer, "0,5") << "the C library does use " << comma.cLocale;
    }
}

TEST(SaveNumbers, RealsComeBackAtSevenSignificantDigits) {
    // The first trip through text may round the value, so the comparison is with a second trip,
    // which must change nothing more.
    for (float value : {800.0F, 0.75F, 1.1275F, -3.0e-7F, 16384.5F, 9999999.0F, 1.2345678e9F})
        EXPECT_EQ(ParseReal(FormatReal(value)), ParseReal(FormatReal(ParseReal(FormatReal(value))))) << value;
    EXPECT_EQ(ParseReal(FormatReal(3.14159265F)), 3.141593F);
    EXPECT_EQ(ParseReal(FormatReal(12345678)), 12345680.0F);
}

TEST(SaveNumbers, StrictReadersTakeOnlyNumbers) {
    struct Case {
        const char* text;
        int value;
    };
    for (const Case& c : {Case{"42", 42}, Case{"-1", -1}, Case{" 7 ", 7}, Case{"+3", 3}, Case{"0", 0}})
        EXPECT_EQ(ParseInt(c.text), c.value) << c.text;
    // 99999999999 consists of digits only but does not fit an int, so overflow is refused as well.
    for (const char* bad : {"", " ", "4 2", "1.5", "abc", "12abc", "99999999999", "--1", "+-1", "0x10", "+"})
        EXPECT_THROW((void)ParseInt(bad), SaveFormatError) << bad;
    EXPECT_EQ(ParseReal("0.75"), 0.75F);
    EXPECT_EQ(ParseReal(" -2.5e2 "), -250.0F);
    EXPECT_EQ(ParseReal("1E+07"), 1.0e7F);
    for (const char* bad : {"", "0,75", "1.2.3", "abc", "1e99", "."})
        EXPECT_THROW((void)ParseReal(bad), SaveFormatError) << bad;
}

TEST(SaveNumbers, TheForgivingRealReaderNeverFails) {
    struct Case {
        const char* text;
        float value;
    };
    // Parentheses or a trailing minus make the value negative, commas may group digits, and text
    // that still fails gives 0.
    for (const Case& c :
         {Case{"1.5", 1.5F}, Case{" 2 ", 2}, Case{"(3.5)", -3.5F}, Case{"1,234.5", 1234.5F}, Case{"$4", 4},
          Case{"5-", -5}, Case{"+6e1", 60}, Case{"abc", 0}, Case{"", 0}, Case{"1.2.3", 0}})
        EXPECT_EQ(SaferParseFloatFromString(c.text), c.value) << c.text;
    CommaLocale comma;
    EXPECT_EQ(SaferParseFloatFromString("1.234,5"), 1234.5F) << "the user's locale is the second try";
    // If the comma locale came first, the point would be taken as a thousands separator.
    EXPECT_EQ(SaferParseFloatFromString("0.5"), 0.5F) << "the neutral form comes first";
}

TEST(SaveNumbers, VectorsWithTooFewComponentsAreLoggedAndRefused) {
    EXPECT_EQ(GetVector2("(abc, 2.0)"), glm::vec2(0, 2));
    EXPECT_EQ(GetVector2("(1.5, 2.5, 9.0)"), glm::vec2(1.5F, 2.5F)) << "extra components are ignored";
    EXPECT_EQ(GetVector3("(1.0, , 2.0, 3.0)"), glm::vec3(1, 2, 3)) << "empty pieces are dropped";
    {
        // The inner scope ends this capture before the next one starts, so each counts only its
        // own errors.
        LogCapture log;
        EXPECT_THROW((void)GetVector2("(1.5)"), SaveFormatError);
        ASSERT_EQ(log.errors.size(), 1U);
        EXPECT_EQ(log.errors[0], "FAILED  2 converting Vec2 from string |1.5| 1.5");
    }
    LogCapture log;
    EXPECT_THROW((void)GetVector3("(1.0, 2.0)"), SaveFormatError);
    EXPECT_THROW((void)GetVector3(""), SaveFormatError);
    ASSERT_EQ(log.errors.size(), 2U);
    EXPECT_EQ(log.errors[0], "FAILED  2 converting Vec3 from string |1.0, 2.0| 1.0 2.0");
    // The log shows the text without its parentheses between bars, then the pieces found; empty
    // input leaves both blank.
    EXPECT_EQ(log.errors[1], "FAILED  2 converting Vec3 from string || ");
}
