/*
 * Appends one stamped line per call to the host's text log, working out the folder afresh each
 * time. AppendNativeLog has NativeLogDirectory choose a base and create the folders, builds the
 * whole line in memory and hands it to appendToFile. Time stamps come through logClock, which
 * prefers the clock set by SetNativeLogClock. No application object is needed, so HostProgram can
 * log before it makes one.
 */
#include "host/nativelog.h"

#include "core/base/clock.h"

#include <QDir>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <QFile>
#include <QStandardPaths>
#endif

namespace tessaron {

namespace {

// Not owned: a clock set here must outlive the log calls that follow, or be replaced by null,
// which brings the system clock back.
const Clock *s_clock = nullptr;

const Clock &logClock()
{
    static const SystemClock systemClock;
    return s_clock ? *s_clock : systemClock;
}

#ifdef Q_OS_WIN
constexpr qsizetype MaxTempPathLength = 259;

QString temporaryFolder()
{
    wchar_t buffer[MAX_PATH + 1] = {};
    const DWORD length = GetTempPathW(MAX_PATH + 1, buffer);
    // On success the length excludes the terminating zero; a larger value is the size a too small
    // buffer would have needed.
    if (length == 0 || length > MAX_PATH)
        return {};
    QString temp = QString::fromWCharArray(buffer, length);
    if (temp.endsWith(QLatin1Char('\\')) || temp.endsWith(QLatin1Char('/')))
        temp.chop(1);
    // Measured after the separator is cut: 260 characters ending in a backslash become 259 and are
    // accepted, 260 without one are refused.
    return temp.size() <= MaxTempPathLength ? temp : QString();
}
#endif

QString baseFolder()
{
    // Looked at on every platform, so off Windows too it takes precedence over the user's data
    // folder.
    const QString appData = qEnvironmentVariable("APPDATA");
    if (!appData.isEmpty())
        return appData;
#ifdef Q_OS_WIN
    const QString fallback = temporaryFolder();
#else
    // The user's own data folder, where the module's logs lie too: the shared
    // temporary folder would let every user of the machine read the log.
    const QString fallback = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // makeFolder creates a single level, so the base has to exist before the product folder can be
    // made in it.
    if (!fallback.isEmpty())
        QDir().mkpath(fallback);
#endif
    return fallback.isEmpty() ? QStringLiteral(".") : fallback;
}

// The result is ignored because the folder usually exists already; an existing one keeps its
// permissions.
void makeFolder(const QString &path)
{
#ifdef Q_OS_WIN
    CreateDirectoryW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()), nullptr);
#else
    QDir().mkdir(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
#endif
}

void appendToFile(const QString &path, const QByteArray &line)
{
#ifdef Q_OS_WIN
    // Append access alone makes each write land at the file's end, and the share flags let others
    // read and write it meanwhile.
    HANDLE file = CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
        FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, line.constData(), DWORD(line.size()), &written, nullptr);
    CloseHandle(file);
#else
    // Append mode and one unbuffered write: every line is one append, so
    // other readers and writers of the file never see half a line.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return;
    file.write(line);
#endif
}

} // namespace

void AppendNativeLog(QByteArrayView message)
{
    const QString path = QDir(NativeLogDirectory()).filePath(QString::fromLatin1(NativeLogFileName));
    QByteArray line;
    // The 32 extra bytes cover the 23 of a stamp with a four-digit year and the 5 of brackets,
    // blank and line end.
    line.reserve(message.size() + 32);
    line.append('[').append(NativeLogTimestamp().toLatin1()).append("] ").append(message).append("\r\n");
    appendToFile(path, line);
}

QString NativeLogDirectory()
{
    // The product folder must come first, as the log folder is created inside it.
    const QString product = baseFolder() + QStringLiteral("/Tessaron");
    makeFolder(product);
    const QString logs = product + QStringLiteral("/Logs");
    makeFolder(logs);
    return logs;
}

QString NativeLogTimestamp()
{
    return FormatNativeLogTimestamp(logClock().nowLocal());
}

QString FormatNativeLogTimestamp(const QDateTime &localTime)
{
    const QDate date = localTime.date();
    const QTime time = localTime.time();
    // 5 January 2024, 9:07:03 and 42 ms gives 2024-01-05T09:07:03.042, with no zone offset.
    return QString::asprintf("%d-%02d-%02dT%02d:%02d:%02d.%03d", date.year(), date.month(), date.day(), time.hour(),
        time.minute(), time.second(), time.msec());
}

void SetNativeLogClock(const Clock *clock)
{
    s_clock = clock;
}

} // namespace tessaron
