/*
 * Checks the functions that turn a trend class, a swing code, a price, a day or a row into what
 * the user sees: words, chips, the points of a small line, the shares of a bar and the columns of
 * a table. They are called directly with literal input and compared with exact results; only
 * prices and days go through a TrendKit object. Much of the input is deliberately unknown or
 * incomplete, because each function has to give something that can be shown for it.
 */
#include "features/trend_continuation/trendkit.h"
#include "features/trend_continuation/trendwords.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Text that does not parse yields an empty object and therefore a row without fields, so a typing
// error in a literal shows up as a wrong expectation and not as a parse failure.
TrendRow wordsRow(const char *json)
{
    return TrendRow(QJsonDocument::fromJson(QByteArray(json)).object());
}

// The last row is a class outside the three known ones: its own name serves as label and word, it
// has no phrase, the empty title writes it in lower case, and the desk title falls back to
// "match".
TEST(TrendWords, EachClassIsWordedTheSameEverywhere)
{
    struct Case {
        const char *trendClass;
        const char *label, *word, *phrase, *empty, *title1, *title12;
    } const cases[] = {
        {"uptrend", "Uptrend", "Rising", "Climbing steadily", "No uptrend stocks right now", "1 stock rising",
            "12 stocks rising"},
        {"downtrend", "Downtrend", "Falling", "Stepping down", "No downtrend stocks right now", "1 stock falling",
            "12 stocks falling"},
        {"sideways", "Sideways", "Flat", "Drifting sideways", "No sideways stocks right now", "1 stock moving sideways",
            "12 stocks moving sideways"},
        {"Choppy", "Choppy", "Choppy", "", "No choppy stocks right now", "1 stock match", "12 stocks match"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(trendLabel(c.trendClass), QString::fromUtf8(c.label)) << c.trendClass;
        EXPECT_EQ(trendWord(c.trendClass), QString::fromUtf8(c.word)) << c.trendClass;
        EXPECT_EQ(trendPhrase(c.trendClass), QString::fromUtf8(c.phrase)) << c.trendClass;
        EXPECT_EQ(trendEmptyTitle(c.trendClass), QString::fromUtf8(c.empty)) << c.trendClass;
        EXPECT_EQ(trendDeskTitle(c.trendClass, 1), QString::fromUtf8(c.title1)) << c.trendClass;
        EXPECT_EQ(trendDeskTitle(c.trendClass, 12), QString::fromUtf8(c.title12)) << c.trendClass;
    }
    // Zero takes the plural form, so only a count of 1 is singular.
    EXPECT_EQ(trendDeskTitle("downtrend", 0), u"0 stocks falling");
}

// Label and tone are decided separately. "HX" is no known code and gets a dash, yet it keeps the
// gain tone; in all rows the tone goes with the first letter, H for gain, L for loss and neither
// for E.
TEST(TrendWords, SwingCodes_LabelsAndTones)
{
    struct Case {
        std::optional<QString> code;
        const char *label;
        const char *tone;
    } const cases[] = {
        {"HH", "Higher high", "gain"},
        {"LH", "Lower high", "loss"},
        {"EH", "Equal high", ""},
        {"HL", "Higher low", "gain"},
        {"LL", "Lower low", "loss"},
        {"EL", "Equal low", ""},
        {"HX", "\u2014", "gain"},
        {std::nullopt, "\u2014", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(seqLabel(c.code), QString::fromUtf8(c.label)) << c.code.value_or("none").toStdString();
        EXPECT_EQ(trendSeqTone(c.code), QString::fromUtf8(c.tone)) << c.code.value_or("none").toStdString();
    }
}

TEST(TrendWords, Meaning_ClassSentenceThenTheSwingsWhenComplete)
{
    // The class and the low code disagree on purpose: the first sentence speaks of higher valleys
    // because of the class, the last one of a lower low because of the code. Neither part is
    // adjusted to the other.
    const TrendRow mixed = wordsRow(R"({"trend": "uptrend", "highSeq": "HH", "lowSeq": "LL",
        "highOld": 1, "highNew": 2, "lowOld": 2, "lowNew": 1})");
    EXPECT_TRUE(trendMeaning(mixed).startsWith(u"Higher peaks and higher valleys"));
    EXPECT_TRUE(trendMeaning(mixed).endsWith(
        u"pointing up. Its latest peak was a higher high and its latest valley a lower low."));
    EXPECT_EQ(trendMeaning(wordsRow(R"({"trend": "sideways", "highSeq": "EH", "lowSeq": "HL"})")),
        u"No clear staircase up or down \u2014 price is range-bound with no real direction yet.")
        << "no prices: no swing sentence";
    // An unknown class has no sentence, and without swings nothing follows, so the text is empty.
    EXPECT_EQ(trendMeaning(wordsRow(R"({"trend": "other"})")), u"");
}

// Digits are grouped in the Indian way, the last three together and then in pairs, so 12345678
// becomes 1,23,45,678. Two decimals are always written, and 0.456 rounds to 0.46.
TEST(TrendWords, PricesPercentsDaysAndChips)
{
    struct Price {
        double value;
        const char *text;
    } const prices[] = {
        {123456.7, "Rs 1,23,456.70"},
        {100000, "Rs 1,00,000.00"},
        {99999.5, "Rs 99,999.50"},
        {1234.5, "Rs 1,234.50"},
        {512, "Rs 512.00"},
        {0.456, "Rs 0.46"},
        // A price is written in full, however large: no unit hides its paisa.
        {999999.99, "Rs 9,99,999.99"},
        {12345678, "Rs 1,23,45,678.00"},
    };
    // The unique_ptr owns the created kit and deletes it at the end of the test; no QML engine is
    // involved.
    const std::unique_ptr<TrendKit> kit(TrendKit::create(nullptr, nullptr));
    for (const Price &p : prices)
        EXPECT_EQ(kit->rs(p.value).toStdString(), p.text) << p.value;
    EXPECT_EQ(trendSignedPct1(12.34), u"+12.3%");
    // Zero carries a plus sign, so only values below zero show a minus.
    EXPECT_EQ(trendSignedPct1(0), u"+0.0%");
    EXPECT_EQ(trendSignedPct1(-3.06), u"-3.1%");
    // A day is recognised by a full yyyy-MM-dd at the very start, followed by nothing, a "T" or a
    // space. A leading blank, a month of one digit or a letter right after the day leaves the text
    // as it came.
    const std::pair<const char *, const char *> days[] = {
        {"2025-03-05", "Mar 5"},
        {"2025-03-05T00:00:00Z", "Mar 5"},
        {"2025-03-05 09:30", "Mar 5"},
        {"last week", "last week"},
        // Only a text that reads as a day is written as one.
        {"2025-03-05x", "2025-03-05x"},
        {" 2025-03-05", " 2025-03-05"},
        {"2025-3-5", "2025-3-5"},
        {"", ""},
    };
    for (const auto &[day, label] : days)
        EXPECT_EQ(kit->dateLabel(QString::fromLatin1(day)).toStdString(), label) << day;

    EXPECT_EQ(trendSwingsChip(10), u"10%");
    // Only windows with a name of their own are shortened: 120 days stays "120d" and does not
    // become four months.
    const std::pair<qint64, const char *> windows[] = {{180, "6mo"}, {270, "9mo"}, {365, "1yr"}, {120, "120d"}};
    for (const auto &[days, text] : windows)
        EXPECT_EQ(trendWindowChip(days), QString::fromLatin1(text)) << days;
    // A key without a word, here "score", is shown as it is.
    const std::pair<const char *, const char *> sorts[]
        = {{"change", "Change"}, {"ltp", "Price"}, {"highMove", "Peak"}, {"lowMove", "Valley"}, {"score", "score"}};
    for (const auto &[key, text] : sorts)
        EXPECT_EQ(trendSortChip(key), QString::fromLatin1(text)) << key;
}

TEST(TrendSpark, TheFourSwingsOldestFirst_PaddedInTheBox)
{
    // Valleys 100 and 110, peaks 120 and 130: lo 100, hi 130, pad 3.6.
    const auto points = trendSparkPoints(
        wordsRow(R"({"highSeq": "HH", "lowSeq": "HL", "lowOld": 100, "highOld": 120, "lowNew": 110, "highNew": 130})"),
        60, 44);
    ASSERT_EQ(points.size(), 4);
    // The bottom is 100 - 3.6 = 96.4 and the span 30 + 2 * 3.6 = 37.2. The lowest price therefore
    // lands at about y = 39.7 and the highest at about 4.3, equally far from the two edges of the
    // 44-point box.
    const double bottom = 96.4, span = 37.2;
    // In drawing order: old low, old high, new low, new high. The points stand 60 / 3 = 20 apart.
    const double values[] = {100, 120, 110, 130};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(points[i].x(), i * 20.0) << i;
        EXPECT_NEAR(points[i].y(), (1 - (values[i] - bottom) / span) * 44, 1e-9) << i;
    }
    // The y axis runs downwards, so the higher price has the smaller y.
    EXPECT_GT(points[0].y(), points[1].y()) << "a peak is drawn above its valley";

    // With four equal prices the range is 0, and scaling by it alone would divide by zero; half of
    // 44 is expected instead.
    const auto flat = trendSparkPoints(
        wordsRow(R"({"highSeq": "EH", "lowSeq": "EL", "lowOld": 50, "highOld": 50, "lowNew": 50, "highNew": 50})"), 60,
        44);
    ASSERT_EQ(flat.size(), 4);
    for (const QPointF &point : flat)
        EXPECT_DOUBLE_EQ(point.y(), 22) << "equal prices lie on the middle line";

    // Both codes are there but only one of the four prices, which does not count as swings. The
    // wave has five points, 15 apart, that swing 7.04, or 16 % of the height, around the middle.
    const auto wave = trendSparkPoints(wordsRow(R"({"highSeq": "HH", "lowSeq": "HL", "highOld": 1})"), 60, 44);
    const QList<QPointF> neutral {{0, 22}, {15, 22 - 7.04}, {30, 22 + 7.04}, {45, 22 - 7.04}, {60, 22}};
    ASSERT_EQ(wave.size(), 5) << "no swings: the neutral wave";
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(wave[i].x(), neutral[i].x()) << i;
        EXPECT_NEAR(wave[i].y(), neutral[i].y(), 1e-9) << i;
    }
}

