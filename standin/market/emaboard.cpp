/*
 * Sorts the stocks of one trading day into BUY, SELL and HOLD by how far their 9-day EMA lies from
 * their 30-day EMA. emaBoard walks the securities, takes each one's bars as of the asked day and
 * hands the closes to emaBoardRead, which does the arithmetic and knows nothing of the market. The
 * rows it can judge are added to the results and tallied by signal. isEmaBoardRequest is the
 * separate test of whether a request means this board.
 */
#include "standin/market/emaboard.h"

#include "standin/market/crossscans.h"
#include "standin/market/daysections.h"
#include "standin/market/marketdata.h"
#include "standin/market/marketservice.h"
#include "standin/market/scanroutes.h"
#include "standin/market/signalseries.h"

#include <QJsonArray>

#include <cmath>

namespace tessaron::standin {

// The closes run oldest first, since the last one is read as the asked day. With fewer than 30 the
// default read comes back, its signal empty and its averages zero, so callers test enough before
// using any other field.
EmaBoardRead emaBoardRead(const std::vector<double> &closes)
{
    EmaBoardRead read;
    if (closes.size() < std::size_t(kBoardSlow))
        return read;
    const std::vector<double> fast = movingAverage(closes, QStringLiteral("ema"), kBoardFast);
    const std::vector<double> slow = movingAverage(closes, QStringLiteral("ema"), kBoardSlow);
    const std::size_t last = closes.size() - 1;
    read.enough = true;
    read.fast = fast[last];
    // A slow line of zero gives a gap of 0, hence a HOLD, instead of a division by zero.
    read.slow = slow[last];
    // Classed on the gap as the row sends it (two decimals), so a row's signal never contradicts its gap.
    read.gapPct = round2dp(slow[last] != 0 ? (fast[last] - slow[last]) / slow[last] * 100 : 0);
    // A gap of exactly 0.1 is no longer a hold: fast 100.096 over slow 100 is 0.096 %, rounds to
    // 0.10 and reads BUY, while 0.094 % rounds to 0.09 and reads HOLD.
    read.signal = std::abs(read.gapPct) < kBoardHoldPct ? QStringLiteral("HOLD")
        : read.gapPct > 0                               ? QStringLiteral("BUY")
                                                        : QStringLiteral("SELL");
    // Index 29 is the first bar with 30 closes up to and including it, so the search is told to
    // start where the slow line has filled.
    read.crossAt = crossRead(fast, slow, std::size_t(kBoardSlow - 1)).crossAt;
    return read;
}

// The mere presence of a preset or direction rules the board out, even with an empty value. The
// periods are compared as text, so "9" matches and "09" does not.
bool isEmaBoardRequest(const Request &request)
{
    if (request.hasQuery(QStringLiteral("preset")) || request.hasQuery(QStringLiteral("direction")))
        return false;
    const auto is = [&](const char *name, const QString &value) {
        return request.queryValue(QLatin1String(name)).trimmed().compare(value, Qt::CaseInsensitive) == 0;
    };
    return is("indicator", QStringLiteral("ema")) && is("fast", QString::number(kBoardFast))
        && is("slow", QString::number(kBoardSlow))
        && (!request.hasQuery(QStringLiteral("timeframe")) || is("timeframe", QStringLiteral("1D")));
}

QJsonObject emaBoard(MarketService &market, const Request &request)
{
    MarketData &data = market.data();
    const int sector = scanparams::sectorByValue(data, request);
    const AskedDay asked = askedDay(market, request);
    QJsonArray results;
    int buy = 0, sell = 0, hold = 0;
    for (int security = 0; security < int(data.universe().securities().size()); ++security) {
        if (!inScanSector(data, security, sector))
            continue;
        const BarsAsOf asOf = barsOnDay(market, security, asked.day);
        const SignalSeries series(asOf.bars, data.days());
        const EmaBoardRead read = emaBoardRead(series.close);
        // Stocks with too short a history get no row and enter no count, so buy, sell and hold add
        // up to the total.
        if (!read.enough)
            continue;
        const Quote quote = asOf.quote();
        // A last bar without volume marks the row as stale, and its day change is then sent as
        // null, not as a number.
        const bool stale = asOf.bars.back().volume == 0;
        QJsonObject row = scanRowBase(data, security, quote);
        row.insert(QStringLiteral("close"), series.close.back());
        row.insert(QStringLiteral("fast"), round2dp(read.fast));
        row.insert(QStringLiteral("slow"), round2dp(read.slow));
        row.insert(QStringLiteral("gapPct"), read.gapPct);
        row.insert(QStringLiteral("signal"), read.signal);
        row.insert(QStringLiteral("dayChangePct"),
            stale ? QJsonValue(QJsonValue::Null) : QJsonValue(round2dp(quote.percentChange())));
        row.insert(QStringLiteral("stale"), stale);
        if (read.crossAt) {
            // The price is the close of the crossing bar: a cross at 200 and a last close of 210
            // give a fromSignalPct of 5.
            const double at = series.close[*read.crossAt];
            row.insert(QStringLiteral("signalPrice"), at);
            row.insert(QStringLiteral("fromSignalPct"), round2dp((series.close.back() - at) / at * 100));
            row.insert(QStringLiteral("recentCrossDate"), series.day(*read.crossAt));
        } else {
            // The three keys are sent as null when no cross was found, so every row has the same
            // shape.
            for (const char *name : {"signalPrice", "fromSignalPct", "recentCrossDate"})
                row.insert(QLatin1String(name), QJsonValue::Null);
        }
        (read.signal == QLatin1String("BUY") ? buy : read.signal == QLatin1String("SELL") ? sell : hold) += 1;
        results.append(row);
    }
    const QString sectorText = request.queryValue(QStringLiteral("sector")).trimmed();
    const QJsonObject params {{QStringLiteral("indicator"), QStringLiteral("ema")},
        {QStringLiteral("fast"), kBoardFast}, {QStringLiteral("slow"), kBoardSlow},
        {QStringLiteral("timeframe"), QStringLiteral("1D")},
        {QStringLiteral("sector"), sectorText.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(sectorText)}};
    // The date is the trading day used and requestedDate comes from what was asked. Live needs
    // both the latest day and an open market, so an earlier day is not live even during trading.
    return {{QStringLiteral("date"), asked.day.date.toString(Qt::ISODate)},
        {QStringLiteral("requestedDate"), asked.requested},
        {QStringLiteral("live"), asked.day.latest && market.isOpen()},
        {QStringLiteral("indicator"), QStringLiteral("ema")}, {QStringLiteral("fast"), kBoardFast},
        {QStringLiteral("slow"), kBoardSlow}, {QStringLiteral("params"), params},
        {QStringLiteral("counts"),
            QJsonObject {{QStringLiteral("buy"), buy}, {QStringLiteral("sell"), sell}, {QStringLiteral("hold"), hold}}},
        {QStringLiteral("results"), results}, {QStringLiteral("total"), results.size()},
        {QStringLiteral("fetchedAt"), market.fetchedAt()}};
}

} // namespace tessaron::standin
