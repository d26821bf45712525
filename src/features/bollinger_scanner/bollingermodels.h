#pragma once

#include "core/network/rest/restrequest.h"

#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>
#include <utility>

namespace tessaron {

// One Bollinger scan: the signal, the candles, the band and the filters.
// Equality leaves out minHoldDays: a late reply of a scan that differs only
// in its hold still answers the question shown.
struct BollingerScanQuery {
    QString signalKey = QStringLiteral("breakout");
    QString timeframe = QStringLiteral("1D");
    int period = 20;
    double multiplier = 2.0;
    double proximity = 1.0;
    std::optional<QString> sector;
    bool isLive = true;
    std::optional<QString> crossingKey;
    std::optional<QString> sort;
    std::optional<int> minHoldDays;

    // Only breakouts and oversold stocks count how long they have held.
    bool supportsStreak() const;
    // The scan's query string, in the server's order; isLive picks the path.
    RestQuery toQueryParameters() const;

    bool operator==(const BollingerScanQuery &other) const;
};

size_t qHash(const BollingerScanQuery &query, size_t seed = 0);

// A decimal as the server reads it: shortest round trip, at least one
// fractional digit ("2.0", "0.5").
QString bollingerDecimal(double value);

struct BollingerSignalOption {
    QString key;
    QString label;
    QString description;
    bool operator==(const BollingerSignalOption &) const = default;
};

struct BollingerCrossing {
    QString key;
    QString label;
    bool operator==(const BollingerCrossing &) const = default;
};

struct BollingerSector {
    QString slug;
    QString displayName;
    QString metadataSector;

    // An object {slug, displayName, metadataSector}, or a plain name for all three.
    static BollingerSector from(const QJsonValue &value);
    // What a filter sends for it.
    QString value() const { return metadataSector.isEmpty() ? slug : metadataSector; }
    bool operator==(const BollingerSector &) const = default;
};

struct BollingerProximityConfig {
    QList<double> allowed {0.5, 1.0, 2.0, 3.0};
    double defaultValue = 1.0;

    static BollingerProximityConfig fromJson(const QJsonValue &value);
    bool operator==(const BollingerProximityConfig &) const = default;
};

struct BollingerBandSettings {
    int standardPeriod = 20;
    double standardMultiplier = 2.0;
    int periodMin = 5;
    int periodMax = 200;
    int periodDefault = 20;
    double multiplierMin = 0.5;
    double multiplierMax = 4.0;
    double multiplierDefault = 2.0;

    static BollingerBandSettings fromJson(const QJsonValue &value);
    bool isStandard(int period, double multiplier) const;
    // "20 · 2σ".
    QString standardLabel() const;
    bool operator==(const BollingerBandSettings &) const = default;
};

// What the server offers to scan for.
struct BollingerDiscovery {
    QList<BollingerSignalOption> signalOptions;
    QStringList timeframes;
    BollingerBandSettings bandSettings;
    BollingerProximityConfig proximity;
    QList<BollingerSector> sectors;
    QList<BollingerCrossing> crossings;

    static BollingerDiscovery fromJson(const QJsonObject &json);
    // The built-in document: six signals, 1D/1W/1M, thirteen sectors, no crossings.
    static const BollingerDiscovery &fallback();
    // The server's document with the built-in pieces where it left a list empty.
    BollingerDiscovery mergedWithFallback() const;

    std::optional<BollingerSignalOption> signalByKey(const QString &key) const;
    std::optional<BollingerSector> sectorByValue(const QString &value) const;

