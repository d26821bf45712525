#pragma once

#include <QJsonObject>
#include <QString>

namespace tessaron::standin {

class MarketData;
struct BarsAsOf;

// The technical read of one security computed from its bars as of the moment
// asked: RSI, MACD, EMA cross, Bollinger bands, volume, levels, trend, the
// strong-trend run of swings, candles, Dow breaks, price and volume,
// seasonality, capitalization and the small indicator series. While the
// session runs, every figure includes the session so far and nothing after.
QJsonObject signalDocument(MarketData &data, int security, const BarsAsOf &asOf, const QString &fetchedAt);

} // namespace tessaron::standin
