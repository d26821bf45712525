/*
 * Starts and finishes traces around a measured operation, swallowing whatever the trace code
 * throws.
 */
#include "core/services/performanceservice.h"

namespace tessaron {

std::unique_ptr<PerformanceTrace> PerformanceService::startTrace(const QString &name) const
{
    // Without a factory the answer is null, the same as when the factory throws, and finishTrace()
    // accepts null.
    if (!m_traces)
        return nullptr;
    try {
        return m_traces(name);
    } catch (...) {
        return nullptr;
    }
}

void PerformanceService::finishTrace(PerformanceTrace *trace, const Metrics &metrics)
{
    if (!trace)
        return;
    try {
        for (auto it = metrics.cbegin(); it != metrics.cend(); ++it)
            trace->setMetric(it.key(), it.value());
        trace->stop();
    } catch (...) {
        // Tracing never changes the operation's outcome.
    }
}

} // namespace tessaron
