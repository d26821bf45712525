#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlComponent;
class QQmlEngine;
class QQuickItem;

namespace tessaron {

// Opens a portfolio sheet: the content component under a Pv3SheetHost made
// for the context item; closed by a tap outside, a drag, the frame's close
// button or the content's own close(value). The promise settles with the
// value the sheet closed with, undefined when it was dismissed. The content's
// root gets the host as `dialog`.
//   Pv3Sheets.showPv3Sheet(page, styleSheet).then(style => ...)
class Pv3Sheets : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static constexpr auto HostUrl = "qrc:/qt/qml/Tessaron/PortfolioKit/qml/Pv3SheetHost.qml";

    explicit Pv3Sheets(QQmlEngine &engine, QObject *parent = nullptr);
    static Pv3Sheets *create(QQmlEngine *engine, QJSEngine *);

    Q_INVOKABLE QJSValue showPv3Sheet(QQuickItem *context, QQmlComponent *content);

private:
    QQmlEngine &m_engine;
    QPointer<QQmlComponent> m_host;
};

} // namespace tessaron
