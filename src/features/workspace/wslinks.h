#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The link colours as the pane headers read them, from the model's one table.
class WsLinks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    // {name, label, color} in menu order; "none" has no colour.
    Q_INVOKABLE QVariantList all() const;
    // Undefined for "none" and for names of no link.
    Q_INVOKABLE QVariant colorOf(const QString &name) const;
    // "Link" for a pane without a link, else "Green link" and so on.
    Q_INVOKABLE QString tooltipOf(const QString &name) const;
};

} // namespace tessaron
