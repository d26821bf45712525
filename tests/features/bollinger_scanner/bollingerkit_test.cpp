/*
 * Pins the texts and small decisions BollingerKit derives from plain values, and the column flags
 * BollingerRowFacts derives from rows. The functions are called directly with literals or
 * hand-built queries, so no repository, clock or notifier takes part. Many cases sit on an edge: a
 * value exactly on a band, two values that print alike, an input at or just past a limit. Wording
 * is compared exactly, including the spacing inside the detail line, so changing a label in the
 * kit means changing it here.
 */
#include "features/bollinger_scanner/bollingerkit.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

TEST(BollingerKit, PercentB_PlacedOnTheValue_TheDeskPositionAndThePreviewPhraseSplitOnTheBands)
{
    // %B is written with two decimals but placed on the value itself. A close
    // on a band is inside it for the desktop's position and already beyond it
    // for the preview's phrase.
    struct Case {
        double percentB;
        const char *text;
        const char *position;
        const char *zone;
    };
    // 1.004 and 0.999 both print as 1.00 yet land on opposite sides of the upper band, which would
    // fail if the rounded text were classified. The middle belongs to the upper half: 0.5 is
    // upper, while 0.496 prints the same 0.50 and stays lower. -0.004 rounds to zero and has to
    // lose its minus sign although it still counts as below the band.
    const Case cases[] = {
        {1.02, "1.02", "Above upper band", "trading above the upper band"},
        {1.004, "1.00", "Above upper band", "trading above the upper band"},
        {1.0, "1.00", "Upper half of bands", "trading above the upper band"},
        {0.999, "1.00", "Upper half of bands", "in the upper half of its bands"},
        {0.5, "0.50", "Upper half of bands", "in the upper half of its bands"},
        {0.496, "0.50", "Lower half of bands", "in the lower half of its bands"},
        {0.004, "0.00", "Lower half of bands", "in the lower half of its bands"},
        {0.0, "0.00", "Lower half of bands", "trading below the lower band"},
        {-0.004, "0.00", "Below lower band", "trading below the lower band"},
        {-0.1, "-0.10", "Below lower band", "trading below the lower band"},
    };
    for (const Case &c : cases) {
        // Puts the %B under test into the message of a failing expectation, which otherwise would
        // not tell which row of the table broke.
        SCOPED_TRACE(c.percentB);
        EXPECT_EQ(BollingerKit::percentBText(c.percentB), QLatin1String(c.text));
        EXPECT_EQ(BollingerKit::position(c.percentB), QString::fromUtf8(c.position));
        EXPECT_EQ(BollingerKit::zonePhrase(c.percentB), QString::fromUtf8(c.zone));
    }
    // The reading takes its closing words from the phrase, not the position, so a breakout at
    // exactly 1.0 already says "above the upper band". The same holds at 0.0 for bearish.
    EXPECT_EQ(BollingerKit::reading(QStringLiteral("breakout"), 1.0),
        QStringLiteral("This stock closed above the upper band. That is a strong upside push. %B of 1.00 confirms "
                       "it's trading above the upper band."));
    EXPECT_EQ(BollingerKit::reading(QStringLiteral("bearish"), 0.0),
        QStringLiteral("Price is pressing near the lower band (trading below the lower band). Momentum is leaning "
                       "down. One touch alone is not a sell signal."));
    // A key without wording of its own gets a general explanation of the scale.
    EXPECT_EQ(BollingerKit::reading(QStringLiteral("preset9"), 0.25),
        QStringLiteral("%B of 0.25 tells you where price sits: 0 is the lower band, 1 is the upper band."));
}

