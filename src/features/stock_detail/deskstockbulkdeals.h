#pragma once

#include "core/state/gadgetlist.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tessaron {

class Clock;
class SymbolBulkTransactionsNotifier;
struct BulkTransactionModel;

// One bulk deal of the stock page's bulk deals table. Missing sort keys are
// NaN, which the desk table sorts last either way.
struct DeskBulkDealRow {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString time MEMBER time)
    Q_PROPERTY(double timeKey MEMBER timeKey)
    Q_PROPERTY(QString buyerId MEMBER buyerId)
    Q_PROPERTY(QString buyerName MEMBER buyerName)
    Q_PROPERTY(double buyerKey MEMBER buyerKey)
    Q_PROPERTY(QString sellerId MEMBER sellerId)
    Q_PROPERTY(QString sellerName MEMBER sellerName)
    Q_PROPERTY(double sellerKey MEMBER sellerKey)
    Q_PROPERTY(double quantity MEMBER quantity)
    Q_PROPERTY(double rate MEMBER rate)
    Q_PROPERTY(double amount MEMBER amount)
    Q_PROPERTY(double vsLtp MEMBER vsLtp)
    // "up", "down", "flat" or "none": the colour of the Vs LTP cell.
    Q_PROPERTY(QString vsLtpTone MEMBER vsLtpTone)
    Q_PROPERTY(QString vsLtpText MEMBER vsLtpText)
public:
    QString key;
    QString time;
    double timeKey = 0;
    QString buyerId;
    QString buyerName;
    double buyerKey = 0;
    QString sellerId;
    QString sellerName;
    double sellerKey = 0;
    double quantity = 0;
    double rate = 0;
    double amount = 0;
    double vsLtp = 0;
    QString vsLtpTone;
    QString vsLtpText;

    static DeskBulkDealRow of(const BulkTransactionModel &deal, double ltp, const QDateTime &now, int position);
    bool operator==(const DeskBulkDealRow &) const;
};

namespace deskstockbulk {

// (rate − ltp) / ltp × 100 when both are above 0.
std::optional<double> vsLtp(double rate, double ltp);
// "Jan 5, 1:05 PM" of the time, else "Jan 5" of the day, else "-".
QString dealTime(const BulkTransactionModel &deal, const QDateTime &now);
// "1 bulk deal", "1,240 bulk deals"
QString title(qint64 deals);
// The deals the server reports, else those loaded.
qint64 dealCount(qint64 totalItems, qint64 loaded);
// The summary strip over the loaded deals: {label, value, sub, tooltip, flex}.
QVariantList stats(const QList<BulkTransactionModel> &deals, qint64 totalItems, bool hasMore);

} // namespace deskstockbulk

// The bulk deals view of the stock page's floor-sheet tab: the loaded deals
// as table rows against the last traded price, the header and the strip.
// The pages live in the stock's bulk transactions notifier.
class DeskStockBulkDealsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *notifier READ notifier WRITE setNotifier NOTIFY changed)
    Q_PROPERTY(double ltp READ ltp WRITE setLtp NOTIFY changed)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool firstLoad READ firstLoad NOTIFY changed)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QVariantList stats READ stats NOTIFY changed)
    // Another page may be asked for to fill the table: more exist, none is
    // loading and the last did not fail.
    Q_PROPERTY(bool canFill READ canFill NOTIFY changed)
public:
    explicit DeskStockBulkDealsModel(QObject *parent = nullptr);
    ~DeskStockBulkDealsModel() override;

    QObject *notifier() const;
    void setNotifier(QObject *notifier);
    double ltp() const { return m_ltp; }
    void setLtp(double ltp);
    GadgetList<DeskBulkDealRow> *rows() { return &m_rows; }
    bool firstLoad() const;
    bool loadingMore() const;
    bool failed() const;
    QString title() const;
    const QVariantList &stats() const { return m_stats; }
    bool canFill() const;

    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void changed();

private:
    Clock &clock() const;
    void recompute();

    mutable std::shared_ptr<Clock> m_clock;
    QPointer<SymbolBulkTransactionsNotifier> m_notifier;
    QMetaObject::Connection m_connection;
    double m_ltp = 0;
    GadgetList<DeskBulkDealRow> m_rows {&DeskBulkDealRow::key};
    QVariantList m_stats;
};

} // namespace tessaron
