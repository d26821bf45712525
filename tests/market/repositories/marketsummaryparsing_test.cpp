/*
 * Checks how backend JSON becomes a MarketSummary: snapshots, live summary and status events, the
 * day label, the state mapping and the model's own JSON form. Each test hands JSON text or plain
 * values straight to a parser, with no server or engine running. Backend payloads are read
 * leniently, so an unreadable total becomes 0 and an unknown state counts as closed, whereas
 * fromJson() throws on a missing or textual total. Times without an offset are Nepal wall time,
 * 5:45 ahead of UTC, so 14:45 is stored as 09:00 UTC.
 */
#include "logcapture.h"
#include "market/models/jsonreaderror.h"
#include "market/models/marketsummary.h"
#include "market/repositories/marketsummaryparsing.h"
#include "marketlivetesting.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Text that does not parse gives an empty object, so a slip in a literal shows up as missing
// fields and not as a parse error.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

} // namespace

// The state is taken from the status object and the day from the summary. Pre-open is shown as
// closed but is still a trading day; with no fetch time there is no update time and the label is
// the day alone.
TEST(ParseSnapshot, PreOpenWithoutFetchTime_IsAClosedTradingDayLabelledByTheDay)
{
    const MarketSummary s = parseSnapshot(json(R"({"status":{"state":"pre-open"},
        "summary":{"asOfDate":"2025-01-05","summary":{}}})"));
    EXPECT_EQ(s.marketStatus, "closed");
    EXPECT_EQ(s.marketStatusMessage, "Market Closed");
    EXPECT_TRUE(s.isTradingDay);
    EXPECT_EQ(s.totalTurnover, 0);
    EXPECT_EQ(s.increased, 0);
    EXPECT_FALSE(s.updatedAt);
    EXPECT_FALSE(s.lastUpdatedFormatted);
    EXPECT_EQ(s.asOf, QStringLiteral("Sun, Jan 5"));
}

// Numbers in text are accepted, a count loses its fraction (10.9 becomes 10), and a word or a list
// in place of a number gives 0.
TEST(ParseSnapshot, TotalsAcceptNumbersAndTexts)
{
    const MarketSummary s = parseSnapshot(json(R"({"summary":{"state":"open","asOfDate":"2025-01-05",
        "fetchedAt":"2025-01-05 14:45:00","summary":{"totalTurnover":"1234.5","totalTradedShares":10.9,
        "totalTransactions":"7","totalScripsTraded":300,"advance":"x","decline":5,"unchanged":[]}}})"));
    EXPECT_DOUBLE_EQ(s.totalTurnover, 1234.5);
    EXPECT_EQ(s.totalTradedShares, 10);
    EXPECT_EQ(s.totalTransactions, 7);
    EXPECT_EQ(s.totalScriptsTraded, 300);
    EXPECT_EQ(s.increased, 0);
    EXPECT_EQ(s.declined, 5);
    EXPECT_EQ(s.unchanged, 0);
    EXPECT_EQ(s.marketStatus, "open"); // status object absent: the summary's state
    EXPECT_EQ(s.updatedAt, QDateTime(QDate(2025, 1, 5), QTime(9, 0), Qt::UTC)); // Nepal wall time
    EXPECT_EQ(s.lastUpdatedFormatted, QStringLiteral("Sun, Jan 5, 2:45 PM"));
}

