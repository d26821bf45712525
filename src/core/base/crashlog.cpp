/*
 * Writes start-up and crash records to stderr and, once init() has found a folder, to two files.
 * init() stores the clock and the paths in one shared state; each record then masks its message or
 * error text, prints it, and appends it with a time from the stored clock. Paths are read under
 * the mutex, the clock through an atomic. An empty path turns file output off and leaves the
 * console.
 */
#include "core/base/crashlog.h"

#include "core/base/clock.h"
#include "core/base/redact.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QSysInfo>

#include <atomic>
#include <cstdio>
#include <mutex>

namespace tessaron {

namespace {

struct CrashLogState {
    // Read by lines logged from any thread; the clock's owner takes it back
    // before the clock goes (see releaseClock).
    std::atomic<const Clock *> clock = nullptr;
    // The paths below, which init() may set again while other threads log.
    std::mutex mutex;
    QString directory;
    QString startupPath;
    QString crashPath;
};

CrashLogState &crashLogState()
{
    static CrashLogState s;
    return s;
}

// Returns a copy, so the lock is released before any file is written.
QString startupPath()
{
    auto &s = crashLogState();
    const std::lock_guard lock(s.mutex);
    return s.startupPath;
}

QString crashPath()
{
    auto &s = crashLogState();
    const std::lock_guard lock(s.mutex);
    return s.crashPath;
}

void console(const QString &line)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(line));
    std::fflush(stderr);
}

void append(const QString &path, const QString &text)
{
    if (path.isEmpty())
        return;
    // The file is opened and closed for each record, so nothing stays open between lines; a failed
    // open drops the text without telling the caller.
    QFile file(path);
    if (!file.open(QIODevice::Append | QIODevice::Text))
        return;
    file.write(text.toUtf8());
    file.flush();
}

QString now()
{
    static const SystemClock fallback;
    // Read once into a local, so that the null test and the use below see the same pointer.
    const Clock *clock = crashLogState().clock.load();
    return CrashLog::timestamp(clock ? *clock : fallback);
}

bool makeFolder(const QString &base)
{
    const QString dir = QDir(base).filePath(QStringLiteral("Tessaron/Logs"));
    // mkpath() also succeeds for a folder that already exists, so writability is tested
    // separately.
    return QDir().mkpath(dir) && QFileInfo(dir).isWritable();
}

} // namespace

QString CrashLog::timestamp(const Clock &clock)
{
    return clock.nowLocal().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

QString CrashLog::resolveLogDirectory()
{
    const QString appData = qEnvironmentVariable("APPDATA");
    const QString base
        = appData.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) : appData;
    if (!base.isEmpty() && makeFolder(base))
        return QDir(base).filePath(QStringLiteral("Tessaron/Logs"));
    // The temporary folder is used as it is.
    const QString temp = QDir::tempPath();
    if (!temp.isEmpty() && QFileInfo(temp).isDir() && QFileInfo(temp).isWritable())
        return temp;
    return {};
}

void CrashLog::init(const Clock &clock)
{
    auto &s = crashLogState();
    s.clock = &clock;
    const QString directory = resolveLogDirectory();
    {
        // This scope must end before info() is called: info() takes the same mutex through
        // startupPath(), and one thread cannot lock a std::mutex twice.
        const std::lock_guard lock(s.mutex);
        s.directory = directory;
        s.startupPath
            = directory.isEmpty() ? QString() : QDir(directory).filePath(QString::fromLatin1(StartupFileName));
        s.crashPath = directory.isEmpty() ? QString() : QDir(directory).filePath(QString::fromLatin1(CrashFileName));
    }
    info(QStringLiteral("CrashLog initialized at ")
        + (directory.isEmpty() ? QStringLiteral("(console only)") : QDir::toNativeSeparators(directory)));
}

void CrashLog::info(const QString &message)
{
    const QString safe = redactSecrets(message);
    console(QStringLiteral("STARTUP: ") + safe);
    append(startupPath(), QLatin1Char('[') + now() + QStringLiteral("] ") + safe + QLatin1Char('\n'));
}

void CrashLog::record(const QString &label, const QString &error, const QString &stack)
{
    const QString safeError = redactSecrets(error);
    console(QStringLiteral("FATAL [") + label + QStringLiteral("]: ") + safeError);
    if (!stack.isEmpty())
        console(stack);
    // The whole record is built in memory and handed to append() once, rather than opening the
    // file for each line.
    QString block = QString(40, QLatin1Char('=')) + QLatin1Char('\n');
    block += QLatin1Char('[') + now() + QStringLiteral("] FATAL during: ") + label + QLatin1Char('\n');
    block += QStringLiteral("Platform: ") + QSysInfo::productType() + QLatin1Char(' ') + QSysInfo::productVersion()
        + QLatin1Char('\n');
    block += QStringLiteral("Error: ") + safeError + QLatin1Char('\n');
    if (!stack.isEmpty())
        block += QStringLiteral("Stack:\n") + stack + QLatin1Char('\n');
    append(crashPath(), block);
}

QString CrashLog::logDirectory()
{
    auto &s = crashLogState();
    const std::lock_guard lock(s.mutex);
    return s.directory;
}

void CrashLog::releaseClock(const Clock &clock)
{
    // Clears the pointer only if it is still this clock: after init() with one clock and then with
    // a second, releasing the first leaves the second in use.
    const Clock *expected = &clock;
    crashLogState().clock.compare_exchange_strong(expected, nullptr);
}

void CrashLog::reset()
{
    // With the paths empty, later lines reach only the console until init() runs again.
    auto &s = crashLogState();
    s.clock = nullptr;
    const std::lock_guard lock(s.mutex);
    s.directory.clear();
    s.startupPath.clear();
    s.crashPath.clear();
}

} // namespace tessaron
