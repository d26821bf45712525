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
};

} // namespace tessaron
