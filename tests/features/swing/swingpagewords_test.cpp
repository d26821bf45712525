/*
 * Pins the wording of the swing pages: verdicts, list titles, empty states, meter words, links and
 * the learning sections. The functions are called directly with plain values and need no page,
 * repository or fonts. Most checks sit on both sides of a threshold or on two rules that could
 * both apply, so the expected texts also fix the order in which the rules are tried.
 */
#include "features/swing/swingwording.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace tessaron;

TEST(SwingPageWords, PulseVerdict_TheFirstRuleThatHolds)
{
    struct Case {
        qint64 up, sideways, unsettled, down;
        const char *verdict;
    };
    // Read as shares of the total: 5 of 10 is enough for "Most", while 5 of 12 in the sixth row is
    // not and falls through to the lean, where 5 is at least twice 2. In the fifth row 3 is less
    // than twice 2, so it stays mixed. With 0 up and 0 down a bare "at least twice" test would
    // hold, hence the last row.
    const QList<Case> cases {
        {0, 0, 0, 0, "Waiting for the market"}, {5, 0, 0, 5, "Most stocks are falling"}, // the falling test comes first
        {6, 2, 1, 1, "Most stocks are rising"}, {4, 4, 0, 2, "The market leans up"}, // 4 is twice 2
        {3, 5, 0, 2, "The market is mixed"}, {2, 3, 2, 5, "The market leans down"},
        {0, 3, 2, 0, "The market is mixed"}, // neither way leans with nothing either way
    };
    // The rows share one source line, so the counts are printed to tell which one failed. EXPECT
    // lets the remaining rows run after a failure.
    for (const Case &c : cases)
        EXPECT_EQ(swingPulseVerdict(c.up, c.sideways, c.unsettled, c.down), c.verdict)
            << c.up << " " << c.sideways << " " << c.unsettled << " " << c.down;
    // Four different numbers, so that two swapped arguments would show.
    EXPECT_EQ(swingPulseDescription(12, 3, 2, 5), "12 rising, 3 sideways, 2 unsettled, 5 falling");
}

TEST(SwingPageWords, DeskTitles_CountAndPhrase)
{
    // Only 1 takes the singular; 0 is worded like the plural, as the last line of this test shows.
    EXPECT_EQ(swingDeskTitle(SwingSetup::falseBreakout, 1), "1 failed move");
    EXPECT_EQ(swingDeskTitle(SwingSetup::falseBreakout, 2), "2 failed moves");
    EXPECT_EQ(swingDeskTitle(SwingSetup::uptrend, 2), "2 stocks rising");
    EXPECT_EQ(swingDeskTitle(SwingSetup::atDemand, 12), "12 stocks near a buying zone");
    EXPECT_EQ(swingDeskTitle(SwingSetup::transition, 1), "1 stock with no settled direction");
    EXPECT_EQ(swingDeskTitle(SwingSetup::descendingLine, 0), "0 stocks under a falling ceiling line");
}

