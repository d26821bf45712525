#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

namespace tessaron {

// The live market table's columns, in header order.
enum class SortColumn { none, symbol, ltp, high, low, ch, chPercent, pClose };
enum class SortOrder { ascending, descending };

QString toString(SortColumn column); // "SortColumn.ch"
QString toString(SortOrder order); // "SortOrder.descending"

// How the live market table is sorted.
struct LiveNepseSortState {
    Q_GADGET
    Q_PROPERTY(int column READ columnIndex)
    Q_PROPERTY(bool ascending READ isAscending)

public:
    SortColumn column = SortColumn::chPercent;
    SortOrder order = SortOrder::descending;

    int columnIndex() const { return int(column); }
    bool isAscending() const { return order == SortOrder::ascending; }
    // The state after a tap on a column header: the same column flips its
    // order; another column starts ascending for the symbol, else descending.
    LiveNepseSortState tapped(SortColumn tappedColumn) const;

    bool operator==(const LiveNepseSortState &) const = default;
};

// The live table's sort, kept for the whole run.
class LiveNepseSort : public QObject {
    Q_OBJECT
    Q_PROPERTY(tessaron::LiveNepseSortState state READ state NOTIFY stateChanged)
public:
    explicit LiveNepseSort(QObject *parent = nullptr);
    ~LiveNepseSort() override;

    const LiveNepseSortState &state() const { return m_state; }
    void tapColumn(SortColumn column);
    // QML: the column's index in header order (0 = none ... 7 = pClose).
    Q_INVOKABLE void tapColumnAt(int column);

Q_SIGNALS:
    void stateChanged();

private:
    LiveNepseSortState m_state;
};

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::LiveNepseSortState)
