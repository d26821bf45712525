#pragma once

#include "features/market_scanner/marketscannermodels.h"

#include <QDateTime>
#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace tessaron {

// One result row as the page's cards and desktop columns show it: the row's
// JSON with every figure they read worked out once. A number that the row
// does not have is null.
struct MarketScanItem {
    Q_GADGET
    // The metrics are worked out from the row when read (the cards read
    // them; the desktop table never does): a diff counts them changed with
    // their row.
    Q_CLASSINFO("GadgetListDerived", "metrics")
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QString sector MEMBER sector)
    Q_PROPERTY(double ltp MEMBER ltp)
    Q_PROPERTY(QJsonObject json READ jsonObject)
    Q_PROPERTY(QString accent MEMBER accent)
    Q_PROPERTY(QString badgeLabel MEMBER badgeLabel)
    Q_PROPERTY(QString badgeTone MEMBER badgeTone)
    Q_PROPERTY(QVariantList metrics READ metrics)
    Q_PROPERTY(QVariant changePct MEMBER changePct)
    Q_PROPERTY(QString pivotZone MEMBER pivotZone)
    Q_PROPERTY(QString signalKind MEMBER signalKind)
    Q_PROPERTY(QString signalText MEMBER signalText)
    Q_PROPERTY(QString signalSort MEMBER signalSort)
    Q_PROPERTY(QString nearest MEMBER nearest)
    Q_PROPERTY(QString nearestTone MEMBER nearestTone)
    Q_PROPERTY(QVariant pivotAway MEMBER pivotAway)
    Q_PROPERTY(QVariant levelPrice MEMBER levelPrice)
    Q_PROPERTY(QString tier MEMBER tier)
    Q_PROPERTY(QString tierLabel MEMBER tierLabel)
    Q_PROPERTY(QVariant marketCap MEMBER marketCap)
    Q_PROPERTY(QVariant floatMarketCap MEMBER floatMarketCap)
    Q_PROPERTY(QVariant floatPct MEMBER floatPct)
    Q_PROPERTY(QVariant listedShares MEMBER listedShares)
    Q_PROPERTY(QVariant floatedShares MEMBER floatedShares)
    Q_PROPERTY(QString trendTag MEMBER trendTag)
    Q_PROPERTY(QString levelLabel MEMBER levelLabel)
    Q_PROPERTY(double distancePct MEMBER distancePct)
    Q_PROPERTY(QVariant nearestLevelPrice MEMBER nearestLevelPrice)
    Q_PROPERTY(QVariant swingSizePct MEMBER swingSizePct)
    Q_PROPERTY(QString swingText MEMBER swingText)
    Q_PROPERTY(QString zoneText MEMBER zoneText)
    Q_PROPERTY(bool zoneSupport MEMBER zoneSupport)
    Q_PROPERTY(QVariant zoneLow MEMBER zoneLow)
    Q_PROPERTY(double away MEMBER away)
    Q_PROPERTY(QVariant touches MEMBER touches)
    Q_PROPERTY(QVariant lastTouch MEMBER lastTouch)
    Q_PROPERTY(QString lastTouchText MEMBER lastTouchText)
    Q_PROPERTY(QString nearTag MEMBER nearTag)
    Q_PROPERTY(QString nearTone MEMBER nearTone)
public:
    // `now` words the dates (the year is left out in the current one).
    static MarketScanItem fromRow(MarketScannerKind kind, const MarketScannerRow &row, const QDateTime &now);

    // Every field.
    QString symbol;
    QString name; // the company name
    QString subtitle; // the company name, else the sector
    QString sector;
    double ltp = 0;
    ScanFields json; // the page takes it as an object when a row is opened
    QString accent;
    QString badgeLabel; // empty: no badge
    QString badgeTone;
    MarketScannerKind kind = MarketScannerKind::pivot; // what the metrics are of
    QVariant changePct;
    // Pivot.
    QString pivotZone;
    QString signalKind;
    QString signalText;
    QString signalSort;
    QString nearest;
    QString nearestTone;
    QVariant pivotAway;
    QVariant levelPrice;
    // Capitalisation.
    QString tier;
    QString tierLabel;
    QVariant marketCap;
    QVariant floatMarketCap;
    QVariant floatPct;
    QVariant listedShares;
    QVariant floatedShares;
    // Fibonacci.
    QString trendTag;
    QString levelLabel;
    double distancePct = 0;
    QVariant nearestLevelPrice;
    QVariant swingSizePct;
    QString swingText;
    // Support and resistance.
    QString zoneText;
    bool zoneSupport = true;
    QVariant zoneLow;
    double away = 0;
    QVariant touches;
    QVariant lastTouch;
    QString lastTouchText;
    QString nearTag;
    QString nearTone;

    QJsonObject jsonObject() const { return json.toObject(); }
    // {label, value} for each of the kind's metrics.
    QVariantList metrics() const;

    // Everything is worked out from the kind and the JSON.
    bool operator==(const MarketScanItem &other) const
    {
        return json == other.json && lastTouchText == other.lastTouchText;
    }
};

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::MarketScanItem)
