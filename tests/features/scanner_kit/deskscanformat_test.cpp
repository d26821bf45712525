/*
 * Fixes the exact wording and layout choices of the scan tables. Most tests compare a formatter's
 * text for prices, percentages, days or headings with a table of expected strings, including
 * missing and NaN values. The rest check how app colours map onto the desk palettes and which
 * columns survive a given width. The formatters are called as plain functions, and the current
 * time is passed in, so the results don't depend on the clock.
 */
#include "features/scanner_kit/deskscanformat.h"

#include "core/theme/appcolors.h"
#include "kits/desk/deskpalette.h"

#include <QTimeZone>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
// 20700 seconds is UTC+5:45, Nepal's offset. A fixed now also settles which year counts as the
// current one.
const QDateTime now2025(QDate(2025, 6, 15), QTime(12, 0), QTimeZone(20700));

// Converted to std::string so that a failed check prints readable text.
std::string text(const QString &s)
{
    return s.toStdString();
}

TEST(ScanTexts, DayLabels)
{
    // A time after the day is accepted and dropped. Text that doesn't fit comes back unchanged,
    // leading space included.
    EXPECT_EQ(scanDayLabel("2025-03-05"), u"Mar 5");
    EXPECT_EQ(scanDayLabel("2025-03-05T10:00:00Z"), u"Mar 5");
    EXPECT_EQ(scanDayLabel(""), u"") << "an empty text stays empty";
    EXPECT_EQ(scanDayLabel("soon"), u"soon");
    EXPECT_EQ(scanDayLabel("2025-03-05 09:30"), u"Mar 5");
    EXPECT_EQ(scanDayLabel("2025-03-05x"), u"2025-03-05x") << "a day with a tail is no day";
    EXPECT_EQ(scanDayLabel(" 2025-03-05"), u" 2025-03-05");
}

} // namespace

TEST(DeskScanFormat, Percentages_SignFromTheUnroundedValue)
{
    // The sign is chosen before rounding, so -0.04 keeps its minus although the digits become 0.0.
    // Negative zero is not below zero and gets none. NaN is treated like a missing value.
    const struct {
        std::optional<double> value;
        const char *pct1;
        const char *plain;
    } cases[] = {
        {std::nullopt, "-", "-"},
        {notANumber, "-", "-"},
        {0.0, "0.0%", "0.0%"},
        {-0.0, "0.0%", "0.0%"},
        {12.34, "+12.3%", "12.3%"},
        {-0.04, "-0.0%", "-0.0%"},
        {-5.25, "-5.3%", "-5.3%"},
    };
    for (const auto &c : cases) {
        // -999 is just the label a failed check prints for a missing value.
        EXPECT_EQ(text(deskPct1(c.value)), c.pct1) << (c.value ? *c.value : -999);
        EXPECT_EQ(text(deskPlainPctC(c.value)), c.plain) << (c.value ? *c.value : -999);
    }
}

TEST(DeskScanFormat, PriceC_ZeroAndMissingShowAHyphen)
{
    EXPECT_EQ(text(deskPriceC(std::nullopt)), "-");
    // Zero counts as no price here, unlike a percentage, where it is a real value and reads 0.0%.
    EXPECT_EQ(text(deskPriceC(0.0)), "-");
    EXPECT_EQ(text(deskPriceC(notANumber)), "-");
    EXPECT_EQ(text(deskPriceC(123456.5)), "1,23,456.50");
}

TEST(DeskScanFormat, IsoDay_DatesOnlyAreReworded)
{
    EXPECT_EQ(text(deskIsoDay(std::nullopt, now2025)), "-");
    EXPECT_EQ(text(deskIsoDay(QString(), now2025)), "-");
    EXPECT_EQ(text(deskIsoDay(QStringLiteral("soon"), now2025)), "soon");
    EXPECT_EQ(text(deskIsoDay(QStringLiteral("2025-03-07"), now2025)), "Mar 7");
    // The year is added because it differs from that of now2025.
    EXPECT_EQ(text(deskIsoDay(QStringLiteral("2024-12-31"), now2025)), "Dec 31, 2024");
    // 20:00 UTC is the next morning in Nepal.
    EXPECT_EQ(text(deskIsoDay(QStringLiteral("2025-03-07T20:00:00Z"), now2025)), "Mar 8");
    // Without a zone the written day stands. Read as UTC, 23:30 plus 5:45 would have landed on Mar
    // 8.
    EXPECT_EQ(text(deskIsoDay(QStringLiteral("2025-03-07T23:30:00"), now2025)), "Mar 7");
}

TEST(DeskScanFormat, DaysAgo)
{
    EXPECT_EQ(text(deskDaysAgo(std::nullopt)), "-");
    EXPECT_EQ(text(deskDaysAgo(-3)), "Today");
    EXPECT_EQ(text(deskDaysAgo(0)), "Today");
    EXPECT_EQ(text(deskDaysAgo(1)), "Yesterday");
    EXPECT_EQ(text(deskDaysAgo(2)), "2 days ago");
}

TEST(DeskScanFormat, MonthFirst_OnlyWholeDayAndShortMonth)
{
    // The day is moved as text, so 03 keeps its zero. A full month name, a lower-case month and a
    // day that is the tail of a longer number are left alone.
    EXPECT_EQ(text(deskMonthFirst(QStringLiteral("closed 12 Jan, opened 03 Feb"))), "closed Jan 12, opened Feb 03");
    EXPECT_EQ(text(deskMonthFirst(QStringLiteral("12 January and 12 jan"))), "12 January and 12 jan");
    EXPECT_EQ(text(deskMonthFirst(QStringLiteral("112 Jan"))), "112 Jan");
}

