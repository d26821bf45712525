#pragma once

#include <QJSValue>
#include <QObject>
#include <QQmlComponent>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// One column of a DeskTable, declared by the page in QML:
//
//   DeskColumn { label: "LTP"; width: 90; numeric: true; role: "ltp"; sortRole: "ltp" }
//   DeskColumn { label: "Symbol"; sortKey: row => row.symbol
//                cell: Component { DeskSymbolCell { required property var row; symbol: row.symbol } } }
//
// The same list of columns lays out the header and every row, so a header
// always lines up with its cells. Columns are descriptions: the table reads
// them when they are handed over and does not follow later edits.
class DeskColumn : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label MEMBER m_label NOTIFY labelChanged)
    // Below 0: no fixed width; the column takes its flex share of the rest.
    Q_PROPERTY(qreal width MEMBER m_width NOTIFY widthChanged)
    Q_PROPERTY(int flex MEMBER m_flex NOTIFY flexChanged)
    // Right-aligned; its first sort is descending (largest first).
    Q_PROPERTY(bool numeric MEMBER m_numeric NOTIFY numericChanged)
    Q_PROPERTY(QString tooltip MEMBER m_tooltip NOTIFY tooltipChanged)
    // The source model's role that the default cell shows as one line of text.
    Q_PROPERTY(QString role MEMBER m_role NOTIFY roleChanged)
    // The sort key: a role of the source model (or a field of its rows'
    // modelData), or a function of the row (which wins when both are given). null, undefined and NaN keys sort last.
    Q_PROPERTY(QString sortRole READ sortRole WRITE setSortRole NOTIFY sortRoleChanged)
    Q_PROPERTY(QJSValue sortKey READ sortKey WRITE setSortKey NOTIFY sortKeyChanged)
    // Made once per row with the required property `row` (see DeskTableRows);
    // without one the cell shows `role` as text.
    Q_PROPERTY(QQmlComponent *cell MEMBER m_cell NOTIFY cellChanged)
    // The fields of the row that the cell reads, when it names them: a new
    // row with the same values in these is not handed to the cell, so a live
    // tick touches only the cells whose figures moved. Unset: every new row
    // is handed.
    Q_PROPERTY(QStringList rowFields READ rowFields WRITE setRowFields NOTIFY rowFieldsChanged)
    // Cells of columns with the same non-empty cellType are interchangeable:
    // when the columns change, a table hands such a cell the new column (its
    // root's `column` property) instead of making one anew.
    Q_PROPERTY(QString cellType MEMBER m_cellType NOTIFY cellTypeChanged)
    // The cell takes its box's whole inner width (it aligns its own content)
    // and is made at it; otherwise it is as wide as it needs, up to that.
    Q_PROPERTY(bool cellFills MEMBER m_cellFills NOTIFY cellFillsChanged)
    // A DeskCellMaker that makes the cells in C++ instead of `cell`, or null.
    Q_PROPERTY(QObject *cellMaker MEMBER m_cellMaker NOTIFY cellMakerChanged)
    Q_PROPERTY(bool sortable READ isSortable NOTIFY sortableChanged)

public:
    explicit DeskColumn(QObject *parent = nullptr);

    const QString &label() const { return m_label; }
    bool isNumeric() const { return m_numeric; }
    const QString &role() const { return m_role; }
    QQmlComponent *cell() const { return m_cell; }
    const QString &cellType() const { return m_cellType; }
    bool cellFills() const { return m_cellFills; }
    QObject *cellMaker() const { return m_cellMaker; }
    const QStringList &rowFields() const { return m_rowFields; }
    bool namesRowFields() const { return m_namesRowFields; }
    const QString &sortRole() const { return m_sortRole; }
    const QJSValue &sortKey() const { return m_sortKey; }
    bool hasSortFunction() const { return m_sortKey.isCallable(); }
    bool isSortable() const { return hasSortFunction() || !m_sortRole.isEmpty(); }

    void setLabel(const QString &label);
    void setNumeric(bool numeric);
    void setSortRole(const QString &role);
    void setSortKey(const QJSValue &key);
    void setRowFields(const QStringList &fields);

Q_SIGNALS:
    // Each property tells its own change, so a new label redraws the header
    // and leaves the cells' boxes alone; columnChanged follows any of them.
    void labelChanged();
    void widthChanged();
    void flexChanged();
    void numericChanged();
    void tooltipChanged();
    void roleChanged();
    void sortRoleChanged();
    void sortKeyChanged();
    void cellChanged();
    void rowFieldsChanged();
    void cellTypeChanged();
    void cellFillsChanged();
    void cellMakerChanged();
    void sortableChanged();
    void columnChanged();

private:
    QString m_label;
    qreal m_width = -1;
    int m_flex = 1;
    bool m_numeric = false;
    QString m_tooltip;
    QString m_role;
    QString m_sortRole;
    QJSValue m_sortKey;
    QQmlComponent *m_cell = nullptr;
    QString m_cellType;
    bool m_cellFills = false;
    QObject *m_cellMaker = nullptr;
    QStringList m_rowFields;
    bool m_namesRowFields = false;
};

} // namespace tessaron
