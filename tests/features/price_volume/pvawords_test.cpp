/*
 * These tests pin down the words and numbers that the price-volume screens show: bucket texts,
 * trimmed decimals, rupee prices, share volumes, titles, threshold choice and bar lengths. The
 * helpers are plain functions from value to text or number, so a table of cases with one loop
 * covers several of them. The last test builds a row from JSON and checks how its readers treat
 * missing, null and mistyped fields.
 */
#include "features/price_volume/pvakit.h"
#include "market/models/pvarow.h"

#include "../scanner_kit/scantesting.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// An unknown key is echoed as its own label and verdict, with an empty blurb and no strength.
// Direction still follows the lower-case prefix, so "bullishSomething" gives 1 and "bearish" gives
// -1, while "Bullish" with a capital gives 0.
TEST(PvaBuckets, EachKeysWords_AndAnyOtherKeyFallsBack)
{
    struct Case {
        const char *key;
        const char *label, *blurb, *verdict;
        int direction;
        bool strong;
    } const cases[] = {
        {"bullishConfirmed", "Strong up", "Price went up and a lot of shares traded. Buyers are serious.",
            "Strong move up", 1, true},
        {"bullishWeak", "Weak up", "Price went up but few shares traded. The rise may not hold.",
            "Up, but not many buyers", 1, false},
        {"bearishConfirmed", "Strong down", "Price fell and a lot of shares traded. Sellers are in control.",
            "Strong move down", -1, true},
        {"bearishWeak", "Weak down", "Price fell but few shares traded. Often just a quiet dip.",
            "Down, but not many sellers", -1, false},
        {"neutral", "Quiet", "Price barely moved. No clear direction yet.", "No clear direction", 0, false},
        {"bullishSomething", "bullishSomething", "", "bullishSomething", 1, false},
        {"bearish", "bearish", "", "bearish", -1, false},
        {"Bullish", "Bullish", "", "Bullish", 0, false},
        {"", "", "", "", 0, false},
    };
    // Every case fails on the same source line, so the key is streamed to tell which one broke.
    for (const Case &c : cases) {
        const QString key = QString::fromLatin1(c.key);
        EXPECT_EQ(pvaBucketLabel(key), QString::fromLatin1(c.label)) << c.key;
        EXPECT_EQ(pvaBucketBlurb(key), QString::fromLatin1(c.blurb)) << c.key;
        EXPECT_EQ(pvaVerdictTitle(key), QString::fromLatin1(c.verdict)) << c.key;
        EXPECT_EQ(pvaDirection(key), c.direction) << c.key;
        EXPECT_EQ(pvaIsStrongBucket(key), c.strong) << c.key;
    }
    // The list comparison is ordered, so moving a key breaks this as surely as dropping one.
    EXPECT_EQ(pvaBucketKeys(),
        (QStringList {"bullishConfirmed", "bullishWeak", "bearishConfirmed", "bearishWeak", "neutral"}));
}

TEST(PvaWords, TrimNum_WholeWithinAHalfTenth_ElseOneDecimal)
{
    // 1.96 is 0.04 from 2 and loses its decimal; 1.94 is 0.06 away and reads "1.9". At the edge,
    // 2.05 must read "2.1" although its double lies slightly below 2.05, and the exact tie 1.25
    // goes up to "1.3", not to the even "1.2". -0.02 must read "0" without a minus sign.
    struct Case {
        double value;
        const char *text;
    } const cases[]
        = {{1.5, "1.5"}, {2.0, "2"}, {2.04, "2"}, {1.96, "2"}, {1.94, "1.9"}, {2.96, "3"}, {2.93, "2.9"}, {3.0, "3"},
            {0, "0"}, {2.05, "2.1"}, {1.25, "1.3"}, {0.949, "0.9"}, {-1.5, "-1.5"}, {-0.02, "0"}, {12.34, "12.3"}};
    for (const Case &c : cases)
        EXPECT_EQ(pvaTrimNum(c.value), QString::fromLatin1(c.text)) << c.value;
}

TEST(PvaWords, PriceVolumeAndSortTexts)
{
    EXPECT_EQ(PvaKit::price(1234.5), u"Rs 1,234.50");
    // Grouping is Indian: the last three digits, then pairs, so 1234567 becomes 12,34,567.
    EXPECT_EQ(PvaKit::price(1234567.126), u"Rs 12,34,567.13");
    EXPECT_EQ(PvaKit::price(980), u"Rs 980.00");
    EXPECT_EQ(PvaKit::price(0.0004), u"Rs 0.00");
    EXPECT_EQ(pvaVolume(300000), u"3.00 L");
    EXPECT_EQ(pvaVolume(100000.9), u"1.00 L");
    // One L is 100,000 and one Cr is 10,000,000, so 12345678 / 10,000,000 = 1.2345678 shows as
    // 1.23 Cr.
    EXPECT_EQ(pvaVolume(12345678), u"1.23 Cr");
    // Below one L the fraction is cut, not rounded: 999.99 stays 999.
    EXPECT_EQ(pvaVolume(999.99), u"999");
    EXPECT_EQ(pvaVolume(700), u"700");
    EXPECT_EQ(pvaVolume(0), u"0");
    // Keys and labels are paired by index, so both lists must keep the same length and order.
    // "turnover" has no wording and comes back as it is.
    const QStringList keys {"volumeRatio", "changePct", "volume", "ltp", "turnover"};
    const QStringList labels {"Most volume", "Biggest move", "Highest volume", "Price", "turnover"};
    for (int i = 0; i < keys.size(); ++i)
        EXPECT_EQ(pvaSortLabel(keys[i]), labels[i]);
}

