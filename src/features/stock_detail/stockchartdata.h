#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>

namespace tessaron {

// The periods of the stock page's price line, in selector order; the text is
// both the selector's label and the "range" the chart request sends.
enum class StockChartTimeframe { d1, w1, m1, m6, y1 };

const QList<StockChartTimeframe> &stockChartTimeframes();
QString stockChartTimeframeText(StockChartTimeframe timeframe); // "1D" ... "1Y"
QString toString(StockChartTimeframe timeframe); // "StockChartTimeframe.d1"
std::optional<StockChartTimeframe> stockChartTimeframeOfText(const QString &text);

// One price line: point i is (i, price), labels[i] its time or day.
struct StockChartDataResponse {
    QList<QPointF> points;
    QStringList labels;

    bool operator==(const StockChartDataResponse &) const = default;
};

// A point's "ts" in epoch milliseconds: numbers and digit texts below 10^10
// are seconds, larger ones milliseconds; other texts are ISO-8601 date-times
// (a blank may stand for the "T"), read as Nepal time when they carry no
// zone. A day without a time of day, and anything else, gives none.
std::optional<qint64> parseStockChartTimestamp(const QJsonValue &value);

// The label of a point: Nepal wall time whatever the device's zone; "04:15 PM"
// for the intraday period, else "2025-01-05".
QString stockChartLabel(qint64 milliseconds, bool intraday);

// The reply's "points": objects with a readable "ts" and a price under the
// first readable of "close", "ltp", "value", "open"; others are skipped.
// Sorted by time; of several points at one time the last one stays.
StockChartDataResponse parseStockChartPoints(const QJsonArray &points, bool intraday);

namespace stockchart {

// The value-axis step for a price range: 1 for none, else the first of a
// base times 1, 2, 5, 10, 20, 25, 50, 100 reaching a fifth of the range.
double niceInterval(double range);

// The value axis of a series: floor(min - interval), ceil(max + interval / 2),
// the min and max taken over its points.
struct ValueBounds {
    double lower = 0;
    double upper = 0;
    double interval = 1;
    bool operator==(const ValueBounds &) const = default;
};
ValueBounds valueBounds(const QList<QPointF> &points);

// The label a point's time or day shows under the axis for the period:
// "01:05" for "01:05 PM" (1D); "5 Jan", "5", "Jan" for the 1W, 1M and 6M/1Y
// days; a text that does not read stays as it is.
QString shortLabel(const QString &label, StockChartTimeframe timeframe);

// The positions that carry a bottom label (5 for 1W and 1M, 6 otherwise,
// the last point always among them) with their short texts.
QMap<int, QString> bottomLabels(const QStringList &labels, StockChartTimeframe timeframe);

// Minutes after midnight of an intraday label ("01:05 PM" is 785); nothing
// for another text.
std::optional<int> labelMinute(const QString &label);
// The intraday label of a time of day, as the points carry it: "01:05 PM".
QString minuteLabel(int minute);

// A time label of an intraday line at a round clock time: `position` is in
// points (evenly spaced), between the two whose times it lies between.
struct RoundTimeTick {
    double position = 0;
    int minute = 0;
    bool operator==(const RoundTimeTick &) const = default;
};
// The round times under an intraday line whose points carry `labels`: the
// multiples of the finest of 5, 10, 15, 30, 60 or 120 minutes that gives at
// most `maxTicks` inside the first and last point's times. None when a label
// is not a time or the times do not rise.
QList<RoundTimeTick> roundTimeTicks(const QStringList &labels, int maxTicks);

// "gain", "loss" or "info": by the day's change when there is one, else by
// the first price against the last.
QString trendTone(const QList<QPointF> &points, std::optional<double> change);

} // namespace stockchart

} // namespace tessaron
