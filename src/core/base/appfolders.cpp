/*
 * Looks up a per-user folder, creates it and sets its permissions again on every call, in the same
 * way for data and cache.
 */
#include "core/base/appfolders.h"

#include "core/base/applogger.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace tessaron {

namespace {

constexpr QFileDevice::Permissions OwnerOnlyFolder
    = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

QString ownerOnlyFolder(QStandardPaths::StandardLocation location)
{
    const QString folder = QStandardPaths::writableLocation(location);
    // Qt gives an empty path when it can determine no location; it is passed on before anything is
    // created, so callers must expect it.
    if (folder.isEmpty())
        return folder;
    if (!QDir().mkpath(folder) || !QFile::setPermissions(folder, OwnerOnlyFolder))
        AppLogger::w(QStringLiteral("Cannot keep %1 to its owner").arg(QDir::toNativeSeparators(folder)));
    return folder;
}

} // namespace

QString appDataFolder()
{
    return ownerOnlyFolder(QStandardPaths::AppDataLocation);
}

QString appCacheFolder()
{
    return ownerOnlyFolder(QStandardPaths::CacheLocation);
}

} // namespace tessaron
