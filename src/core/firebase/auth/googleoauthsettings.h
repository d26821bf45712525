#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QUrl>

namespace tessaron {

// The desktop Google sign-in client: its identifier (a build setting,
// replaced by TESSARON_GOOGLE_DESKTOP_CLIENT_ID), its secret (desktop clients
// have none; empty unless TESSARON_GOOGLE_DESKTOP_CLIENT_SECRET or the build
// sets one) and the authorisation and token endpoints (Google's, or
// TESSARON_GOOGLE_OAUTH_BASE + "/authorize" and "/token"). Of the identifier
// only clientIdSuffix() is ever logged; the secret never is.
struct GoogleOAuthSettings {
    static constexpr auto ProductionAuthorizationEndpoint = "https://accounts.google.com/o/oauth2/v2/auth";
    static constexpr auto ProductionTokenEndpoint = "https://oauth2.googleapis.com/token";

    QString clientId;
    QString clientSecret;
    QUrl authorizationEndpoint;
    QUrl tokenEndpoint;

    static GoogleOAuthSettings fromBuild();
    // A base that is not https is taken only on a loopback host; any other is
    // reported and ignored.
    static GoogleOAuthSettings fromEnvironment(
        const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());

    // The identifier's last 12 characters.
    QString clientIdSuffix() const;
    // Why the flow cannot run with these settings; empty when it can.
    QString problem() const;

    bool operator==(const GoogleOAuthSettings &) const = default;
};

// True for an https address, or an http one on a loopback host.
bool isSafeOAuthEndpoint(const QUrl &url);

} // namespace tessaron
