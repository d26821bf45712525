#include "standin/core/datadir.h"

#include <QDir>
#include <QFileInfo>

namespace tessaron::standin {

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

} // namespace tessaron::standin
