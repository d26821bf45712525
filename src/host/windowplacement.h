#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace tessaron {

// The window's origin and outer size in physical pixels for a monitor's DPI:
// each value times dpi / 96.0, truncated toward zero.
QRect ScaleWindowPlacement(QPoint origin, QSize size, unsigned dpi);

} // namespace tessaron
