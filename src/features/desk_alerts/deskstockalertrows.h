#pragma once

#include "core/state/gadgetlist.h"
#include "features/desk_alerts/deskdistance.h"
#include "features/watchlist/watchlistmodels.h"
#include "market/models/stockmodel.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

Q_MOC_INCLUDE("features/watchlist/watchlistnotifiers.h")
Q_MOC_INCLUDE("market/notifiers/stocknotifier.h")

namespace tessaron {

class AlertNotifier;
class StockNotifier;

// One row of the desktop stock alerts table, with every figure it shows
// and sorts by worked out once.
struct DeskStockAlertRow {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString watchlistId MEMBER watchlistId)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString alertType MEMBER alertType)
    Q_PROPERTY(QVariant value READ valueNumber)
    Q_PROPERTY(bool enabled MEMBER enabled)
    Q_PROPERTY(bool pending MEMBER pending)
    // "active", "triggered" or "off".
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QVariant price READ priceNumber)
    Q_PROPERTY(QVariant change READ changeNumber)
    Q_PROPERTY(QString conditionWords MEMBER conditionWords)
    Q_PROPERTY(QString conditionValue MEMBER conditionValue)
    // Price kinds: the distance of the cell; otherwise unknown.
    Q_PROPERTY(tessaron::DeskDistance distance MEMBER distance)
    Q_PROPERTY(bool priceKind READ priceKind)
    Q_PROPERTY(QVariant toGo READ toGoNumber)
    Q_PROPERTY(QString closeness MEMBER closeness)
    Q_PROPERTY(QVariant distanceKey READ distanceKeyNumber)
    Q_PROPERTY(QString when MEMBER when)
    Q_PROPERTY(int typeOrder MEMBER typeOrder)
    // The item as the price alert dialog takes it.
    Q_PROPERTY(QVariantMap item READ itemMap)
public:
    WatchlistItem source;
    QString key;
    QString watchlistId;
    QString symbol;
    QString name;
    QString alertType;
    bool enabled = true;
    bool pending = false;
    QString status;
    std::optional<double> price;
    std::optional<double> change;
    QString conditionWords;
    QString conditionValue;
    DeskDistance distance;
    std::optional<Decimal> toGo;
    QString closeness;
    std::optional<double> distanceKey;
    QString when;
    int typeOrder = 0;

    QVariant valueNumber() const;
    QVariant priceNumber() const;
    QVariant changeNumber() const;
    QVariant toGoNumber() const;
    QVariant distanceKeyNumber() const;
    bool priceKind() const { return alertType == u"priceAbove" || alertType == u"priceBelow"; }
    QVariantMap itemMap() const;
    bool operator==(const DeskStockAlertRow &) const = default;
};

// One row for an item of the alert list (on unless a pending switch says
// otherwise), or for an alert switched off on this page (the server no
// longer lists it), with the live stock of its symbol.
DeskStockAlertRow deskStockAlertRow(
    const WatchlistItem &item, const StockModel *stock, bool enabled, bool pending, const QDateTime &now);

// The rows of the desktop stock alerts page: the alert list's items in its
// order, then the alerts switched off here, kept so they stay listed as
// "Off" and can be switched on again; filtered by status and search text.
// The kept-off copies and the pending switches live as long as the page.
class DeskStockAlertRows : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::AlertNotifier *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(tessaron::StockNotifier *stocks READ stocks WRITE setStocks NOTIFY sourceChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed)
    Q_PROPERTY(QString status READ status WRITE setStatus NOTIFY changed)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rowsModel CONSTANT)
    Q_PROPERTY(int total READ total NOTIFY changed)
    Q_PROPERTY(int shown READ shown NOTIFY changed)
    // Per status ("all", "active", "triggered", "off"); empty without a list.
    Q_PROPERTY(QVariantMap counts READ counts NOTIFY changed)
    Q_PROPERTY(bool hasList READ hasList NOTIFY changed)
public:
    explicit DeskStockAlertRows(QObject *parent = nullptr);
    ~DeskStockAlertRows() override;

    AlertNotifier *source() const;
    void setSource(AlertNotifier *source);
    StockNotifier *stocks() const;
    void setStocks(StockNotifier *stocks);
    const QString &query() const { return m_query; }
    void setQuery(const QString &query);
    const QString &status() const { return m_status; }
    void setStatus(const QString &status);

    GadgetList<DeskStockAlertRow> *rowsModel() { return &m_rows; }
    int total() const { return int(m_all.size()); }
    int shown() const { return m_rows.size(); }
    QVariantMap counts() const;
    bool hasList() const;

    // The lists as they stand (tests; or read from the source and stocks).
    void setLists(const QList<WatchlistItem> &alerts, const QList<StockModel> &stocks, bool hasList);
    void setNow(const QDateTime &now);

    Q_INVOKABLE void markPending(const QString &key, bool on);
    Q_INVOKABLE void clearPending(const QString &key);
    // Remembers the row's item switched off, so the row stays listed.
    Q_INVOKABLE void keepOff(const QString &key);
    Q_INVOKABLE void forget(const QString &key);
    Q_INVOKABLE void forgetSymbol(const QString &symbol);
    Q_INVOKABLE void clearFilters();

Q_SIGNALS:
    void sourceChanged();
    void changed();

private:
    void readSources();
    enum class Rows { diffed, anew };
    void rebuild(Rows rows = Rows::diffed);

    QPointer<AlertNotifier> m_source;
    QPointer<StockNotifier> m_stocks;
    QMetaObject::Connection m_sourceConnection;
    QMetaObject::Connection m_stocksConnection;
    QList<WatchlistItem> m_alerts;
    QList<StockModel> m_stockList;
    bool m_hasList = false;
    std::optional<QDateTime> m_now;
    QString m_query;
    QString m_status = QStringLiteral("all");
    QList<QPair<QString, WatchlistItem>> m_keptOff;
    QHash<QString, bool> m_pending;
    QList<DeskStockAlertRow> m_all;
    GadgetList<DeskStockAlertRow> m_rows {&DeskStockAlertRow::key};
};

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::DeskStockAlertRow)