TEST(DeskScanFormat, Sentence_KeepsFirstWordAndLongAcronyms)
{
    // Past the first word, capitals survive in MACD with four letters but not in EMA with three.
    // The two functions differ on the first word, where deskSentence leaves EPS and
    // deskSentenceCase gives Eps, and on inner spaces, which only deskSentenceCase merges. Blank
    // text passes through both unchanged.
    const struct {
        const char *in;
        const char *sentence;
        const char *sentenceCase;
    } cases[] = {
        {"Bullish Engulfing", "Bullish engulfing", "Bullish engulfing"},
        {"MACD Bullish MACD Cross", "MACD bullish MACD cross", "MACD bullish MACD cross"},
        {"EPS Growth", "EPS growth", "Eps growth"},
        {"NPAT growth", "NPAT growth", "NPAT growth"},
        {"Above EMA  Line", "Above ema  line", "Above ema line"},
        {"  ", "  ", "  "},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(text(deskSentence(QString::fromUtf8(c.in))), c.sentence) << c.in;
        EXPECT_EQ(text(deskSentenceCase(QString::fromUtf8(c.in))), c.sentenceCase) << c.in;
    }
    // Outer spaces go, inner runs shrink to one, and the first word gains its capital.
    EXPECT_EQ(text(deskSentenceCase(QStringLiteral("  new   HIGHS today "))), "New HIGHS today");
}

TEST(DeskScanFormat, Tones_MapAppColoursOntoThePalette)
{
    const AppColors &app = AppColors::instance();
    for (const DeskPalette *palette : {&DeskPalette::dark(), &DeskPalette::light()}) {
        EXPECT_EQ(deskTone(*palette, app.gain()), palette->gain);
        EXPECT_EQ(deskToneC(*palette, app.loss()), palette->loss);
        EXPECT_EQ(deskTone(*palette, app.textTertiary()), palette->textMuted);
        EXPECT_EQ(deskToneC(*palette, app.info()), palette->blue);
        EXPECT_EQ(deskTone(*palette, app.info()), palette->blue);
        // A colour with no counterpart in the palette is returned as it is.
        EXPECT_EQ(deskToneC(*palette, QColor(0x12, 0x34, 0x56)), QColor(0x12, 0x34, 0x56));
        EXPECT_EQ(deskToneC(*palette, app.textPrimary()), palette->text);
    }
}

TEST(DeskFitColumns, DropsHighestPriorityFirst_TheLaterOnATie_NeverPriorityZero)
{
    // stock (flexible, 0), A (100, 2), B (100, 2), C (100, 1)
    const QList<DeskFitColumn> columns {{std::nullopt, 0}, {100, 2}, {100, 2}, {100, 1}};
    // 26 is a fixed allowance and 190 the flexible column's minimum, so all four need 516. At 515
    // the later B goes, leaving a need of 416; at 415 A goes too, leaving 316; at 315 C follows.
    const double all = 26 + 190 + 300;
    EXPECT_EQ(deskFitColumns(all, columns), (QList<int> {0, 1, 2, 3})) << "a need equal to the width fits";
    EXPECT_EQ(deskFitColumns(all - 1, columns), (QList<int> {0, 1, 3}));
    EXPECT_EQ(deskFitColumns(all - 101, columns), (QList<int> {0, 3}));
    EXPECT_EQ(deskFitColumns(all - 201, columns), (QList<int> {0}));
    EXPECT_EQ(deskFitColumns(10, columns), (QList<int> {0})) << "priority 0 stays even when too wide";
    // Comparisons with NaN are false, so the result hangs on which way the fit is tested. An
    // unknown width must keep all the columns.
    EXPECT_EQ(deskFitColumns(notANumber, columns), (QList<int> {0, 1, 2, 3}));
}

TEST(DeskFitColumns, FlexibleColumnsNeedTheMinimumFlexWidth)
{
    // Two flexible columns need 2 x 190 = 380 besides the 26, and one unit less drops the second.
    // The third argument replaces the 190, so 2 x 170 = 340 is then enough.
    const QList<DeskFitColumn> columns {{std::nullopt, 0}, {std::nullopt, 1}};
    EXPECT_EQ(deskFitColumns(26 + 380, columns), (QList<int> {0, 1}));
    EXPECT_EQ(deskFitColumns(26 + 379, columns), (QList<int> {0}));
    EXPECT_EQ(deskFitColumns(26 + 340, columns, 170), (QList<int> {0, 1}));
}

TEST(DeskScanFormat, SignedPct_SignsByValue_WithATrueMinus)
{
    // The minus is U+2212, not the ASCII hyphen that deskPct1 writes, so the two texts are not
    // interchangeable in comparisons. Zero has no sign, and 12.96 rounds up to 13.0.
    const QList<QPair<double, QString>> cases {
        {2.345, QStringLiteral("+2.3%")},
        {-0.8, QStringLiteral("\u22120.8%")},
        {-0.04, QStringLiteral("\u22120.0%")},
        {0, QStringLiteral("0.0%")},
        {12.96, QStringLiteral("+13.0%")},
    };
    for (const auto &[value, expected] : cases)
        EXPECT_EQ(text(deskSignedPct(value)), text(expected)) << value;
}
