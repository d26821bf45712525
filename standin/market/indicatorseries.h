#pragma once

#include <QJsonObject>

namespace tessaron::standin {

class MarketService;
struct Request;

// The indicator histories of one security, computed from the same bars as
// "/api/stocks/{symbol}/chart" so that lines and candles agree. "timeframe"
// is "daily", "weekly", "monthly" or "1D", "1W", "1M"; "from" (a day) keeps
// the points from that day on. Throw ApiError with a machine code.

// "/api/rsi/symbol/{symbol}/series": "period" (2 to 100, 14 by default);
// points {date, rsi, divergence}.
QJsonObject rsiSeriesReply(MarketService &market, const Request &request, int security);
// "/api/macd/symbol/{symbol}/series": MACD 12/26/9; points {date, macd,
// signal, histogram, divergence}.
QJsonObject macdSeriesReply(MarketService &market, const Request &request, int security);
// "/api/ema/symbol/{symbol}/series": "indicator" "ema" or "sma", "fast" and
// "slow" periods; points {date, close, fast, slow}, null before a period fills.
QJsonObject emaSeriesReply(MarketService &market, const Request &request, int security);

} // namespace tessaron::standin
