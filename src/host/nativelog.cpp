#include "host/nativelog.h"

#include "core/base/clock.h"

#include <QDir>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <QFile>
#endif

namespace tessaron {

namespace {

const Clock *s_clock = nullptr;

const Clock &logClock()
{
    static const SystemClock systemClock;
    return s_clock ? *s_clock : systemClock;
}

constexpr qsizetype MaxTempPathLength = 259;

QString temporaryFolder()
{
#ifdef Q_OS_WIN
    wchar_t buffer[MAX_PATH + 1] = {};
    const DWORD length = GetTempPathW(MAX_PATH + 1, buffer);
    if (length == 0 || length > MAX_PATH)
        return {};
    return QString::fromWCharArray(buffer, length);
#else
    return QDir::tempPath();
#endif
}

QString baseFolder()
{
    const QString appData = qEnvironmentVariable("APPDATA");
    if (!appData.isEmpty())
        return appData;
    QString temp = temporaryFolder();
    if (temp.endsWith(QLatin1Char('\\')) || temp.endsWith(QLatin1Char('/')))
        temp.chop(1);
    if (!temp.isEmpty() && temp.size() <= MaxTempPathLength)
        return temp;
    return QStringLiteral(".");
}

void makeFolder(const QString &path)
{
#ifdef Q_OS_WIN
    CreateDirectoryW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()), nullptr);
#else
    QDir().mkdir(path);
#endif
}

void appendToFile(const QString &path, const QByteArray &line)
{
#ifdef Q_OS_WIN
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
    line.reserve(message.size() + 32);
    line.append('[').append(NativeLogTimestamp().toLatin1()).append("] ").append(message).append("\r\n");
    appendToFile(path, line);
}

QString NativeLogDirectory()
{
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
    return QString::asprintf("%d-%02d-%02dT%02d:%02d:%02d.%03d", date.year(), date.month(), date.day(), time.hour(),
        time.minute(), time.second(), time.msec());
}

void SetNativeLogClock(const Clock *clock)
{
    s_clock = clock;
}

} // namespace tessaron
