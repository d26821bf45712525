#pragma once

#include <QJSValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// Whether a page is shown inside a workspace pane (pages drop their own
// chrome there). Read where the page's items are made: the answer never
// changes for an item. QML: DeskEmbedded.of(item).
class DeskEmbedded : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE static bool of(const QObject *item);
};

// How a page announces the stock it shows to the workspace's charts of its
// pane's link colour. QML: DeskWorkspaceLink.publish(item, symbol).
class DeskWorkspaceLink : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Inside a pane: the pane's publish(symbol), which decides whether its
    // link takes it. Elsewhere, from a dialog or popup: the workspace page's
    // publisher while one is set. Otherwise nothing.
    Q_INVOKABLE void publish(QObject *from, const QString &symbol);

    // The workspace page's publisher for symbols from dialogs over it; set
    // while it is shown. Clearing takes out only the publisher given.
    Q_INVOKABLE void setDialogPublisher(const QJSValue &publisher);
    Q_INVOKABLE void clearDialogPublisher(const QJSValue &publisher);

private:
    QJSValue m_dialogPublisher;
};

} // namespace tessaron
