/*
 * Passes a fixed "firebase_functions" name, the code and the message to FirebaseException, and
 * keeps the details itself.
 */
#include "core/firebase/functionsexception.h"

namespace tessaron {

FunctionsException::FunctionsException(QString code, QString message, QVariant details)
    : FirebaseException(QStringLiteral("firebase_functions"), std::move(code), std::move(message)),
      m_details(std::move(details))
{
}

} // namespace tessaron
