/*
 * Checks the 52-week list from its JSON reply to the rows a desk table shows. A reply is parsed
 * into entries, filterFor() and desk52week::rows() pick those a tab and a sector keep,
 * atLivePrices() puts newer prices into a copy, and Desk52WeekRow::of() turns one entry into
 * display values. The distances from high and low are taken from the reply throughout, while the
 * "equals LTP" tabs and the range marker are worked out from the prices.
 */
#include "features/market_info/desk52week.h"
#include "features/market_info/nepse52week.h"
#include "market/models/jsonreaderror.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Text that does not hold a JSON object comes out as an empty object, so a slip in a test's
// literal shows up as missing fields and not as a parse error.
QJsonObject objectOf(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

Nepse52WeekEntry entry(const char *symbol, std::optional<double> ltp, std::optional<double> high,
    std::optional<double> low, std::optional<double> fromHigh, std::optional<double> fromLow)
{
    return {QString::fromLatin1(symbol), {}, ltp, high, low, fromHigh, fromLow};
}

// Joins the symbols in list order, so one comparison checks both which entries were kept and how
// they are ordered.
std::string symbolsOf(const QList<Nepse52WeekEntry> &entries)
{
    QStringList shown;
    for (const Nepse52WeekEntry &e : entries)
        shown.append(e.symbol);
    return shown.join(u' ').toStdString();
}

} // namespace

TEST(Nepse52Week, ParsesTheReplyAsSent_AndRejectsAMalformedOneWhole)
{
    const Nepse52WeekResponse response = parseNepse52WeekResponse(objectOf(
        R"({"asOfDate":"2025-01-05","source":"x","count":7.9,"entries":[
            {"symbol":"AB","companyName":null,"ltp":120,"fiftyTwoWeekHigh":118.5,"pctFromHigh":1.2},
            {"symbol":"CD"}]})"));
    EXPECT_EQ(response.asOfDate, "2025-01-05");
    EXPECT_EQ(response.count, 7) << "the server's count, truncated, never recounted";
    ASSERT_EQ(response.entries.size(), 2);
    EXPECT_EQ(response.entries.at(0).companyName, "");
    EXPECT_EQ(response.entries.at(0).ltp, 120);
    EXPECT_FALSE(response.entries.at(1).ltp.has_value());
    EXPECT_EQ(parseNepse52WeekResponse(response.toJson()), response) << "its JSON form reads back";

    const Nepse52WeekResponse bare = parseNepse52WeekResponse(objectOf(R"({"count":3})"));
    EXPECT_TRUE(bare.entries.isEmpty());
    EXPECT_EQ(bare.count, 3);

    // Each reply breaks one rule: entries that are no list, an element that is no object, a null
    // symbol, a price as text, a name as a number, a count as text. A null symbol is refused
    // although a null companyName reads as empty above, and a missing price is fine while one of
    // the wrong type is not.
    const char *malformed[] {R"({"entries":{}})", R"({"entries":[1]})", R"({"entries":[{"symbol":null}]})",
        R"({"entries":[{"symbol":"A","ltp":"12"}]})", R"({"entries":[{"symbol":"A","companyName":3}]})",
        R"({"count":"3"})"};
    for (const char *json : malformed)
        EXPECT_THROW(parseNepse52WeekResponse(objectOf(json)), JsonReadError) << json;
}

TEST(Nepse52Week, ViewsTakeTheServersDistancesAndBounds)
{
    Nepse52WeekResponse response;
    // The entries sit on either side of the limits. -5.0 from the high is near and -5.01 is not;
    // 5.0 from the low is still near. Being past a bound counts too: ABOVE trades at 120 over a
    // high of 118, and BELOW at 40 under a low of 45.
    response.entries = {entry("EDGEH", 100, 100, 50, -5.0, 100), entry("OUTH", 90, 100, 50, -5.01, 80),
        entry("ABOVE", 120, 118, 60, 1.7, 100), entry("ZEROHIGH", 10, 0, 0, 0, 0),
        entry("NOLTP", std::nullopt, 100, 50, -1, 5.0), entry("BELOW", 40, 90, 45, -55, -11)};
    using T = Nepse52WeekTab;
    EXPECT_EQ(symbolsOf(filterFor(response, T::all)), "EDGEH OUTH ABOVE ZEROHIGH NOLTP BELOW");
    EXPECT_EQ(symbolsOf(filterFor(response, T::nearHigh)), "EDGEH ABOVE ZEROHIGH NOLTP");
    // NOLTP has no price but is near both bounds, because these tabs read the distances sent. The
    // two "equals" tabs need a price and leave it out.
    EXPECT_EQ(symbolsOf(filterFor(response, T::nearLow)), "ZEROHIGH NOLTP BELOW");
    EXPECT_EQ(symbolsOf(filterFor(response, T::highEqualsLtp)), "EDGEH ABOVE") << "a high of 0 never counts";
    EXPECT_EQ(symbolsOf(filterFor(response, T::lowEqualsLtp)), "BELOW");

    const QHash<QString, QString> sectors {{"EDGEH", "Banking"}, {"ABOVE", "Hydro"}, {"BELOW", "Banking"}};
    EXPECT_EQ(symbolsOf(desk52week::rows(response, T::all, "Banking", sectors)), "EDGEH BELOW")
        << "a stock missing from the stock list is in no sector";
    // An empty sector narrows nothing, so stocks without a known sector stay in.
    EXPECT_EQ(symbolsOf(desk52week::rows(response, T::all, "", sectors)).size(), symbolsOf(response.entries).size());
    EXPECT_EQ(desk52week::headline(T::nearHigh, 12), "12 stocks near 52W high");
    EXPECT_EQ(desk52week::headline(T::lowEqualsLtp, 1), "1 stock at 52W low");
    EXPECT_EQ(desk52week::headline(T::all, 480), "480 stocks");
}

