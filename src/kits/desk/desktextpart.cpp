#include "kits/desk/desktextpart.h"

#include <QLoggingCategory>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

namespace tessaron {

namespace {
Q_LOGGING_CATEGORY(lcTextPart, "tessaron.desk.textpart")
const QString PartName = QStringLiteral("deskTextPart");
} // namespace

DeskTextPart::DeskTextPart(QQmlEngine *engine) : QObject(engine), m_component(engine)
{
    setObjectName(PartName);
    m_component.setData("import QtQuick\nText {}", QUrl(QStringLiteral("qrc:/qt/qml/Tessaron/Desk/DeskTextPart.qml")));
    if (m_component.isError())
        qCWarning(lcTextPart) << "a table's text cell does not load:" << m_component.errorString();
}

DeskTextPart *DeskTextPart::of(QQmlEngine *engine)
{
    if (!engine)
        return nullptr;
    auto *part = engine->findChild<DeskTextPart *>(PartName, Qt::FindDirectChildrenOnly);
    return part ? part : new DeskTextPart(engine);
}

QQuickItem *DeskTextPart::begin(QQuickItem *parent)
{
    if (!m_component.isReady())
        return nullptr;
    QObject *object = m_component.beginCreate(m_component.engine()->rootContext());
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        delete object;
        return nullptr;
    }
    if (parent) {
        item->setParent(parent);
        item->setParentItem(parent);
    }
    if (!properties.ready)
        properties.read(item->metaObject());
    return item;
}

} // namespace tessaron
