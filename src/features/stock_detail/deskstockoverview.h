#pragma once

#include "market/models/stockmodel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

struct StockDetail;
class StockDetailDocument;

// The overview panels' key-value entries (DeskKv maps of label, value and,
// where they apply, tooltip, tone "gain"/"loss"/"neutral", icon and
// iconTone) from the merged stock and the stock document, the stock's own
// figure first. Entries whose figure is missing are left out.
namespace deskstockoverview {
QVariantList today(const StockModel &stock, const StockDetail *document);
// "FY 2081/82 Q2", "FY 2081/82", or "" without a fiscal year.
QString fundamentalsCaption(const StockModel &stock);
QVariantList fundamentals(const StockModel &stock, const StockDetail *document);
QVariantList companyFacts(const StockModel &stock, const StockDetail *document, const QDateTime &now);
QVariantList ownership(const StockModel &stock, const StockDetail *document);
// {publicPercent, promoterPercent} when both are known, else empty.
QVariantMap ownershipSplit(const StockModel &stock, const StockDetail *document);
// The stock's trading day while the market is open and the stock's data
// is of another day than the market's; none otherwise.
std::optional<QString> staleTradingDay(
    const std::optional<QString> &businessDate, bool marketOpen, const QString &asOf, const QDateTime &now);
} // namespace deskstockoverview

// QML: DeskStockOverviewFacts { stock: merged; document: documentWatch.value;
// marketOpen: ...; asOf: ... } gives the entries of "Today's trading",
// "Fundamentals" and "Company", and the document's state ("loading",
// "error" or "ready").
class DeskStockOverviewFacts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::StockModel stock READ stock WRITE setStock NOTIFY inputsChanged)
    Q_PROPERTY(QObject *document READ document WRITE setDocument NOTIFY inputsChanged)
    Q_PROPERTY(bool marketOpen MEMBER m_marketOpen WRITE setMarketOpen NOTIFY inputsChanged)
    Q_PROPERTY(QString asOf MEMBER m_asOf WRITE setAsOf NOTIFY inputsChanged)
    Q_PROPERTY(QString documentView READ documentView NOTIFY changed)
    Q_PROPERTY(QVariantList today READ today NOTIFY changed)
    Q_PROPERTY(QString todayCaption READ todayCaption NOTIFY changed)
    Q_PROPERTY(QVariantList fundamentals READ fundamentals NOTIFY changed)
    Q_PROPERTY(QString fundamentalsCaption READ fundamentalsCaption NOTIFY changed)
    Q_PROPERTY(QVariantList companyFacts READ companyFacts NOTIFY changed)
    Q_PROPERTY(QVariantList ownership READ ownership NOTIFY changed)
    Q_PROPERTY(QVariantMap ownershipSplit READ ownershipSplit NOTIFY changed)
    // Whether "Day range" shows: a high above a low above 0.
    Q_PROPERTY(bool hasDayRange READ hasDayRange NOTIFY changed)
public:
    explicit DeskStockOverviewFacts(QObject *parent = nullptr);
    ~DeskStockOverviewFacts() override;

    const StockModel &stock() const { return m_stock; }
    void setStock(const StockModel &stock);
    QObject *document() const;
    void setDocument(QObject *document);
    void setMarketOpen(bool open);
    void setAsOf(const QString &asOf);

    const QString &documentView() const { return m_documentView; }
    const QVariantList &today() const { return m_today; }
    const QString &todayCaption() const { return m_todayCaption; }
    const QVariantList &fundamentals() const { return m_fundamentals; }
    const QString &fundamentalsCaption() const { return m_fundamentalsCaption; }
    const QVariantList &companyFacts() const { return m_companyFacts; }
    const QVariantList &ownership() const { return m_ownership; }
    const QVariantMap &ownershipSplit() const { return m_ownershipSplit; }
    bool hasDayRange() const { return m_stock.highPrice > m_stock.lowPrice && m_stock.lowPrice > 0; }

Q_SIGNALS:
    void inputsChanged();
    void changed();

private:
    void rebuild();
    QDateTime now() const;

    StockModel m_stock;
    QPointer<StockDetailDocument> m_document;
    QMetaObject::Connection m_link;
    bool m_marketOpen = false;
    QString m_asOf;
    QString m_documentView = QStringLiteral("loading");
    QVariantList m_today;
    QString m_todayCaption;
    QVariantList m_fundamentals;
    QString m_fundamentalsCaption;
    QVariantList m_companyFacts;
    QVariantList m_ownership;
    QVariantMap m_ownershipSplit;
};

} // namespace tessaron
