#pragma once

#include "core/firebase/firebaseexception.h"

namespace tessaron {

// A failed file storage operation (plugin "firebase_storage"). Codes:
// "object-not-found", "unauthorized" (signed in but not allowed),
// "unauthenticated" (not signed in), "quota-exceeded", "retry-limit-exceeded"
// (no answer within the operation's time-out), "invalid-argument" (a path
// that names no object), "no-download-url" (an object without a download
// token) and "unknown" (everything else, network failures included).
class StorageException : public FirebaseException {
public:
    StorageException(QString code, QString message, int httpStatus = 0);

    // The HTTP status of the server's answer; 0 when none came.
    int httpStatus() const { return m_httpStatus; }

    // The code of an answer with this status and error message.
    static QString codeForStatus(int status, const QString &serverMessage = {});

private:
    int m_httpStatus = 0;
};

} // namespace tessaron
