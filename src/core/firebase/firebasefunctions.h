#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <chrono>

#include <qcorotask.h>

namespace tessaron {

struct HttpsCallableOptions {
    std::chrono::milliseconds timeout {std::chrono::seconds(60)};
};

class HttpCallable;

// Server functions of the backend project, called by name. Failures reach the
// caller as FunctionsException.
class FirebaseFunctions {
public:
    virtual ~FirebaseFunctions() = default;

    // A callable for the function; the functions instance must outlive it.
    HttpCallable httpsCallable(const QString &name, HttpsCallableOptions options = {});

    // Arguments and results are maps, lists, scalars or null (an invalid QVariant).
    virtual QCoro::Task<QVariant> call(QString name, QVariant args, HttpsCallableOptions options) = 0;
    // The result as compact JSON text, for readers of large replies that
    // parse it themselves; fails as call() does. By default call()'s result
    // written as JSON.
    virtual QCoro::Task<QByteArray> callForText(QString name, QVariant args, HttpsCallableOptions options);
};

// One server function with its call options.
class HttpCallable {
public:
    HttpCallable(FirebaseFunctions *functions, QString name, HttpsCallableOptions options)
        : m_functions(functions), m_name(std::move(name)), m_options(options)
    {
    }

    const QString &name() const { return m_name; }
    const HttpsCallableOptions &options() const { return m_options; }

    QCoro::Task<QVariant> call(const QVariant &args = {}) const { return m_functions->call(m_name, args, m_options); }
    QCoro::Task<QByteArray> callForText(const QVariant &args = {}) const
    {
        return m_functions->callForText(m_name, args, m_options);
    }

private:
    FirebaseFunctions *m_functions;
    QString m_name;
    HttpsCallableOptions m_options;
};

inline HttpCallable FirebaseFunctions::httpsCallable(const QString &name, HttpsCallableOptions options)
{
    return HttpCallable(this, name, options);
}

} // namespace tessaron