TEST(BollingerKit, SignalLook_KnownKeysAndAnyOther)
{
    struct Case {
        const char *key;
        const char *title;
        const char *tone;
        const char *deskTone;
    };
    // The last two rows are keys the kit does not list. Their title is the key with its first
    // letter raised and the rest untouched, so walkUp gives WalkUp, and an empty key has to come
    // through as an empty title. They share the tones of cross, which is green in one palette and
    // info in the desktop's.
    const Case cases[] = {
        {"breakout", "Breakout", "green", "gain"},
        {"bullish", "Bullish", "green", "gain"},
        {"squeeze", "Squeeze", "amber", "amber"},
        {"cross", "Mid cross", "green", "info"},
        {"bearish", "Bearish", "loss", "loss"},
        {"oversold", "Oversold", "loss", "loss"},
        {"walkUp", "WalkUp", "green", "info"},
        {"", "", "green", "info"},
    };
    for (const Case &c : cases) {
        const QString key = QString::fromLatin1(c.key);
        EXPECT_EQ(BollingerKit::signalTitle(key), QString::fromUtf8(c.title)) << c.key;
        EXPECT_EQ(BollingerKit::signalTone(key), QString::fromLatin1(c.tone)) << c.key;
        EXPECT_EQ(BollingerKit::deskSignalTone(key), QString::fromLatin1(c.deskTone)) << c.key;
    }
    // The glyph itself is not pinned, just that an unlisted key and a null one end in the same
    // fallback.
    EXPECT_EQ(BollingerKit::signalIcon(QStringLiteral("walkUp")), BollingerKit::signalIcon(QString()));
}

// Zero prints as a dash in fmt(), whereas percentBText() writes 0.00 for it: a price of zero is
// shown as no value, but a %B of zero is a real place on the lower band.
TEST(BollingerKit, Numbers_FmtTrimAndUnits)
{
    // Band values in the one price style: Indian grouping, two decimals.
    EXPECT_EQ(BollingerKit::fmt(0), QStringLiteral("—"));
    // Rounding comes before grouping: 999.999 becomes 1000.00 and then needs its comma.
    EXPECT_EQ(BollingerKit::fmt(999.999), QStringLiteral("1,000.00"));
    EXPECT_EQ(BollingerKit::fmt(1000), QStringLiteral("1,000.00"));
    EXPECT_EQ(BollingerKit::fmt(-1500), QStringLiteral("-1,500.00"));
    // The last three digits form one group and the ones before go in pairs, so 123456 splits as 1,
    // 23 and 456.
    EXPECT_EQ(BollingerKit::fmt(123456.7), QStringLiteral("1,23,456.70"));
    EXPECT_EQ(BollingerKit::fmt(-3.2), QStringLiteral("-3.20"));
    EXPECT_EQ(BollingerKit::trimDecimal(2.0), QStringLiteral("2"));
    EXPECT_EQ(BollingerKit::trimDecimal(0.25), QStringLiteral("0.25"));
    // The timeframe picks the noun for a settled scan and the number picks singular or plural.
    EXPECT_EQ(BollingerKit::candleUnit(false, QStringLiteral("1W"), 2), QStringLiteral("2 weeks"));
    EXPECT_EQ(BollingerKit::candleUnit(true, QStringLiteral("1W"), 3), QStringLiteral("3 days")) << "live counts days";
    EXPECT_EQ(BollingerKit::candleUnit(false, QStringLiteral("1M"), 1), QStringLiteral("1 month"));
    EXPECT_EQ(BollingerKit::heldBadge(1), QStringLiteral("New"));
    EXPECT_EQ(BollingerKit::heldBadge(4), QStringLiteral("4d held"));
}

