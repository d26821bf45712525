/*
 * Keeps one process-wide handler and passes each reported error to it; while none is set, or an
 * empty one is, the error's text goes to the application log.
 */
#include "core/base/detached.h"

#include "core/base/applogger.h"
#include "core/base/errortext.h"

#include <QString>

namespace tessaron {

namespace {
UncaughtErrors::Handler &installed()
{
    // Built on first use, so it exists however early a call comes.
    static UncaughtErrors::Handler handler;
    return handler;
}
} // namespace

void UncaughtErrors::setHandler(Handler handler)
{
    installed() = std::move(handler);
}

void UncaughtErrors::report(const std::exception_ptr &error)
{
    if (const Handler &handler = installed()) {
        handler(error);
        return;
    }
    AppLogger::e(QStringLiteral("uncaught error"), errorText(error));
}

} // namespace tessaron
