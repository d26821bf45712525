#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QVariant>

#include <optional>

namespace tessaron {

// The order a live RSI scan asks of the server. The declared order is the
// index; the choice order of menus is rsiSortChoices().
enum class RsiSort { rsiAsc, rsiDesc, strength, rsiChange, changeDesc, changeAsc, turnover };

QString rsiSortWire(RsiSort sort); // "rsi", "-rsi", ...
QString rsiSortLabel(RsiSort sort); // "Lowest RSI", ...
QString rsiSortName(RsiSort sort); // "rsiAsc", ...
std::optional<RsiSort> rsiSortFromName(const QString &name);
const QList<RsiSort> &rsiSortChoices();

// One RSI scan's question. Every field takes part in equality.
struct RsiScanQuery {
    int period = 14;
    QString timeframe = QStringLiteral("daily");
    std::optional<QString> zoneKey = QStringLiteral("oversold");
    bool useCustomRange = false;
    double min = 30.0;
    double max = 70.0;
    std::optional<QString> divergenceKey;
    std::optional<QString> sectorSlug;
    bool isLive = true;
    std::optional<QString> crossingKey;
    RsiSort sort = RsiSort::rsiAsc;
    std::optional<double> minVolume;
    bool includeStale = false;

    bool hasRsiFilter() const;
    // How many of the rarer choices differ from the plain defaults.
    int advancedCount() const;
    // In the order the server documents them; live-only keys only when live.
    QList<QPair<QString, QString>> toQueryParameters() const;

    bool operator==(const RsiScanQuery &) const = default;
};

size_t qHash(const RsiScanQuery &query, size_t seed = 0);

struct RsiZone {
    QString key;
    QString label;
    double min = 0;
    double max = 100;

    static RsiZone fromJson(const QJsonObject &json);
    QString friendlyName() const;
    QString rangeLabel() const; // "30 - 50"
    bool operator==(const RsiZone &) const = default;
};

struct RsiDivergence {
    QString key;
    QString label;
    QString signal;
    bool operator==(const RsiDivergence &) const = default;
};

struct RsiSector {
    QString slug;
    QString displayName;
    bool operator==(const RsiSector &) const = default;
};

struct RsiCrossing {
    QString key;
    QString label;
    QString shortLabel() const;
    bool operator==(const RsiCrossing &) const = default;
};

// The options the server offers.
struct RsiDiscovery {
    QList<int> periods;
    QStringList timeframes;
    QList<RsiZone> zones;
    QList<RsiDivergence> divergence;
    QList<RsiSector> sectors;
    QList<RsiCrossing> crossings;

    static RsiDiscovery fromJson(const QJsonObject &json);
    const RsiZone *zoneByKey(const std::optional<QString> &key) const;
    const RsiDivergence *divergenceByKey(const std::optional<QString> &key) const;
    const RsiCrossing *crossingByKey(const std::optional<QString> &key) const;
    const RsiSector *sectorBySlug(const std::optional<QString> &slug) const;
    bool operator==(const RsiDiscovery &) const = default;
};

// The word of an RSI value: above 70 "Overbought", 50 or more "Strong", 30
// or more "Weak", else "Oversold". Both the word and the tone follow the
// value itself, whatever decimals a page draws it with: 70.01 is overbought
// even where it reads "70.0".
QString rsiZoneWord(double rsi);

// The colour an RSI value takes; the page maps it onto the theme.
enum class RsiTone { loss, amber, info, gain, brand };
RsiTone rsiTone(double rsi);
RsiTone rsiZoneTone(const QString &zoneKey);
QString rsiToneName(RsiTone tone); // "loss", "amber", "info", "gain", "brand"

// One stock of a scan. Missing numbers reach QML as null. Words made from
// the numbers (zone, volume) are RsiKit's: a live refresh compares every
// property of every row, and formatting them there costs each refresh.
struct RsiStockResult {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString companyName MEMBER companyName)
    Q_PROPERTY(QString sector MEMBER sector)
    Q_PROPERTY(double rsi MEMBER rsi)
    Q_PROPERTY(QVariant divergence READ qmlDivergence)
    Q_PROPERTY(QVariant previousRsi READ qmlPreviousRsi)
    Q_PROPERTY(QVariant rsiChange READ qmlRsiChange)
    Q_PROPERTY(QVariant ltp READ qmlLtp)
    Q_PROPERTY(QVariant changePct READ qmlChangePct)
    Q_PROPERTY(QVariant volume READ qmlVolume)
    Q_PROPERTY(QVariant turnover READ qmlTurnover)
    Q_PROPERTY(QVariant divStrength READ qmlDivStrength)
    Q_PROPERTY(bool stale MEMBER stale)
    Q_PROPERTY(bool hasDivergence READ hasDivergence)
    Q_PROPERTY(bool isBullishDivergence READ isBullishDivergence)
    Q_PROPERTY(QString divergenceEvidence READ qmlDivergenceEvidence)
public:
    QString symbol;
    QString companyName;
    QString sector;
    double rsi = 0;
    std::optional<QString> divergence;
    std::optional<double> previousRsi;
    std::optional<double> rsiChange;
    std::optional<double> ltp;
    std::optional<double> changePct;
    std::optional<double> volume;
    std::optional<double> turnover;
    std::optional<double> pricePct;
    std::optional<double> rsiDelta;
    std::optional<double> divStrength;
    bool stale = false;

    static RsiStockResult fromJson(const QJsonObject &json);

    QString zoneWord() const { return rsiZoneWord(rsi); }
    std::optional<QString> volumeLabel() const;
    bool hasDivergence() const;
    bool isBullishDivergence() const;
    std::optional<QString> divergenceEvidence() const;

    bool operator==(const RsiStockResult &) const = default;

private:
    QVariant qmlDivergence() const;
    QVariant qmlPreviousRsi() const;
    QVariant qmlRsiChange() const;
    QVariant qmlLtp() const;
    QVariant qmlChangePct() const;
    QVariant qmlVolume() const;
    QVariant qmlTurnover() const;
    QVariant qmlDivStrength() const;
    QString qmlDivergenceEvidence() const { return divergenceEvidence().value_or(QString()); }
};

// The answer of a scan, live or settled.
struct RsiScanResponse {
    std::optional<QDateTime> date;
    QList<RsiStockResult> results;
    bool live = false;
    std::optional<QDateTime> fetchedAt;
    std::optional<qint64> total;

    static RsiScanResponse fromJson(const QJsonObject &json);
    // The same from the reply's text in one pass, without a JSON document:
    // the live refresh decodes a few hundred rows a minute. None when the
    // text is not a JSON object in UTF-8; such a reply is read with
    // fromJson, which fails it as it always did.
    static std::optional<RsiScanResponse> read(QByteArrayView utf8);
    bool operator==(const RsiScanResponse &) const = default;
};

// Today's counts per zone, crossing and divergence direction.
struct RsiLiveSummary {
    QList<QPair<QString, int>> zones;
    QList<QPair<QString, int>> crossings;
    int bearishDivergences = 0;
    int bullishDivergences = 0;

    static RsiLiveSummary fromJson(const QJsonObject &json);
    int zoneCount(const QString &key) const;
    int crossingCount(const QString &key) const;
    bool operator==(const RsiLiveSummary &) const = default;
};

// A server's machine code as the sentence users read; any other text as it came.
QString rsiFriendlyMessage(const QString &text);
// The sentence of a failed reply's body, or none.
std::optional<QString> rsiMessageFromBody(const QJsonValue &body);

} // namespace tessaron
