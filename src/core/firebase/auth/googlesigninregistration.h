#pragma once

#include "core/firebase/auth/googleoauthsettings.h"

#include <qcorotask.h>

namespace tessaron {

// The start-up step that makes desktop Google sign-in available: it checks
// that the client and its endpoints are usable. Start-up logs the client
// identifier only as clientIdSuffix().
class GoogleSignInRegistration {
public:
    explicit GoogleSignInRegistration(GoogleOAuthSettings settings);

    QString clientIdSuffix() const { return m_settings.clientIdSuffix(); }
    const GoogleOAuthSettings &settings() const { return m_settings; }
    bool isRegistered() const { return m_registered; }

    // Throws GoogleSignInException when the flow could not run.
    QCoro::Task<> registerSignIn();

private:
    GoogleOAuthSettings m_settings;
    bool m_registered = false;
};

} // namespace tessaron
