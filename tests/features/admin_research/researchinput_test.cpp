/*
 * Checks the conversions between typed text and doubles in both directions, for single numbers and
 * for comma-separated lists. Text that was shown must read back as the same double, or an
 * untouched form would change the stored value.
 */
#include "features/admin_research/researchinput.h"

#include <gtest/gtest.h>

#include <optional>

using namespace tessaron;

TEST(ResearchInput, ReadsAsEveryEditorReads_IntoTheNearestDouble)
{
    // Empty text is 0, not a failure; exponents and "inf" are refused even though they are common
    // spellings of a double.
    const struct {
        const char *text;
        std::optional<double> value;
    } cases[] = {{"", 0.0}, {" 12.5 ", 12.5}, {"1,250,000.50", 1250000.5}, {"0.1", 0.1}, {"380.6", 380.6},
        {"12,5", std::nullopt}, {"1e3", std::nullopt}, {"inf", std::nullopt}};
    for (const auto &c : cases)
        EXPECT_EQ(researchinput::readNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(ResearchInput, ShowsTheShortestFormWithAtLeastOneDecimal)
{
    // Whole numbers gain ".0", and 0.1 + 0.2 needs all 17 digits to read back exactly.
    const struct {
        double value;
        const char *text;
    } cases[] = {{120, "120.0"}, {98.25, "98.25"}, {0, "0.0"}, {380.6, "380.6"}, {1250000.5, "1250000.5"}, {-4, "-4.0"},
        {0.1 + 0.2, "0.30000000000000004"}};
    for (const auto &c : cases)
        EXPECT_EQ(researchinput::numberText(c.value), QString::fromUtf8(c.text)) << c.value;
    EXPECT_EQ(researchinput::readNumber(researchinput::numberText(380.6)), 380.6) << "what is shown reads back";
}

TEST(ResearchInput, NumberLists_SkipBlankAndUnreadableParts_AndOpenInShortestForm)
{
    // Unreadable parts are skipped without failing the list. A semicolon does not separate, so
    // "380;400" is one unreadable part and the list is empty.
    EXPECT_EQ(researchinput::readNumberList("380, 400,, abc, 420 "), (QList<double> {380, 400, 420}));
    EXPECT_TRUE(researchinput::readNumberList("380;400").isEmpty());
    EXPECT_TRUE(researchinput::readNumberList("").isEmpty());
    // Inside a list 400 stays "400", without the ".0" that numberText() would add.
    EXPECT_EQ(researchinput::numberListText({380.6, 400, 420.25}), QStringLiteral("380.6, 400, 420.25"));
    EXPECT_EQ(researchinput::readNumberList(researchinput::numberListText({380.6, 400})), (QList<double> {380.6, 400}));
}
