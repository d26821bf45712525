#pragma once

#include "desktop/shell/desktradingdesk.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The Trading Desk group's entries for QML: set `desk`; `entries` follows
// its items as maps with title, destinationId (empty for a tool), icon,
// heavy, image and fixed; `menu(title)` gives an entry's context menu as
// maps with label, icon, action and destructive (a divider has no label).
class DeskTradingDeskEntries : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::DeskTradingDesk *desk READ desk WRITE setDesk NOTIFY deskChanged)
    Q_PROPERTY(QVariantList entries READ entries NOTIFY entriesChanged)
public:
    using QObject::QObject;

    DeskTradingDesk *desk() const { return m_desk; }
    void setDesk(DeskTradingDesk *desk);
    QVariantList entries() const;

    Q_INVOKABLE QVariantList menu(const QString &title) const;

Q_SIGNALS:
    void deskChanged();
    void entriesChanged();

private:
    void read();

    QPointer<DeskTradingDesk> m_desk;
    QList<DeskTradingDeskEntry> m_entries;
    QMetaObject::Connection m_itemsChanged;
};

} // namespace tessaron
