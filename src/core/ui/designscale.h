#pragma once

#include <QSizeF>

namespace tessaron {

// The desktop layout is active on a desktop platform (always, here) once the
// window is at least this wide, in logical pixels.
inline constexpr double DesktopMinWidth = 960.0;

inline bool desktopLayoutActiveFor(const QSizeF &size)
{
    return size.width() >= DesktopMinWidth;
}

// How mobile pages scale their design lengths for a given window.
struct DesignScale {
    QSizeF designSize; // the window size divided by the divisor
    double divisor = 1.0; // design units to logical pixels

    // Portrait (width not greater than height) designs on 375 x 812, landscape
    // on 812 x 375; the desktop layout never scales, mobile scales by 1.0-1.3.
    static DesignScale forWindow(const QSizeF &size);
};

} // namespace tessaron
