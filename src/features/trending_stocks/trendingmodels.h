#pragma once

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace tessaron {

// The company-number keys a query may bound: "marketCap", "paidUpCapital",
// "eps", "pe", "pb", "profit"; a bound's key adds "Min" or "Max".
QStringList trendingFilterKeys();

// What to ask the server for: the most active stocks over windowDays trading days.
struct TrendingQuery {
    int windowDays = 10;
    double minTurnover = 1000000;
    int minTxns = 50;
    int limit = 30;
    QMap<QString, double> filters;

    bool operator==(const TrendingQuery &) const = default;

    // A copy whose key + "Min" / "Max" hold the bounds given and lose those not given.
    TrendingQuery withRange(const QString &key, std::optional<double> min, std::optional<double> max) const;
    // windowDays, minTurnover (rounded, halves away from zero; as it is when
    // no whole number holds it), minTxns, limit,
    // then every filter: whole values without decimals (25), others as they are (0.01).
    QList<QPair<QString, QString>> toQueryParameters() const;
};

// The parts of the activity score, each 0 to 100 against the most active stock.
struct ScoreComponents {
    double turnover = 0, volume = 0, transactions = 0, movement = 0;
    bool operator==(const ScoreComponents &) const = default;
    static ScoreComponents fromJson(const QJsonObject &json);
};

// One ranked stock; optional company figures stay without a value when absent.
struct TrendingStock {
    Q_GADGET
    Q_PROPERTY(int rank MEMBER rank)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString companyName MEMBER companyName)
    Q_PROPERTY(QString sector MEMBER sector)
    Q_PROPERTY(double ltp MEMBER ltp)
    Q_PROPERTY(double changePct MEMBER changePct)
    Q_PROPERTY(double score MEMBER score)
    Q_PROPERTY(double turnover MEMBER turnover)
    Q_PROPERTY(double volume MEMBER volume)
    Q_PROPERTY(qint64 transactions MEMBER transactions)
    Q_PROPERTY(QVariantMap components READ componentsMap)
    Q_PROPERTY(QVariant marketCap READ marketCapValue)
    Q_PROPERTY(QVariant paidUpCapital READ paidUpCapitalValue)
    Q_PROPERTY(QVariant eps READ epsValue)
    Q_PROPERTY(QVariant pe READ peValue)
    Q_PROPERTY(QVariant pb READ pbValue)
    Q_PROPERTY(QVariant profit READ profitValue)
public:
    int rank = 0;
    QString symbol;
    QString companyName;
    QString sector;
    double ltp = 0;
    double changePct = 0;
    double score = 0;
    ScoreComponents components;
    double turnover = 0;
    double volume = 0;
    qint64 transactions = 0;
    std::optional<double> marketCap, paidUpCapital, eps, pe, pb, profit;

    bool operator==(const TrendingStock &) const = default;
    static TrendingStock fromJson(const QJsonObject &json);

    QVariantMap componentsMap() const;
    QVariant marketCapValue() const { return variantOf(marketCap); }
    QVariant paidUpCapitalValue() const { return variantOf(paidUpCapital); }
    QVariant epsValue() const { return variantOf(eps); }
    QVariant peValue() const { return variantOf(pe); }
    QVariant pbValue() const { return variantOf(pb); }
    QVariant profitValue() const { return variantOf(profit); }
    // The stock as QML's sheet reads it: every property, absent figures null.
    QVariantMap toVariantMap() const;

private:
    static QVariant variantOf(const std::optional<double> &value) { return value ? QVariant(*value) : QVariant(); }
};

// The reply of "/api/trending".
struct TrendingResponse {
    int windowDays = 10;
    int matched = 0;
    QList<TrendingStock> stocks; // in the order sent, those without a symbol dropped
    bool operator==(const TrendingResponse &) const = default;
    static TrendingResponse fromJson(const QJsonObject &json);
};

struct TrendingDefaults {
    int windowDays = 10;
    double minTurnover = 1000000;
    int minTxns = 50;
    int limit = 30;
    bool operator==(const TrendingDefaults &) const = default;
    static TrendingDefaults fromJson(const QJsonObject &json);
};

// The reply of "/api/trending/list". Its "weights" and "bounds" are read and
// not kept: the period picker's and the limit control's fixed choices stand in.
struct TrendingDiscovery {
    QStringList filterKeys;
    TrendingDefaults defaults;
    bool operator==(const TrendingDiscovery &) const = default;
    static TrendingDiscovery fromJson(const QJsonObject &json);
    // The document used whenever the server's cannot be had.
    static TrendingDiscovery builtIn();
};

// Reads "bounds" ("windowDays" and "limit", each "min" and "max") and keeps nothing.
struct TrendingBounds {
    static void fromJson(const QJsonObject &json);
};

enum class TrendingSort { score, change, turnover, volume, transactions };
QList<TrendingSort> trendingSorts();
QString trendingSortKey(TrendingSort sort); // "score", "change", ...
std::optional<TrendingSort> trendingSortFromKey(const QString &key);
QString trendingSortLabel(TrendingSort sort);
QString trendingSortIcon(TrendingSort sort);

enum class TrendingPeriod { day, week, twoWeeks, month, quarter };
QList<TrendingPeriod> trendingPeriods();
int trendingPeriodDays(TrendingPeriod period);
QString trendingPeriodLabel(TrendingPeriod period);
QString trendingPeriodPhrase(TrendingPeriod period);
std::optional<TrendingPeriod> trendingPeriodFromDays(int days);
// "the last 2 weeks", or "the last 15 trading days" for a window no period has.
QString trendingPeriodPhraseFor(int days);

enum class TrendingHeat { onFire, hot, warm, active };
// 60 and above on fire, 40 hot, 25 warm, else (and for no number) active.
TrendingHeat trendingHeatOf(double score);
QString trendingHeatKey(TrendingHeat heat);
QString trendingHeatLabel(TrendingHeat heat);
QString trendingHeatIcon(TrendingHeat heat);
QColor trendingHeatColor(TrendingHeat heat);
// The flame meter's gradient stops of a level, first to last.
QList<QColor> trendingHeatPalette(TrendingHeat heat);

enum class TrendingDriver { turnover, volume, transactions, movement };
QList<TrendingDriver> trendingDrivers();
// The main reason: the first strictly largest component; turnover when its own value is no number.
TrendingDriver trendingDriverOf(const ScoreComponents &components);
double trendingDriverValue(TrendingDriver driver, const ScoreComponents &components);
QString trendingDriverKey(TrendingDriver driver);
QString trendingDriverReason(TrendingDriver driver);
QString trendingDriverLabel(TrendingDriver driver);
double trendingDriverWeight(TrendingDriver driver);
QString trendingDriverDescription(TrendingDriver driver);
QString trendingDriverIcon(TrendingDriver driver);
QColor trendingDriverColor(TrendingDriver driver);

// Tolerant readers of the trending and lab records.
namespace trendingjson {
// An integer; a real or a text of one rounded, halves away from zero; else none.
std::optional<qint64> toInt(const QJsonValue &value);
std::optional<double> toDouble(const QJsonValue &value);
// "" for none, else the text form trimmed.
QString string(const QJsonValue &value);
// A real that equals its rounded value as a whole number (25), any other unchanged (0.01).
QString trimNum(double value);
} // namespace trendingjson

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::TrendingStock)
