/*
 * Pins the parsing, querying and wording behind the trending stocks page, with JSON text and plain
 * values as input and no server involved. JSON goes through the fromJson readers, and the typed
 * results or hand-built values then go into query parameters, labels and summaries. The readers
 * are lenient, so many cases feed damaged input and expect a zero, a default or an empty optional
 * in place of a failure. The calculations are checked at their edges, where a changed comparison
 * or rounding rule shows first. The tests share two small helpers and no state, so their order
 * does not matter.
 */
#include "features/trending_stocks/trendingformat.h"
#include "features/trending_stocks/trendingmodels.h"
#include "features/trending_stocks/trendingpulse.h"
#include "features/trending_stocks/trendingwords.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tessaron;

namespace {

// Text that does not parse, or whose top level is an array, comes out as an empty object. A typo
// in a literal therefore shows up as unexpected defaults, not as a parse error.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

TEST(TrendingResponse, ReadsTolerantly_DroppingNonObjectsAndBlankSymbols)
{
    // Six entries go in and two come out: 7 and "NABIL" are no objects, the blank symbol is empty
    // once trimmed, and the entry with just a company name has no symbol at all. That leaves nica
    // at index 0 and HBL at index 1. HBL carries its numbers as texts to show that quoted figures
    // are read too.
    const TrendingResponse response = TrendingResponse::fromJson(json(R"({"matched": 3, "universe": 200, "stocks": [
        7, "NABIL", {"symbol": "  nica "}, {"symbol": "   "}, {"companyName": "No symbol"},
        {"symbol": "HBL", "rank": "3", "ltp": "12.5", "eps": "n/a", "pe": 14.2, "components": [1, 2]}]})"));
    EXPECT_EQ(response.windowDays, 10) << "a reply without windowDays";
    EXPECT_EQ(response.matched, 3);
    // An assertion that stops the test, because the indexing below would run past the end of a
    // shorter list.
    ASSERT_EQ(response.stocks.size(), 2);
    EXPECT_EQ(response.stocks[0].symbol, u"NICA") << "trimmed and upper-cased";
    const TrendingStock &hbl = response.stocks[1];
    EXPECT_EQ(hbl.rank, 3);
    EXPECT_EQ(hbl.ltp, 12.5);
    EXPECT_FALSE(hbl.eps.has_value()) << "an unreadable optional figure has no value, not zero";
    EXPECT_EQ(hbl.pe, 14.2);
    EXPECT_FALSE(hbl.marketCap.has_value());
    EXPECT_EQ(hbl.components, ScoreComponents {}) << "components that are no object read as an empty one";

    // A single stock object where the list belongs reads as no stocks; it is not taken as a list
    // of one.
    EXPECT_EQ(TrendingResponse::fromJson(json(R"({"stocks": {"symbol": "X"}})")).stocks.size(), 0);
    EXPECT_EQ(TrendingResponse::fromJson(json("{}")).matched, 0);
}

TEST(TrendingReaders, IntegersRoundHalvesAwayFromZero_AndUnreadableTextsFallBack)
{
    struct Case {
        const char *rank;
        int expected;
    } const cases[] = {{R"("3")", 3}, {"2.6", 3}, {R"("2.5")", 3}, {"-2.5", -3}, {R"("abc")", 0}, {R"("inf")", 0},
        {"true", 0}, {"null", 0}, {"7", 7}};
    for (const Case &c : cases) {
        const QByteArray text = QByteArray(R"({"symbol": "A", "rank": )") + c.rank + "}";
        EXPECT_EQ(TrendingStock::fromJson(QJsonDocument::fromJson(text).object()).rank, c.expected) << c.rank;
    }
    // The price is not optional, unlike eps above, so an unreadable one becomes 0.
    EXPECT_EQ(TrendingStock::fromJson(json(R"({"symbol": "A", "ltp": "abc"})")).ltp, 0);
}

TEST(TrendingDiscovery, KeepsNonBlankKeys_AndEveryMissingDefaultApplies)
{
    // Keys are tested for blankness but not trimmed: " " and "" are dropped while " eps" keeps its
    // space, and the number 3 turns into text. Defaults given as 5 are no object and read as the
    // standard ones.
    const TrendingDiscovery read = TrendingDiscovery::fromJson(
        json(R"({"filterKeys": ["pe", " ", "", 3, " eps"], "defaults": 5, "weights": {"turnover": "x"}})"));
    EXPECT_EQ(read.filterKeys, (QStringList {QStringLiteral("pe"), QStringLiteral("3"), QStringLiteral(" eps")}));
    EXPECT_EQ(read.defaults, TrendingDefaults {});
    // A list that is present but empty stays empty; it does not bring back the built-in keys.
    EXPECT_TRUE(TrendingDiscovery::fromJson(json(R"({"filterKeys": []})")).filterKeys.isEmpty());
    const TrendingDiscovery builtIn = TrendingDiscovery::builtIn();
    // Joining the keys into one text checks their order as well as their presence.
    EXPECT_EQ(builtIn.filterKeys.join(u','), u"marketCap,paidUpCapital,eps,pe,pb,profit");
    EXPECT_EQ(builtIn.defaults.windowDays, 10);
    EXPECT_EQ(builtIn.defaults.minTurnover, 1000000);
    EXPECT_EQ(builtIn.defaults.minTxns, 50);
    EXPECT_EQ(builtIn.defaults.limit, 30);
}

