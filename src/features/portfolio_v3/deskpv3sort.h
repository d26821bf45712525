#pragma once

#include "core/base/decimal.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace tessaron {

struct Holding;
enum class HoldingSort;

// The desktop holdings sort: its keys, the two modes (held and sold) and the
// translation to and from the phone screens' sort, which has no direction.
enum class DeskPv3SortKey {
    value,
    invested,
    profit,
    today,
    name,
    units,
    avgCost,
    ltp,
    total,
    soldFor,
    booked,
    dividends,
    lastActivity,
};

struct DeskPv3Sort {
    DeskPv3SortKey key = DeskPv3SortKey::value;
    bool ascending = false;

    friend bool operator==(const DeskPv3Sort &, const DeskPv3Sort &) = default;
};

namespace DeskPv3 {

QString keyName(DeskPv3SortKey key); // "value", "avgCost", ...
std::optional<DeskPv3SortKey> keyOf(const QString &name);
QString keyLabel(DeskPv3SortKey key);
// Ascending only for the symbol.
bool defaultAscending(DeskPv3SortKey key);
DeskPv3Sort withDefaultDirection(DeskPv3SortKey key);
// The drop-down's keys of a mode, in its order.
QList<DeskPv3SortKey> modeKeys(bool sold);
DeskPv3Sort modeDefault(bool sold);
std::optional<HoldingSort> phoneSort(DeskPv3SortKey key);
// The desktop's choice when made, else the phone's sort in its default direction.
DeskPv3Sort watchSort(const std::optional<DeskPv3Sort> &desk, HoldingSort phone);
// A key the mode does not offer shows and sorts as the mode's default.
DeskPv3Sort resolveSort(DeskPv3Sort sort, bool sold);
// A heading's click: the same key flips, another starts in its default direction.
DeskPv3Sort clicked(DeskPv3Sort current, DeskPv3SortKey key);

// Open holdings first, then closed ones; ties by symbol A to Z in either direction.
QList<Holding> sortHoldings(const QList<Holding> &holdings, DeskPv3Sort sort, const QDateTime &now);

// The table's columns that fit a panel of that width, in their order, with
// their widths (the stock column's first).
struct FittedColumn {
    DeskPv3SortKey key;
    double width = 0;
};
QList<FittedColumn> fitColumns(double panelWidth, bool sold);

} // namespace DeskPv3

// Signed whole numbers of the portfolio panels: "+1,234", "0", "-1,50,000".
QString deskSignedWhole(Decimal value);
// "Rs 1,23,456", whole rupees.
QString deskRs(Decimal value);
// "+Rs 1,200", "Rs 0", "-Rs 1".
QString deskSignedRs(Decimal value);
// "150", "10.50".
QString deskUnits(Decimal value);

} // namespace tessaron
