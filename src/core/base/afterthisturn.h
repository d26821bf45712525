#pragma once

#include <functional>

class QObject;

namespace tessaron {

// Runs `work` once after the events being handled now, however often it is
// asked before (`queued` tells; `owner` going away drops it): a model fed by
// several inputs within one turn of the event loop works its figures out
// after the last.
void runAfterThisTurn(QObject *owner, bool &queued, const std::function<void()> &work);

} // namespace tessaron
