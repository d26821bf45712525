/*
 * Checks the settings once and remembers that they passed; no request is sent and no browser is
 * opened.
 */
#include "core/firebase/auth/googlesigninregistration.h"

#include "core/firebase/auth/authlogging.h"
#include "core/firebase/auth/googlesigninexception.h"

namespace tessaron {

GoogleSignInRegistration::GoogleSignInRegistration(GoogleOAuthSettings settings) : m_settings(std::move(settings)) { }

QCoro::Task<> GoogleSignInRegistration::registerSignIn()
{
    if (const QString problem = m_settings.problem(); !problem.isEmpty()) {
        // Only a missing identifier gets its own code; endpoint trouble is reported as the general
        // failure. Being thrown in a coroutine, the exception reaches the caller at co_await, and
        // m_registered stays false.
        throw GoogleSignInException(m_settings.clientId.trimmed().isEmpty()
                ? QStringLiteral("missing-client-identifier")
                : QStringLiteral("sign_in_failed"),
            QStringLiteral("Google sign-in is not configured: ") + problem);
    }
    m_registered = true;
    qCDebug(lcAuth).noquote() << "Desktop Google sign-in ready; client id ending" << clientIdSuffix();
    co_return;
}

} // namespace tessaron
