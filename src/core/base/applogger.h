#pragma once

#include <QLoggingCategory>
#include <QString>

#include <functional>

Q_DECLARE_LOGGING_CATEGORY(lcApp)

namespace tessaron {

// The application logger: debug lines are dropped (threshold INFO); every line
// reads "AppLogger: " + message and passes through secret redaction.
class AppLogger {
public:
    enum class Level { Debug = 500, Info = 800, Warning = 900, Error = 1000 };

    // Called for every error line that carries an error (crash reporting's
    // non-fatal report); installed by start-up.
    using NonFatalReporter = std::function<void(const QString &message, const QString &error, const QString &stack)>;

    static void init();
    static void d(const QString &message);
    static void i(const QString &message);
    static void w(const QString &message, const QString &error = {}, const QString &stack = {});
    static void e(const QString &message, const QString &error = {}, const QString &stack = {});

    static void setNonFatalReporter(NonFatalReporter reporter);

    // Every line that passed the threshold, for tests and diagnostics.
    using Sink = std::function<void(Level, const QString &line)>;
    static void setSink(Sink sink);
};

} // namespace tessaron
