#pragma once

#include "features/chart/featurechartoverlay.h"

#include <QColor>
#include <QDate>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

class StockSignals;
struct OhlcSeries;

// The scanner findings a feature chart can show, in their fixed order.
// QML: FeatureChartKinds.FeatureChartKind.consolidation.
namespace FeatureChartKinds {
Q_NAMESPACE
QML_ELEMENT
enum class FeatureChartKind {
    dow,
    trendline,
    bollinger,
    emaSma,
    pivot,
    fibonacci,
    supportResistance,
    parallelChannel,
    trendContinuation,
    strongTrend,
    consolidation,
    priceVolume,
};
Q_ENUM_NS(FeatureChartKind)
} // namespace FeatureChartKinds
using FeatureChartKinds::FeatureChartKind;

// "FeatureChartKind.consolidation".
QString toString(FeatureChartKind kind);
// What the card says it draws for the kind.
QString featureChartCaption(FeatureChartKind kind);

// The theme's colours the overlays are drawn in (the brand green is fixed).
struct FeatureChartColors {
    QColor gain;
    QColor loss;
    QColor textSecondary;
};

// The overlay of one finding from the stock's signal document and its daily
// series. A missing or malformed section gives the empty overlay; an
// unreadable date drops only what it dates.
FeatureChartOverlay buildFeatureOverlay(
    FeatureChartKind kind, const StockSignals &document, const OhlcSeries &series, const FeatureChartColors &colors);

// The Nepal-time calendar day of a date or date-time text; none for the
// empty text or text that is not a date.
std::optional<QDate> featureChartDay(const QString &text);

// Bands and averages for the preview sheets, from their latest values or
// whole series.
FeatureChartOverlay bollingerBandOverlay(std::optional<double> basis, std::optional<double> lower,
    std::optional<double> upper, const FeatureChartColors &colors);
FeatureChartOverlay bollingerBandSeriesOverlay(const QList<FeatureChartPoint> &basis,
    const QList<FeatureChartPoint> &lower, const QList<FeatureChartPoint> &upper, const FeatureChartColors &colors);
FeatureChartOverlay movingAverageOverlay(
    const QString &fastLabel, const QString &slowLabel, double fast, double slow, const FeatureChartColors &colors);
FeatureChartOverlay movingAverageSeriesOverlay(const QList<FeatureChartPoint> &fast, const QString &fastLabel,
    const QList<FeatureChartPoint> &slow, const QString &slowLabel, const FeatureChartColors &colors);

namespace featurechart {
// The builders behind buildFeatureOverlay, one per kind.
FeatureChartOverlay dow(const StockSignals &document, const OhlcSeries &series, const FeatureChartColors &colors);
FeatureChartOverlay trendline(const StockSignals &document, const OhlcSeries &series, const FeatureChartColors &colors);
FeatureChartOverlay bollinger(const StockSignals &document, const FeatureChartColors &colors);
FeatureChartOverlay emaSma(const StockSignals &document, const FeatureChartColors &colors);
FeatureChartOverlay pivot(const StockSignals &document, const FeatureChartColors &colors);
FeatureChartOverlay fibonacci(const StockSignals &document, const FeatureChartColors &colors);
FeatureChartOverlay supportResistance(const StockSignals &document, const FeatureChartColors &colors);
FeatureChartOverlay channel(const StockSignals &document, const OhlcSeries &series, const FeatureChartColors &colors);
FeatureChartOverlay trendContinuation(const StockSignals &document, const FeatureChartColors &colors);
FeatureChartOverlay strongTrend(const StockSignals &document, const FeatureChartColors &colors);
FeatureChartOverlay consolidation(const StockSignals &document, const FeatureChartColors &colors);
FeatureChartOverlay priceVolume(const StockSignals &document, const FeatureChartColors &colors);

QColor brandGreen();
// The earliest and latest day of the series' points, whatever their order.
std::optional<QDate> firstDate(const OhlcSeries &series);
std::optional<QDate> lastDate(const OhlcSeries &series);
} // namespace featurechart

} // namespace tessaron
