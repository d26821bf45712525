#pragma once

#include "features/scanner_kit/deskstockrows.h"

#include <QHash>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

class GadgetListModel;
struct StockModel;

// The day's change in percent by upper-cased symbol; empty for an empty list.
QHash<QString, double> deskScanChanges(const QList<StockModel> &stocks);

// A scanner table's live prices: give it the list of securities and a column
// reads a row's change as `prices.changes[row.symbol]` (undefined when the
// stock is not in the list). The map is replaced whole on each new list, so
// bindings that read it follow the live prices.
//   DeskScanPrices { id: prices; stocks: stockWatch.value ? stockWatch.value.stocks : null }
class DeskScanPrices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::GadgetListModel *stocks READ stocks WRITE setStocks NOTIFY stocksChanged)
    Q_PROPERTY(QVariantMap changes READ changes NOTIFY changesChanged)
    // The last traded price by symbol, for rows that carry none.
    Q_PROPERTY(QVariantMap ltps READ ltps NOTIFY changesChanged)
public:
    explicit DeskScanPrices(QObject *parent = nullptr);
    ~DeskScanPrices() override;

    GadgetListModel *stocks() const { return m_rows.model(); }
    void setStocks(GadgetListModel *stocks);
    QVariantMap changes() const { return m_changes; }
    QVariantMap ltps() const { return m_ltps; }

    // The price a scanner shows for a row, in its table and its inspector
    // alike: the live list's (the quick view's header reads the same list),
    // else the row's own; with `pastDay` the row's own, the close of the day
    // it was scanned on. Null without a price above zero. A binding that
    // reads `ltps` first follows the ticks:
    //   value: { prices.ltps; return row => prices.ltpOf(row.symbol, row.ltp, pastDay) }
    Q_INVOKABLE QVariant ltpOf(const QString &symbol, const QVariant &own, bool pastDay = false) const;
    // The day's change in percent beside that price, from the same source:
    // the live list's where ltpOf takes the list's price, else the row's own;
    // null when that is no number.
    Q_INVOKABLE QVariant changeOf(const QString &symbol, const QVariant &own, bool pastDay = false) const;
    // The move in percent of that price from `base` (a signal's price), so a
    // pane's "since" figure follows the price it shows; null without a price
    // or a base above zero.
    Q_INVOKABLE QVariant moveFrom(
        const QString &symbol, const QVariant &own, const QVariant &base, bool pastDay = false) const;

Q_SIGNALS:
    void stocksChanged();
    void changesChanged();

private:
    void read(const QList<StockModel> &stocks);

    QVariantMap m_changes;
    QVariantMap m_ltps;
    DeskStockRows m_rows {*this, [this](QList<StockModel> stocks) { read(stocks); }};
};

} // namespace tessaron
