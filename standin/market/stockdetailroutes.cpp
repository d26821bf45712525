/*
 * Builds one stock's detail document on request from the company's stored facts, its daily bars
 * with the quote that belongs to them, and a few figures drawn from a seeded generator. The bars
 * give the price ranges, the averages and the base of the one-year yield; the quote gives the
 * ratios and market values. An unknown symbol leaves by an exception, which the scan route turns
 * into the error answer.
 */
#include "standin/market/stockdetailroutes.h"

#include "standin/core/apiroutes.h"
#include "standin/core/server.h"
#include "standin/market/dividendhistory.h"
#include "standin/market/marketrandom.h"
#include "standin/market/marketservice.h"
#include "standin/market/marketunits.h"
#include "standin/market/scanroutes.h"

#include <QDate>
#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace tessaron::standin {

namespace {

// Trading days in a year of the history.
constexpr std::size_t DetailYearBars = 250;

// The mean close of the last `count` bars (fewer when the history is shorter).
double averageClose(const std::vector<DailyBar> &bars, std::size_t count)
{
    // With 80 bars, a 120-day average is the mean of those 80. No bars give 0, which also avoids
    // dividing by zero below.
    count = std::min(count, bars.size());
    if (count == 0)
        return 0;
    double sum = 0;
    for (std::size_t i = bars.size() - count; i < bars.size(); ++i)
        sum += rupees(bars[i].close);
    return round2(sum / double(count));
}

QJsonObject stockDetail(MarketService &market, const QString &asked)
{
    MarketData &data = market.data();
    const QString symbol = asked.toUpper();
    const int index = data.universe().indexOfSymbol(symbol);
    if (index < 0)
        throw ApiError(404, QStringLiteral("not_found"));
    const Security &company = data.universe().securities()[std::size_t(index)];
    // Bars and quote come from one snapshot, so ranges and ratios describe the same moment.
    const BarsAsOf asOf = market.barsAsOf(index);
    const Quote quote = asOf.quote();
    const std::vector<DailyBar> &bars = asOf.bars;

    // A low of 0 stands for "no bar seen yet": a plain minimum starting at 0 would stay there, so
    // the first bar sets it.
    double high = 0, low = 0;
    // 600 bars start at index 350, 100 bars at 0; the subtraction runs only when it cannot wrap
    // below zero.
    const std::size_t yearStart = bars.size() > DetailYearBars ? bars.size() - DetailYearBars : 0;
    for (std::size_t i = yearStart; i < bars.size(); ++i) {
        high = std::max(high, rupees(bars[i].high));
        low = low == 0 ? rupees(bars[i].low) : std::min(low, rupees(bars[i].low));
    }
    // The first close of the window, so a short history is measured from its first bar. No bars
    // give 0, which leaves the one-year yield out below.
    const double yearAgo = bars.empty() ? 0 : rupees(bars[yearStart].close);
    // The served history carries no price adjustments, so the adjusted range is the plain one.
    double allTimeHigh = 0, allTimeLow = 0;
    for (const DailyBar &bar : bars) {
        allTimeHigh = std::max(allTimeHigh, rupees(bar.high));
        allTimeLow = allTimeLow == 0 ? rupees(bar.low) : std::min(allTimeLow, rupees(bar.low));
    }

    // Seeded from the data's seed and the symbol, so a stock keeps the same split and listing date
    // from request to request. The draws come in sequence: another draw put before or between them
    // changes the later figures.
    MarketRandom random(MarketRandom::derive(data.seed(), symbol + QStringLiteral("/detail")));
    const double promoterPct = round2(random.uniform(30, 70));
    const double listed = double(company.listedShares);
    const QDate listedOn = QDate(2000, 1, 1).addDays(qint64(random.below(7000)));
    // Promoter shares unlock three years after listing.
    const QDate unlocksOn = listedOn.addYears(3);
    // Rounded to whole shares, and the public part is the remainder, so the two add up to the
    // listed total: 1,001 shares at 50 % give 501 and 500.
    const double promoterShares = std::round(listed * promoterPct / 100);
    const double FaceValue = company.faceValue;

    // The ratios below need a positive divisor; otherwise their key is left out instead of being
    // sent as 0. A price of 550 against 500 a year ago gives a yield of 10.
    QJsonObject performance {
        {QStringLiteral("eps"), round2(company.eps)}, {QStringLiteral("bookValue"), round2(company.bookValue)}};
    if (yearAgo > 0)
        performance.insert(QStringLiteral("oneYearYield"), round2((quote.ltp / yearAgo - 1) * 100));
    if (company.eps > 0)
        performance.insert(QStringLiteral("peRatio"), round2(quote.ltp / company.eps));
    if (company.bookValue > 0)
        performance.insert(QStringLiteral("pbv"), round2(quote.ltp / company.bookValue));

    // Filled from the latest year backwards. Years without a dividend are skipped, so the list can
    // be shorter than the years walked, or empty.
    QJsonArray dividends;
    // The corporate actions' dividends, the seeded current-year one included.
    for (int back = hasSeededDividends(market, index) ? -1 : 0; back < DividendYears; ++back) {
        const FiscalYear year = declaredYear(market, back);
        if (const std::optional<Dividend> dividend = dividendOf(market, index, year))
            dividends.append(dividendFields(*dividend, year));
    }

    return {
        {QStringLiteral("symbol"), symbol},
        {QStringLiteral("today"), QJsonObject {{QStringLiteral("totalTrades"), quote.trades}}},
        {QStringLiteral("performance"), performance},
        {QStringLiteral("ownership"),
            QJsonObject {{QStringLiteral("totalListedShares"), listed},
                {QStringLiteral("promoterShares"), promoterShares},
                {QStringLiteral("publicShares"), listed - promoterShares},
                {QStringLiteral("promoterPercentage"), promoterPct},
                {QStringLiteral("publicPercentage"), round2(100 - promoterPct)}}},
        {QStringLiteral("general"),
            QJsonObject {{QStringLiteral("companyName"), company.companyName},
                {QStringLiteral("sector"), data.universe().sectorOf(company).name},
                {QStringLiteral("listingDate"), listedOn.toString(Qt::ISODate)},
                {QStringLiteral("faceValue"), FaceValue}, {QStringLiteral("paidUpCapital"), listed * FaceValue},
                {QStringLiteral("unlockingDate"), unlocksOn.toString(Qt::ISODate)},
                {QStringLiteral("marketCapitalization"), round2(listed * quote.ltp)},
                {QStringLiteral("marketCapitalizationFloat"), round2((listed - promoterShares) * quote.ltp)},
                {QStringLiteral("fiftyTwoWeekHigh"), high}, {QStringLiteral("fiftyTwoWeekLow"), low},
                {QStringLiteral("fiftyTwoWeekHighAdj"), high}, {QStringLiteral("fiftyTwoWeekLowAdj"), low},
                {QStringLiteral("allTimeHigh"), allTimeHigh}, {QStringLiteral("allTimeLow"), allTimeLow},
                {QStringLiteral("average120Days"), averageClose(bars, 120)},
                {QStringLiteral("average180Days"), averageClose(bars, 180)}}},
        {QStringLiteral("recentDividends"), dividends},
    };
}

} // namespace

void registerStockDetailRoutes(Server &server, MarketService &market)
{
    MarketService *m = &market;
    // Refusals as {"error": "not_found"}, the shape the stock detail reader expects.
    registerScanRoute(server, QStringLiteral("/api/stocks/{symbol}/detail"),
        [m](const Request &r) { return stockDetail(*m, r.param(QStringLiteral("symbol"))); });
}

} // namespace tessaron::standin
