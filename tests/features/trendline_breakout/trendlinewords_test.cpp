/*
 * Checks the words, figures and column lists shown for trendline rows. Rows come from JSON
 * literals parsed by lineRow, and shown or titlesOf flatten the returned metrics or columns into
 * strings, so one comparison covers labels, values, tones and order together. The desk facts also
 * depend on the current time, which the tests pass in as the fixed lineNow. The tests share no
 * changing state, so their order doesn't matter.
 */
#include "features/scanner_kit/deskscanformat.h"
#include "features/trendline_breakout/trendlinewords.h"

#include "core/time/markettime.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

DowSignal lineRow(const char *json)
{
    // A literal that fails to parse gives an empty object rather than an error, so a typo in a
    // test's JSON shows up as a row with missing values.
    return DowSignal(QJsonDocument::fromJson(QByteArray(json)).object());
}

QStringList shown(const QList<DowMetric> &metrics)
{
    QStringList texts;
    // The tone is added after a slash only when there is one: a toned metric reads "Move past
    // line=+2.50%/row", a plain one "Line age=40 days".
    for (const DowMetric &metric : metrics)
        texts << metric.label + QStringLiteral("=") + metric.value + (metric.tone.isEmpty() ? "" : "/" + metric.tone);
    return texts;
}

QStringList titlesOf(const QList<DowDeskColumn> &columns)
{
    QStringList titles;
    for (const DowDeskColumn &column : columns)
        titles << column.title;
    return titles;
}

// Noon at Nepal's fixed offset, so neither the machine's time zone nor the day the tests run on
// can change an expected date.
const QDateTime lineNow(QDate(2025, 12, 10), QTime(12, 0), Qt::OffsetFromUTC, MarketTime::NepalOffsetSeconds);

TEST(TrendlineWords, LabelsOfSortsBadgesAndBreakAges)
{
    EXPECT_EQ(
        trendlineSignalTypes(), (QStringList {"breaksResistance", "breaksSupport", "nearResistance", "nearSupport"}));
    // The last pair is a key without a label of its own: "strength" comes back unchanged.
    struct Sort {
        const char *key;
        const char *label;
    } const sorts[] = {{"change", "Change %"}, {"distance", "Distance"}, {"slope", "Slope"}, {"ltp", "Price"},
        {"strength", "strength"}};
    for (const Sort &s : sorts)
        EXPECT_EQ(trendlineSortLabel(s.key), QString::fromUtf8(s.label));
    EXPECT_EQ(trendlineBadge("breaksResistance"), u"BROKE UP");
    EXPECT_EQ(trendlineBadge("nearSupport"), u"NEAR SUPPORT");
    EXPECT_EQ(trendlineBadge("nearResistance"), u"NEAR RESISTANCE");
    EXPECT_EQ(trendlineFreshLabel(0), u"today");
    EXPECT_EQ(trendlineFreshLabel(1), u"yesterday");
    EXPECT_EQ(trendlineFreshLabel(4), u"4 days ago");
}

