/*
 * Sends a warning and an error through the logger and checks both outlets, the captured log lines
 * and the non-fatal reporter: secret values must be gone while the words around them stay
 * readable.
 */
#include "asynctesting.h"
#include "core/base/applogger.h"
#include "logcapture.h"

#include <gtest/gtest.h>

using tessaron::AppLogger;

TEST(AppLoggerTest, LinesAndNonFatalReports_MaskSecretValuesOnly)
{
    tessaron::test::LogCapture log;
    QStringList reported;
    AppLogger::setNonFatalReporter([&](const QString &message, const QString &error, const QString &stack) {
        reported << message << error << stack;
    });

    // WEAK_PASSWORD is an error code followed by a colon, not a password with its value, so
    // masking must leave it alone.
    AppLogger::w(QStringLiteral("sign-up refused"), QStringLiteral("WEAK_PASSWORD : too short"));
    AppLogger::e(QStringLiteral("read failed for token=t0ps3cret"), QStringLiteral("Bearer abc.def.ghi refused"),
        QStringLiteral("at request(password=hunter2)"));
    // The reporter holds a reference to the local list, so it is taken out before that list goes.
    AppLogger::setNonFatalReporter({});

    const QString everything = log.lines.join('\n') + '\n' + reported.join('\n');
    for (const char *secret : {"t0ps3cret", "abc.def.ghi", "hunter2"})
        EXPECT_FALSE(everything.contains(QLatin1String(secret))) << secret << "\n" << everything.toStdString();
    EXPECT_TRUE(log.lines.value(0).startsWith(QStringLiteral("sign-up refused | WEAK_PASSWORD")))
        << log.lines.value(0).toStdString();
    // The first report is the error's, which shows that the earlier warning was not passed to the
    // reporter.
    EXPECT_TRUE(reported.value(0).startsWith(QStringLiteral("read failed for token=")))
        << reported.value(0).toStdString();
}
