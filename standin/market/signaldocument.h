#pragma once

#include <QJsonObject>
#include <QString>

namespace tessaron::standin {

class MarketData;
struct Quote;

// The technical read of one security computed from its daily history: RSI,
// MACD, EMA cross, Bollinger bands, volume, levels, trend, the strong-trend
// run of swings, candles, Dow breaks, price and volume, seasonality,
// capitalization and the small indicator series.
QJsonObject signalDocument(MarketData &data, int security, const Quote &quote, bool live, const QString &fetchedAt);

} // namespace tessaron::standin
