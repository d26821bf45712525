/*
 * Reads the market-wide record from JSON and turns it back into JSON, a log text, a hash and a
 * cache key. The read has two levels of strictness: the nine numbers must be present, while the
 * status texts, the trading-day flag and the dates may be missing or null. The update time is
 * brought to UTC on reading, and its JSON, text and key forms share one ISO layout with
 * milliseconds. Any failure throws before the record is returned, so a caller never gets a partly
 * filled one.
 */
#include "market/models/marketsummary.h"

#include "market/models/jsonreaderror.h"
#include "market/models/modeljson.h"

#include <QHashFunctions>
#include <QStringList>

#include <cmath>

namespace tessaron {

namespace {

// A missing key reads as Undefined, which is not a number, so missing and null fail here alike.
// modeljson::readDouble would turn both into 0.
double requireNumber(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    if (!value.isDouble())
        throw JsonReadError(key, QStringLiteral("expected a number"));
    return value.toDouble();
}

// Checks the range on the truncated double, then prefers the exact integer when Qt holds one. A
// real number is cut toward zero: 12.9 gives 12 and -12.9 gives -12.
qint64 requireWhole(const QJsonObject &json, const QString &key)
{
    const double value = std::trunc(requireNumber(json, key));
    // The limit lies a little below 2^63 (about 9.223e18), which keeps the cast below defined.
    // Integers between the two are refused as well.
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18)
        throw JsonReadError(key, QStringLiteral("number out of range"));
    // A double is exact for every whole number only up to 2^53: 9007199254740993 would come back
    // as 9007199254740992. The variant is a LongLong when the JSON number has an exact integer
    // form.
    const QVariant exact = json.value(key).toVariant();
    return exact.typeId() == QMetaType::LongLong ? exact.toLongLong() : static_cast<qint64>(value);
}

// Only a missing or null key gives none; an empty text is not a valid time and throws.
std::optional<QDateTime> readInstant(const QJsonObject &json, const QString &key)
{
    const std::optional<QString> text = modeljson::readOptionalText(json, key);
    if (!text)
        return std::nullopt;
    QDateTime parsed = QDateTime::fromString(*text, Qt::ISODateWithMs);
    if (!parsed.isValid())
        throw JsonReadError(key, QStringLiteral("expected an ISO-8601 date-time"));
    // "2025-01-05T15:00:00+05:45" becomes 09:15 UTC. Qt takes a text without an offset as local
    // time, so there the result depends on the machine's zone.
    return parsed.toUTC();
}

// Adds no quote marks, so in the log an absent value and the text "null" look the same.
QString quoted(const std::optional<QString> &value)
{
    return value ? *value : QStringLiteral("null");
}

} // namespace

MarketSummary MarketSummary::fromJson(const QJsonObject &json)
{
    MarketSummary s;
    // The first bad key ends the read, so when several are wrong the error names the one read
    // earliest here.
    s.totalTurnover = requireNumber(json, QStringLiteral("totalTurnover"));
    s.totalTradedShares = requireWhole(json, QStringLiteral("totalTradedShares"));
    s.totalTransactions = requireWhole(json, QStringLiteral("totalTransactions"));
    s.totalScriptsTraded = requireWhole(json, QStringLiteral("totalScriptsTraded"));
    s.increased = requireWhole(json, QStringLiteral("increased"));
    s.declined = requireWhole(json, QStringLiteral("declined"));
    s.unchanged = requireWhole(json, QStringLiteral("unchanged"));
    s.positiveCircuit = requireWhole(json, QStringLiteral("positiveCircuit"));
    s.negativeCircuit = requireWhole(json, QStringLiteral("negativeCircuit"));
    // The default replaces only a missing or null key; an empty status stays empty, and isOpen is
    // then false.
    s.marketStatus
        = modeljson::readOptionalText(json, QStringLiteral("marketStatus")).value_or(QStringLiteral("closed"));
    s.marketStatusMessage = modeljson::readOptionalText(json, QStringLiteral("marketStatusMessage"))
                                .value_or(QStringLiteral("Market Closed"));
    s.isTradingDay = modeljson::readBool(json, QStringLiteral("isTradingDay"));
    s.lastUpdatedFormatted = modeljson::readOptionalText(json, QStringLiteral("lastUpdatedFormatted"));
    s.asOf = modeljson::readOptionalText(json, QStringLiteral("asOf"));
    s.updatedAt = readInstant(json, QStringLiteral("updatedAt"));
    return s;
}

