#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The tab a desktop stock page opens on: the overview, unless a
// DeskStockStartTab lives. The screen runner sets one up to picture a tab:
//   '/stock-detail set depth Tessaron.StockDetail DeskStockStartTab { tab: 2 }'
class DeskStockStartTab : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int tab READ tab WRITE setTab NOTIFY tabChanged)
public:
    explicit DeskStockStartTab(QObject *parent = nullptr);
    ~DeskStockStartTab() override;

    int tab() const;
    void setTab(int tab);
    // The tab a page opening now starts on.
    static int chosen();

Q_SIGNALS:
    void tabChanged();
};

// QML: DeskStockStartTabs.chosen() where a desktop stock page is made.
class DeskStockStartTabs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE int chosen() const { return DeskStockStartTab::chosen(); }
};

} // namespace tessaron
