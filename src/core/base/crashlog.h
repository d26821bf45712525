#pragma once

#include <QString>

namespace tessaron {

class Clock;

// The application module's two plain-text logs in the product's "Logs"
// folder: the start-up log ("[time] message" lines) and the crash log
// (blocks of FATAL records). Process-wide; lines written before init reach
// only the console.
class CrashLog {
public:
    static constexpr auto StartupFileName = "tessaron_startup.log";
    static constexpr auto CrashFileName = "tessaron_crash.log";

    // Resolves the folder from the environment ("APPDATA", then the
    // application-support folder, then the temporary folder) and writes the
    // first line. Never fails.
    static void init(const Clock &clock);
    // Stops reading `clock` (when it is the one init() took) before it is
    // destroyed: later lines read the system's time.
    static void releaseClock(const Clock &clock);

    // The folder resolution alone, for tests: the folder that holds both files,
    // or an empty string when none can be had.
    static QString resolveLogDirectory();

    static void info(const QString &message);
    static void record(const QString &label, const QString &error, const QString &stack = {});

    static QString logDirectory();

    // Local ISO-8601 time with milliseconds and no zone suffix.
    static QString timestamp(const Clock &clock);

    // Forgets the files (tests).
    static void reset();
};

} // namespace tessaron
