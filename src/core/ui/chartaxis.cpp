/*
 * Builds value axes and price labels for charts. chartAxis() puts the range in order, tries round
 * steps from fine to coarse and keeps the first whose multiples inside the range fit the tick
 * limit. Ticks are computed from whole multiples k, not by adding the step up, so rounding errors
 * do not pile up along the axis. The label functions choose the decimals a price is printed with.
 */
#include "core/ui/chartaxis.h"

#include "core/time/figureformat.h"
#include "core/time/formatnpr.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>

namespace tessaron {

namespace {

// Two decimals are the finest an axis shows.
constexpr double finestStep = 0.01;
// Slack for multiples that floating point lands a hair off.
constexpr double slack = 1e-9;

bool wholeStep(double step)
{
    return step >= 1 && std::abs(step - std::round(step)) < slack;
}

// A multiple of the step without the noise of k * step (0.30000000000000004)
// and without a negative zero.
double tickValue(long long k, double step)
{
    const double value = double(k) * step;
    const double rounded = wholeStep(step) ? std::round(value) : std::round(value / finestStep) * finestStep;
    // Adding 0.0 is not redundant: it turns -0.0 into 0.0.
    return rounded + 0.0;
}

long long firstMultiple(double low, double step)
{
    return (long long)std::ceil(low / step - slack);
}

long long lastMultiple(double high, double step)
{
    // 0.3 / 0.1 comes out just below 3 in floating point; without the slack, floor would lose the
    // tick at 0.3.
    return (long long)std::floor(high / step + slack);
}

// The round steps from the finest that could be asked for up: 1, 2, 2.5, 5
// times 10^n, 2.5 only where it needs no more decimals than 2 and 5 beside it.
template <typename Visit> void forEachStep(double span, int maxTicks, Visit &&visit)
{
    constexpr std::array<double, 4> multipliers {1, 2, 2.5, 5};
    // Starts one decade below the average tick distance, but never under 0.01. A span of 44 with 5
    // ticks gives 8.8, so the search begins at 0.1.
    int exponent = std::max(-2, int(std::floor(std::log10(span / maxTicks))) - 1);
    for (;; ++exponent) {
        const double power = std::pow(10.0, exponent);
        for (const double multiplier : multipliers) {
            if (multiplier == 2.5 && (exponent == 0 || exponent <= -2))
                continue;
            if (visit(multiplier * power))
                return;
        }
    }
}

} // namespace

double ChartAxis::roundLow() const
{
    // For a low of 1003 and a step of 10 this is 1000. The slack keeps a low already on a multiple
    // from dropping a whole step.
    return tickValue((long long)std::floor(low / step + slack), step);
}

double ChartAxis::roundHigh() const
{
    return tickValue((long long)std::ceil(high / step - slack), step);
}

ChartAxis chartAxis(double low, double high, int maxTicks)
{
    ChartAxis axis;
    if (!std::isfinite(low) || !std::isfinite(high))
        return axis;
    if (low > high)
        std::swap(low, high);
    const double middle = (low + high) / 2;
    // Flatness is judged relative to the size of the values. A zero span would send log10(0),
    // minus infinity, into the int conversion in forEachStep(). A flat 1000 becomes 995 to 1005.
    if (high - low <= std::max(1.0, std::abs(middle)) * 1e-12) {
        const double half = std::max(std::abs(middle) * 0.005, 0.5);
        low = middle - half;
        high = middle + half;
    }
    axis.low = low;
    axis.high = high;
    // At least two, so the search ends: a step wider than the range has too few multiples inside
    // it to exceed the limit.
    maxTicks = std::max(2, maxTicks);
    forEachStep(high - low, maxTicks, [&](double step) {
        if (step < finestStep - slack)
            return false;
        const long long first = firstMultiple(low, step);
        const long long last = lastMultiple(high, step);
        // From 1003 to 1047 with 5 ticks, a step of 5 has 9 multiples and is refused; 10 has 4 and
        // gives 1010, 1020, 1030 and 1040.
        if (last - first + 1 > maxTicks)
            return false;
        axis.step = step;
        for (long long k = first; k <= last; ++k) {
            const double value = tickValue(k, step);
            axis.ticks.append({value, chartAxisLabel(value, step)});
        }
        return true;
    });
    return axis;
}

QString chartAxisLabel(double value, double step)
{
    return wholeStep(step) ? groupedDecimals(std::round(value), 0) : groupedDecimals(value, 2);
}

QStringList chartAxisLabels(const QList<double> &values)
{
    QSet<qint64> cents;
    QSet<QString> wholes;
    QStringList labels;
    for (const double value : values) {
        if (!std::isfinite(value))
            continue;
        // Prices equal to the cent count as one. 100.20 and 100.40 are two cent values but one
        // whole label, so both get two decimals.
        cents.insert(std::llround(value / finestStep));
        wholes.insert(chartAxisLabel(value, 1));
    }
    const double step = wholes.size() == cents.size() ? 1 : finestStep;
    // Values that are not finite had no say in the step but still get an entry, which keeps labels
    // and values matched by index.
    for (const double value : values)
        labels.append(chartAxisLabel(value, step));
    return labels;
}

QStringList chartTickLabels(const QList<double> &values, int (*decimals)(double))
{
    const qsizetype distinct = QSet<double>(values.begin(), values.end()).size();
    QStringList labels;
    for (int extra = 0; extra <= 2; ++extra) {
        labels.clear();
        for (const double value : values) {
            const int own = decimals(value);
            // A value whose own rule asks for more than two decimals keeps them; the extra ones
            // never go past two.
            labels.append(groupedDecimals(value, std::max(own, std::min(own + extra, 2))));
        }
        if (QSet<QString>(labels.begin(), labels.end()).size() == distinct)
            break;
    }
    return labels;
}

QString chartShortPrice(double value)
{
    if (std::abs(value) >= 100'000)
        return FigureFormat::compact(value);
    return groupedDecimals(value, std::abs(value) >= 100 ? 0 : 1);
}

} // namespace tessaron