// Only a count of 1 takes the singular; 0 is plural. An unknown bucket falls back to "match".
TEST(PvaWords, DeskTitle_CountsTheNounAndWordsTheBucket)
{
    EXPECT_EQ(pvaDeskTitle("bullishConfirmed", 12), u"12 stocks rose on heavy volume");
    EXPECT_EQ(pvaDeskTitle("bullishWeak", 1), u"1 stock rose on light volume");
    EXPECT_EQ(pvaDeskTitle("bearishConfirmed", 0), u"0 stocks fell on heavy volume");
    EXPECT_EQ(pvaDeskTitle("bearishWeak", 180), u"180 stocks fell on light volume");
    EXPECT_EQ(pvaDeskTitle("neutral", 2), u"2 stocks barely moved");
    EXPECT_EQ(pvaDeskTitle("other", 3), u"3 stocks match");
}

TEST(PvaWords, NearestThreshold_TheEarlierOnATie)
{
    // 1.75 is 0.25 from both 1.5 and 2.0, and the earlier entry wins. 1.35 is also a tie on paper,
    // but as a double it lies a hair closer to 1.5, so a bare comparison of differences would miss
    // the expected 1.2. Values outside the list take the nearest end: 0.5 gives 1.2 and 20 gives
    // 3.0.
    const QList<double> offered {1.2, 1.5, 2.0, 3.0};
    struct Case {
        double multiplier, selected;
    } const cases[]
        = {{1.75, 1.5}, {2.6, 3.0}, {2.5, 2.0}, {1.35, 1.2}, {1.36, 1.5}, {0.5, 1.2}, {20, 3.0}, {1.5, 1.5}};
    for (const Case &c : cases)
        EXPECT_EQ(pvaNearestThreshold(c.multiplier, offered), c.selected) << c.multiplier;
}

TEST(PvaWords, BarFractions)
{
    // The ratio bar is full at 6 and clamped to 0..1, so 1 fills a sixth, 9 fills it and -2 leaves
    // it empty.
    EXPECT_EQ(pvaRatioFraction(0), 0);
    EXPECT_EQ(pvaRatioFraction(9), 1);
    EXPECT_DOUBLE_EQ(pvaRatioFraction(1), 1.0 / 6);
    EXPECT_EQ(pvaRatioFraction(-2), 0);
    // Each volume is divided by the larger of the two, so 50 and 200 give 0.25 and 1. Two zeros
    // must give zeros, not the NaN of 0 / 0.
    EXPECT_EQ(pvaVolumeFractions(0, 0), (QList<double> {0, 0}));
    const QList<double> fractions = pvaVolumeFractions(300000, 100000);
    EXPECT_EQ(fractions[0], 1);
    EXPECT_DOUBLE_EQ(fractions[1], 1.0 / 3);
    EXPECT_EQ(pvaVolumeFractions(50, 200), (QList<double> {0.25, 1}));
}

TEST(PvaRow, ReadersOverTheRowObject)
{
    // Symbol text is trimmed and a number written as a string, "2.5", is still read. The absent
    // sector reads as empty text and the null change as 0.
    const PvaRow row(test::scanJson(R"({"symbol": " ABC ", "companyName": "Abc Ltd", "bucket": "bullishWeak",
        "volumeRatio": "2.5", "changePct": -1.25, "ltp": 410, "volume": "n/a", "avgVolume": 1000,
        "volumeChangePct": null, "turnover": 5e6, "stale": true, "volumeConfirmed": "true"})"));
    EXPECT_EQ(row.symbol(), u"ABC");
    EXPECT_EQ(row.companyName(), u"Abc Ltd");
    EXPECT_EQ(row.sector(), u"");
    EXPECT_EQ(row.bucket(), u"bullishWeak");
    EXPECT_EQ(row.volumeRatio(), 2.5);
    EXPECT_EQ(row.changePct(), -1.25);
    EXPECT_EQ(row.ltp(), 410);
    EXPECT_EQ(row.volume(), 0) << "unreadable reads 0";
    EXPECT_EQ(row.avgVolume(), 1000);
    EXPECT_EQ(row.volumeChangePct(), 0);
    EXPECT_EQ(row.turnover(), 5e6);
    EXPECT_TRUE(row.stale());
    EXPECT_FALSE(row.volumeConfirmed()) << "only JSON true counts";
}

} // namespace
