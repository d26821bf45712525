/*
 * Maps the data folder to fixed paths, creates its main folders and restricts files that hold
 * secrets.
 */
#include "standin/core/datadir.h"

#include "standin/core/standinlogging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tessaron::standin {

// Made absolute once, so a later change of working directory does not move the folder.
DataDir::DataDir(QString root) : m_root(QDir::cleanPath(QFileInfo(root).absoluteFilePath())) { }

QString DataDir::path(const QString &relative) const
{
    return m_root + QLatin1Char('/') + relative;
}

bool DataDir::ensure(QString *error) const
{
    for (const QString &folder : {m_root, storageRoot(), outbox()}) {
        if (!QDir().mkpath(folder)) {
            if (error)
                *error = QStringLiteral("cannot create the folder %1").arg(folder);
            return false;
        }
    }
    return true;
}

bool DataDir::narrowToOwner(const QString &file)
{
    const QFileDevice::Permissions permissions = QFile::permissions(file);
    // The User bits describe the current user's own access, so they don't count as exposure. Mode
    // 0600 passes; 0644 has group and other read bits and is narrowed.
    if ((permissions & ~(OwnerOnly | QFileDevice::ReadUser | QFileDevice::WriteUser)) == 0)
        return true;
    qCWarning(lcStandin).noquote() << QFileInfo(file).fileName() << "was open to others; now owner-only";
    return QFile::setPermissions(file, OwnerOnly);
}

} // namespace tessaron::standin
