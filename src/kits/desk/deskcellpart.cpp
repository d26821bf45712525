#include "kits/desk/deskcellpart.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QString>
#include <QUrl>

namespace tessaron {

namespace {
Q_LOGGING_CATEGORY(lcDeskCellPart, "tessaron.desk.cellpart")
} // namespace

QQmlComponent *deskCellPart(
    QQmlEngine *engine, const QString &name, const QByteArray &qml, const QUrl &url, const char *what)
{
    if (!engine)
        return nullptr;
    if (auto *part = engine->findChild<QQmlComponent *>(name, Qt::FindDirectChildrenOnly))
        return part;
    auto *part = new QQmlComponent(engine, engine);
    part->setObjectName(name);
    part->setData(qml, url);
    if (part->isError())
        qCWarning(lcDeskCellPart) << what << "does not load:" << part->errorString();
    return part;
}

} // namespace tessaron
