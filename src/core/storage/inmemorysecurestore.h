#pragma once

#include "core/storage/securestore.h"

#include <QMap>

namespace tessaron {

// A secure store held in memory, for tests and for runs without a system
// store. failWith() makes every following operation raise until
// clearFailure(); the cause says whether it plays a refusing keyring or none.
class InMemorySecureStore final : public SecureStore {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

    void failWith(const QString &message, SecureStoreException::Cause cause = SecureStoreException::Cause::refused)
    {
        m_failure = message;
        m_cause = cause;
    }
    void clearFailure() { m_failure.reset(); }

    const QMap<QString, QString> &values() const { return m_values; }

private:
    void throwIfFailing(const char *operation, const QString &key) const;

    QMap<QString, QString> m_values;
    std::optional<QString> m_failure;
    SecureStoreException::Cause m_cause = SecureStoreException::Cause::refused;
};

} // namespace tessaron
