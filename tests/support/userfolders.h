#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace tessaron::test {

// The user's data and cache homes (XDG_DATA_HOME, XDG_CACHE_HOME) in a
// temporary folder for the life of the object, so the application's own
// folders land there; the standard paths' test mode is off meanwhile.
class TemporaryUserFolders {
public:
    TemporaryUserFolders()
        : m_data(qgetenv("XDG_DATA_HOME")),
          m_cache(qgetenv("XDG_CACHE_HOME")),
          m_hadData(qEnvironmentVariableIsSet("XDG_DATA_HOME")),
          m_hadCache(qEnvironmentVariableIsSet("XDG_CACHE_HOME")),
          m_testMode(QStandardPaths::isTestModeEnabled())
    {
        QStandardPaths::setTestModeEnabled(false);
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("data"))));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("cache"))));
    }
    ~TemporaryUserFolders()
    {
        restore("XDG_DATA_HOME", m_hadData, m_data);
        restore("XDG_CACHE_HOME", m_hadCache, m_cache);
        QStandardPaths::setTestModeEnabled(m_testMode);
    }
    TemporaryUserFolders(const TemporaryUserFolders &) = delete;
    TemporaryUserFolders &operator=(const TemporaryUserFolders &) = delete;

    bool isValid() const { return m_dir.isValid(); }

    // What an earlier run that did not care left behind: the folder, open to everyone's reading.
    static bool makeOpenFolder(const QString &folder)
    {
        return QDir().mkpath(folder)
            && QFile::setPermissions(folder,
                QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                    | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
    }
    // The folder exists and only its owner may enter it.
    static bool isOwnerOnly(const QString &folder)
    {
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        return QFileInfo(folder).isDir() && (QFile::permissions(folder) & others) == 0;
    }

private:
    static void restore(const char *name, bool had, const QByteArray &value)
    {
        if (had)
            qputenv(name, value);
        else
            qunsetenv(name);
    }

    QTemporaryDir m_dir;
    QByteArray m_data;
    QByteArray m_cache;
    bool m_hadData;
    bool m_hadCache;
    bool m_testMode;
};

} // namespace tessaron::test
