/*
 * Turns a caught error into text by rethrowing it and catching it by type, as an exception_ptr
 * cannot be read directly.
 */
#include "core/base/errortext.h"

namespace tessaron {

QString errorText(const std::exception_ptr &error)
{
    // rethrow_exception requires a non-null pointer.
    if (!error)
        return QStringLiteral("unknown error");
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

} // namespace tessaron
