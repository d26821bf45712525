#pragma once

#include "features/chart/ohlcseries.h"
#include "features/smc/smcoverlay.h"

#include <QDate>
#include <QList>
#include <QSizeF>

#include <optional>

namespace tessaron {

// Where the smart-money chart puts prices and days: the plot starts 10 below
// the top, ends 14 above the bottom and leaves 46 at the right for the price
// axis. The axis spans the candles, widened by the overlay's values (each
// held within 35 % of the candles' range beyond them), with an 8 % margin;
// markers do not widen it.
class SmcChartLayout {
public:
    static constexpr double top = 10;
    static constexpr double bottomGap = 14;
    static constexpr double axisWidth = 46;
    static constexpr double padShare = 0.35;
    static constexpr double marginShare = 0.08;

    // The bars must each have all four prices (smcChartBars).
    SmcChartLayout(const QList<OhlcPoint> &bars, const SmcChartOverlay &overlay, QSizeF size);

    // No bars, or no room for a plot.
    bool isEmpty() const { return m_count == 0 || m_width <= 0 || m_height <= 0; }
    double plotWidth() const { return m_width; }
    double plotHeight() const { return m_height; }
    double plotBottom() const { return top + m_height; }
    double minPrice() const { return m_min; }
    double maxPrice() const { return m_max; }
    double span() const { return m_max - m_min; }
    double slot() const { return m_slot; }
    double bodyWidth() const;

    double yOf(double price) const;
    // yOf held inside the plot.
    double yClamped(double price) const;
    double xOf(int bar) const { return bar * m_slot + m_slot / 2; }
    // The first bar of that calendar day; none when no bar has it.
    std::optional<int> indexOfDate(QDate day) const;

private:
    QList<QDate> m_days;
    qsizetype m_count = 0;
    double m_width = 0;
    double m_height = 0;
    double m_min = 0;
    double m_max = 1;
    double m_slot = 0;
};

// The series' bars that have an open, a high, a low and a close, by day.
QList<OhlcPoint> smcChartBars(const OhlcSeries &series);

// How far bar `index` of `count` has grown at `progress`: 0 until its start
// (the first bar starts at 0, each later one later), then up to 1, reached by
// every bar at progress 1.
double smcBarReveal(int index, int count, double progress);

} // namespace tessaron