TEST(TrendlineWords, CardSheetAndBreakLine_ByKind)
{
    // The move is already in percent here, so 2.5 reads +2.50%. A slope of exactly 0 counts as
    // rising. "Broke yesterday" follows from brokeDaysAgo being 1, not from comparing brokeOn with
    // a clock, since no current time is passed in. Anchor B is left out on purpose of the footer
    // check below.
    const DowSignal broke = lineRow(R"({"kind": "breaksResistance", "breakoutMovePct": 2.5, "slopePerBar": 0,
        "trendlineAgeDays": 40, "touches": 3, "ltp": 125400, "changePct": -1.5, "projected": 508,
        "anchorA": {"date": "2025-09-20", "price": 560}, "brokeOn": "2025-03-05", "brokeDaysAgo": 1})");
    EXPECT_EQ(shown(trendlineCardStats(broke)),
        (QStringList {"Move past line=+2.50%/row", "Line direction=Rising floor", "Line age=40 days"}));
    EXPECT_EQ(shown(trendlineFooterStats(broke)),
        (QStringList {"Line A=Rs 560.00", "Line B=\u2014", "Touches=3", "Price=Rs 1,25,400.00/loss"}))
        << "an absent anchor reads a dash; the price takes the day's colour";
    EXPECT_EQ(trendlineBrokeLine(broke), u"Broke yesterday \u00b7 Mar 5");
    // The sheet words the same row differently from the card and footer: the direction loses its
    // "floor", and the loss tone sits on the day change while the price stays plain.
    EXPECT_EQ(shown(trendlineSheetStats(broke)),
        (QStringList {"Move past line=+2.50%/row", "Day change=-1.50%/loss", "Line direction=Rising",
            "Line age=40 days", "Line today=Rs 508.00", "Last price=Rs 1,25,400.00"}));

    // Unlike breakoutMovePct, distancePct is a fraction and its sign is dropped: -0.0123 reads
    // 1.23%. The negative slope makes the line a falling one, and the resistance kind makes it a
    // ceiling.
    const DowSignal near = lineRow(R"({"kind": "nearResistance", "distancePct": -0.0123, "slopePerBar": -0.4})");
    EXPECT_EQ(shown(trendlineCardStats(near)).first(), u"Distance to line=1.23%/row");
    EXPECT_EQ(trendlineLineWord(near), u"Falling ceiling");
    // The first stat is skipped by mid(1). With no change in the row, the figure is 0, which takes
    // a plus sign and the gain tone.
    EXPECT_EQ(shown(trendlineSheetStats(near)).mid(1),
        (QStringList {"Day change=+0.00%/gain", "Line direction=Falling", "Line age=0 days", "Line today=Rs 0.00",
            "Last price=Rs 0.00"}))
        << "a row without values still reads";
    EXPECT_TRUE(trendlineBrokeLine(near).isEmpty());
    EXPECT_EQ(trendlineBrokeLine(lineRow(R"({"kind": "breaksSupport", "brokeOn": "2025-03-05"})")),
        u"Broke today \u00b7 Mar 5")
        << "no age counts as today";
    EXPECT_TRUE(trendlineBrokeLine(lineRow(R"({"kind": "breaksSupport"})")).isEmpty());
}

TEST(TrendlineWords, DeskTitlesByTypeAndCount)
{
    // Only a count of 1 takes the singular; 0 reads "0 stocks". An unknown type still gets a
    // title, the neutral "match".
    EXPECT_EQ(trendlineDeskTitle("breaksResistance", 1), u"1 stock broke up through a trendline");
    EXPECT_EQ(trendlineDeskTitle("breaksSupport", 0), u"0 stocks broke down through a trendline");
    EXPECT_EQ(trendlineDeskTitle("nearResistance", 2), u"2 stocks just under a trendline ceiling");
    EXPECT_EQ(trendlineDeskTitle("nearSupport", 3), u"3 stocks just above a trendline floor");
    EXPECT_EQ(trendlineDeskTitle("other", 3), u"3 stocks match");
}

