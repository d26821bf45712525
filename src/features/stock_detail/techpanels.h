#pragma once

#include <QDateTime>
#include <QVariantList>
#include <QVariantMap>

namespace tessaron {

class StockSignals;

namespace technicals {

// What each panel of the desktop technicals dashboard shows of the signal
// document, as plain maps for QML: texts are final, colours are roles
// ("up", "down", "neutral", "caution", "info" for tones; "gain", "loss",
// "grey", "text", "secondary", "muted", "amber", "blue", "brand"; "" for the
// style's own). A read-out row is {label, hint, value, valueColour, note,
// noteColour}. `now` decides whether a date shows its year.

// Whether the optional panels have anything to show.
bool techHasLevels(const StockSignals &doc);
bool techHasTrend(const StockSignals &doc);
bool techHasMomentum(const StockSignals &doc);
bool techHasVolume(const StockSignals &doc);
bool techHasVotes(const StockSignals &doc);
bool techHasCandle(const StockSignals &doc);
bool techHasOdds(const StockSignals &doc);
bool techHasSeason(const StockSignals &doc);

QVariantMap techVerdict(const StockSignals &doc, const QDateTime &now);
QVariantList techVotes(const StockSignals &doc);
QVariantMap techTrend(const StockSignals &doc);
QVariantMap techVolume(const StockSignals &doc);
QVariantMap techMomentum(const StockSignals &doc, const QDateTime &now);
QVariantMap techLevels(const StockSignals &doc);
// {price, label, colour} of each level drawn on the price chart.
QVariantList techChartLevels(const StockSignals &doc);
QVariantMap techSignals(const StockSignals &doc, const QDateTime &now);
QVariantMap techCandle(const StockSignals &doc, const QDateTime &now);
QVariantMap techOdds(const StockSignals &doc);
QVariantMap techSeason(const StockSignals &doc);

// The dashboard's cells for a column count, in order: {panel, span, height
// (0 for its own), stretch}.
QVariantList techDashboardCells(const StockSignals &doc, int columns);

} // namespace technicals
} // namespace tessaron
