#pragma once

#include "core/ui/chartaxis.h"

namespace tessaron {

// The desktop charts' names for the one value axis (core/ui/chartaxis.h).
using DeskAxisTick = ChartAxisTick;
using DeskAxis = ChartAxis;

inline DeskAxis deskAxis(double low, double high, int maxTicks = 5)
{
    return chartAxis(low, high, maxTicks);
}

inline QString deskAxisLabel(double value, double step)
{
    return chartAxisLabel(value, step);
}

inline QStringList deskAxisLabels(const QList<double> &values)
{
    return chartAxisLabels(values);
}

} // namespace tessaron
