/*
 * Checks the readers that turn form text into numbers, and the rule that picks which labels are
 * checked as levels. A reader writes its result through a reference and its complaint into a
 * problems map under the field's key, so the tests look at both after a call.
 */
#include "features/admin_research/researchchecks.h"

#include <gtest/gtest.h>

using namespace tessaron;

TEST(ResearchChecks, RequiredNumbers_TellRequiredOrInvalid)
{
    // A comma is taken as a thousands separator alone: "1,000" reads as 1000 but "12,5" is
    // invalid. Blanks count as missing, while "0" is a value.
    const struct {
        const char *text;
        double value;
        const char *problem;
    } cases[] = {
        {"", 0, "Required"},
        {"   ", 0, "Required"},
        {"0", 0, ""},
        {"98.25", 98.25, ""},
        {"1,000", 1000, ""},
        {"12,5", 0, "Invalid"},
        {"abc", 0, "Invalid"},
    };
    for (const auto &c : cases) {
        // No row expects -1, so finding it afterwards proves that the reader did not write.
        double value = -1;
        QVariantMap problems;
        researchchecks::readRequiredNumber(value, {{"level", c.text}}, "level", problems);
        EXPECT_EQ(problems.value("level").toString(), QString::fromLatin1(c.problem)) << c.text;
        const double expected = *c.problem == 0 ? c.value : -1; // a problem leaves it as it was
        EXPECT_EQ(value, expected) << c.text;
    }
}

TEST(ResearchChecks, WholeNumbers_RefuseDecimalsAndLetters)
{
    // Blank text is allowed here and reads as 0. "12.0" is refused although its value is whole,
    // "-0" passes because it is not below zero, and 99999999999 does not fit an int.
    const struct {
        const char *text;
        int value;
        bool reads;
    } cases[] = {
        {"", 0, true},
        {"12", 12, true},
        {" 7 ", 7, true},
        {"1,000", 1000, true},
        {"12.5", 0, false},
        {"12.0", 0, false},
        {"12,5", 0, false},
        {"abc", 0, false},
        {"99999999999", 0, false},
        {"-3", 0, false},
        {"-0", 0, true},
    };
    for (const auto &c : cases) {
        int value = -1;
        QVariantMap problems;
        researchchecks::readWholeNumber(value, {{"days", c.text}}, "days", problems);
        EXPECT_EQ(problems.isEmpty(), c.reads) << c.text;
        EXPECT_EQ(value, c.reads ? c.value : -1) << c.text;
    }
    QVariantMap problems;
    int days = 0;
    researchchecks::readWholeNumber(days, {{"days", "12.5"}}, "days", problems);
    EXPECT_EQ(problems.value("days"), QStringLiteral("\"12.5\" is not a whole number"));
    // The same map is used again, so the new message must replace the one already held under
    // "days".
    researchchecks::readWholeNumber(days, {{"days", "-3"}}, "days", problems);
    EXPECT_EQ(problems.value("days"), QStringLiteral("\"-3\" is below zero"));
}

TEST(ResearchChecks, LevelLabels_SupportOnOneLine_ResistanceAnywhere)
{
    // "Resistance" counts at one line and at three, "Support" at one line alone: "Support notes"
    // with 3 lines is not checked, "Resistance notes" with 3 is.
    const struct {
        const char *label;
        int lines;
        bool checked;
    } cases[] = {
        {"Imm. Support", 1, true}, {"Next Resistance", 1, true}, {"Major Support", 1, true},
        {"Support notes", 3, false}, {"Resistance notes", 3, true}, {"Entry Price", 1, false},
        {"Remarks (Optional)", 3, false}, {"support", 1, false}, // the word as written
    };
    for (const auto &c : cases)
        EXPECT_EQ(researchchecks::checksLevel(c.label, c.lines), c.checked) << c.label << " " << c.lines;
}
