#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tessaron {

struct ChartAxisTick {
    double value = 0;
    QString label;
    bool operator==(const ChartAxisTick &) const = default;
};

// The value axis of every chart, on the phone and the desktop alike: ticks at
// a round step (1, 2, 2.5 or 5 times a power of ten, never finer than 0.01) on
// the multiples of the step inside the range, bottom to top. Labels are whole
// numbers for a whole step, else two decimals, so that two ticks never read
// alike; grouped the Indian way.
// 2.5 times a power of ten is left out where it would need more decimals than
// its neighbours (2.5, 0.025): "1,057.50" between whole labels reads worse than
// a step of 2 or 5.
struct ChartAxis {
    // The range drawn: the one asked for, a flat one widened around its value
    // (half a percent of it each way, at least 0.5), a reversed one put in order.
    double low = 0;
    double high = 1;
    double step = 1;
    QList<ChartAxisTick> ticks;

    // The range widened out to whole steps.
    double roundLow() const;
    double roundHigh() const;
    bool operator==(const ChartAxis &) const = default;
};

// As many ticks as fit in `maxTicks` (at least 2); no ticks for a range that
// is not finite.
ChartAxis chartAxis(double low, double high, int maxTicks = 5);

// A value at an axis of the step: "1,060" for a whole step, else "1,060.25".
QString chartAxisLabel(double value, double step);

// Labels of prices marked on one axis (levels, targets): whole numbers when
// those tell every two different prices apart, else two decimals.
QStringList chartAxisLabels(const QList<double> &values);

// Labels of a chart's own evenly spaced ticks, each at the decimals the
// chart's price rule gives it, with one more decimal at a time (up to two)
// where that rule would print two ticks alike ("1,008" twice).
QStringList chartTickLabels(const QList<double> &values, int (*decimals)(double));

// A price marked on a scanner's small chart, short enough for its gutter:
// from a lakh up in the shared compact units ("2.50 L"), from 100 a whole
// number grouped the Indian way ("1,234"), below 100 one decimal ("87.4").
QString chartShortPrice(double value);

} // namespace tessaron
