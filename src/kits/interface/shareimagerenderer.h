#pragma once

#include <QImage>

#include <qcorotask.h>

namespace tessaron {

class Clock;

// Renders a share scope's card off screen into an image at the screen's pixel
// density; fails when it cannot.
class ShareImageRenderer {
public:
    virtual ~ShareImageRenderer() = default;
    // Waits (for content to settle) on the clock.
    virtual QCoro::Task<QImage> render(Clock &clock) = 0;
};

} // namespace tessaron