TEST(BollingerKit, ResultTitleAndDetail_FollowTheQuery)
{
    // The queries here start from the defaults, a live breakout on 20 · 2σ with a proximity of 1,
    // and set just what the case needs.
    BollingerScanQuery settledBreakout;
    settledBreakout.isLive = false;
    EXPECT_EQ(BollingerKit::resultTitle(80, settledBreakout), QStringLiteral("80 stocks closed above upper band"));
    // The signal is still the default breakout here, so the title shows that a crossing takes
    // precedence over it.
    BollingerScanQuery crossing;
    crossing.crossingKey = QStringLiteral("into_oversold");
    EXPECT_EQ(BollingerKit::resultTitle(1, crossing), QStringLiteral("1 stock fell below lower band"));
    BollingerScanQuery squeeze;
    squeeze.signalKey = QStringLiteral("squeeze");
    EXPECT_EQ(BollingerKit::resultTitle(0, squeeze), QStringLiteral("0 stocks in a squeeze"));

    // The hold is counted in candles of the timeframe, so 3 on a weekly scan reads as weeks.
    BollingerScanQuery weekly = settledBreakout;
    weekly.timeframe = QStringLiteral("1W");
    weekly.minHoldDays = 3;
    EXPECT_EQ(BollingerKit::resultDetail(weekly), QStringLiteral("20 · 2σ   3+ weeks"));
    // This query is live and bullish, and its hold of 3 is left out of the detail; the proximity
    // takes that place.
    BollingerScanQuery near;
    near.signalKey = QStringLiteral("bullish");
    near.minHoldDays = 3;
    EXPECT_EQ(BollingerKit::resultDetail(near), QStringLiteral("20 · 2σ   ±1%"));
    BollingerScanQuery custom;
    custom.period = 14;
    custom.multiplier = 2.5;
    EXPECT_EQ(BollingerKit::fineTuneLine(custom), QStringLiteral("Breakout · 14 · 2.5σ · near 1%"));
    EXPECT_EQ(BollingerKit::fineTuneLine({}), QStringLiteral("Breakout · 20 · 2σ · near 1%"));

    const BollingerDiscovery &builtIn = BollingerDiscovery::fallback();
    EXPECT_EQ(BollingerKit::fineTuneCount({}, builtIn), 0);
    // Period 14 and multiplier 2.5 are one change of band, and proximity 2 is the second, which
    // makes 2 and not 3.
    custom.proximity = 2;
    EXPECT_EQ(BollingerKit::fineTuneCount(custom, builtIn), 2);
    // The hold is what counts here; the weekly timeframe adds nothing.
    EXPECT_EQ(BollingerKit::fineTuneCount(weekly, builtIn), 1);
    weekly.isLive = true;
    EXPECT_EQ(BollingerKit::fineTuneCount(weekly, builtIn), 0) << "a live scan holds nothing";
}

TEST(BollingerKit, DeskBandInputs_AreClampedAndChangeOnlyWhenDifferent)
{
    // Arguments are the typed value, the current one, and the two limits. The answer is the value
    // to apply, or a null variant when there is nothing to change: 300 is cut to 200, while 20.4
    // comes down to the current 20 and changes nothing.
    EXPECT_EQ(BollingerKit::deskPeriod(300, 20, 5, 200), QVariant(200));
    EXPECT_EQ(BollingerKit::deskPeriod(20.4, 20, 5, 200), QVariant::fromValue(nullptr));
    EXPECT_EQ(BollingerKit::deskPeriod(QVariant::fromValue(nullptr), 20, 5, 200), QVariant::fromValue(nullptr));
    // 4.00005 lies past the maximum, ends at the current 4.0 and so is no change; 0.1 is raised to
    // the minimum.
    EXPECT_EQ(BollingerKit::deskMultiplier(4.00005, 4.0, 0.5, 4.0), QVariant::fromValue(nullptr));
    EXPECT_EQ(BollingerKit::deskMultiplier(0.1, 2.0, 0.5, 4.0), QVariant(0.5));

    const QVariantMap band {{QStringLiteral("periodMin"), 5}, {QStringLiteral("periodMax"), 200},
        {QStringLiteral("multiplierMin"), 0.5}, {QStringLiteral("multiplierMax"), 4.0}};
    // Unlike the desktop inputs above, the custom band is refused with a message and not clamped.
    // The limits come from the map and are printed trimmed, 4.0 as "4"; an empty string means no
    // error.
    EXPECT_EQ(BollingerKit::customBandError(201, 2, band), QStringLiteral("Period must be between 5 and 200"));
    EXPECT_EQ(BollingerKit::customBandError(20, 4.5, band), QStringLiteral("Multiplier must be between 0.5 and 4"));
    EXPECT_EQ(BollingerKit::customBandError(200, 4.0, band), QString()) << "both bounds are inclusive";
}

TEST(BollingerRowFacts, Columns_FollowWhatAnyRowHolds)
{
    BollingerStockResult plain;
    BollingerStockResult rich;
    rich.changePct = 1.2;
    BollingerStockResult held;
    // The zeros are deliberate: a held count or a change of 0 is a value a row holds, so its
    // column has to appear. Testing for non-zero would hide it.
    held.heldBars = 0;
    held.crossedIntoOversold = true;
    held.percentBChange = 0;
    EXPECT_EQ(BollingerRowFacts::of({plain}), BollingerRowFacts());
    // One row with a change is enough to show the column, even next to a row without it.
    EXPECT_EQ(BollingerRowFacts::of({plain, rich}), (BollingerRowFacts {true, false, false, false}));
    EXPECT_EQ(BollingerRowFacts::of({held}), (BollingerRowFacts {false, true, true, true}));
}

} // namespace
