/*
 * Builds the text of the sign-in exception and implements the flow that answers each request with
 * "not supported".
 */
#include "features/auth/applesignin.h"

namespace tessaron {

// m_what reads m_code and m_message, so it must stay declared after them in the class. Keeping the
// bytes as a member lets what() return a pointer that lives as long as the exception.
AppleSignInException::AppleSignInException(Kind kind, QString code, QString message, QString details)
    : m_kind(kind),
      m_code(std::move(code)),
      m_message(std::move(message)),
      m_details(std::move(details)),
      m_what((QStringLiteral("AppleSignInException: ") + m_code + QLatin1Char(' ') + m_message).toUtf8())
{
}

QCoro::Task<AppleIdCredential> UnsupportedAppleSignIn::getAppleIdCredential(QString)
{
    throw AppleSignInException(AppleSignInException::Kind::notSupported, QStringLiteral("not-supported"),
        QStringLiteral("Apple sign in is not supported on this platform"));
    // Never reached, but it makes the function a coroutine: the exception then travels in the task
    // and rises at co_await, not at the call.
    co_return AppleIdCredential();
}

} // namespace tessaron
