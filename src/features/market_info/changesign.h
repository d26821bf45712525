#pragma once

#include "core/time/figureformat.h"

#include <QString>

namespace tessaron::changesign {

// These pages mark a change of 0 or more with "+" ("+0.00" for an unchanged
// index or stock); below 0 the figure carries its own "-".
inline QString plusFromZero(double sign, double value)
{
    return (sign >= 0 ? QStringLiteral("+") : QString()) + FigureFormat::price(value);
}

inline QString plusFromZero(double value)
{
    return plusFromZero(value, value);
}

} // namespace tessaron::changesign
