/*
 * Serves each operation from a map, after throwIfFailing() has let it pass: a set failure leaves
 * the map untouched and reaches the caller when it awaits the task.
 */
#include "core/storage/inmemorysecurestore.h"

namespace tessaron {

void InMemorySecureStore::throwIfFailing(const char *operation, const QString &key) const
{
    if (m_failure)
        throw SecureStoreException(
            QStringLiteral("Secure store: could not %1 \"%2\": %3").arg(QLatin1String(operation), key, *m_failure),
            m_cause);
}

QCoro::Task<std::optional<QString>> InMemorySecureStore::read(QString key)
{
    throwIfFailing("read", key);
    const auto it = m_values.constFind(key);
    // A missing key gives nullopt, while a stored empty string comes back as a value.
    if (it == m_values.cend())
        co_return std::nullopt;
    co_return *it;
}

QCoro::Task<> InMemorySecureStore::write(QString key, QString value)
{
    throwIfFailing("write", key);
    m_values.insert(key, value);
    co_return;
}

QCoro::Task<> InMemorySecureStore::remove(QString key)
{
    throwIfFailing("delete", key);
    m_values.remove(key);
    co_return;
}

} // namespace tessaron
