/*
 * Converts a placement given for 96 dpi into a monitor's pixels: at 144 dpi, 101 becomes 151.
 */
#include "host/windowplacement.h"

namespace tessaron {

QRect ScaleWindowPlacement(QPoint origin, QSize size, unsigned dpi)
{
    const double factor = dpi / 96.0;
    const auto scale = [factor](int value) { return static_cast<int>(value * factor); };
    return QRect(scale(origin.x()), scale(origin.y()), scale(size.width()), scale(size.height()));
}

} // namespace tessaron
