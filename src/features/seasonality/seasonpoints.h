#pragma once

#include <QtGlobal>

#include <cmath>

namespace tessaron {

// Percent points in millionths, so that thresholds and the cost deduction
// compare and subtract exactly (1.4 and 2.0 have no binary double form).
inline qint64 microPoints(double pct)
{
    return qint64(std::llround(pct * 1e6));
}
inline double fromMicroPoints(qint64 micro)
{
    return double(micro) / 1e6;
}

} // namespace tessaron