    // For QML: {signals: [{key, label, description}], timeframes, bandSettings: {...},
    // proximity: {allowed, defaultValue}, sectors: [{slug, displayName, metadataSector, value}],
    // crossings: [{key, label}]}.
    QVariantMap toVariant() const;
    bool operator==(const BollingerDiscovery &) const = default;
};

// One stock of a scan reply.
struct BollingerStockResult {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString companyName MEMBER companyName)
    Q_PROPERTY(QString sector MEMBER sector)
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(double close MEMBER close)
    Q_PROPERTY(double basis MEMBER basis)
    Q_PROPERTY(double upper MEMBER upper)
    Q_PROPERTY(double lower MEMBER lower)
    Q_PROPERTY(double percentB MEMBER percentB)
    Q_PROPERTY(double width MEMBER width)
    Q_PROPERTY(QVariant changePct READ qmlChangePct)
    Q_PROPERTY(QVariant volume READ qmlVolume)
    Q_PROPERTY(QVariant turnover READ qmlTurnover)
    Q_PROPERTY(QVariant previousPercentB READ qmlPreviousPercentB)
    Q_PROPERTY(QVariant percentBChange READ qmlPercentBChange)
    Q_PROPERTY(bool crossedIntoBreakout MEMBER crossedIntoBreakout)
    Q_PROPERTY(bool crossedIntoOversold MEMBER crossedIntoOversold)
    Q_PROPERTY(QStringList activeSignals MEMBER activeSignals)
    Q_PROPERTY(bool stale MEMBER stale)
    Q_PROPERTY(QVariant heldBars READ qmlHeldBars)
    Q_PROPERTY(QVariant since READ qmlSince)
    Q_PROPERTY(QVariant percentBJourney READ qmlPercentBJourney)
public:
    QString symbol;
    QString companyName;
    QString sector;
    double close = 0;
    double basis = 0;
    double upper = 0;
    double lower = 0;
    double percentB = 0;
    double width = 0;
    std::optional<double> changePct;
    std::optional<double> volume;
    std::optional<double> turnover;
    std::optional<double> previousPercentB;
    std::optional<double> percentBChange;
    bool crossedIntoBreakout = false;
    bool crossedIntoOversold = false;
    QStringList activeSignals;
    bool stale = false;
    std::optional<int> heldBars;
    std::optional<QDateTime> since;

    static BollingerStockResult fromJson(const QJsonObject &json);
    // "0.95 → 1.05"; none without a previous %B.
    std::optional<QString> percentBJourney() const;
    // The second line of a card: the sector, else the company name.
    QString name() const { return sector.isEmpty() ? companyName : sector; }
    bool operator==(const BollingerStockResult &) const = default;

private:
    QVariant qmlChangePct() const;
    QVariant qmlVolume() const;
    QVariant qmlTurnover() const;
    QVariant qmlPreviousPercentB() const;
    QVariant qmlPercentBChange() const;
    QVariant qmlHeldBars() const;
    QVariant qmlSince() const;
    QVariant qmlPercentBJourney() const;
};

// The reply of a settled or live scan.
struct BollingerScanResponse {
    std::optional<QDateTime> date;
    QString signal;
    QString timeframe;
    int period = 20;
    double multiplier = 2.0;
    double proximity = 1.0;
    std::optional<QString> sector;
    QList<BollingerStockResult> results;
    bool live = false;
    bool provisional = false;
    std::optional<QDateTime> fetchedAt;
    std::optional<int> total;

    static BollingerScanResponse fromJson(const QJsonObject &json);
    bool operator==(const BollingerScanResponse &) const = default;
};

// The band reading of one stock, with the settings the server read it at.
struct BollingerSymbolSnapshot {
    QString symbol;
    QString timeframe;
    int period = 20;
    double multiplier = 2.0;
    double proximity = 1.0;
    std::optional<double> close, basis, upper, lower, percentB, width;
    // Signal key to whether it is active, in the reply's order.
    QList<std::pair<QString, bool>> signalFlags;

    // `reply` is the text `json` was read from: the signals' order comes from
    // it, as the object keeps its keys sorted.
    static BollingerSymbolSnapshot fromJson(const QJsonObject &json, QByteArrayView reply);
    QStringList activeSignals() const;
    bool fits(const BollingerScanQuery &query) const;
    // For QML: {close, basis, upper, lower, percentB, width (null when absent), activeSignals}.
    QVariantMap toVariant() const;
    bool operator==(const BollingerSymbolSnapshot &) const = default;
};

struct BollingerSeriesPoint {
    QDate date;
    std::optional<double> close, basis, upper, lower;

    static std::optional<BollingerSeriesPoint> fromJson(const QJsonObject &json);
    bool operator==(const BollingerSeriesPoint &) const = default;
};

// The band history of one stock.
struct BollingerSeriesResponse {
    QString symbol;
    QString timeframe;
    int period = 20;
    double multiplier = 2.0;
    QList<BollingerSeriesPoint> series;

    static BollingerSeriesResponse fromJson(const QJsonObject &json);
    bool fits(const BollingerScanQuery &query) const;
    bool operator==(const BollingerSeriesResponse &) const = default;
};

// Market-wide counts of a live session, by signal and by crossing.
struct BollingerLiveSummary {
    QMap<QString, int> signalCounts;
    QMap<QString, int> crossings;

    static BollingerLiveSummary fromJson(const QJsonObject &json);
    bool operator==(const BollingerLiveSummary &) const = default;
};

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::BollingerStockResult)
