#pragma once

#include <qcorotask.h>

namespace tessaron {

// The phone assistant's portfolio export; nothing is exported on this platform.
class SiriPortfolioExport {
public:
    QCoro::Task<> clear() { co_return; }
};

} // namespace tessaron
