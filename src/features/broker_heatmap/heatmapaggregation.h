#pragma once

#include "market/models/accdistentry.h"
#include "market/models/marketindexmodel.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

// One broker's rows of one side within one sector, merged.
struct HeatmapTopBroker {
    Q_GADGET
    Q_PROPERTY(QString brokerId MEMBER brokerId)
    Q_PROPERTY(QString brokerName MEMBER brokerName)
    Q_PROPERTY(qint64 buyQty MEMBER buyQty)
    Q_PROPERTY(double buyAmt MEMBER buyAmt)
    Q_PROPERTY(qint64 sellQty MEMBER sellQty)
    Q_PROPERTY(double sellAmt MEMBER sellAmt)
    Q_PROPERTY(int stockCount MEMBER stockCount)
    Q_PROPERTY(QStringList symbols MEMBER symbols)
    Q_PROPERTY(double netAmount READ netAmount)
    Q_PROPERTY(qint64 netQuantity READ netQuantity)

public:
    QString brokerId;
    QString brokerName;
    qint64 buyQty = 0;
    double buyAmt = 0;
    qint64 sellQty = 0;
    double sellAmt = 0;
    int stockCount = 0;
    QStringList symbols;

    static HeatmapTopBroker fromRow(const AccDistEntry &row);
    // A new entry with the row added; this one is left as it is.
    HeatmapTopBroker merge(const AccDistEntry &row) const;
    double netAmount() const { return buyAmt - sellAmt; }
    qint64 netQuantity() const { return buyQty - sellQty; }
    bool operator==(const HeatmapTopBroker &) const = default;
};

// The rows of one sector summed, with its top brokers of each side.
struct SectorBrokerAggregation {
    Q_GADGET
    Q_PROPERTY(QString sectorName MEMBER sectorName)
    Q_PROPERTY(qint64 sectorId MEMBER sectorId)
    Q_PROPERTY(int brokerCount MEMBER brokerCount)
    Q_PROPERTY(int stockCount MEMBER stockCount)
    Q_PROPERTY(qint64 totalBuyQty MEMBER totalBuyQty)
    Q_PROPERTY(double totalBuyAmount MEMBER totalBuyAmount)
    Q_PROPERTY(qint64 totalSellQty MEMBER totalSellQty)
    Q_PROPERTY(double totalSellAmount MEMBER totalSellAmount)
    Q_PROPERTY(int accumulatorCount READ accumulatorCount)
    Q_PROPERTY(int distributorCount READ distributorCount)
    Q_PROPERTY(bool isNetBuyer READ isNetBuyer)
    Q_PROPERTY(double turnover READ turnover)
    Q_PROPERTY(double netAmount READ netAmount)
    Q_PROPERTY(qint64 netQuantity READ netQuantity)
    Q_PROPERTY(double buyShare READ buyShare)
    Q_PROPERTY(QVariantList topAccumulators READ topAccumulatorList)
    Q_PROPERTY(QVariantList topDistributors READ topDistributorList)

public:
    QString sectorName;
    qint64 sectorId = 0;
    int brokerCount = 0;
    int stockCount = 0;
    qint64 totalBuyQty = 0;
    double totalBuyAmount = 0;
    qint64 totalSellQty = 0;
    double totalSellAmount = 0;
    // Accumulator rows first, then distributor rows, each as delivered.
    QList<AccDistEntry> entries;
    // Filled once when the record is built.
    QList<HeatmapTopBroker> topAccumulators;
    QList<HeatmapTopBroker> topDistributors;

    int accumulatorCount() const;
    int distributorCount() const;
    // The direction follows the quantities (a tie sells); sizes follow amounts.
    bool isNetBuyer() const { return netQuantity() > 0; }
    double turnover() const { return totalBuyAmount + totalSellAmount; }
    double netAmount() const { return totalBuyAmount - totalSellAmount; }
    qint64 netQuantity() const { return totalBuyQty - totalSellQty; }
    // Percent; 50 without any quantity.
    double buyShare() const;
    QVariantList topAccumulatorList() const;
    QVariantList topDistributorList() const;
    bool operator==(const SectorBrokerAggregation &) const = default;
};

