/*
 * Turns the market's current state into the JSON objects that the replies and the live events
 * send. Prices come from the market service as the session stands, so a row read during a running
 * session holds the figures so far. A stock row is built from one copy of that security's bars,
 * while index rows and the summary add up quotes through a shared totals type. The functions keep
 * no state of their own between calls. Money figures and percentages that are computed here are
 * rounded to two decimals as they are written.
 */
#include "standin/market/marketjson.h"

#include "standin/market/chartbars.h"
#include "standin/market/dividendhistory.h"
#include "standin/market/marketservice.h"
#include "standin/market/marketunits.h"

#include <algorithm>
#include <cmath>

namespace tessaron::standin::marketjson {

namespace {

// The 52-week high and low of the bars up to now.
std::pair<double, double> yearRange(const BarsAsOf &asOf)
{
    // A year is taken as 250 trading days. With 300 bars the loop starts at bar 50; with 250 or
    // fewer it starts at the first. The last bar is the session's own, so a new high made today
    // counts at once.
    const std::size_t n = asOf.bars.size();
    // The low starts at the largest value so that the first bar read always replaces it. The
    // comparison stays in whole tenths and is turned into rupees only at the end.
    std::int32_t high = 0, low = INT32_MAX;
    for (std::size_t d = n > 250 ? n - 250 : 0; d < n; ++d) {
        high = std::max(high, asOf.bars[d].high);
        low = std::min(low, asOf.bars[d].low);
    }
    return {rupees(high), rupees(low)};
}

// The traded figures of some securities as their quotes stand (the session
// so far while it runs), and how many rose, fell or stayed by the change
// their rows show.
struct Totals {
    // Plain sums that start at zero, so one object serves one group of securities. The field
    // traded counts securities with at least one trade, not trades.
    double turnover = 0;
    qint64 volume = 0, trades = 0, traded = 0, advance = 0, decline = 0, unchanged = 0;

