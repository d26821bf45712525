#pragma once

#include <qcorotask.h>

namespace tessaron {

// In-app messaging campaigns of the phone platforms; nothing to trigger here.
class InAppMessagingService {
public:
    QCoro::Task<> triggerHomePageView() { co_return; }
};

} // namespace tessaron