TEST(TrendlineWords, DeskColumnsFitTheTableWidth)
{
    // A near type has neither Broke nor Volume among its columns, and its distance column is
    // titled "To line" instead of "Past line".
    EXPECT_EQ(titlesOf(trendlineDeskColumns("nearSupport")),
        (QStringList {"Stock", "LTP", "Change", "To line", "Line now", "Line", "Age", "Touches"}));
    // 1006 is the narrowest width that holds all ten breakout columns; one less drops Touches.
    // Columns are not simply cut from the right: at 300 "Past line" stays although LTP and Change,
    // which stand before it, are gone. Those that remain keep their order.
    struct Case {
        const char *type;
        double width;
        QStringList titles;
    } const cases[] = {
        {"breaksResistance", 1006,
            {"Stock", "LTP", "Change", "Past line", "Line now", "Broke", "Line", "Age", "Volume", "Touches"}},
        {"breaksResistance", 1005,
            {"Stock", "LTP", "Change", "Past line", "Line now", "Broke", "Line", "Age", "Volume"}},
        {"breaksResistance", 700, {"Stock", "LTP", "Change", "Past line", "Line now", "Broke"}},
        {"breaksResistance", 300, {"Stock", "Past line"}},
        {"nearSupport", 600, {"Stock", "LTP", "Change", "To line", "Line now"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(titlesOf(trendlineFittedColumns(c.type, c.width)), c.titles) << c.type << " at " << c.width;
}

TEST(TrendlineWords, DeskFacts_ByKindAndWhatTheRowHolds)
{
    // brokeOn is the day before lineNow while brokeDaysAgo is 0, so the "Today" expected below
    // shows that the count decides the word and the date is only printed after it.
    const DowSignal broke = lineRow(R"({"kind": "breaksSupport", "breakoutMovePct": -2.34, "slopePerBar": 0.2,
        "trendlineAgeDays": 12, "projected": 0, "brokeOn": "2025-12-09", "brokeDaysAgo": 0,
        "anchorA": {"date": "2025-10-01", "price": 500}, "anchorB": {"date": "2025-11-05", "price": 520}})");
    const QStringList facts = shown(trendlineDeskFacts(broke, lineNow));
    // Stops the test here when the count is wrong, since the lines below index into the list.
    ASSERT_EQ(facts.size(), 8) << facts.join(" | ").toStdString();
    // The expected figures and days are built with the shared desk formatters, so a change in
    // their style doesn't break this test; only the choice and order of the facts do.
    EXPECT_EQ(facts[0], QStringLiteral("Past the line=") + deskPct1(-2.34) + "/row");
    EXPECT_EQ(facts[1], u"Line today=-") << "a missing line price is a dash on the desk";
    EXPECT_EQ(facts[2], u"Line=Rising floor");
    EXPECT_EQ(facts[3], u"Age=12d");
    EXPECT_TRUE(facts[4].startsWith(QStringLiteral("A, ") + deskIsoDay(QStringLiteral("2025-10-01"), lineNow)));
    EXPECT_EQ(facts[6], QStringLiteral("Broke=Today, ") + deskIsoDay(QStringLiteral("2025-12-09"), lineNow));
    EXPECT_EQ(facts[7], u"Volume=-");

    // volumeConfirmed set to true turns the dash seen above into "Above avg" with the gain tone.
    const QStringList dayOnly = shown(trendlineDeskFacts(
        lineRow(R"({"kind": "breaksResistance", "brokeOn": "2025-12-01", "volumeConfirmed": true})"), lineNow));
    EXPECT_TRUE(dayOnly.contains(QStringLiteral("Broke=") + deskIsoDay(QStringLiteral("2025-12-01"), lineNow)))
        << "without an age the day shows once";
    EXPECT_EQ(dayOnly.last(), u"Volume=Above avg/gain");
    EXPECT_EQ(shown(trendlineDeskFacts(lineRow(R"({"kind": "breaksResistance"})"), lineNow)).filter("Broke").size(), 0)
        << "no break day, no Broke fact";

    // The row carries a brokeOn value, yet no Broke fact may appear: the kind decides which facts
    // exist, not the fields that happen to be filled. The distance is a fraction again, 0.004
    // giving 0.40%.
    const QStringList near = shown(
        trendlineDeskFacts(lineRow(R"({"kind": "nearSupport", "distancePct": 0.004, "brokeOn": "x"})"), lineNow));
    EXPECT_EQ(near.first(), u"To the line=0.40%/row");
    EXPECT_EQ(near.filter("Volume").size() + near.filter("Broke").size(), 0) << "near rows have no break facts";
    EXPECT_EQ(near.filter("A, ").size(), 0) << "no anchor, no anchor fact";
}

} // namespace