// One slice of the turnover chart and its legend line.
struct HeatmapSlice {
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(double value MEMBER value)
    Q_PROPERTY(double share MEMBER share)
    Q_PROPERTY(QColor colour MEMBER colour)
    Q_PROPERTY(QString sliceLabel MEMBER sliceLabel)

public:
    QString label; // the legend's
    double value = 0;
    double share = 0; // percent
    QColor colour;
    QString sliceLabel; // on the slice, or empty
    bool operator==(const HeatmapSlice &) const = default;
};

// One bar of the net flow chart.
struct HeatmapNetFlowBar {
    Q_GADGET
    Q_PROPERTY(qint64 sectorId MEMBER sectorId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(double netAmount MEMBER netAmount)
    Q_PROPERTY(qint64 netQuantity MEMBER netQuantity)
    Q_PROPERTY(double fraction MEMBER fraction)

public:
    qint64 sectorId = 0;
    QString name; // shortened
    double netAmount = 0;
    qint64 netQuantity = 0;
    double fraction = 0; // of the width, 0.02 to 1
    bool operator==(const HeatmapNetFlowBar &) const = default;
};

namespace heatmap {
// Rows grouped by their stock's sub-index (rows of id 0 or of an unmapped
// symbol are left out), largest turnover first.
QList<SectorBrokerAggregation> aggregate(const QList<AccDistEntry> &rows,
    const QHash<QString, qint64> &subIndexBySymbol, const QList<MarketIndexModel> &sectors);
// At most five brokers of one side, merged, by net amount (largest buyers
// or largest sellers first).
QList<HeatmapTopBroker> topBrokers(const QList<AccDistEntry> &entries, bool accumulators);
// Eight sectors by turnover and "Others"; none when the turnover is 0.
QList<HeatmapSlice> turnoverSlices(const QList<SectorBrokerAggregation> &sectors);
// The twelve sectors with the highest signed net amount.
QList<HeatmapNetFlowBar> netFlowBars(const QList<SectorBrokerAggregation> &sectors);
int countNonZero(const QHash<QString, qint64> &subIndexBySymbol);

// The one compact style: "1.23 Cr", "2.50 L", "1.5 K", "999".
QString formatAmount(double amount);
// Grouped in lakhs and crores, with its own "-" when negative.
QString groupedNumber(qint64 value);
QString shortenSectorName(const QString &name);
// Amount per share, grouped with two decimals; "0" without shares.
QString averageRate(double amount, qint64 quantity);
// "+" only when positive; a negative number carries its own sign.
QString netQuantityText(qint64 quantity);
// "+Rs ..." when the net amount is positive, else "-Rs ...".
QString netAmountText(double amount);
} // namespace heatmap

// QML face of the figures' texts: HeatmapKit.formatAmount(x) ...
class HeatmapKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static HeatmapKit *create(QQmlEngine *, QJSEngine *) { return new HeatmapKit; }

    Q_INVOKABLE static QString formatAmount(double amount) { return heatmap::formatAmount(amount); }
    Q_INVOKABLE static QString grouped(double value) { return heatmap::groupedNumber(qint64(value)); }
    Q_INVOKABLE static QString shortenSectorName(const QString &name) { return heatmap::shortenSectorName(name); }
    Q_INVOKABLE static QString averageRate(double amount, double quantity)
    {
        return heatmap::averageRate(amount, qint64(quantity));
    }
    Q_INVOKABLE static QString netQuantityText(double quantity) { return heatmap::netQuantityText(qint64(quantity)); }
    Q_INVOKABLE static QString netAmountText(double amount) { return heatmap::netAmountText(amount); }
};

} // namespace tessaron