TEST(SummaryAsOf, DayAndMinuteOnlyWhileOpenOnTheReportedDay)
{
    struct Case {
        const char *day;
        const char *state;
        const char *fetched;
        std::optional<QString> expected;
    };
    // The time is added only if the state is open and the fetch time falls on the reported day in
    // Nepal. A fetch on the next day or an unreadable one leaves the day alone, and a day that
    // does not exist, such as February 30, gives no label. In the last case 18:20 UTC plus 5:45 is
    // 00:05 on January 6, which matches the reported day.
    const Case cases[] = {
        {"2025-01-05", "open", "2025-01-05T14:45:00+05:45", QStringLiteral("Sun, Jan 5, 2:45 PM")},
        {"2025-01-05", "open", "2025-01-06 10:00:00", QStringLiteral("Sun, Jan 5")},
        {"2025-01-05", "open", "soon", QStringLiteral("Sun, Jan 5")},
        {"2025-01-05", "closed", "2025-01-05 14:45:00", QStringLiteral("Sun, Jan 5")},
        {"2025-02-30", "closed", "", std::nullopt},
        {"", "closed", "", std::nullopt},
        // An instant late in the UTC day is already the next Nepal day.
        {"2025-01-06", "open", "2025-01-05T18:20:00Z", QStringLiteral("Mon, Jan 6, 12:05 AM")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(summaryAsOf(c.day, c.state, c.fetched), c.expected) << c.day << " " << c.state << " " << c.fetched;
}

TEST(MapBackendState, OnlyOpenIsOpenAndUnknownStatesAreLogged)
{
    test::LogCapture log;
    // The match is exact, so "OPEN" is unknown. The two pre-open states and "closed" map to closed
    // without a warning.
    const std::pair<const char *, const char *> cases[] = {{"open", "open"}, {"pre-open", "closed"},
        {"pre-open-closed", "closed"}, {"closed", "closed"}, {"OPEN", "closed"}, {"halted", "closed"}};
    for (const auto &[state, mapped] : cases)
        EXPECT_EQ(mapBackendState(state), mapped) << state;
    EXPECT_EQ(log.warnings,
        (QStringList {"MarketRepositoryV2: unknown backend state \"OPEN\"",
            "MarketRepositoryV2: unknown backend state \"halted\""}));

    const MarketSummary halted = parseLiveSummary(json(R"({"state":"halted"})"));
    // A state that is merely shown as closed keeps the trading day; "closed" itself, or no state,
    // does not.
    EXPECT_TRUE(halted.isTradingDay);
    EXPECT_FALSE(parseLiveSummary(json("{}")).isTradingDay); // missing state counts as "closed"
}

TEST(ApplyStatusToSummary, SameDayKeepsTheLabelAndTotalsNewDayTakesItsLabel)
{
    MarketSummary live = parseLiveSummary(json(R"({"state":"open","asOfDate":"2025-01-05",
        "fetchedAt":"2025-01-05 14:45:00","summary":{"totalTurnover":99}})"));
    ASSERT_EQ(live.asOf, QStringLiteral("Sun, Jan 5, 2:45 PM"));

    // The label keeps its 2:45 PM although the market is now closed, because the totals still date
    // from that minute.
    const MarketSummary closed = applyStatusToSummary(live, json(R"({"state":"closed","asOfDate":"2025-01-05"})"));
    EXPECT_EQ(closed.asOf, live.asOf);
    EXPECT_DOUBLE_EQ(closed.totalTurnover, 99);
    EXPECT_EQ(closed.marketStatus, "closed");
    EXPECT_EQ(closed.marketStatusMessage, "Market Closed");
    EXPECT_FALSE(closed.isTradingDay);
    EXPECT_EQ(closed.updatedAt, live.updatedAt);

    // A new day replaces the label, and no time is added.
    const MarketSummary nextDay = applyStatusToSummary(live, json(R"({"state":"pre-open","asOfDate":"2025-01-06"})"));
    EXPECT_EQ(nextDay.asOf, QStringLiteral("Mon, Jan 6"));
    EXPECT_TRUE(nextDay.isTradingDay);

    // With no earlier summary the totals start at zero, and an unreadable day leaves the label
    // unset.
    const MarketSummary first = applyStatusToSummary(std::nullopt, json(R"({"state":"open","asOfDate":"bad"})"));
    EXPECT_EQ(first.marketStatus, "open");
    EXPECT_EQ(first.marketStatusMessage, "Market Open");
    EXPECT_EQ(first.totalTurnover, 0);
    EXPECT_FALSE(first.asOf);
}

TEST(MarketSummaryJson, RoundTripsAndRejectsMissingTotals)
{
    MarketSummary s = parseLiveSummary(json(R"({"state":"open","asOfDate":"2025-01-05",
        "fetchedAt":"2025-01-05 14:45:00","summary":{"totalTurnover":12.5,"advance":3}})"));
    EXPECT_EQ(MarketSummary::fromJson(s.toJson()), s);
    // The key is the update time in UTC with milliseconds; without an update time the label takes
    // its place.
    EXPECT_EQ(s.freshnessKey(), QStringLiteral("2025-01-05T09:00:00.000Z"));
    s.updatedAt.reset();
    EXPECT_EQ(s.freshnessKey(), s.asOf);

    // A missing total is an error, and so is the text "3", which a backend payload would be
    // allowed.
    QJsonObject missing = MarketSummary::empty().toJson();
    missing.remove("declined");
    EXPECT_THROW(MarketSummary::fromJson(missing), JsonReadError);
    QJsonObject textual = MarketSummary::empty().toJson();
    textual.insert("increased", "3");
    EXPECT_THROW(MarketSummary::fromJson(textual), JsonReadError);

    // The state and the trading day may be absent and default to closed and false; a count with a
    // fraction is cut, 12.9 to 12.
    QJsonObject defaults = MarketSummary::empty().toJson();
    defaults.remove("marketStatus");
    defaults.remove("isTradingDay");
    defaults.insert("totalTradedShares", 12.9);
    const MarketSummary read = MarketSummary::fromJson(defaults);
    EXPECT_EQ(read.marketStatus, "closed");
    EXPECT_FALSE(read.isTradingDay);
    EXPECT_EQ(read.totalTradedShares, 12);
}
