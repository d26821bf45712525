#pragma once

#include "core/storage/securestore.h"

#include <QMap>

namespace tessaron {

// A secure store held in memory, for tests and for runs without a system
// store. failWith() makes every following operation raise until
// clearFailure().
class InMemorySecureStore final : public SecureStore {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

    void failWith(const QString &message) { m_failure = message; }
    void clearFailure() { m_failure.reset(); }

    const QMap<QString, QString> &values() const { return m_values; }

private:
    void throwIfFailing(const char *operation, const QString &key) const;

    QMap<QString, QString> m_values;
    std::optional<QString> m_failure;
};

} // namespace tessaron
