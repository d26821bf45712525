/*
 * Builds the error's text once, at construction, so that what() can hand out a pointer that lives
 * as long as the exception.
 */
#include "core/firebase/auth/googlesigninexception.h"

namespace tessaron {

// toString() reads m_code and m_message, so m_what must stay declared after them.
GoogleSignInException::GoogleSignInException(QString code, QString message, QString details)
    : m_code(std::move(code)), m_message(std::move(message)), m_details(std::move(details)), m_what(toString().toUtf8())
{
}

QString GoogleSignInException::toString() const
{
    return QStringLiteral("[google_sign_in/") + m_code + QStringLiteral("] ") + m_message;
}

} // namespace tessaron
