#pragma once

#include "core/firebase/firebasefunctions.h"
#include "core/firebase/functionsexception.h"

#include <QList>
#include <QMap>

#include <functional>

namespace tessaron {

// In-memory server functions: each name answers from its handler; a name
// without one fails "not-found". Records every call.
class FakeFirebaseFunctions final : public FirebaseFunctions {
public:
    // Returns the result or throws (a FunctionsException, usually).
    using Handler = std::function<QVariant(const QVariant &args)>;

    struct Call {
        QString name;
        QVariant args;
        std::chrono::milliseconds timeout;
    };

    void setHandler(const QString &name, Handler handler) { m_handlers.insert(name, std::move(handler)); }
    void setResult(const QString &name, const QVariant &result);
    void setError(const QString &name, const FunctionsException &error);

    const QList<Call> &calls() const { return m_calls; }
    int callCount(const QString &name) const;

    QCoro::Task<QVariant> call(QString name, QVariant args, HttpsCallableOptions options) override;

private:
    QMap<QString, Handler> m_handlers;
    QList<Call> m_calls;
};

} // namespace tessaron