TEST(TrendingQuery, WithRangeSetsAndRemovesOnlyItsKey_AndParametersKeepTheirOrderAndForm)
{
    TrendingQuery query;
    // One range is stored as two entries, its key with Min and with Max appended. withRange
    // settles both ends at once, so passing 10 and no upper bound also drops the earlier peMax of
    // 20. The epsMin entry is there to prove that other keys survive.
    query.filters = {{QStringLiteral("peMin"), 5}, {QStringLiteral("peMax"), 20}, {QStringLiteral("epsMin"), 1}};
    const TrendingQuery cleared = query.withRange(QStringLiteral("pe"), std::nullopt, std::nullopt);
    EXPECT_EQ(cleared.filters, (QMap<QString, double> {{QStringLiteral("epsMin"), 1}}));
    const TrendingQuery lower = query.withRange(QStringLiteral("pe"), 10, std::nullopt);
    EXPECT_EQ(lower.filters.value(QStringLiteral("peMin")), 10);
    EXPECT_FALSE(lower.filters.contains(QStringLiteral("peMax")));
    EXPECT_EQ(query.filters.size(), 3) << "the query itself is not changed";

    TrendingQuery sent;
    sent.minTurnover = 1234567.5;
    sent.filters = {{QStringLiteral("epsMin"), 0.01}, {QStringLiteral("peMax"), 25.0}};
    // A list of pairs, not a map, so that the order counts: four fixed parameters first, then the
    // filters in the sorted key order of QMap. The turnover is rounded to a whole number,
    // 1234567.5 to 1234568, while a filter keeps its fraction, as 0.01 does.
    const QList<QPair<QString, QString>> expected {{QStringLiteral("windowDays"), QStringLiteral("10")},
        {QStringLiteral("minTurnover"), QStringLiteral("1234568")}, {QStringLiteral("minTxns"), QStringLiteral("50")},
        {QStringLiteral("limit"), QStringLiteral("30")}, {QStringLiteral("epsMin"), QStringLiteral("0.01")},
        {QStringLiteral("peMax"), QStringLiteral("25")}};
    EXPECT_EQ(sent.toQueryParameters(), expected);
}

// A turnover beyond every whole number was converted to one regardless (the
// discovery's defaults become the page's query).
TEST(TrendingQuery, ATurnoverNoWholeNumberHolds_IsSentAsItIs_AndIsNoDefault)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Converting a double to an integer type that cannot hold it is undefined in C++. A signed
    // 64-bit integer ends near 9.22e18, so 9.1e18 is still written out in digits while -1e19 keeps
    // its exponent form. An ordinary value such as -2.5 is rounded away from zero to -3.
    const std::pair<double, const char *> cases[] = {{1e300, "1e+300"}, {-1e19, "-1e+19"}, {nan, "nan"}, {inf, "inf"},
        {-2.5, "-3"}, {9.1e18, "9100000000000000000"}};
    for (const auto &[turnover, text] : cases) {
        TrendingQuery query;
        query.minTurnover = turnover;
        // Index 1 is minTurnover, which follows windowDays in the fixed order.
        EXPECT_EQ(query.toQueryParameters().at(1).second, QLatin1String(text)) << turnover;
    }
    // Read from a discovery, a turnover of that size gives way to the standard 1000000, whether it
    // comes as a number or as a text. A usable 2500000.5 keeps its fraction here, since the
    // rounding belongs to toQueryParameters.
    EXPECT_EQ(
        TrendingDiscovery::fromJson(json(R"({"defaults": {"minTurnover": 1e300}})")).defaults.minTurnover, 1000000);
    EXPECT_EQ(
        TrendingDiscovery::fromJson(json(R"({"defaults": {"minTurnover": "-1e19"}})")).defaults.minTurnover, 1000000);
    EXPECT_EQ(TrendingDiscovery::fromJson(json(R"({"defaults": {"minTurnover": "2500000.5"}})")).defaults.minTurnover,
        2500000.5);
}

