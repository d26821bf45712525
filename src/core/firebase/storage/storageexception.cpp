#include "core/firebase/storage/storageexception.h"

namespace tessaron {

StorageException::StorageException(QString code, QString message, int httpStatus)
    : FirebaseException(QStringLiteral("firebase_storage"), std::move(code), std::move(message)),
      m_httpStatus(httpStatus)
{
}

QString StorageException::codeForStatus(int status, const QString &serverMessage)
{
    switch (status) {
    case 401: return QStringLiteral("unauthenticated");
    case 402:
    case 429: return QStringLiteral("quota-exceeded");
    case 403:
        // The service answers an exhausted quota with 403 too; only its
        // message tells the two apart.
        return serverMessage.contains(QLatin1String("quota"), Qt::CaseInsensitive) ? QStringLiteral("quota-exceeded")
                                                                                   : QStringLiteral("unauthorized");
    case 404: return QStringLiteral("object-not-found");
    default: return QStringLiteral("unknown");
    }
}

} // namespace tessaron
