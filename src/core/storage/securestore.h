#pragma once

#include <QString>

#include <optional>
#include <stdexcept>

#include <qcorotask.h>

namespace tessaron {

// A secure-store operation failed. The message names the operation and the
// key, never the value.
class SecureStoreException : public std::runtime_error {
public:
    // Why: this machine has no keyring at all, or a store that exists did not
    // do it (locked, access denied, no answer in time, any other error). Only
    // the first may be worked around; what a refusing store holds is unknown.
    enum class Cause { refused, noKeyring };

    explicit SecureStoreException(const QString &message, Cause cause = Cause::refused)
        : std::runtime_error(message.toStdString()), m_message(message), m_cause(cause)
    {
    }
    const QString &message() const { return m_message; }
    Cause cause() const { return m_cause; }

private:
    QString m_message;
    Cause m_cause;
};

// Texts kept in the operating system's secure store, by key. Every operation
// raises SecureStoreException on failure.
class SecureStore {
public:
    virtual ~SecureStore() = default;

    // Nothing when no value is stored under the key.
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    virtual QCoro::Task<> write(QString key, QString value) = 0;
    // Removing a key that holds nothing succeeds.
    virtual QCoro::Task<> remove(QString key) = 0;
};

} // namespace tessaron