QJsonObject MarketSummary::toJson() const
{
    return QJsonObject {
        {QStringLiteral("totalTurnover"), totalTurnover},
        {QStringLiteral("totalTradedShares"), totalTradedShares},
        {QStringLiteral("totalTransactions"), totalTransactions},
        {QStringLiteral("totalScriptsTraded"), totalScriptsTraded},
        {QStringLiteral("increased"), increased},
        {QStringLiteral("declined"), declined},
        {QStringLiteral("unchanged"), unchanged},
        {QStringLiteral("positiveCircuit"), positiveCircuit},
        {QStringLiteral("negativeCircuit"), negativeCircuit},
        {QStringLiteral("marketStatus"), marketStatus},
        {QStringLiteral("marketStatusMessage"), marketStatusMessage},
        {QStringLiteral("isTradingDay"), isTradingDay},
        {QStringLiteral("lastUpdatedFormatted"), modeljson::toJson(lastUpdatedFormatted)},
        {QStringLiteral("asOf"), modeljson::toJson(asOf)},
        {QStringLiteral("updatedAt"),
            updatedAt ? QJsonValue(updatedAt->toUTC().toString(Qt::ISODateWithMs)) : QJsonValue(QJsonValue::Null)},
    };
}

QString MarketSummary::toString() const
{
    // The turnover goes through describe, so a whole amount still shows as a real number, while
    // the counts print as plain integers.
    const QStringList parts {
        QStringLiteral("totalTurnover: ") + modeljson::describe(totalTurnover),
        QStringLiteral("totalTradedShares: ") + QString::number(totalTradedShares),
        QStringLiteral("totalTransactions: ") + QString::number(totalTransactions),
        QStringLiteral("totalScriptsTraded: ") + QString::number(totalScriptsTraded),
        QStringLiteral("increased: ") + QString::number(increased),
        QStringLiteral("declined: ") + QString::number(declined),
        QStringLiteral("unchanged: ") + QString::number(unchanged),
        QStringLiteral("positiveCircuit: ") + QString::number(positiveCircuit),
        QStringLiteral("negativeCircuit: ") + QString::number(negativeCircuit),
        QStringLiteral("marketStatus: ") + marketStatus,
        QStringLiteral("marketStatusMessage: ") + marketStatusMessage,
        QStringLiteral("isTradingDay: ") + (isTradingDay ? QStringLiteral("true") : QStringLiteral("false")),
        QStringLiteral("lastUpdatedFormatted: ") + quoted(lastUpdatedFormatted),
        QStringLiteral("asOf: ") + quoted(asOf),
        QStringLiteral("updatedAt: ")
            + (updatedAt ? updatedAt->toUTC().toString(Qt::ISODateWithMs) : QStringLiteral("null")),
    };
    return QStringLiteral("MarketSummary(") + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

std::optional<QString> MarketSummary::freshnessKey() const
{
    // Milliseconds are written even when zero, as in "2025-01-05T09:15:00.000Z", so one instant
    // gives one key. The member is public and may have been set in another zone, hence the
    // repeated toUTC.
    if (updatedAt)
        return updatedAt->toUTC().toString(Qt::ISODateWithMs);
    // Gives none when both are missing; an empty asOf is passed on as an empty text.
    return asOf;
}

size_t qHash(const MarketSummary &s, size_t seed)
{
    seed = modeljson::hashDouble(s.totalTurnover, seed);
    seed = qHashMulti(seed, s.totalTradedShares, s.totalTransactions, s.totalScriptsTraded, s.increased, s.declined,
        s.unchanged, s.positiveCircuit, s.negativeCircuit);
    seed = qHashMulti(seed, s.marketStatus, s.marketStatusMessage, s.isTradingDay);
    seed = modeljson::hashOptional(s.lastUpdatedFormatted, seed);
    seed = modeljson::hashOptional(s.asOf, seed);
    // Hashing the instant makes equal times in different zones hash alike, as they also compare
    // equal. The has_value flag tells an absent time from a real -1, one millisecond before 1970.
    return qHashMulti(seed, s.updatedAt ? s.updatedAt->toMSecsSinceEpoch() : qint64(-1), s.updatedAt.has_value());
}

MarketSummary::MarketSummary() = default;
MarketSummary::MarketSummary(const MarketSummary &) = default;
MarketSummary::MarketSummary(MarketSummary &&) noexcept = default;
MarketSummary &MarketSummary::operator=(const MarketSummary &) = default;
MarketSummary &MarketSummary::operator=(MarketSummary &&) noexcept = default;
MarketSummary::~MarketSummary() = default;
// Copies and comparison pick up a new member by themselves; fromJson, toJson, toString and qHash
// each need a line for it.
bool MarketSummary::operator==(const MarketSummary &) const = default;

} // namespace tessaron

#include "moc_marketsummary.cpp"
