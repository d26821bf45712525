#pragma once

#include "core/state/gadgetlist.h"
#include "features/broker_heatmap/heatmapaggregation.h"

#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

// One stock of a sector as its table shows it.
struct HeatmapStockRow {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(int brokers MEMBER brokers)
    Q_PROPERTY(double boughtQty MEMBER boughtQty)
    Q_PROPERTY(double soldQty MEMBER soldQty)
    Q_PROPERTY(double netUnits MEMBER netUnits)
    Q_PROPERTY(double netAmount MEMBER netAmount)
    Q_PROPERTY(double buyShare MEMBER buyShare)

public:
    QString symbol;
    int brokers = 0;
    double boughtQty = 0;
    double soldQty = 0;
    double netUnits = 0;
    double netAmount = 0;
    double buyShare = 50;
    bool operator==(const HeatmapStockRow &) const = default;
};

// One broker of a side of a sector: its rows of that side only.
struct HeatmapBrokerRow {
    Q_GADGET
    Q_PROPERTY(int rank MEMBER rank)
    Q_PROPERTY(QString brokerId MEMBER brokerId)
    Q_PROPERTY(QString brokerName MEMBER brokerName)
    Q_PROPERTY(int rows MEMBER rows)
    Q_PROPERTY(double netAmount MEMBER netAmount)

public:
    int rank = 0; // from 1
    QString brokerId;
    QString brokerName;
    int rows = 0;
    double netAmount = 0;
    bool operator==(const HeatmapBrokerRow &) const = default;
};

// The selected sector's tables, rebuilt when the sector changes: its stocks
// (largest net buy first) and the first eight brokers of each side.
class HeatmapSectorRows : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant sector READ sector WRITE setSector NOTIFY sectorChanged)
    Q_PROPERTY(tessaron::GadgetListModel *stocks READ stocks CONSTANT)
    Q_PROPERTY(tessaron::GadgetListModel *buyers READ buyers CONSTANT)
    Q_PROPERTY(tessaron::GadgetListModel *sellers READ sellers CONSTANT)
    // The first stock's symbol, empty without stocks.
    Q_PROPERTY(QString firstSymbol READ firstSymbol NOTIFY sectorChanged)

public:
    explicit HeatmapSectorRows(QObject *parent = nullptr);

    QVariant sector() const { return m_sector; }
    void setSector(const QVariant &sector);
    GadgetListModel *stocks() { return &m_stocks; }
    GadgetListModel *buyers() { return &m_buyers; }
    GadgetListModel *sellers() { return &m_sellers; }
    QString firstSymbol() const;

Q_SIGNALS:
    void sectorChanged();

private:
    QVariant m_sector;
    GadgetList<HeatmapStockRow> m_stocks {&HeatmapStockRow::symbol};
    GadgetList<HeatmapBrokerRow> m_buyers {&HeatmapBrokerRow::brokerId};
    GadgetList<HeatmapBrokerRow> m_sellers {&HeatmapBrokerRow::brokerId};
};

// QML face of the heatmap's figures (heatmapfigures.h). A sector is the
// SectorBrokerAggregation value the page hands over; a sector list is the
// page's model of them.
class HeatmapFigures : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static HeatmapFigures *create(QQmlEngine *, QJSEngine *) { return new HeatmapFigures; }

    Q_INVOKABLE static QString signedRupees(double amount);
    // signedRupees without its "Rs ": "+1.25 Cr".
    Q_INVOKABLE static QString netText(double amount);
    Q_INVOKABLE static QString signedUnits(double units);
    Q_INVOKABLE static QString averagePrice(double amount, double units);
    Q_INVOKABLE static double buyShare(double bought, double sold);
    Q_INVOKABLE static double netShare(const QVariant &sector);
    // {buying, selling, total, buyingPercent, sellingPercent}; the percents
    // are null without pairs.
    Q_INVOKABLE static QVariantMap pairs(const QVariant &sector);
    // {bought, sold, net, turnover, mostBought, mostSold (sectors or null),
    // byNet (the sectors, largest net flow first)}.
    Q_INVOKABLE static QVariantMap overview(QObject *sectors);
    // The share of turnover with one decimal and "%", or "-".
    Q_INVOKABLE static QString shareText(double turnover, double total);
    // [{sector, x, y, width, height, sharePct, colour, dark, label, net, share, large}]
    Q_INVOKABLE static QVariantList sectorMap(QObject *sectors, double width, double height);
    Q_INVOKABLE static QColor tileColor(double x);
    Q_INVOKABLE static double barScale(const QVariantList &sectors);
    Q_INVOKABLE static double barLength(double net, double scale, double halfWidth);
    // {brokers, boughtQty, boughtAmount, soldQty, soldAmount, netAmount,
    // buyers, sellers: the first five of each, [{brokerId, brokerName, netUnits, netAmount}]}
    Q_INVOKABLE static QVariantMap stockIn(const QVariant &sector, const QString &symbol);
    // {brokerId, brokerName, boughtQty, boughtAmount, soldQty, soldAmount,
    // netUnits, netAmount, stocks, rows: [{symbol, netUnits, netAmount}] by size of the net amount}
    Q_INVOKABLE static QVariantMap brokerIn(const QVariant &sector, const QString &brokerId);
};

} // namespace tessaron