    void add(const Quote &quote)
    {
        turnover += quote.turnover;
        volume += quote.volume;
        trades += quote.trades;
        traded += quote.trades > 0 ? 1 : 0;
        // Rounded before its sign is read, so the counts agree with the change a row displays: a
        // move of 0.004 shows as 0 and counts as unchanged.
        const double change = round2(quote.change());
        (change > 0 ? advance : change < 0 ? decline : unchanged) += 1;
    }
};

// Every listed security's: the exchange's day, which the headline indices report.
Totals marketTotals(MarketService &market)
{
    Totals totals;
    const int count = int(market.data().universe().securities().size());
    for (int i = 0; i < count; ++i)
        totals.add(market.quote(i));
    return totals;
}

// The first half of each member pair is the security's index in the universe, the same index that
// quote() takes.
Totals memberTotals(MarketService &market, const IndexSeries &series)
{
    Totals totals;
    for (const auto &member : series.members)
        totals.add(market.quote(member.first));
    return totals;
}

// The caller passes the traded totals in, because headline indices share the whole market's while
// a sector index has its own members' totals.
QJsonObject indexRow(MarketService &market, const IndexSeries &series, const Totals &traded)
{
    MarketData &data = market.data();
    const int last = data.lastDayIndex();
    const ChartBar day = indexSessionBar(market, series);
    const double current = day.close;
    // The close of the day before comes from the stored series. On the very first day there is
    // none, so the change is measured from that day's open.
    const double previous = last > 0 ? series.close[std::size_t(last - 1)] : series.open.front();
    double high = day.high, low = day.low;
    // Reads up to 249 days before today, and the session's own bar, set above, makes the 250th.
    // With last at 300 the loop covers days 51 to 299. Today's entry in the stored series is left
    // out on purpose, since it would not be the session so far.
    for (int d = std::max(0, last - 249); d < last; ++d) {
        high = std::max(high, series.high[std::size_t(d)]);
        low = std::min(low, series.low[std::size_t(d)]);
    }
    QJsonObject row {
        {QStringLiteral("id"), series.id},
        {QStringLiteral("index"), series.name},
        {QStringLiteral("change"), round2(current - previous)},
        {QStringLiteral("perChange"), previous > 0 ? round2((current - previous) / previous * 100) : 0.0},
        {QStringLiteral("high"), day.high},
        {QStringLiteral("low"), day.low},
        {QStringLiteral("previousClose"), previous},
        {QStringLiteral("turnover"), round2(traded.turnover)},
        {QStringLiteral("volume"), double(traded.volume)},
        {QStringLiteral("transactions"), double(traded.trades)},
        {QStringLiteral("generatedTime"), market.quotedAt()},
    };
    // The two kinds of index name their value differently: headline rows carry close with the open
    // and the yearly range, the others only currentValue.
    if (series.headline) {
        row.insert(QStringLiteral("open"), day.open);
        row.insert(QStringLiteral("close"), current);
        row.insert(QStringLiteral("fiftyTwoWeekHigh"), high);
        row.insert(QStringLiteral("fiftyTwoWeekLow"), low);
    } else {
        row.insert(QStringLiteral("currentValue"), current);
    }
    return row;
}

} // namespace

// With details set, the valuation figures are added to the same row, so the list form is a subset
// of the single stock's form.
QJsonObject stockRow(MarketService &market, int index, bool details)
{
    MarketData &data = market.data();
    const Security &security = data.universe().securities()[std::size_t(index)];
    const MarketSector &sector = data.universe().sectorOf(security);
    // Fetched once, since it copies the whole history; the quote and the yearly range are then
    // taken from the same bars and cannot disagree.
    const BarsAsOf asOf = market.barsAsOf(index);
    const Quote quote = asOf.quote();
    const auto [yearHigh, yearLow] = yearRange(asOf);
    QJsonObject row {
        {QStringLiteral("securityId"), security.id},
        {QStringLiteral("symbol"), security.symbol},
        {QStringLiteral("companyName"), security.companyName},
        {QStringLiteral("securityName"), security.companyName},
        {QStringLiteral("sectorName"), sector.name},
        {QStringLiteral("sectorId"), sector.id},
        {QStringLiteral("subIndexId"), sector.subIndexId},
        {QStringLiteral("instrumentType"), sector.instrumentType},
        // The backend's tradability word: "Yes" for a stock that trades.
        {QStringLiteral("status"), QStringLiteral("Yes")},
        {QStringLiteral("openPrice"), quote.open},
        {QStringLiteral("highPrice"), quote.high},
        {QStringLiteral("lowPrice"), quote.low},
        {QStringLiteral("lastTradedPrice"), quote.ltp},
        {QStringLiteral("closePrice"), quote.ltp},
        {QStringLiteral("previousClose"), quote.previousClose},
        {QStringLiteral("change"), round2(quote.change())},
        {QStringLiteral("percentageChange"), round2(quote.percentChange())},
        {QStringLiteral("totalTradeQuantity"), quote.volume},
        {QStringLiteral("totalTradeValue"), round2(quote.turnover)},
        {QStringLiteral("totalTrades"), quote.trades},
        {QStringLiteral("fiftyTwoWeekHigh"), yearHigh},
        {QStringLiteral("fiftyTwoWeekLow"), yearLow},
        {QStringLiteral("businessDate"), market.marketDay().toString(Qt::ISODate)},
        {QStringLiteral("lastUpdatedDateTime"), market.quotedAt()},
    };
    // The last declared year's total, as the dividend lists give it.
    const FiscalYear declared = declaredYear(market, 0);
    // A security without a dividend for that year gets no dividendPercent key at all, rather than
    // a zero.
    if (const std::optional<Dividend> dividend = dividendOf(market, index, declared))
        row.insert(QStringLiteral("dividendPercent"),
            dividendFields(*dividend, declared).value(QStringLiteral("totalDividendPct")));
    if (details) {
        const double marketCap = double(security.listedShares) * quote.ltp;
        row.insert(QStringLiteral("eps"), round2(security.eps));
        // A loss or zero earnings gives 0 instead of a negative or infinite ratio. At a price of
        // 500, earnings of 25 give 20.
        row.insert(QStringLiteral("peRatio"), security.eps > 0 ? round2(quote.ltp / security.eps) : 0.0);
        row.insert(QStringLiteral("bookValue"), round2(security.bookValue));
        row.insert(QStringLiteral("pbv"), round2(quote.ltp / security.bookValue));
        row.insert(QStringLiteral("listedShares"), double(security.listedShares));
        row.insert(QStringLiteral("paidUpValue"), 100.0);
        row.insert(QStringLiteral("marketCapitalization"), round2(marketCap));
    }
    return row;
}

// Rows keep the universe's order, so a row's position equals its security's index.
QJsonArray stockRows(MarketService &market)
{
    QJsonArray rows;
    const int count = int(market.data().universe().securities().size());
    for (int i = 0; i < count; ++i)
        rows.append(stockRow(market, i));
    return rows;
}

QJsonObject indices(MarketService &market)
{
    QJsonArray top, sectors;
    // Summed once before the loop, as it asks for a quote of every listed security and several
    // headline rows may use it.
    const Totals whole = marketTotals(market);
    for (const IndexSeries &series : market.data().indices()) {
        if (series.headline)
            top.append(indexRow(market, series, whole));
        else
            sectors.append(indexRow(market, series, memberTotals(market, series)));
    }
    return {{QStringLiteral("top"), top}, {QStringLiteral("sectors"), sectors}};
}

QJsonObject status(MarketService &market)
{
    return {{QStringLiteral("state"), market.isOpen() ? QStringLiteral("open") : QStringLiteral("closed")},
        {QStringLiteral("asOfDate"), market.marketDay().toString(Qt::ISODate)}};
}

// Starts from the status object and adds to it, so state and asOfDate are the same here as in a
// status reply.
QJsonObject summary(MarketService &market)
{
    const Totals totals = marketTotals(market);
    QJsonObject result = status(market);
    result.insert(QStringLiteral("fetchedAt"), market.fetchedAt());
    result.insert(QStringLiteral("summary"),
        QJsonObject {{QStringLiteral("totalTurnover"), round2(totals.turnover)},
            {QStringLiteral("totalTradedShares"), totals.volume}, {QStringLiteral("totalTransactions"), totals.trades},
            {QStringLiteral("totalScripsTraded"), totals.traded}, {QStringLiteral("advance"), totals.advance},
            {QStringLiteral("decline"), totals.decline}, {QStringLiteral("unchanged"), totals.unchanged}});
    return result;
}

} // namespace tessaron::standin::marketjson
