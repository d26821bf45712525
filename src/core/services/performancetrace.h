#pragma once

#include <QString>

namespace tessaron {

// One running performance trace of the performance back end.
class PerformanceTrace {
public:
    virtual ~PerformanceTrace() = default;
    virtual void setMetric(const QString &name, qint64 value) = 0;
    virtual void stop() = 0;
};

} // namespace tessaron