// A share is the count divided by the sum of the three, so 1, 2, 1 gives 0.25, 0.5, 0.25. With all
// counts at zero there is no sum to divide by and the list is empty. The expected shares are exact
// in binary, which allows comparing them with ==.
TEST(TrendPulse, SharesInBarOrder_ZeroCountsHaveNoSegment)
{
    struct Case {
        qint64 up, sideways, down;
        QList<TrendShare> shares;
    } const cases[] = {
        {0, 0, 0, {}},
        {5, 0, 5, {{"uptrend", 0.5}, {"downtrend", 0.5}}},
        {1, 2, 1, {{"uptrend", 0.25}, {"sideways", 0.5}, {"downtrend", 0.25}}},
        {0, 3, 0, {{"sideways", 1}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(trendPulseShares(c.up, c.sideways, c.down), c.shares) << c.up << "/" << c.sideways << "/" << c.down;
}

// As the width shrinks, lastPeak goes first, then swings, then shape and valleyMove, then change
// and then ltp. The stock and its peak move stay even at 100, and the remaining columns keep their
// order. The pair 796 and 795 pins the exact limit for lastPeak.
TEST(TrendDeskColumns, DropInPriorityOrderAtTheWorkedWidths)
{
    struct Case {
        double width;
        QStringList ids;
    } const cases[] = {
        {796, {"stock", "shape", "ltp", "change", "swings", "peakMove", "valleyMove", "lastPeak"}},
        {795, {"stock", "shape", "ltp", "change", "swings", "peakMove", "valleyMove"}},
        {700, {"stock", "shape", "ltp", "change", "peakMove", "valleyMove"}},
        {624, {"stock", "shape", "ltp", "change", "peakMove", "valleyMove"}},
        {500, {"stock", "ltp", "change", "peakMove"}},
        {452, {"stock", "ltp", "change", "peakMove"}},
        {372, {"stock", "ltp", "peakMove"}},
        {280, {"stock", "peakMove"}},
        {100, {"stock", "peakMove"}},
    };
    for (const Case &c : cases) {
        QStringList ids;
        for (const TrendDeskColumn &column : trendFittedColumns(c.width))
            ids << column.id;
        EXPECT_EQ(ids, c.ids) << c.width;
    }
}

} // namespace