TEST(Nepse52Week, NarrowTablesDropTheRangeThenFromLowThenFromHigh)
{
    struct Case {
        double width;
        bool fromHigh, fromLow, range, wide;
    };
    // The widths come to 513, 514, 598, 698 and 2000. One pixel decides the first step: 513 drops
    // all three optional columns and 514 brings fromHigh back; 598 adds fromLow and 698 the range.
    // The wide flag is true at both ends, at 513 and at 2000, and false at the three widths
    // between.
    const Case cases[] {{28 + 252 + 84 + 149, false, false, false, true},
        {28 + 252 + 84 + 150, true, false, false, false}, {28 + 336 + 84 + 150, true, true, false, false},
        {28 + 420 + 100 + 150, true, true, true, false}, {2000, true, true, true, true}};
    for (const Case &c : cases) {
        const desk52week::Columns columns = desk52week::columns(c.width);
        EXPECT_EQ(columns.fromHigh, c.fromHigh) << c.width;
        EXPECT_EQ(columns.fromLow, c.fromLow) << c.width;
        EXPECT_EQ(columns.range, c.range) << c.width;
        EXPECT_EQ(columns.wide, c.wide) << c.width;
    }
    EXPECT_DOUBLE_EQ(desk52week::columns(10000).scale, 1.8);

    // A figure that is absent, or a price of 0, becomes an invalid QVariant and not a 0, so
    // isValid() tells the two apart. Without a high and a price there is no place in the range
    // either.
    const Desk52WeekRow none = Desk52WeekRow::of(entry("Z", 0, std::nullopt, 0, std::nullopt, std::nullopt));
    EXPECT_FALSE(none.ltp.isValid()) << "a price of 0 shows as none";
    EXPECT_FALSE(none.rangePosition.isValid());
    EXPECT_FALSE(none.nearHigh || none.nearLow) << "no distance, no colour";

    // The desk table colours its distances by the views' own rule.
    const Desk52WeekRow edge = Desk52WeekRow::of(entry("E", 95, 100, 90.5, -5.0, 5.01));
    EXPECT_TRUE(edge.nearHigh);
    EXPECT_FALSE(edge.nearLow);
    EXPECT_TRUE(Desk52WeekRow::of(entry("L", 91, 100, 90, -9, 1.1)).nearLow);
}

// The list was read at 309.80; the live list (which the quick view beside the
// table reads) has moved on to 310.40. The row shows the live price, its range
// marker and the "At 52W" views stand on it, and the distances stay as sent.
TEST(Nepse52Week, RowsTakeTheLivePriceWhereTheLiveListHasOne)
{
    Nepse52WeekResponse response;
    response.entries = {entry("DEUBL", 309.8, 359, 207.1, -13.7, 49.6), entry("ATHIGH", 405, 408, 300, -0.74, 35),
        entry("quiet", 120, 150, 100, -20, 20), entry("ZEROLIVE", 90, 100, 80, -10, 12.5),
        entry("NOLTP", std::nullopt, 60, 40, -5, 10)};
    // The live keys are upper-case, so the entry "quiet" has to be looked up as QUIET. A live
    // price of 0 is ignored and ZEROLIVE keeps 90, NOLTP gains the price it lacked, and UNLISTED
    // adds no row.
    const QHash<QString, double> live {
        {"DEUBL", 310.4}, {"ATHIGH", 408}, {"QUIET", 121}, {"ZEROLIVE", 0}, {"UNLISTED", 70}, {"NOLTP", 50}};
    const Nepse52WeekResponse priced = desk52week::atLivePrices(response, live);

    struct Case {
        const char *symbol;
        double ltp;
    };
    const Case cases[] {{"DEUBL", 310.4}, {"ATHIGH", 408}, {"quiet", 121}, {"ZEROLIVE", 90}, {"NOLTP", 50}};
    ASSERT_EQ(priced.entries.size(), std::size(cases));
    // Entries keep their places when they are repriced, which is why row i can be held against
    // case i.
    for (qsizetype i = 0; i < priced.entries.size(); ++i) {
        const Desk52WeekRow row = Desk52WeekRow::of(priced.entries.at(i));
        EXPECT_EQ(row.symbol, cases[i].symbol);
        EXPECT_DOUBLE_EQ(row.ltp.toDouble(), cases[i].ltp) << cases[i].symbol;
        EXPECT_EQ(priced.entries.at(i).pctFromHigh, response.entries.at(i).pctFromHigh) << "the distance as sent";
    }
    // That is 103.3 / 151.9, about 0.680; the list's older price of 309.8 would give about 0.676.
    EXPECT_DOUBLE_EQ(Desk52WeekRow::of(priced.entries.at(0)).rangePosition.toDouble(), (310.4 - 207.1) / (359 - 207.1))
        << "the marker at the price the row shows";

    using T = Nepse52WeekTab;
    EXPECT_EQ(symbolsOf(filterFor(response, T::highEqualsLtp)), "") << "the list's own, older price";
    // ATHIGH stood at 405 under a high of 408 when the list was read, and the live price of 408
    // reaches it. The unpriced response still answers with 405, so repricing left it unchanged.
    EXPECT_EQ(symbolsOf(filterFor(priced, T::highEqualsLtp)), "ATHIGH");
    EXPECT_EQ(priced.asOfDate, response.asOfDate);
}
