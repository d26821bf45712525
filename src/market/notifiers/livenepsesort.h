#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The live market table's columns, in header order; QML names them
// SortColumns.SortColumn.symbol, SortColumns.SortColumn.chPercent, ...
namespace SortColumns {
Q_NAMESPACE
QML_ELEMENT
enum class SortColumn { none, symbol, ltp, high, low, ch, chPercent, pClose };
Q_ENUM_NS(SortColumn)
} // namespace SortColumns
using SortColumns::SortColumn;

enum class SortOrder { ascending, descending };

QString toString(SortColumn column); // "SortColumn.ch"
QString toString(SortOrder order); // "SortOrder.descending"

// How the live market table is sorted.
struct LiveNepseSortState {
    Q_GADGET
    Q_PROPERTY(tessaron::SortColumns::SortColumn column MEMBER column)
    Q_PROPERTY(bool ascending READ isAscending)

public:
    SortColumn column = SortColumn::chPercent;
    SortOrder order = SortOrder::descending;

    bool isAscending() const { return order == SortOrder::ascending; }
    // The state after a tap on a column header: the same column flips its
    // order; another column starts ascending for the symbol, else descending.
    LiveNepseSortState tapped(SortColumn tappedColumn) const;

    bool operator==(const LiveNepseSortState &) const = default;
};

// The live table's sort, kept for the whole run.
class LiveNepseSort : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from LiveNepseSortWatch")
    Q_PROPERTY(tessaron::LiveNepseSortState state READ state NOTIFY stateChanged)
public:
    explicit LiveNepseSort(QObject *parent = nullptr);
    ~LiveNepseSort() override;

    const LiveNepseSortState &state() const { return m_state; }
    // The table's header was tapped on that column.
    Q_INVOKABLE void tapColumn(tessaron::SortColumns::SortColumn column);

Q_SIGNALS:
    void stateChanged();

private:
    LiveNepseSortState m_state;
};

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::LiveNepseSortState)
