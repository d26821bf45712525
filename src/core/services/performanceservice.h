#pragma once

#include "core/base/clock.h"
#include "core/services/performancetrace.h"

#include <QHash>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

#include <qcorotask.h>

namespace tessaron {

namespace performance_detail {
template <typename T> struct TaskValue {
    using type = T;
    static constexpr bool isTask = false;
};
template <typename T> struct TaskValue<QCoro::Task<T>> {
    using type = T;
    static constexpr bool isTask = true;
};

// The result type of an operation: a task, a callable giving a task, or a
// callable giving a plain value.
template <typename Op> struct OperationTraits {
    using Result = typename TaskValue<std::invoke_result_t<Op &>>::type;
};
template <typename T> struct OperationTraits<QCoro::Task<T>> {
    using Result = T;
};
} // namespace performance_detail

// Times operations for performance traces. Traces exist only when a trace
// factory is given; the application runs without one, so measuring is a
// pass-through that never changes the operation's outcome.
class PerformanceService {
public:
    using Metrics = QHash<QString, qint64>;
    using TraceFactory = std::function<std::unique_ptr<PerformanceTrace>(const QString &name)>;

    explicit PerformanceService(const Clock &clock, TraceFactory traces = {})
        : m_clock(clock), m_traces(std::move(traces))
    {
    }

    bool isEnabled() const { return bool(m_traces); }

    // Runs the operation and answers its result, or raises its failure
    // unchanged. `metrics` (optional) maps the result to trace metrics;
    // negative values become 0 and "duration_ms" is always added.
    template <typename Op, typename MetricsFn = std::nullptr_t>
    auto measureOperation(QString name, Op operation, MetricsFn metrics = nullptr)
        -> QCoro::Task<typename performance_detail::OperationTraits<Op>::Result>;

private:
    std::unique_ptr<PerformanceTrace> startTrace(const QString &name) const;
    static void finishTrace(PerformanceTrace *trace, const Metrics &metrics);

    const Clock &m_clock;
    TraceFactory m_traces;
};

template <typename Op, typename MetricsFn>
auto PerformanceService::measureOperation(QString name, Op operation, MetricsFn metrics)
    -> QCoro::Task<typename performance_detail::OperationTraits<Op>::Result>
{
    using T = typename performance_detail::OperationTraits<Op>::Result;
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    const Clock *clock = &m_clock;
    std::unique_ptr<PerformanceTrace> trace = startTrace(name);
    const QDateTime started = clock->now();

    std::optional<Stored> result;
    std::exception_ptr failure;
    try {
        if constexpr (performance_detail::TaskValue<Op>::isTask) {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(operation);
                result.emplace();
            } else {
                result.emplace(co_await std::move(operation));
            }
        } else if constexpr (performance_detail::TaskValue<std::invoke_result_t<Op &>>::isTask) {
            if constexpr (std::is_void_v<T>) {
                co_await operation();
                result.emplace();
            } else {
                result.emplace(co_await operation());
            }
        } else {
            if constexpr (std::is_void_v<T>) {
                operation();
                result.emplace();
            } else {
                result.emplace(operation());
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    const qint64 elapsed = std::max<qint64>(0, started.msecsTo(clock->now()));

    if (failure) {
        finishTrace(trace.get(), {{QStringLiteral("duration_ms"), elapsed}, {QStringLiteral("operation_error"), 1}});
        std::rethrow_exception(failure);
    }

    Metrics values;
    if constexpr (!std::is_null_pointer_v<MetricsFn> && !std::is_void_v<T>) {
        try {
            const Metrics computed = metrics(std::as_const(*result));
            for (auto it = computed.cbegin(); it != computed.cend(); ++it)
                values.insert(it.key(), std::max<qint64>(0, it.value()));
        } catch (...) {
            values.clear();
        }
    }
    values.insert(QStringLiteral("duration_ms"), elapsed);
    finishTrace(trace.get(), values);
    if constexpr (!std::is_void_v<T>)
        co_return std::move(*result);
}

} // namespace tessaron
