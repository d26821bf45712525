#pragma once

#include <qcorotask.h>

namespace tessaron {

// A task with nothing to do, for a call refused before any work starts.
inline QCoro::Task<> finishedTask()
{
    co_return;
}

} // namespace tessaron
