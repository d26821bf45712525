/*
 * Builds, masks and sends out log lines. All four levels go through emitLine, which writes to the
 * Qt category and then to the sink; e() calls the crash reporter after that. The reporter and sink
 * sit in one process-wide state that has no lock, so set them before other threads log.
 */
#include "core/base/applogger.h"

#include "core/base/redact.h"

Q_LOGGING_CATEGORY(lcApp, "tessaron.app")

namespace tessaron {

namespace {

struct LoggerState {
    bool initialised = false;
    AppLogger::NonFatalReporter reporter;
    AppLogger::Sink sink;
};

LoggerState &loggerState()
{
    // Built on first use, so logging also works during static initialisation.
    static LoggerState s;
    return s;
}

void emitLine(AppLogger::Level level, const QString &message, const QString &error, const QString &stack)
{
    AppLogger::init();
    if (level < AppLogger::Level::Info)
        return;
    QString line = QStringLiteral("AppLogger: ") + message;
    if (!error.isEmpty())
        line += QStringLiteral(" | ") + error;
    // Masking runs on the joined line, so the log and the sink get the same text; the stack is
    // masked apart and is not passed to the sink.
    line = redactSecrets(line);
    switch (level) {
    case AppLogger::Level::Info: qCInfo(lcApp).noquote() << line; break;
    case AppLogger::Level::Warning: qCWarning(lcApp).noquote() << line; break;
    case AppLogger::Level::Error:
        qCCritical(lcApp).noquote() << line;
        if (!stack.isEmpty())
            qCCritical(lcApp).noquote() << redactSecrets(stack);
        break;
    case AppLogger::Level::Debug: break;
    }
    if (loggerState().sink)
        loggerState().sink(level, line);
}

} // namespace

void AppLogger::init()
{
    loggerState().initialised = true;
}

void AppLogger::d(const QString &message)
{
    emitLine(Level::Debug, message, {}, {});
}

void AppLogger::i(const QString &message)
{
    emitLine(Level::Info, message, {}, {});
}

void AppLogger::w(const QString &message, const QString &error, const QString &stack)
{
    emitLine(Level::Warning, message, error, stack);
}

void AppLogger::e(const QString &message, const QString &error, const QString &stack)
{
    emitLine(Level::Error, message, error, stack);
    // The reporter gets the message without the line's prefix, each part masked separately.
    if (!error.isEmpty() && loggerState().reporter) {
        try {
            loggerState().reporter(redactSecrets(message), redactSecrets(error), redactSecrets(stack));
        } catch (...) {
            // A failing crash report never disturbs the caller.
        }
    }
}

void AppLogger::setNonFatalReporter(NonFatalReporter reporter)
{
    loggerState().reporter = std::move(reporter);
}

void AppLogger::setSink(Sink sink)
{
    loggerState().sink = std::move(sink);
}

} // namespace tessaron
