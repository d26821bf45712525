#pragma once

#include "core/state/gadgetlist.h"
#include "features/broker_heatmap/heatmapaggregation.h"

#include <QObject>
#include <QPointer>
#include <QSizeF>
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
    std::optional<qint64> m_rowsSector; // the sector the rows answer
    GadgetList<HeatmapStockRow> m_stocks {&HeatmapStockRow::symbol};
    GadgetList<HeatmapBrokerRow> m_buyers {&HeatmapBrokerRow::brokerId};
    GadgetList<HeatmapBrokerRow> m_sellers {&HeatmapBrokerRow::brokerId};
};

// One tile of the sector map as drawn.
struct HeatmapMapTile {
    Q_GADGET
    Q_PROPERTY(qint64 sectorId MEMBER sectorId)
    Q_PROPERTY(QString sectorName MEMBER sectorName)
    Q_PROPERTY(double turnover MEMBER turnover)
    Q_PROPERTY(double netAmount MEMBER netAmount)
    Q_PROPERTY(double x MEMBER x)
    Q_PROPERTY(double y MEMBER y)
    Q_PROPERTY(double width MEMBER width)
    Q_PROPERTY(double height MEMBER height)
    Q_PROPERTY(double sharePct MEMBER sharePct)
    Q_PROPERTY(QColor colour MEMBER colour)
    Q_PROPERTY(bool dark MEMBER dark)
    Q_PROPERTY(bool label MEMBER label)
    Q_PROPERTY(bool net MEMBER net)
    Q_PROPERTY(bool share MEMBER share)
    Q_PROPERTY(bool large MEMBER large)

public:
    qint64 sectorId = 0;
    QString sectorName;
    double turnover = 0;
    double netAmount = 0;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double sharePct = 0;
    QColor colour;
    bool dark = false;
    bool label = false;
    bool net = false;
    bool share = false;
    bool large = false;
    bool operator==(const HeatmapMapTile &) const = default;
};

// The overview's sector map tiles and the sectors by net flow, kept by
// sector so that a new period updates the drawn tiles and bars in place.
class HeatmapOverviewRows : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *sectors READ sectors WRITE setSectors NOTIFY changed)
    Q_PROPERTY(QSizeF mapSize READ mapSize WRITE setMapSize NOTIFY changed)
    // The palette the colours are for; a new one recolours the tiles.
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY changed)
    Q_PROPERTY(tessaron::GadgetListModel *tiles READ tiles CONSTANT)
    Q_PROPERTY(tessaron::GadgetListModel *byNet READ byNet CONSTANT)
    Q_PROPERTY(double barScale READ barScale NOTIFY changed)

public:
    explicit HeatmapOverviewRows(QObject *parent = nullptr);

    QObject *sectors() const { return m_sectors; }
    void setSectors(QObject *sectors);
    QSizeF mapSize() const { return m_size; }
    void setMapSize(const QSizeF &size);
    bool dark() const { return m_dark; }
    void setDark(bool dark);
    GadgetListModel *tiles() { return &m_tiles; }
    GadgetListModel *byNet() { return &m_byNet; }
    double barScale() const { return m_barScale; }

Q_SIGNALS:
    void changed();

private Q_SLOTS:
    void deferRebuild();

private:
    void rebuild();

    bool m_pending = false;
    QPointer<QObject> m_sectors;
    QSizeF m_size;
    bool m_dark = true;
    double m_barScale = 1;
    GadgetList<HeatmapMapTile> m_tiles {&HeatmapMapTile::sectorId};
    GadgetList<SectorBrokerAggregation> m_byNet {&SectorBrokerAggregation::sectorId};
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
    Q_INVOKABLE static QColor tileColor(double x);
    Q_INVOKABLE static double barLength(double net, double scale, double halfWidth);
    // {brokers, boughtQty, boughtAmount, soldQty, soldAmount, netAmount,
    // buyers, sellers: the first five of each, [{brokerId, brokerName, netUnits, netAmount}]}
    Q_INVOKABLE static QVariantMap stockIn(const QVariant &sector, const QString &symbol);
    // {brokerId, brokerName, boughtQty, boughtAmount, soldQty, soldAmount,
    // netUnits, netAmount, stocks, rows: [{symbol, netUnits, netAmount}] by size of the net amount}
    Q_INVOKABLE static QVariantMap brokerIn(const QVariant &sector, const QString &brokerId);
};

} // namespace tessaron
