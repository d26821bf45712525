#pragma once

#include <QString>

namespace tessaron {

// A number with exactly `decimals` digits after the point, no grouping.
inline QString fixedDecimals(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// The number as fixedDecimals draws it (a zero without its sign): a band or
// threshold compares this, so that what is said of a figure agrees with it.
inline double shownDecimals(double value, int decimals)
{
    return fixedDecimals(value, decimals).toDouble() + 0.0;
}

} // namespace tessaron
