#pragma once

#include <QString>

namespace tessaron {

// A number with exactly `decimals` digits after the point, no grouping.
inline QString fixedDecimals(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

} // namespace tessaron
