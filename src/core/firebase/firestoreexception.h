#pragma once

#include "core/firebase/firebaseexception.h"

namespace tessaron {

// An error of the document database. Codes: "not-found", "permission-denied",
// "unauthenticated", "invalid-argument", "failed-precondition",
// "already-exists", "aborted", "unavailable", "deadline-exceeded",
// "resource-exhausted", "cancelled", "internal", ...
class FirestoreException : public FirebaseException {
public:
    FirestoreException(QString code, QString message)
        : FirebaseException(QStringLiteral("cloud_firestore"), std::move(code), std::move(message))
    {
    }

    // A request that the database would refuse, caught before it is sent.
    static FirestoreException invalidArgument(const QString &message)
    {
        return FirestoreException(QStringLiteral("invalid-argument"), message);
    }

    // A reply of the database that cannot be read.
    static FirestoreException malformedReply(const QString &what)
    {
        return FirestoreException(
            QStringLiteral("internal"), QStringLiteral("Malformed reply from the database: %1").arg(what));
    }
};

} // namespace tessaron
