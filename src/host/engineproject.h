#pragma once

#include <QByteArrayList>
#include <QCoreApplication>
#include <QDir>
#include <QString>

namespace tessaron {

// What the engine loads: the application module inside the data directory,
// its entry point and the arguments handed to it. Relative paths resolve
// against the base directory (empty: the executable's folder).
struct EngineProject {
    QString baseDirectory;
    QString dataDirectory = QStringLiteral("data");
    QString applicationModule = QStringLiteral("app.so");
    // Empty selects the module's default entry point.
    QString entryPoint;
    QByteArrayList entryPointArguments;

    QString applicationModulePath() const
    {
        const QDir base(baseDirectory.isEmpty() ? QCoreApplication::applicationDirPath() : baseDirectory);
        return QDir(base.filePath(dataDirectory)).filePath(applicationModule);
    }
};

} // namespace tessaron
