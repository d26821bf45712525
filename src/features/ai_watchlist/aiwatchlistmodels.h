#pragma once

#include <QDate>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace tessaron {

// What the score rewards; the order is the selector's and the info sheet's.
enum class WatchlistPreset { swing, invest, hold, momentum };
QString watchlistPresetKey(WatchlistPreset preset);
QString watchlistPresetLabel(WatchlistPreset preset);
QString watchlistPresetTagline(WatchlistPreset preset);
// Trimmed and lower-cased; anything but "invest", "hold" or "momentum" is swing.
WatchlistPreset watchlistPresetFromKey(const QString &key);

// The seven scored factors in their fixed order, which also breaks ties.
enum class WatchlistFactor { value, quality, momentum, rsi, trend, volume, squeeze };
const QList<WatchlistFactor> &watchlistFactors();
QString watchlistFactorKey(WatchlistFactor factor);
QString watchlistFactorLabel(WatchlistFactor factor);
QString watchlistFactorShortLabel(WatchlistFactor factor);
QString watchlistFactorPlainLabel(WatchlistFactor factor);
QString watchlistFactorDescription(WatchlistFactor factor);
// The measurement beside a factor's score; an em dash without one.
QString watchlistFormatRaw(WatchlistFactor factor, std::optional<double> raw);

// One factor of a row: the score 0-100 and the measurement behind it.
struct FactorScore {
    int score = 0;
    std::optional<double> raw;
    bool operator==(const FactorScore &) const = default;
};

// One scored stock, best first in its reply.
struct AiWatchlistRow {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString companyName MEMBER companyName)
    Q_PROPERTY(QString sector MEMBER sector)
    Q_PROPERTY(QString displayName READ displayName)
    Q_PROPERTY(double ltp MEMBER ltp)
    Q_PROPERTY(double changePct MEMBER changePct)
    Q_PROPERTY(int score MEMBER score)
    Q_PROPERTY(int baseScore MEMBER baseScore)
    Q_PROPERTY(QString preset MEMBER preset)
    Q_PROPERTY(double structureBonus MEMBER structureBonus)
    Q_PROPERTY(double accumulationBonus MEMBER accumulationBonus)
    Q_PROPERTY(QStringList tags MEMBER tags)
    Q_PROPERTY(QString plainSummary READ plainSummary)
    Q_PROPERTY(bool hasWarning READ hasWarning)
    Q_PROPERTY(QStringList topFactorKeys READ topFactorKeys)
    // key -> {score, raw (null when none), rawText}
    Q_PROPERTY(QVariantMap breakdownMap READ breakdownMap)
public:
    QString symbol;
    QString companyName;
    QString sector;
    double ltp = 0;
    double changePct = 0;
    int score = 0;
    int baseScore = 0;
    QString preset;
    QMap<QString, FactorScore> breakdown;
    double structureBonus = 0;
    double accumulationBonus = 0;
    QStringList tags;

    static AiWatchlistRow fromJson(const QJsonObject &json);
    bool operator==(const AiWatchlistRow &) const = default;

    std::optional<FactorScore> factor(WatchlistFactor factor) const;
    // Factors scoring 70 or more, highest first; ties keep the factor order.
    QList<WatchlistFactor> topFactors() const;
    QStringList topFactorKeys() const;
    static bool tagIsWarning(const QString &tag);
    static QString shortWarning(const QString &tag);
    bool hasWarning() const;
    // The row in a few words: a warning, two strengths, a tag or "Mixed signals".
    QString plainSummary() const;
    // The company name, else the sector.
    QString displayName() const { return companyName.isEmpty() ? sector : companyName; }
    QVariantMap breakdownMap() const;
};

struct WatchlistMeta {
    int returned = 0;
    QString asOfDate;
    bool operator==(const WatchlistMeta &) const = default;
};

struct WatchlistResponse {
    WatchlistMeta meta;
    QList<AiWatchlistRow> results; // rows with a symbol, in the server's order
    static WatchlistResponse fromJson(const QJsonObject &json);
    bool operator==(const WatchlistResponse &) const = default;
};

struct WatchlistSector {
    QString slug;
    QString displayName; // the slug when the reply gives none
    bool operator==(const WatchlistSector &) const = default;
};

// The screener's self-description.
struct WatchlistDiscovery {
    QMap<QString, QMap<QString, double>> weightsByPreset;
    QList<WatchlistSector> sectors;
    QJsonObject defaults;

    static WatchlistDiscovery fromJson(const QJsonObject &json);
    // An empty map for a preset the document does not list.
    QMap<QString, double> weightsFor(WatchlistPreset preset) const;
    bool operator==(const WatchlistDiscovery &) const = default;
};

// The parameters of one scan; limit and offset are always 5 and 0.
struct WatchlistQuery {
    WatchlistPreset preset = WatchlistPreset::swing;
    std::optional<QString> sector;
    bool guard = true;
    double minPrice = 20;
    double minTurnover = 500000;
    int limit = 5;
    int offset = 0;

    static WatchlistQuery fromDiscovery(const WatchlistDiscovery &discovery);
    struct Changes {
        std::optional<WatchlistPreset> preset;
        std::optional<QString> sector;
        bool clearSector = false;
        std::optional<bool> guard;
        std::optional<double> minPrice, minTurnover;
    };
    WatchlistQuery copyWith(const Changes &changes) const;
    QList<QPair<QString, QString>> toQueryParameters() const;
    bool operator==(const WatchlistQuery &) const = default;
};

// The loose readers of reply values.
namespace watchlistread {
QString text(const QJsonValue &value);
std::optional<double> real(const QJsonValue &value);
// Reals rounded to the nearest whole number, halves away from zero.
std::optional<qint64> whole(const QJsonValue &value);
} // namespace watchlistread

// The number texts of the subsystem.
namespace WatchlistFormat {
// +2.3%, −0.8% (U+2212), 0.0%
QString signedPct(double value);
} // namespace WatchlistFormat

// The five score bands: "Elite", "Strong", "Solid", "Neutral", "Weak".
QString wlScoreLabel(int score);
// The band's colour: "gain", "loss" or "#AARRGGBB" (the theme owns gain and loss).
QString wlScoreColorKey(double score);
// The detail sheet's verdict for a row's own preset and score.
QString watchlistScoreSentence(const AiWatchlistRow &row);
// "+3.0", "-2.5" or "None" of the two bonuses together.
QString watchlistBoostText(double boost);
// A tag's look: {color: "gain" | "loss" | "#AARRGGBB", icon: a factor key, "warning", "brokers", "shift" or "tag"}.
QVariantMap watchlistTagStyle(const QString &tag);

} // namespace tessaron
