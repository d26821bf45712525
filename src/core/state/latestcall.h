#pragma once

#include <QPointer>
#include <QString>

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include <qcorotask.h>

class QObject;

namespace tessaron {

QString safeErrorMessage(const std::exception_ptr &error);

// What a guarded call came back with: its value, or its failure and the
// sentence users may see for it.
template <typename T> class CallResult {
public:
    static CallResult success(T value) { return CallResult(std::move(value), {}); }
    static CallResult failure(std::exception_ptr error) { return CallResult(std::nullopt, std::move(error)); }

    bool ok() const { return !m_failure; }
    const T &value() const { return *m_value; }
    T &value() { return *m_value; }
    const std::exception_ptr &failure() const { return m_failure; }
    QString error() const { return m_failure ? safeErrorMessage(m_failure) : QString(); }
    // The failure's own sentence when it is a Refusal (a feature's exception
    // with a message() for users), else error().
    template <typename Refusal> QString errorAs() const
    {
        if (!m_failure)
            return {};
        try {
            std::rethrow_exception(m_failure);
        } catch (const Refusal &refusal) {
            return refusal.message();
        } catch (...) {
            return error();
        }
    }

private:
    CallResult(std::optional<T> value, std::exception_ptr failure)
        : m_value(std::move(value)), m_failure(std::move(failure))
    {
    }
    std::optional<T> m_value;
    std::exception_ptr m_failure;
};

template <> class CallResult<void> {
public:
    static CallResult success() { return CallResult({}); }
    static CallResult failure(std::exception_ptr error) { return CallResult(std::move(error)); }

    bool ok() const { return !m_failure; }
    const std::exception_ptr &failure() const { return m_failure; }
    QString error() const { return m_failure ? safeErrorMessage(m_failure) : QString(); }

private:
    explicit CallResult(std::exception_ptr failure) : m_failure(std::move(failure)) { }
    std::exception_ptr m_failure;
};

// The one guard around a notifier's asynchronous calls: the latest call wins
// (an older one that finishes later is dropped), a call whose owner has gone
// is dropped, and a failure comes back as a value. Nothing is returned (an
// empty optional) when the result must be dropped; the caller then touches
// nothing of its own, since the owner may be gone.
class LatestCall {
public:
    template <typename T> QCoro::Task<std::optional<CallResult<T>>> run(QObject *owner, QCoro::Task<T> task)
    {
        const quint64 mine = ++*m_generation;
        return guarded(QPointer<QObject>(owner), m_generation, mine, std::move(task));
    }

    // Any call still running is dropped when it finishes.
    void cancel() { ++*m_generation; }

private:
    template <typename T>
    static QCoro::Task<std::optional<CallResult<T>>> guarded(
        QPointer<QObject> owner, std::shared_ptr<quint64> generation, quint64 mine, QCoro::Task<T> task)
    {
        std::optional<CallResult<T>> result;
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(task);
                result = CallResult<T>::success();
            } else {
                T value = co_await std::move(task);
                result = CallResult<T>::success(std::move(value));
            }
        } catch (...) {
            result = CallResult<T>::failure(std::current_exception());
        }
        if (!owner || *generation != mine)
            co_return std::nullopt;
        co_return result;
    }

    std::shared_ptr<quint64> m_generation = std::make_shared<quint64>(0);
};

} // namespace tessaron
