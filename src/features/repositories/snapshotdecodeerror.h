/*
 * Carries the reason a snapshot could not be decoded, with the raise and clone overrides that let
 * Qt pass it between threads.
 */
#pragma once

#include <QByteArray>
#include <QException>
#include <QString>

namespace tessaron {

// A live snapshot text that is not JSON.
class SnapshotDecodeError : public QException {
public:
    explicit SnapshotDecodeError(QString reason) : m_reason(std::move(reason)), m_what(m_reason.toUtf8()) { }
    const char *what() const noexcept override { return m_what.constData(); }
    void raise() const override { throw *this; }
    SnapshotDecodeError *clone() const override { return new SnapshotDecodeError(*this); }

private:
    QString m_reason;
    // Keeps the UTF-8 bytes alive for the pointer what() returns; declared after m_reason, which
    // initialises it.
    QByteArray m_what;
};

} // namespace tessaron
