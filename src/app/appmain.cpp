#include "core/platform/enginehost.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Tessaron_CorePlugin)

extern "C" Q_DECL_EXPORT int tessaronAppMain(tessaron::EngineHost *host, int /*argc*/, const char *const * /*argv*/)
{
    QQmlEngine &engine = host->qmlEngine();
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Tessaron/Core/qml/RootView.qml")));
    auto *item = qobject_cast<QQuickItem *>(component.create());
    if (!item) {
        qCritical("%s", qUtf8Printable(component.errorString()));
        return 1;
    }
    item->setParentItem(host->window().contentItem());
    return 0;
}
