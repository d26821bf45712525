#include "core/firebase/firebaseexception.h"

namespace tessaron {

FirebaseException::FirebaseException(QString plugin, QString code, QString message)
    : m_plugin(std::move(plugin)), m_code(std::move(code)), m_message(std::move(message)), m_what(toString().toUtf8())
{
}

QString FirebaseException::toString() const
{
    return QLatin1Char('[') + m_plugin + QLatin1Char('/') + m_code + QStringLiteral("] ") + m_message;
}

FirebaseAuthException::FirebaseAuthException(QString code, QString message)
    : FirebaseException(QStringLiteral("firebase_auth"), std::move(code), std::move(message))
{
}

} // namespace tessaron
