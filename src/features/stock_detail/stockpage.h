#pragma once

#include "market/models/stockmodel.h"
#include "market/notifiers/stockdetailnotifier.h"
#include "market/notifiers/stocknotifier.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

// The stock page's record: the fetched one with the live list's quote laid
// over it, so every tab follows the price while the record loads once. A
// live price of 0 or below is no quote and leaves the record untouched.
std::optional<StockModel> mergeLiveStock(
    const std::optional<StockModel> &document, const std::optional<StockModel> &live);

// The security of `symbol` in the live list, matched without regard to case.
std::optional<StockModel> liveStockIn(const QList<StockModel> &stocks, const QString &symbol);

// What the stock page shows, in both layouts: the merged record once there
// is one (a failed or empty fetch gives way to the live quote), else a wait
// while the record or, for a symbol the server does not know, the whole list
// is still coming, else the failure or "not found".
class StockPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::StockDetailNotifier *detail READ detail WRITE setDetail NOTIFY sourcesChanged)
    Q_PROPERTY(tessaron::StockNotifier *list READ list WRITE setList NOTIFY sourcesChanged)
    Q_PROPERTY(QString symbol READ symbol WRITE setSymbol NOTIFY sourcesChanged)
    // "loading", "error", "notFound" or "content".
    Q_PROPERTY(QString view READ view NOTIFY changed)
    // The fetched record's own state, as the phone body shows it: "loading",
    // "error" or "content" (also when the server has no such stock: the tabs
    // then show their own waits and empty states).
    Q_PROPERTY(QString recordView READ recordView NOTIFY changed)
    Q_PROPERTY(bool hasStock READ hasStock NOTIFY changed)
    Q_PROPERTY(tessaron::StockModel stock READ stockOrEmpty NOTIFY stockChanged)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    // The failed fetch's text, whatever the live quote shows.
    Q_PROPERTY(QString recordError READ recordError NOTIFY changed)
    Q_PROPERTY(QString notFoundTitle READ notFoundTitle NOTIFY sourcesChanged)
    // The record's optional figures that QML cannot read off the record.
    Q_PROPERTY(QString businessDate READ businessDate NOTIFY stockChanged)
    Q_PROPERTY(bool hasRange READ hasRange NOTIFY stockChanged)
    Q_PROPERTY(double rangeLow READ rangeLow NOTIFY stockChanged)
    Q_PROPERTY(double rangeHigh READ rangeHigh NOTIFY stockChanged)
public:
    explicit StockPageState(QObject *parent = nullptr);
    ~StockPageState() override;

    StockDetailNotifier *detail() const { return m_detail; }
    void setDetail(StockDetailNotifier *detail);
    StockNotifier *list() const { return m_list; }
    void setList(StockNotifier *list);
    const QString &symbol() const { return m_symbol; }
    void setSymbol(const QString &symbol);

    const QString &view() const { return m_view; }
    const QString &recordView() const { return m_recordView; }
    bool hasStock() const { return m_stock.has_value(); }
    const std::optional<StockModel> &stock() const { return m_stock; }
    StockModel stockOrEmpty() const { return m_stock.value_or(StockModel()); }
    const QString &error() const { return m_error; }
    const QString &recordError() const { return m_recordError; }
    QString notFoundTitle() const { return m_symbol.toUpper() + QStringLiteral(" not found"); }
    QString businessDate() const { return m_stock ? m_stock->businessDate.value_or(QString()) : QString(); }
    // A 52-week range whose high lies above its low.
    bool hasRange() const;
    double rangeLow() const { return m_stock ? m_stock->fiftyTwoWeekLow.value_or(0) : 0; }
    double rangeHigh() const { return m_stock ? m_stock->fiftyTwoWeekHigh.value_or(0) : 0; }

    // Fetches the record again.
    Q_INVOKABLE void retry();
    // Records the page's visit with the analytics service, once per page.
    Q_INVOKABLE void recordVisit();

Q_SIGNALS:
    void sourcesChanged();
    void changed();
    // Only when the merged record differs.
    void stockChanged();

private:
    void update();

    QPointer<StockDetailNotifier> m_detail;
    QPointer<StockNotifier> m_list;
    QMetaObject::Connection m_detailLink;
    QMetaObject::Connection m_listLink;
    QString m_symbol;
    std::optional<StockModel> m_stock;
    QString m_view = QStringLiteral("loading");
    QString m_recordView = QStringLiteral("loading");
    QString m_error;
    QString m_recordError;
    bool m_visited = false;
};

} // namespace tessaron
