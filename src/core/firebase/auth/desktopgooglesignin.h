#pragma once

#include "core/firebase/auth/authtransport.h"
#include "core/firebase/auth/googleoauthsettings.h"
#include "core/firebase/auth/googlesigninflow.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

namespace tessaron {

class Clock;

// Google sign-in for the desktop: the OAuth 2.0 authorisation-code flow with
// PKCE (S256) in the system browser, answered on a one-shot loopback
// listener (127.0.0.1, a port the system picks). The state parameter is
// checked, the browser gets a small "you can close this window" page, and
// the code is exchanged at the token endpoint for the ID and access tokens.
// An attempt ends when the user cancels in the browser or through cancel(),
// after the time-out, or when a new attempt starts.
class DesktopGoogleSignIn final : public QObject, public GoogleSignInFlow {
    Q_OBJECT
public:
    using UrlLauncher = std::function<bool(const QUrl &)>;
    static constexpr std::chrono::minutes DefaultTimeout {5};

    // launcher: opens the address in the system browser (by default through
    // the desktop's URL handler); false when it could not.
    DesktopGoogleSignIn(GoogleOAuthSettings settings, Clock &clock, UrlLauncher launcher = {},
        std::chrono::milliseconds timeout = DefaultTimeout, QObject *parent = nullptr);
    // With the build's (or the environment's) client.
    explicit DesktopGoogleSignIn(Clock &clock);
    ~DesktopGoogleSignIn() override;

    QCoro::Task<std::optional<GoogleSignInTokens>> signIn(QStringList scopes) override;
    void cancel() override;
    // The flow keeps nothing between sign-ins.
    QCoro::Task<> signOut() override;

    static QUrl authorizationUrl(const GoogleOAuthSettings &settings, const QUrl &redirectUri,
        const QStringList &scopes, const QString &challenge, const QString &state);

private:
    struct Attempt;

    QCoro::Task<GoogleSignInTokens> exchangeCode(QString code, QString verifier, QUrl redirectUri);

    GoogleOAuthSettings m_settings;
    Clock &m_clock;
    UrlLauncher m_launcher;
    std::chrono::milliseconds m_timeout;
    AuthTransport m_transport;
    std::shared_ptr<Attempt> m_attempt;
};

} // namespace tessaron
