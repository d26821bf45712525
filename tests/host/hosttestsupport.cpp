/*
 * Redirects the native log to a temporary folder through "APPDATA" and reads it back as bytes or
 * as bare messages.
 */
#include "hosttestsupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace tessaron::test {

NativeLogCapture::NativeLogCapture() : m_saved(qgetenv("APPDATA")), m_wasSet(qEnvironmentVariableIsSet("APPDATA"))
{
    qputenv("APPDATA", m_dir.path().toUtf8());
}

NativeLogCapture::~NativeLogCapture()
{
    // An empty saved value could mean either empty or unset, so the flag decides.
    if (m_wasSet)
        qputenv("APPDATA", m_saved);
    else
        qunsetenv("APPDATA");
}

QString NativeLogCapture::logPath() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("Tessaron/Logs/tessaron_native.log"));
}

QByteArray NativeLogCapture::contents() const
{
    QFile file(logPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList NativeLogCapture::messages() const
{
    static const QRegularExpression stamp(
        QStringLiteral("^\\[\\d+-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d\\] "));
    // Every line ends in CR LF, so splitting leaves an empty last part, which is skipped.
    QStringList lines = QString::fromUtf8(contents()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (QString &line : lines)
        line.remove(stamp);
    return lines;
}

QString fixtureDirectory()
{
    return QStringLiteral(HOST_TEST_FIXTURE_DIR);
}

} // namespace tessaron::test
