/*
 * Awaits a write and turns whatever it throws into a text, so a caller tests one string and needs
 * no catch of its own.
 */
#include "features/market_tools/errorsentence.h"

#include "core/base/applogger.h"
#include "core/base/errortext.h"
#include "core/errors/appexception.h"

namespace tessaron {

QCoro::Task<QString> errorSentenceOf(QCoro::Task<> task, QString logLine)
{
    try {
        co_await std::move(task);
    } catch (...) {
        if (!logLine.isEmpty())
            AppLogger::w(logLine, errorText(std::current_exception()));
        co_return safeErrorMessage(std::current_exception());
    }
    co_return QString();
}

} // namespace tessaron