TEST(TrendingPeriod, PhrasesForListedAndOtherWindows)
{
    // A listed window has its own phrase, while 15 matches no period and gets one built from the
    // number.
    EXPECT_EQ(trendingPeriodPhraseFor(10), u"the last 2 weeks");
    EXPECT_EQ(trendingPeriodPhraseFor(1), u"the latest session");
    EXPECT_EQ(trendingPeriodPhraseFor(15), u"the last 15 trading days");
    EXPECT_FALSE(trendingPeriodFromDays(15).has_value());
    EXPECT_EQ(trendingPeriodFromDays(60), TrendingPeriod::quarter);
}

TEST(TrendingHeat, ThresholdsAtTheirEdges)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A score exactly on a threshold belongs to the hotter side. 39.6 must stay warm, which it
    // would not if the score were rounded to 40 before the comparison. NaN compares false with
    // every threshold and so ends in the lowest band.
    const std::pair<double, TrendingHeat> cases[] = {{100, TrendingHeat::onFire}, {60, TrendingHeat::onFire},
        {59.99, TrendingHeat::hot}, {40, TrendingHeat::hot}, {39.6, TrendingHeat::warm}, {25, TrendingHeat::warm},
        {24.99, TrendingHeat::active}, {-5, TrendingHeat::active}, {nan, TrendingHeat::active}};
    for (const auto &[score, heat] : cases)
        EXPECT_EQ(trendingHeatOf(score), heat) << score;
}

