#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

namespace tessaron::test {

// Points "APPDATA" at a fresh folder for the native log while it lives.
class NativeLogCapture {
public:
    NativeLogCapture();
    ~NativeLogCapture();

    QString appData() const { return m_dir.path(); }
    QString logPath() const;
    QByteArray contents() const;
    // The messages of the lines, without time stamps and line ends.
    QStringList messages() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_saved;
    bool m_wasSet;
};

// The folder whose "data" holds the stand-in application module.
QString fixtureDirectory();

} // namespace tessaron::test
