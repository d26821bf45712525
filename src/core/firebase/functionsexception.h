#pragma once

#include "core/firebase/firebaseexception.h"

#include <QVariant>

namespace tessaron {

// A failed callable-function call: one of the callable codes
// ("invalid-argument", "unauthenticated", "permission-denied", "not-found",
// "aborted", "resource-exhausted", "cancelled", "unimplemented", "unavailable",
// "deadline-exceeded", "internal"), a message and the server's details.
class FunctionsException : public FirebaseException {
public:
    FunctionsException(QString code, QString message, QVariant details = {});

    const QVariant &details() const { return m_details; }

private:
    QVariant m_details;
};

} // namespace tessaron