TEST(TrendingDriver, FirstStrictlyLargestWins_AndANaNTurnoverStays)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The parts stand in the order turnover, volume, transactions, movement. The expected results
    // are those of a scan that starts at turnover and moves on for a strictly greater part. In
    // {10, 50, 50, 5} volume beats 10 and the second 50 does not beat it; with a NaN turnover, no
    // comparison succeeds.
    struct Case {
        ScoreComponents parts;
        TrendingDriver expected;
        const char *what;
    } const cases[] = {
        {{0, 0, 0, 0}, TrendingDriver::turnover, "all zero"},
        {{80, 80, 10, 10}, TrendingDriver::turnover, "a tie keeps the earlier"},
        {{10, 20, 30, 40}, TrendingDriver::movement, "movement alone highest"},
        {{10, 50, 50, 5}, TrendingDriver::volume, "volume before transactions on a tie"},
        {{nan, 90, 95, 99}, TrendingDriver::turnover, "no member beats a NaN turnover"},
        {{50, nan, 60, 10}, TrendingDriver::transactions, "a NaN member is never chosen"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(trendingDriverOf(c.parts), c.expected) << c.what;
}

// The three numbers after the sort key are turnover, volume and transactions, and score uses the
// turnover as well. A lakh is 100,000 and a crore 10,000,000. 9,999,999 shares are 99.99999 lakh,
// which two decimals would show as 100.00 L, so 1.00 Cr is expected instead.
TEST(TrendingWords, AmountsInTheOneMoneyStyle)
{
    // Amounts past a thousand crore stay in crore, never "Ar"; compact units
    // carry their space and fixed decimals like every other page.
    const std::pair<QString, const char *> facts[] = {
        {TrendingWords::sortFact(QStringLiteral("score"), 30000000000.0, 0, 0), "Rs 3,000.00 Cr traded"},
        {TrendingWords::sortFact(QStringLiteral("turnover"), 1000000, 0, 0), "Rs 10.00 L traded"},
        {TrendingWords::sortFact(QStringLiteral("volume"), 0, 1500, 0), "1.5 K shares traded"},
        {TrendingWords::sortFact(QStringLiteral("volume"), 0, 9999999, 0), "1.00 Cr shares traded"},
        {TrendingWords::sortFact(QStringLiteral("transactions"), 0, 0, 950), "950 trades"},
        {TrendingWords::sortFact(QStringLiteral("score"), 0, 0, 0), "Rs 0 traded"},
    };
    for (const auto &[got, expected] : facts)
        EXPECT_EQ(got, QLatin1String(expected));

    // QVariantMap sorts its keys, eps first, so the order expected below has to come from
    // companyNumbers. The minus sign stands before the currency: -12345678 becomes -Rs 1.23 Cr.
    const QVariantMap stock {{QStringLiteral("marketCap"), 2050000000.0}, {QStringLiteral("profit"), -12345678.0},
        {QStringLiteral("eps"), -2.5}, {QStringLiteral("paidUpCapital"), 1234567.0}};
    QStringList tiles;
    for (const QVariant &tile : TrendingWords::companyNumbers(stock)) {
        const QVariantMap map = tile.toMap();
        tiles << map.value(QStringLiteral("label")).toString() + u'=' + map.value(QStringLiteral("value")).toString();
    }
    EXPECT_EQ(tiles,
        (QStringList {QStringLiteral("Market value=Rs 205.00 Cr"), QStringLiteral("Net profit=-Rs 1.23 Cr"),
            QStringLiteral("EPS=-Rs 2.50"), QStringLiteral("Paid-up capital=Rs 12.35 L")}));
}

TEST(TrendingPreset, MatchesExactFilterSetsOnly)
{
    // A missing preset is turned into a text so that every case compares in the same way.
    auto keyOf = [](const QMap<QString, double> &filters) {
        const auto preset = TrendingPreset::matching(filters);
        return preset ? preset->key : QStringLiteral("(none)");
    };
    EXPECT_EQ(keyOf({}), u"all");
    EXPECT_EQ(keyOf({{QStringLiteral("epsMin"), 0.01}}), u"profitable");
    EXPECT_EQ(keyOf({{QStringLiteral("epsMin"), 0.01}, {QStringLiteral("peMax"), 25}}), u"fairPe");
    // Both values and keys must agree. An epsMin of 0.02 is not the profitable preset, and an
    // added pbMax spoils the match that epsMin alone would have.
    EXPECT_EQ(keyOf({{QStringLiteral("epsMin"), 0.02}}), u"(none)");
    EXPECT_EQ(keyOf({{QStringLiteral("epsMin"), 0.01}, {QStringLiteral("pbMax"), 3}}), u"(none)");
}

TEST(TrendingInsights, BusierThanAndShortSectors)
{
    // The share is cut off, not rounded: rank 1 of 200 is ahead of 99.5 %, shown as 99, and rank 1
    // of 30 ahead of 96.67 %, shown as 96. A rank beyond the total stops at 0 %, and a rank of 0
    // or a field of one gives no label.
    EXPECT_EQ(trendingBusierThanLabel(1, 200), u"Busier than 99%");
    EXPECT_EQ(trendingBusierThanLabel(1, 30), u"Busier than 96%");
    EXPECT_EQ(trendingBusierThanLabel(200, 200), u"Busier than 0%");
    EXPECT_EQ(trendingBusierThanLabel(250, 200), u"Busier than 0%");
    EXPECT_FALSE(trendingBusierThanLabel(1, 1).has_value());
    EXPECT_FALSE(trendingBusierThanLabel(0, 30).has_value());
    EXPECT_EQ(trendingShortSector(QStringLiteral("Hydro Power")), u"Hydro");
    EXPECT_EQ(trendingShortSector(QStringLiteral("Mutual Fund")), u"Mutual Fund");
}

TrendingStock stock(const char *symbol, double change, const char *sector = "", double turnover = 0)
{
    TrendingStock s;
    s.symbol = QLatin1String(symbol);
    s.changePct = change;
    s.sector = QLatin1String(sector);
    s.turnover = turnover;
    return s;
}

TEST(TrendingPulse, CountsMoodAndTheFirstMetOfEqualSectors)
{
    const TrendingPulse empty = TrendingPulse::of({});
    EXPECT_EQ(empty.total(), 0);
    EXPECT_EQ(empty.mood(), u"No activity yet");
    EXPECT_FALSE(empty.busiestSector.has_value());

    // Hydro and Banks both end at three, but Banks gets there first, with E, before F completes
    // Hydro. Hydro must still win because A introduced it, so the tie goes by first appearance and
    // not by who reached the count first.
    const TrendingPulse tie = TrendingPulse::of({stock("A", 1, "Hydro", 10), stock("B", -1, "Banks", 5),
        stock("C", 0, "Banks"), stock("D", 1, "Hydro"), stock("E", 2, "Banks"), stock("F", 3, "Hydro")});
    EXPECT_EQ(tie.busiestSector, u"Hydro") << "on equal counts the sector met first wins";
    EXPECT_EQ(tie.busiestCount, 3);
    EXPECT_EQ(tie.rising, 4);
    EXPECT_EQ(tie.falling, 1);
    EXPECT_EQ(tie.flat, 1);
    EXPECT_EQ(tie.moneyTraded, 15);

    // The stocks that do not rise are flat, never falling, so the mood is seen to depend on the
    // share of risers: 13 of 20 is 0.65, 8 of 20 is 0.4.
    auto moodOf = [](int rising, int total) {
        QList<TrendingStock> stocks;
        for (int i = 0; i < total; ++i)
            stocks.append(stock("S", i < rising ? 1 : 0));
        return TrendingPulse::of(stocks).mood();
    };
    EXPECT_EQ(moodOf(0, 10), u"Mostly falling") << "all flat";
    EXPECT_EQ(moodOf(13, 20), u"Mostly rising");
    EXPECT_EQ(moodOf(7, 20), u"Mostly falling") << "0.35 is not above 0.35";
    EXPECT_EQ(moodOf(8, 20), u"Mixed day");
}

} // namespace
