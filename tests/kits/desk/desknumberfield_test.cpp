/*
 * Checks the text side of a number field as a chain: typed text is filtered, the kept text is
 * parsed to an optional number, and a value is written back as text. The last test covers how
 * these meet when the value changes from outside while the user's typing is still in the field.
 */
#include "kits/desk/desknumberfield.h"

#include "deskkittesting.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

using test::none;

// The decimal flag matters only for the point. An integer field drops it and joins the digits, so
// "1.5" becomes "15" and is not rounded. A decimal field keeps every point, even in "1.2.3", which
// parse then refuses.
TEST(DeskNumberText, FilterKeepsOnlyWhatTheFieldTakes)
{
    struct Case {
        const char *typed;
        bool decimal;
        const char *kept;
    };
    const Case cases[] = {
        {"12a3", false, "123"},
        {"12a3", true, "123"},
        {"-5", false, "5"},
        {"-5.5", true, "5.5"},
        {"1.5", false, "15"},
        {"1.2.3", true, "1.2.3"},
        {" 1,000 ", true, "1000"},
        {"1e5", true, "15"},
        {"\u0661\u0662", false, ""}, // other scripts' digits are not taken
        {"", true, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DeskNumberText::filter(QString::fromUtf8(c.typed), c.decimal), QString::fromUtf8(c.kept))
            << c.typed << (c.decimal ? " decimal" : " integer");
}

TEST(DeskNumberText, ParseReadsIntegersThenRealsElseNone)
{
    struct Case {
        const char *text;
        std::optional<double> number;
    };
    // Twenty nines exceed a 64-bit integer, and the nearest double is exactly 1e20, so the exact
    // comparison holds. Signs, exponents and spaces give no number here, although filter would
    // already have removed them from typed text.
    const Case cases[] = {
        {"123", 123},
        {"007", 7},
        {"1.", 1},
        {".5", 0.5},
        {"1.50", 1.5},
        {"0", 0},
        {"99999999999999999999", 1e20}, // too long for an integer
        {"", none},
        {".", none},
        {"1.2.3", none},
        {"..", none},
        {"-5", none},
        {"1e5", none},
        {" 1", none},
        {"inf", none},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DeskNumberText::parse(QString::fromLatin1(c.text)), c.number) << c.text;
}

TEST(DeskNumberText, TextOfAValue)
{
    struct Case {
        std::optional<double> value;
        bool decimal;
        const char *text;
    };
    // In a decimal field a whole value still shows a decimal, 5 as "5.0". 1e20 ends in ".0" even
    // for an integer field, as it is beyond the 64-bit integers.
    const Case cases[] = {
        {5, false, "5"},
        {5, true, "5.0"},
        {0.1, true, "0.1"},
        {1.3, true, "1.3"},
        {0.1 + 0.2, true, "0.30000000000000004"},
        {2.5, false, "2.5"}, // a real handed to an integer field keeps its decimals
        {1e20, false, "100000000000000000000.0"},
        {1234567, false, "1234567"},
        {none, true, ""},
        {none, false, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DeskNumberText::of(c.value, c.decimal), QString::fromLatin1(c.text))
            << (c.value ? *c.value : -1) << (c.decimal ? " decimal" : " integer");
}

TEST(DeskNumberText, SyncedKeepsTypedTextThatStillReadsAsTheValue)
{
    struct Case {
        const char *text;
        std::optional<double> oldValue;
        std::optional<double> newValue;
        bool decimal;
        const char *after;
    };
    // The text stays if the value did not change or if the text already reads as the new value;
    // otherwise it is written anew. "1.50" reads as 1.5 and stays when 1.0 becomes 1.5, but "1.25"
    // does not read as 1.3 and is replaced.
    const Case cases[] = {
        // The page stores what was typed: the typing stays.
        {"1.", none, 1, true, "1."},
        {"1.50", 1.5, 1.5, true, "1.50"},
        {"1.50", 1.0, 1.5, true, "1.50"},
        {"007", none, 7, false, "007"},
        // Cleared by the user, null handed back: still empty.
        {"", 12, none, false, ""},
        // The page rounds or resets: the text follows.
        {"1.25", 1.25, 1.3, true, "1.3"},
        {"123", 123, none, false, ""},
        {"", none, 40, false, "40"},
        {"", none, 40, true, "40.0"},
        // An unchanged value leaves any text alone, even text it does not match.
        {"1.2.3", 4, 4, true, "1.2.3"},
        {"1.2.3", none, none, true, "1.2.3"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DeskNumberText::synced(QString::fromLatin1(c.text), c.oldValue, c.newValue, c.decimal),
            QString::fromLatin1(c.after))
            << c.text;
}

} // namespace
