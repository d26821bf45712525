/*
 * Pairs each canonical status name with its HTTP code in one factory apiece, and renders the
 * result as the JSON error body. Callers pick a factory by meaning; for a pair without one, such
 * as 409 ABORTED, they use the constructor.
 */
#include "standin/firestore/firestoreerror.h"

namespace tessaron::standin {

FirestoreError FirestoreError::invalidArgument(const QString &message)
{
    return FirestoreError(400, QStringLiteral("INVALID_ARGUMENT"), message);
}

FirestoreError FirestoreError::notFound(const QString &message)
{
    return FirestoreError(404, QStringLiteral("NOT_FOUND"), message);
}

FirestoreError FirestoreError::alreadyExists(const QString &message)
{
    return FirestoreError(409, QStringLiteral("ALREADY_EXISTS"), message);
}

FirestoreError FirestoreError::failedPrecondition(const QString &message)
{
    // Shares 400 with invalidArgument, so a client can tell the two apart only by the status name.
    return FirestoreError(400, QStringLiteral("FAILED_PRECONDITION"), message);
}

FirestoreError FirestoreError::permissionDenied(const QString &message)
{
    // An empty message, the default, is replaced by a general text, so the answer still explains
    // itself.
    return FirestoreError(403, QStringLiteral("PERMISSION_DENIED"),
        message.isEmpty() ? QStringLiteral("Missing or insufficient permissions.") : message);
}

FirestoreError FirestoreError::unauthenticated(const QString &message)
{
    return FirestoreError(401, QStringLiteral("UNAUTHENTICATED"),
        message.isEmpty() ? QStringLiteral("Request had invalid authentication credentials.") : message);
}

FirestoreError FirestoreError::unimplemented(const QString &message)
{
    return FirestoreError(501, QStringLiteral("UNIMPLEMENTED"), message);
}

FirestoreError FirestoreError::internal(const QString &message)
{
    return FirestoreError(500, QStringLiteral("INTERNAL"), message);
}

// notFound("x") becomes {"error":{"code":404,"message":"x","status":"NOT_FOUND"}}; the code is a
// number, not a text.
QJsonObject FirestoreError::toJson() const
{
    return QJsonObject {{QStringLiteral("error"),
        QJsonObject {{QStringLiteral("code"), m_httpStatus}, {QStringLiteral("message"), m_message},
            {QStringLiteral("status"), m_status}}}};
}

} // namespace tessaron::standin
