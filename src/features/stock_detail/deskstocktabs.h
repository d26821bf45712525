#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The tab a desktop stock page opens on (0, the overview, unless set). The
// screen runner's samples set it to picture one tab:
//   '/stock-detail set floor Tessaron.StockDetail QtObject { Component.onCompleted:
//    DeskStockTabs.openingTab = 3; Component.onDestruction: DeskStockTabs.openingTab = 0 }'
class DeskStockTabs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int openingTab READ openingTab WRITE setOpeningTab NOTIFY openingTabChanged)
public:
    using QObject::QObject;
    int openingTab() const { return s_openingTab; }
    // Refused outside the ten tabs.
    void setOpeningTab(int tab);

Q_SIGNALS:
    void openingTabChanged();

private:
    static inline int s_openingTab = 0;
};

} // namespace tessaron
