#pragma once

#include "features/chart/featurechartoverlay.h"
#include "features/chart/ohlcseries.h"

#include <QSizeF>
#include <QStringList>

#include <optional>

namespace tessaron {

// Where a feature chart puts prices and days: the plot leaves 48 pixels on
// the right for the price labels, 12 above and 16 below. The price axis
// spans the candles and the overlay's prices, which may stretch it by at
// most 40 % of the candles' range each way, with an 8 % margin.
class FeatureChartGeometry {
public:
    static constexpr double labelWidth = 48.0;
    static constexpr double topInset = 12.0;
    static constexpr double bottomInset = 16.0;

    // The candles must each have all four prices (see completeCandles).
    FeatureChartGeometry(const QList<OhlcPoint> &candles, const FeatureChartOverlay &overlay, QSizeF size);

    // No candles, or no room for a plot.
    bool isEmpty() const { return m_count == 0 || m_plotWidth <= 0 || m_plotHeight <= 0; }

    double plotWidth() const { return m_plotWidth; }
    double plotHeight() const { return m_plotHeight; }
    double plotBottom() const { return topInset + m_plotHeight; }
    double minPrice() const { return m_minY; }
    double maxPrice() const { return m_maxY; }
    double priceSpan() const { return m_span; }
    double slot() const { return m_slot; }
    double bodyWidth() const;
    // The four grid prices, bottom to top: the plot's bottom and top and two
    // between, a third of the span apart.
    QList<double> gridPrices() const;
    // Their labels: feature chart prices, with more decimals where two would
    // read alike.
    QStringList gridLabels() const;

    double yOf(double price) const;
    // yOf held inside the plot.
    double yClamp(double price) const;
    double xOf(int index) const { return index * m_slot + m_slot / 2; }
    double xOfFractional(double index) const { return index * m_slot + m_slot / 2; }

    // The first candle on that day; none when no candle has it.
    std::optional<int> indexOfDate(QDate day) const;
    // A position on the candle axis for any day: interpolated between the
    // candles that enclose it, else extrapolated with the mean day spacing.
    std::optional<double> fractionalIndexOfDate(QDate day) const;

private:
    QList<QDate> m_dates;
    qsizetype m_count = 0;
    double m_plotWidth = 0.0;
    double m_plotHeight = 0.0;
    double m_minY = 0.0;
    double m_maxY = 1.0;
    double m_span = 1.0;
    double m_slot = 0.0;
};

// The series' points that have open, high, low and close, by day (earliest
// first) whatever order the series keeps.
QList<OhlcPoint> completeCandles(const OhlcSeries &series);

// Feature chart prices: one decimal below 1000, none from 1000 up (rounded),
// grouped the Indian way.
QString formatFeaturePrice(double price);

// The reveal's eased progress for the controller's linear value (an
// ease-out cubic: it runs ahead of the controller and ends at 1).
double featureRevealProgress(double value);

} // namespace tessaron
