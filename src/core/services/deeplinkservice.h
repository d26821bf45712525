#pragma once

#include <qcorotask.h>

namespace tessaron {

// Cold-start links of the phone platforms. No link source exists on this
// platform: activation subscribes to nothing.
class DeepLinkService {
public:
    QCoro::Task<> activate() { co_return; }
    // Called when the root view ends.
    void dispose() { m_subscribed = false; }
    bool hasSubscription() const { return m_subscribed; }

private:
    bool m_subscribed = false;
};

} // namespace tessaron
