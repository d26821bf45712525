/*
 * Turns an error, given directly or as an exception pointer, into text for a reader.
 */
#include "core/firebase/cloudfailure.h"

#include "core/base/errortext.h"
#include "core/firebase/firebaseexception.h"

namespace tessaron {

QString cloudCause(const FirebaseException &error)
{
    return error.message().isEmpty() ? error.code() : error.message();
}

QString cloudCause(const std::exception_ptr &error)
{
    try {
        // std::rethrow_exception needs a non-null pointer, so a null one goes straight to
        // errorText().
        if (error)
            std::rethrow_exception(error);
    } catch (const FirebaseException &cloud) {
        return cloudCause(cloud);
    } catch (...) {
    }
    return errorText(error);
}

} // namespace tessaron
