#pragma once

#include <QString>

#include <qcorotask.h>

namespace tessaron {

// The outcome of an installer's signature check: trusted, or why not.
struct InstallerVerdict {
    bool trusted = false;
    QString reason;
    // False when the file was refused unchecked: this system has no check.
    bool checked = true;

    static InstallerVerdict trust() { return {true, {}}; }
    static InstallerVerdict refuse(QString reason) { return {false, std::move(reason)}; }
    static InstallerVerdict unchecked(QString reason) { return {false, std::move(reason), false}; }
};

// Checks that a downloaded installer may be started.
class InstallerVerifier {
public:
    virtual ~InstallerVerifier() = default;
    virtual QCoro::Task<InstallerVerdict> verify(QString path) = 0;
};

// The operating system's code-signature check: on Windows the file's
// Authenticode signature must be valid (the whole chain, revocation
// included) and its signer's name must be the publisher exactly. Where no such
// check exists every file is refused, as is every file while no publisher is
// configured. The check runs off the interface thread.
class AuthenticodeVerifier final : public InstallerVerifier {
public:
    explicit AuthenticodeVerifier(QString publisher);
    QCoro::Task<InstallerVerdict> verify(QString path) override;

    // Whether this system can check signatures at all.
    static bool available();

private:
    QString m_publisher;
};

} // namespace tessaron
