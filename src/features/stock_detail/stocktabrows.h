#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

struct DividendEntry;
struct PriceHistoryModel;
class FloorSheetNotifier;
class PriceHistoryNotifier;
class SymbolDividendsNotifier;
Q_MOC_INCLUDE("market/notifiers/floorsheetnotifier.h")
Q_MOC_INCLUDE("market/notifiers/pricehistorynotifier.h")
Q_MOC_INCLUDE("features/home/dividends.h")

// The stock page's tables as rows of texts, built in one pass in C++ so that
// a page of trades is laid out within a frame.
namespace stocktabrows {
// DATE, VOLUME, CH%, CLOSE, TURNOVER; each volume and turnover in its own
// unit, as every page writes it.
QList<QStringList> priceHistory(const QList<PriceHistoryModel> &days);
// Per day, whether its change is below zero (drawn as a loss), also a fall too small to show.
QList<bool> priceHistoryFalls(const QList<PriceHistoryModel> &days);
// FY, Bonus, Cash, Total, Book Closure ("—" when the date is absent).
QList<QStringList> dividends(const QList<DividendEntry> &entries);
} // namespace stocktabrows

class StockTabRows : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QList<QStringList> floorSheet(tessaron::FloorSheetNotifier *notifier) const;
    Q_INVOKABLE int floorSheetSortColumn(tessaron::FloorSheetNotifier *notifier) const;
    Q_INVOKABLE bool floorSheetSortDescending(tessaron::FloorSheetNotifier *notifier) const;
    // The field to hand the notifier's setSort, or -2 when the column has none.
    Q_INVOKABLE int floorSheetSortField(int column, int order) const;
    Q_INVOKABLE QList<QStringList> priceHistory(tessaron::PriceHistoryNotifier *notifier) const;
    Q_INVOKABLE QList<bool> priceHistoryFalls(tessaron::PriceHistoryNotifier *notifier) const;
    Q_INVOKABLE QList<QStringList> dividends(tessaron::SymbolDividendsNotifier *notifier) const;
};

} // namespace tessaron