TEST(SwingPageWords, EmptyCopy_SectorThenCountThenFilter)
{
    struct Case {
        bool sector;
        SwingSetup setup;
        qint64 count;
        SwingEmptyCopy copy;
    };
    // The order matters where several reasons hold. The second row has a count of 7 and still gets
    // the sector's text, because the sector is looked at first. A count of 0 comes next, with a
    // text of its own for some setups and a general one for atSupply. A count above 0 means that
    // the filter hid the rows, and the name of the widest choice, "Any" or "Both ways", depends on
    // the setup.
    const QList<Case> cases {
        {true, SwingSetup::uptrend, 0, {"Nothing in this sector", "Try All sectors."}},
        {true, SwingSetup::bos, 7, {"Nothing in this sector", "Try All sectors."}},
        {false, SwingSetup::uptrend, 0, {"None right now", "No stock has built a rising pattern yet."}},
        {false, SwingSetup::ascendingLine, 0,
            {"None right now", "Rare while most stocks are falling. These show up when the market turns up."}},
        {false, SwingSetup::descendingLine, 0, {"None right now", "No stock is near a falling ceiling line today."}},
        {false, SwingSetup::atSupply, 0,
            {"Nothing here today", "Try another list, or check back after the next session."}},
        {false, SwingSetup::breakoutBullish, 7, {"Nothing with this filter", "Choose Any to see all 7."}},
        {false, SwingSetup::choch, 3, {"Nothing with this filter", "Choose Both ways to see all 3."}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(swingEmptyCopy(c.sector, c.setup, c.count), c.copy) << swingSetupKey(c.setup).toStdString();
}

TEST(SwingPageWords, VerdictsAndMeters)
{
    // The second argument is the number of confirmations: 2 is still a turn and 3 is a steady
    // trend. It matters for up and down; a transition with 9 is as unsettled as ever.
    EXPECT_EQ(swingVerdictTitle(SwingTrend::up, 2), "Turning upward");
    EXPECT_EQ(swingVerdictTitle(SwingTrend::up, 3), "Climbing steadily");
    EXPECT_EQ(swingVerdictTitle(SwingTrend::down, 0), "Turning downward");
    EXPECT_EQ(swingVerdictTitle(SwingTrend::down, 4), "Sliding steadily");
    EXPECT_EQ(swingVerdictTitle(SwingTrend::transition, 9), "Direction unsettled");
    EXPECT_EQ(swingVerdictTitle(SwingTrend::sideways, 0), "Holding a range");
    EXPECT_EQ(swingVerdictTitle(SwingTrend::unknown, 0), "Too early to say");

    // A limit belongs to the word above it: 1.5 is already "Well above usual" and 1.49 is not, 0.6
    // is "Below usual" and 0.59 "Very thin".
    const QList<std::pair<double, const char *>> volumes {{2.0, "Double the usual"}, {1.5, "Well above usual"},
        {1.49, "A little above usual"}, {1.1, "A little above usual"}, {0.9, "About usual"}, {0.6, "Below usual"},
        {0.59, "Very thin"}};
    for (const auto &[ratio, word] : volumes)
        EXPECT_EQ(swingVolumeWord(ratio), word) << ratio;
    // The same rule at the lower end, where 0.5 is an ordinary day and 0.49 a small one.
    const QList<std::pair<double, const char *>> days {
        {2.0, "Far bigger than usual"}, {1.0, "Bigger than usual"}, {0.5, "An ordinary day"}, {0.49, "A small day"}};
    for (const auto &[atrs, word] : days)
        EXPECT_EQ(swingDayMoveWord(atrs), word) << atrs;
    // Three steps: 8 is well tested, 5 to 7 tested and 4 lightly tested.
    EXPECT_EQ(swingRangeHoldWord(8), "Well tested");
    EXPECT_EQ(swingRangeHoldWord(7), "Tested");
    EXPECT_EQ(swingRangeHoldWord(5), "Tested");
    EXPECT_EQ(swingRangeHoldWord(4), "Lightly tested");
    EXPECT_EQ(swingRetestedText(0), "Not yet");
    EXPECT_EQ(swingRetestedText(1), "Once");
    EXPECT_EQ(swingRetestedText(4), "4 times");
}

TEST(SwingPageWords, DayChange_FromTheLastTwoClosesElseTheRow)
{
    // A flat candle, since the close is what these cases vary. The bars share one date, so their
    // order in the list is what makes one the previous.
    const auto bar = [](double close) {
        return Candle {QDateTime(QDate(2024, 3, 15), QTime(0, 0), QTimeZone::utc()), close, close, close, close, 0};
    };
    // (103 - 100) / 100 is 3 %. Counting from the first bar, 90, would give about 14.4, and the
    // row's own 1.0 must lose to the candles.
    EXPECT_DOUBLE_EQ(*swingDayChange({bar(90), bar(100), bar(103)}, 1.0), 3.0);
    EXPECT_EQ(swingDayChange({bar(0), bar(103)}, 1.5), 1.5) << "no previous close to divide by";
    EXPECT_EQ(swingDayChange({bar(103)}, 1.5), 1.5) << "one candle";
    EXPECT_EQ(swingDayChange({}, std::nullopt), std::nullopt);
    // The row's 2.0 would come back here if a change of 0 were taken for a missing one.
    EXPECT_DOUBLE_EQ(*swingDayChange({bar(100), bar(100)}, 2.0), 0.0) << "no change is a change of 0";
}

TEST(SwingPageWords, DetailLocation_LeavesOutWhatIsEmpty)
{
    // The space in the name must be encoded, or the query would not be a valid URL.
    EXPECT_EQ(swingDetailLocation("NABIL", "Nabil Bank", "atDemand"),
        "/swing-trades/detail?symbol=NABIL&company-name=Nabil%20Bank&from=atDemand");
    EXPECT_EQ(
        swingDetailLocation("UPPER", "", "breakoutBullish"), "/swing-trades/detail?symbol=UPPER&from=breakoutBullish");
    // A name of blanks counts as empty, so its key is dropped along with its value.
    EXPECT_EQ(swingDetailLocation("NICA", "  ", ""), "/swing-trades/detail?symbol=NICA");
}

TEST(SwingPageWords, LearnSections_TheFocusFirst_EverySetupOnceWithItsWords)
{
    const auto keysOf = [](const QVariantList &sections) {
        QStringList keys;
        for (const QVariant &section : sections)
            keys.append(section.toMap().value("key").toString());
        return keys;
    };
    // With no focus the sections keep their standing order. A focus moves its section to the front
    // and leaves the others in that order.
    const QVariantList plain = swingLearnSections(std::nullopt);
    EXPECT_EQ(keysOf(plain), QStringList({"breakouts", "zones", "trend", "shifts", "lines"}));
    const QVariantList trend = swingLearnSections(SwingSection::trend);
    EXPECT_EQ(keysOf(trend), QStringList({"trend", "breakouts", "zones", "shifts", "lines"}));
    // The setups are added up over all sections, so a new setup changes this total.
    int setups = 0;
    for (const QVariant &section : plain)
        setups += int(section.toMap().value("setups").toList().size());
    EXPECT_EQ(setups, 16);

    // Taken from the focused list, where trend is first. In the unfocused list the same section
    // would be at index 2.
    const QVariantMap first = trend.first().toMap();
    EXPECT_EQ(first.value("label").toString(), "Trend");
    const QVariantMap rising = first.value("setups").toList().first().toMap();
    EXPECT_EQ(rising.value("key").toString(), "uptrend");
    EXPECT_EQ(rising.value("title").toString(), "Rising");
    EXPECT_EQ(rising.value("tone").toString(), "gain");
    EXPECT_EQ(rising.value("line").toString(), "Each dip is being bought higher than the last.");
    EXPECT_TRUE(rising.value("detail").toString().startsWith("The stock keeps making higher tops and higher dips."));
    // Index 3 is shifts in the unfocused order checked above, and index 2 the third setup in it.
    // Reordering either one moves this check to another entry.
    const QVariantMap mss = plain.at(3).toMap().value("setups").toList().at(2).toMap();
    EXPECT_EQ(mss.value("title").toString(), "Trend turning");
    EXPECT_EQ(mss.value("tone").toString(), "brandGreen");
    EXPECT_EQ(mss.value("icon").toInt(), 57669);
}

TEST(SwingPageWords, GlyphNames_OfTheBundledIcons)
{
    // Codes are plain integers, so the hexadecimal and decimal forms are alike: 58536 is 0xe4a8. A
    // code without a glyph gives an empty name, not a substitute.
    EXPECT_EQ(swingGlyphName(0xe191), "trending-up");
    EXPECT_EQ(swingGlyphName(58536), "candlestick-chart");
    EXPECT_EQ(swingGlyphName(0), "");
}
