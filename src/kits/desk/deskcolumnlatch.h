#pragma once

#include <QList>
#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

class DeskColumn;
class DeskTableRows;

// Hands a DeskTable's column list to its rows once per frame.
//
// A list property is written one element at a time (a clear, then one append
// per column), so a page's new column list passes through every shorter list
// on its way, and a list that follows another list (a frame's fitted columns
// of the page's columns) goes through all of those for each of its steps.
// The latch takes every step, keeps only the last and hands it over when the
// frame is drawn: as `shown`, and to `rows` (whose columns a table's rows
// and cell boxes follow) in one call. Outside a window, and until the first
// frame after the latch is made (what a page sets up with its table), each
// list is handed over at once.
class DeskColumnLatch : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<tessaron::DeskColumn> columns READ columnList NOTIFY columnsChanged)
    Q_PROPERTY(tessaron::DeskTableRows *rows READ rows WRITE setRows NOTIFY rowsChanged)
    Q_PROPERTY(QQmlListProperty<tessaron::DeskColumn> shown READ shownList NOTIFY shownChanged)

public:
    explicit DeskColumnLatch(QQuickItem *parent = nullptr);

    QQmlListProperty<DeskColumn> columnList();
    DeskTableRows *rows() const { return m_rows; }
    void setRows(DeskTableRows *rows);
    QQmlListProperty<DeskColumn> shownList();

    // Hands the pending list over now.
    Q_INVOKABLE void apply();

Q_SIGNALS:
    void columnsChanged();
    void rowsChanged();
    void shownChanged();

protected:
    void componentComplete() override;
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    static void appendColumn(QQmlListProperty<DeskColumn> *list, DeskColumn *column);
    static qsizetype columnCount(QQmlListProperty<DeskColumn> *list);
    static DeskColumn *columnAt(QQmlListProperty<DeskColumn> *list, qsizetype index);
    static void clearColumns(QQmlListProperty<DeskColumn> *list);
    static qsizetype shownCount(QQmlListProperty<DeskColumn> *list);
    static DeskColumn *shownAt(QQmlListProperty<DeskColumn> *list, qsizetype index);
    void changed();

    QList<DeskColumn *> m_columns;
    QList<DeskColumn *> m_shown;
    QPointer<DeskTableRows> m_rows;
    bool m_pending = false;
    bool m_making = true; // until the first frame
};

} // namespace tessaron
