#pragma once

#include "features/chart/candleseries.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>

#include <optional>

namespace tessaron {

// The bars of a "/udf/history" reply, one array per field ("t", "o", "h",
// "l", "c", "v"). Never fails: a status other than "ok" gives an empty
// series; bars without a usable time or close are dropped; missing prices are
// filled from the close; the result is sorted by time and, for an intraday
// timeframe, cut to the bars of the last Nepal-time trading day.
CandleSeries parseUdfBars(const QJsonObject &reply, const QString &symbol, CandleTimeframe timeframe);

// A value as a list of numbers: numbers, and texts that read as numbers;
// anything else in the list is none. Not a list gives the empty list.
QList<std::optional<double>> udfNumbers(const QJsonValue &value);

// The candles (sorted by time) of the Nepal-time day of the last one.
QList<Candle> trimToLastSession(const QList<Candle> &candles);

} // namespace tessaron
