/*
 * Derives the mobile scale from the window size, with a fixed fallback for unusable sizes.
 */
#include "core/ui/designscale.h"

#include <algorithm>
#include <cmath>

namespace tessaron {

DesignScale DesignScale::forWindow(const QSizeF &size)
{
    const double width = size.width();
    const double height = size.height();
    // Written as !(x > 0) so that NaN is caught too.
    if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height))
        return DesignScale {QSizeF(375, 812), 1.0};
    const bool portrait = width <= height;
    const QSizeF frame = portrait ? QSizeF(375, 812) : QSizeF(812, 375);
    // The tighter side decides: 450 x 812 gives min(1.2, 1.0) = 1.0.
    const double scale = std::min(width / frame.width(), height / frame.height());
    const double divisor = desktopLayoutActiveFor(size) ? 1.0 : std::clamp(scale, 1.0, 1.3);
    return DesignScale {QSizeF(width / divisor, height / divisor), divisor};
}

} // namespace tessaron
