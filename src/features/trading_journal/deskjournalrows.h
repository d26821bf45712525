#pragma once

#include "core/state/gadgetlist.h"
#include "features/trading_journal/journalfigures.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("features/trading_journal/journalnotifier.h")
Q_MOC_INCLUDE("market/notifiers/stocknotifier.h")

namespace tessaron {

class StockNotifier;
class TradingJournalNotifier;

// One row of the desk journal table, its texts and sort values.
struct DeskJournalRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QString stockName MEMBER stockName)
    Q_PROPERTY(int status MEMBER status)
    // 0 none, 1 alerts on, 2 alerts pending.
    Q_PROPERTY(int alertMark MEMBER alertMark)
    Q_PROPERTY(QString units MEMBER units)
    Q_PROPERTY(double unitsKey MEMBER unitsKey)
    Q_PROPERTY(QString capital MEMBER capital)
    Q_PROPERTY(double capitalKey MEMBER capitalKey)
    Q_PROPERTY(QString wacc MEMBER wacc)
    Q_PROPERTY(double waccKey MEMBER waccKey)
    Q_PROPERTY(bool hasLtp MEMBER hasLtp)
    Q_PROPERTY(QString ltp MEMBER ltp)
    Q_PROPERTY(double change MEMBER change)
    Q_PROPERTY(QVariant ltpKey MEMBER ltpKey)
    Q_PROPERTY(bool showsProfit MEMBER showsProfit)
    Q_PROPERTY(QString profit MEMBER profit)
    Q_PROPERTY(QString profitPercent MEMBER profitPercent)
    Q_PROPERTY(QString profitTone MEMBER profitTone)
    Q_PROPERTY(QVariant profitKey MEMBER profitKey)
    Q_PROPERTY(QString target MEMBER target)
    Q_PROPERTY(QVariant targetKey MEMBER targetKey)
    Q_PROPERTY(QString stopLoss MEMBER stopLoss)
    Q_PROPERTY(QVariant stopLossKey MEMBER stopLossKey)
    Q_PROPERTY(QString ratio MEMBER ratio)
    Q_PROPERTY(QString ratioTone MEMBER ratioTone)
    Q_PROPERTY(QVariant ratioKey MEMBER ratioKey)
public:
    QString id;
    QString symbol;
    QString subtitle;
    QString stockName;
    int status = 0;
    int alertMark = 0;
    QString units;
    double unitsKey = 0;
    QString capital;
    double capitalKey = 0;
    QString wacc;
    double waccKey = 0;
    bool hasLtp = false;
    QString ltp;
    double change = 0;
    QVariant ltpKey;
    bool showsProfit = false;
    QString profit;
    QString profitPercent;
    QString profitTone;
    QVariant profitKey;
    QString target;
    QVariant targetKey;
    QString stopLoss;
    QVariant stopLossKey;
    QString ratio;
    QString ratioTone;
    QVariant ratioKey;

    static DeskJournalRow of(const JournalFigures &figures);
    bool operator==(const DeskJournalRow &) const = default;
};

// "Draft", "Active", "Completed" or "Stopped out": the desk screens' labels
// (the phone's last one reads "Stopped Out").
QString deskJournalStatusLabel(JournalStatus status);

// QML: DeskJournalKit.statusLabels[status], in the order of JournalStatus.
class DeskJournalKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList statusLabels READ statusLabels CONSTANT)
public:
    using QObject::QObject;
    static QStringList statusLabels();
};

namespace deskjournal {
// The optional columns (positions 1 to 9: Status, Shares, Capital, WACC, LTP,
// Profit, Target, Stop loss, R:R) a table of `width` shows beside the stock
// column, in position order.
QList<int> columnsFor(double width);
// The plans a search and a status filter (-1: all) leave, in list order.
QList<TradingJournalModel> visible(const QList<TradingJournalModel> &plans, const QString &query, int status);
// The totals strip over all plans.
QVariantMap totals(const QList<JournalFigures> &figures);
// Everything the inspector shows of one plan.
QVariantMap inspector(const JournalFigures &figures, const QDateTime &now);
// Where a plan bar puts stop loss, WACC, top target and the last price
// (fractions 0 to 1 of its width), and the scale's start and span.
struct PlanBar {
    double start = 0;
    double span = 1;
    double stop = 0;
    double wacc = 0;
    double target = 0;
    double ltp = 0;
};
PlanBar planBar(double stop, double wacc, double target, double ltp);
} // namespace deskjournal

// The desk journal page's view of the journal list: the rows a search and
// a status filter leave, the counts per status, the totals strip and the
// inspector's figures. A list once shown stays while the journal reloads.
class DeskJournalRows : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::TradingJournalNotifier *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(tessaron::StockNotifier *stocks READ stocks WRITE setStocks NOTIFY sourceChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY filterChanged)
    Q_PROPERTY(int status READ status WRITE setStatus NOTIFY filterChanged)
    Q_PROPERTY(bool hasList READ hasList NOTIFY rowsChanged)
    Q_PROPERTY(int total READ total NOTIFY rowsChanged)
    Q_PROPERTY(int shown READ shown NOTIFY rowsChanged)
    Q_PROPERTY(QStringList ids READ ids NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList counts READ counts NOTIFY rowsChanged)
    Q_PROPERTY(QVariantMap totals READ totals NOTIFY rowsChanged)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
public:
    explicit DeskJournalRows(QObject *parent = nullptr);
    ~DeskJournalRows() override;

    TradingJournalNotifier *source() const;
    void setSource(TradingJournalNotifier *source);
    StockNotifier *stocks() const;
    void setStocks(StockNotifier *stocks);
    const QString &query() const { return m_query; }
    void setQuery(const QString &query);
    int status() const { return m_status; }
    void setStatus(int status);

    // The plans and stocks as they stand (tests, or the sources).
    void setLists(const QList<TradingJournalModel> &plans, const QList<StockModel> &stocks, bool loaded);

    bool hasList() const { return m_hasList; }
    int total() const { return int(m_plans.size()); }
    int shown() const { return int(m_rows.size()); }
    QStringList ids() const;
    QVariantList counts() const;
    QVariantMap totals() const { return m_totals; }
    GadgetListModel *rows() { return &m_rows; }

    Q_INVOKABLE QVariantList columnsFor(double width) const;
    // Empty when the plan is gone.
    Q_INVOKABLE QVariantMap inspector(const QString &id) const;
    Q_INVOKABLE QVariant planValue(const QString &id) const;

Q_SIGNALS:
    void sourceChanged();
    void filterChanged();
    void rowsChanged();

private:
    void readSources();
    enum class Rows { diffed, anew };
    void rebuild(Rows rows = Rows::diffed);

    QPointer<TradingJournalNotifier> m_source;
    QPointer<StockNotifier> m_stocks;
    QMetaObject::Connection m_sourceConnection;
    QMetaObject::Connection m_stocksConnection;
    QList<TradingJournalModel> m_plans;
    QList<StockModel> m_stockList;
    QList<JournalFigures> m_figures;
    bool m_hasList = false;
    QString m_query;
    int m_status = -1;
    QVariantMap m_totals;
    GadgetList<DeskJournalRow> m_rows {&DeskJournalRow::id};
};

} // namespace tessaron
