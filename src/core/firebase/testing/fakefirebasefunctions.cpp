/*
 * Answers function calls from a table of handlers keyed by name. Fixed results and errors are
 * stored as handlers too, so setting a name again in either way replaces what it had.
 */
#include "core/firebase/testing/fakefirebasefunctions.h"

namespace tessaron {

void FakeFirebaseFunctions::setResult(const QString &name, const QVariant &result)
{
    setHandler(name, [result](const QVariant &) { return result; });
}

void FakeFirebaseFunctions::setError(const QString &name, const FunctionsException &error)
{
    setHandler(name, [error](const QVariant &) -> QVariant { throw error; });
}

int FakeFirebaseFunctions::callCount(const QString &name) const
{
    return int(std::count_if(m_calls.begin(), m_calls.end(), [&name](const Call &c) { return c.name == name; }));
}

QCoro::Task<QVariant> FakeFirebaseFunctions::call(QString name, QVariant args, HttpsCallableOptions options)
{
    // Recorded before the lookup, so calls to unknown names count too.
    m_calls.append(Call {name, args, options.timeout});
    const auto handler = m_handlers.value(name);
    if (!handler)
        throw FunctionsException(QStringLiteral("not-found"), QStringLiteral("Request failed (404)"));
    co_return handler(args);
}

} // namespace tessaron
