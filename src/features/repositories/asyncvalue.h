#pragma once

#include "core/base/detached.h"
#include "core/errors/apierror.h"
#include "core/errors/appexception.h"
#include "core/errors/appstate.h"

#include <QObject>
#include <QVariant>
#include <QVariantList>

#include <exception>
#include <memory>
#include <optional>

#include <qcorosignal.h>
#include <qcorotask.h>

namespace tessaron {

// The QML face of an asynchronous provider value: loading, then the value or
// the error's safe sentence.
class AsyncValueBase : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY changed)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)
    Q_PROPERTY(QString error READ errorMessage NOTIFY changed)
    Q_PROPERTY(QVariant value READ variantValue NOTIFY changed)
public:
    using QObject::QObject;

    virtual bool isLoading() const = 0;
    virtual bool hasValue() const = 0;
    virtual bool hasError() const = 0;
    virtual QString errorMessage() const = 0;
    virtual QVariant variantValue() const = 0;

Q_SIGNALS:
    // Emitted once, when the work has finished.
    void changed();
};

namespace asyncvalue_detail {
// Fires once when the work of an AsyncValue has finished.
class Completion : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void finished();
};

template <typename T> QVariant toVariant(const T &value)
{
    if constexpr (requires {
                      value.size();
                      value.begin()->toString();
                  }) {
        QVariantList list;
        for (const auto &item : value)
            list.append(QVariant::fromValue(item));
        return list;
    } else if constexpr (requires { QVariant::fromValue(value); }) {
        return QVariant::fromValue(value);
    } else {
        return QVariant();
    }
}
} // namespace asyncvalue_detail

// The result of one piece of asynchronous work, shared by every reader: the
// work starts when the value is made, readers await result() (which rethrows
// the work's failure) or watch state(). Invalidating the provider that holds
// it starts the work anew.
template <typename T> class AsyncValue final : public AsyncValueBase {
public:
    // Starts awaiting the task at once.
    static std::shared_ptr<AsyncValue> start(QCoro::Task<T> task)
    {
        auto value = std::shared_ptr<AsyncValue>(new AsyncValue());
        startDetached(drive(value->m_shared, std::move(task)));
        return value;
    }
    static std::shared_ptr<AsyncValue> ready(T result)
    {
        auto value = std::shared_ptr<AsyncValue>(new AsyncValue());
        value->m_shared->result = std::move(result);
        value->m_shared->done = true;
        return value;
    }

    // loading, success(value) or error(code "LOAD_FAILED", safe sentence).
    AppState<T> state() const
    {
        if (!m_shared->done)
            return AppState<T>::loading();
        if (m_shared->failure)
            return AppState<T>::error(ApiError {QStringLiteral("LOAD_FAILED"), errorMessage(), {}, {}});
        return AppState<T>::success(*m_shared->result);
    }
    const std::optional<T> &valueOrNull() const { return m_shared->result; }
    std::exception_ptr failure() const { return m_shared->failure; }

    // The value once the work is done; rethrows the work's failure. Safe to
    // await after the AsyncValue itself is gone.
    QCoro::Task<T> result() const { return awaitResult(m_shared); }

    bool isLoading() const override { return !m_shared->done; }
    bool hasValue() const override { return m_shared->result.has_value(); }
    bool hasError() const override { return m_shared->failure != nullptr; }
    QString errorMessage() const override
    {
        return m_shared->failure ? safeErrorMessage(m_shared->failure) : QString();
    }
    QVariant variantValue() const override
    {
        return m_shared->result ? asyncvalue_detail::toVariant(*m_shared->result) : QVariant();
    }

private:
    struct Shared {
        bool done = false;
        std::optional<T> result;
        std::exception_ptr failure;
        AsyncValueBase *owner = nullptr; // null once the value is gone
        std::unique_ptr<asyncvalue_detail::Completion> completion = std::make_unique<asyncvalue_detail::Completion>();
    };

    AsyncValue() : m_shared(std::make_shared<Shared>()) { m_shared->owner = this; }

public:
    ~AsyncValue() override { m_shared->owner = nullptr; }

private:
    static QCoro::Task<> drive(std::shared_ptr<Shared> shared, QCoro::Task<T> task)
    {
        try {
            T value = co_await std::move(task);
            shared->result = std::move(value);
        } catch (...) {
            shared->failure = std::current_exception();
        }
        shared->done = true;
        Q_EMIT shared->completion->finished();
        if (shared->owner)
            Q_EMIT shared->owner->changed();
    }

    static QCoro::Task<T> awaitResult(std::shared_ptr<Shared> shared)
    {
        if (!shared->done) {
            asyncvalue_detail::Completion *completion = shared->completion.get();
            co_await qCoro(completion, &asyncvalue_detail::Completion::finished);
        }
        if (shared->failure)
            std::rethrow_exception(shared->failure);
        T value = *shared->result;
        co_return value;
    }

    std::shared_ptr<Shared> m_shared;
};

} // namespace tessaron
