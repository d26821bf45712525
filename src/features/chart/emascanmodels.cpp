/*
 * Turns the JSON of the moving-average scan into value types, builds the parameters of a scan
 * request and words its error codes for users. Fields are read one by one through small helpers
 * that give a default or an empty optional, so one unreadable field does not discard the whole
 * reply. Indicators, directions and cross kinds are lower-cased and symbols upper-cased on the way
 * in, so later comparisons can be exact. List entries that lack their identifying text are left
 * out.
 */
#include "features/chart/emascanmodels.h"

#include "core/network/rest/replymessage.h"
#include "core/time/markettime.h"
#include "market/utils/jsonreaders.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tessaron {

namespace {

// The fallback serves only when no number can be read; a 0 that was sent stays 0.
int emaWholeOr(const QJsonValue &value, int fallback)
{
    const std::optional<qint64> number = asInt(value);
    return number ? int(*number) : fallback;
}

// The word "null" sent as text, in any letter case, counts as absent, just like empty text.
std::optional<QString> emaNullableText(const QJsonValue &value)
{
    QString text = asString(value);
    if (text.isEmpty() || text.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    return text;
}

// The first of the cross-kind keys that is not null.
std::optional<QString> emaCrossKindOf(const QJsonObject &json)
{
    // The order of the keys is their priority, and the first one present decides alone. If
    // crossedKind is empty text and crossKind is "golden", the result is still empty, because the
    // search stops at crossedKind.
    for (const char *key : {"crossedKind", "crossKind", "recentCrossKind"}) {
        const QJsonValue value = json.value(QLatin1String(key));
        if (value.isUndefined() || value.isNull())
            continue;
        const auto text = emaNullableText(value);
        return text ? std::optional<QString>(text->toLower()) : std::nullopt;
    }
    return std::nullopt;
}

// The second key is tried when the first is absent or unreadable. A value of 0 under the first key
// counts as found.
std::optional<double> emaRealOr(const QJsonObject &json, const char *first, const char *second)
{
    std::optional<double> value = asDouble(json.value(QLatin1String(first)));
    if (!value)
        value = asDouble(json.value(QLatin1String(second)));
    return value;
}

// Elements as text, those blank after trimming dropped.
QStringList emaTexts(const QJsonValue &value, bool lower)
{
    QStringList list;
    // A value that is not an array reads as an empty one and gives an empty list.
    const QJsonArray array = value.toArray();
    for (const QJsonValue &entry : array) {
        QString text = entry.isString() ? entry.toString() : asString(entry);
        if (text.trimmed().isEmpty())
            continue;
        // Only the lower-cased form is trimmed: " EMA " becomes "ema", while " Finance " keeps its
        // spaces when case is preserved.
        list.append(lower ? text.trimmed().toLower() : text);
    }
    return list;
}

QString emaText(const QJsonObject &json, const char *key)
{
    return asString(json.value(QLatin1String(key)));
}

QString emaConditionWord(EmaPriceCondition condition)
{
    // The off condition would also come out as "below", so callers must rule it out first.
    return condition == EmaPriceCondition::above ? QStringLiteral("above") : QStringLiteral("below");
}

} // namespace

EmaPreset EmaPreset::fromJson(const QJsonObject &json)
{
    // The values are matched to the members by position, so their order here must follow the
    // declaration. Missing periods become 0.
    return EmaPreset {emaText(json, "key"), emaText(json, "label"), emaText(json, "indicator").toLower(),
        emaWholeOr(json.value(QLatin1String("fast")), 0), emaWholeOr(json.value(QLatin1String("slow")), 0),
        emaText(json, "direction").toLower()};
}

EmaBounds EmaBounds::fromJson(const QJsonObject &json)
{
    EmaBounds bounds;
    // Each limit falls back to the value the member already has, so a reply that names only
    // fastMax changes that one and leaves the other three at their defaults.
    bounds.fastMin = emaWholeOr(json.value(QLatin1String("fastMin")), bounds.fastMin);
    bounds.fastMax = emaWholeOr(json.value(QLatin1String("fastMax")), bounds.fastMax);
    bounds.slowMin = emaWholeOr(json.value(QLatin1String("slowMin")), bounds.slowMin);
    bounds.slowMax = emaWholeOr(json.value(QLatin1String("slowMax")), bounds.slowMax);
    return bounds;
}

EmaDiscovery EmaDiscovery::fromJson(const QJsonObject &json)
{
    EmaDiscovery discovery;
    const QJsonArray presets = json.value(QLatin1String("presets")).toArray();
    for (const QJsonValue &entry : presets) {
        if (!entry.isObject())
            continue;
        EmaPreset preset = EmaPreset::fromJson(entry.toObject());
        // A preset is looked up and requested by its key, so one without a key could not be used.
        if (!preset.key.isEmpty())
            discovery.presets.append(std::move(preset));
    }
    discovery.indicators = emaTexts(json.value(QLatin1String("indicators")), true);
    discovery.timeframes = emaTexts(json.value(QLatin1String("timeframes")), false);
    discovery.sectors = emaTexts(json.value(QLatin1String("sectors")), false);
    // Without a bounds object the discovery keeps its default limits.
    const QJsonValue bounds = json.value(QLatin1String("bounds"));
    if (bounds.isObject())
        discovery.bounds = EmaBounds::fromJson(bounds.toObject());
    return discovery;
}

// Builds a complete discovery from constants, without any reply. The bounds are not set here and
// so keep their defaults.
EmaDiscovery EmaDiscovery::fallback()
{
    EmaDiscovery discovery;
    const auto preset = [](const char *key, const char *label, int fast, int slow, const char *direction) {
        return EmaPreset {
            QLatin1String(key), QLatin1String(label), QStringLiteral("ema"), fast, slow, QLatin1String(direction)};
    };
    discovery.presets = {preset("bullish_9_20", "Bullish 9 / 20", 9, 20, "bullish"),
        preset("bullish_9_30", "Bullish 9 / 30", 9, 30, "bullish"),
        preset("bearish_9_30", "Bearish 9 / 30", 9, 30, "bearish"),
        preset("golden_cross", "Golden Cross 50 / 200", 50, 200, "bullish"),
        preset("death_cross", "Death Cross 50 / 200", 50, 200, "bearish")};
    discovery.indicators = {QStringLiteral("ema"), QStringLiteral("sma")};
    discovery.timeframes = {QStringLiteral("1D"), QStringLiteral("1W"), QStringLiteral("1M")};
    discovery.sectors = {QStringLiteral("Commercial Banks"), QStringLiteral("Development Banks"),
        QStringLiteral("Finance"), QStringLiteral("Microfinance"), QStringLiteral("Hydro Power"),
        QStringLiteral("Hotels And Tourism"), QStringLiteral("Investment"), QStringLiteral("Life Insurance"),
        QStringLiteral("Non Life Insurance"), QStringLiteral("Manufacturing And Processing"),
        QStringLiteral("Mutual Fund"), QStringLiteral("Others"), QStringLiteral("Trading")};
    return discovery;
}

std::optional<EmaPreset> EmaDiscovery::presetByKey(const std::optional<QString> &key) const
{
    if (!key)
        return std::nullopt;
    // The first match wins if a key occurs twice.
    for (const EmaPreset &preset : presets) {
        if (preset.key == *key)
            return preset;
    }
    return std::nullopt;
}

// Counts calendar days, not trading days, from the cross to the end date, or to now when there is
// none. With Nepal at UTC+5:45, a cross at 20:00 UTC on 1 March falls on 2 March, so up to 5 March
// in Nepal it is 3 days old.
std::optional<int> emaDaysSinceCross(
    const std::optional<QDateTime> &cross, const std::optional<QDateTime> &end, const QDateTime &now)
{
    if (!cross)
        return std::nullopt;
    // Market days are Nepal days, whatever the device's zone.
    const QDate last = MarketTime::toNepal(end.value_or(now)).date();
    const QDate crossed = MarketTime::toNepal(*cross).date();
    // A cross dated after the end gives 0, not a negative age.
    return std::max<qint64>(0, crossed.daysTo(last));
}

EmaStockResult EmaStockResult::fromJson(const QJsonObject &json)
{
    EmaStockResult row;
    row.symbol = emaText(json, "symbol").toUpper();
    row.companyName = emaText(json, "companyName");
    row.sector = emaText(json, "sector");
    // The price and both averages read as 0 when missing, while the signal fields and dates
    // further down stay empty, so only for those can absence be told from zero.
    row.close = asDouble(json.value(QLatin1String("close"))).value_or(0);
    row.fast = asDouble(json.value(QLatin1String("fast"))).value_or(0);
    row.slow = asDouble(json.value(QLatin1String("slow"))).value_or(0);
    const std::optional<double> gap = asDouble(json.value(QLatin1String("gapPct")));
    // A gap that was sent is taken as it is, even 0. Otherwise it is the distance of fast from
    // slow in percent of slow: 105 and 100 give 5. A slow average of 0 gives 0, which avoids the
    // division.
    row.gapPct = gap ? *gap : (row.slow != 0 ? (row.fast - row.slow) / row.slow * 100 : 0);
    row.direction = emaText(json, "direction").toLower();
    row.crossKind = emaCrossKindOf(json);
    row.recentCrossDate = asDate(json.value(QLatin1String("recentCrossDate")));
    row.signalPrice = asDouble(json.value(QLatin1String("signalPrice")));
    row.fromSignalPct = asDouble(json.value(QLatin1String("fromSignalPct")));
    row.lastBarDate = asDate(json.value(QLatin1String("lastBarDate")));
    return row;
}

EmaScanResponse EmaScanResponse::fromJson(const QJsonObject &json)
{
    EmaScanResponse response;
    response.date = asDate(json.value(QLatin1String("date")));
    response.indicator = emaText(json, "indicator").toLower();
    response.fast = emaWholeOr(json.value(QLatin1String("fast")), 0);
    response.slow = emaWholeOr(json.value(QLatin1String("slow")), 0);
    response.timeframe = emaText(json, "timeframe");
    response.direction = emaText(json, "direction").toLower();
    // Rows keep the order of the reply. A missing or malformed list gives no rows, and the header
    // fields above are kept all the same.
    const QJsonArray results = json.value(QLatin1String("results")).toArray();
    for (const QJsonValue &entry : results) {
        if (!entry.isObject())
            continue;
        EmaStockResult row = EmaStockResult::fromJson(entry.toObject());
        // The symbol is what identifies a row, so a row without one is dropped.
        if (!row.symbol.isEmpty())
            response.results.append(std::move(row));
    }
    return response;
}

EmaSymbolSnapshot EmaSymbolSnapshot::fromJson(const QJsonObject &json)
{
    EmaSymbolSnapshot snapshot;
    snapshot.symbol = emaText(json, "symbol").toUpper();
    snapshot.indicator = emaText(json, "indicator").toLower();
    snapshot.fast = emaWholeOr(json.value(QLatin1String("fast")), 0);
    snapshot.slow = emaWholeOr(json.value(QLatin1String("slow")), 0);
    snapshot.timeframe = emaText(json, "timeframe");
    snapshot.date = asDate(json.value(QLatin1String("date")));
    // Unlike in a scan row, a missing close stays empty here and does not turn into 0.
    snapshot.close = asDouble(json.value(QLatin1String("close")));
    // Either average may arrive under one of two names; the first name is preferred.
    snapshot.fastValue = emaRealOr(json, "fastValue", "fastMa");
    snapshot.slowValue = emaRealOr(json, "slowValue", "slowMa");
    snapshot.direction = emaText(json, "direction").toLower();
    snapshot.crossKind = emaCrossKindOf(json);
    snapshot.recentCrossDate = asDate(json.value(QLatin1String("recentCrossDate")));
    return snapshot;
}

RestQuery EmaScanQuery::toQueryParameters() const
{
    RestQuery query {{QStringLiteral("timeframe"), timeframe}};
    // A preset stands for indicator, periods and direction together, so those four are sent only
    // without one. Whatever they hold beside a preset has no effect on the request.
    if (presetKey) {
        query.append({QStringLiteral("preset"), *presetKey});
    } else {
        query.append({QStringLiteral("indicator"), indicator});
        query.append({QStringLiteral("fast"), QString::number(fast)});
        query.append({QStringLiteral("slow"), QString::number(slow)});
        query.append({QStringLiteral("direction"), direction});
    }
    // A condition that is off is expressed by leaving its parameter out, which also keeps it away
    // from the word helper.
    if (priceVsFast != EmaPriceCondition::off)
        query.append({QStringLiteral("priceVsFast"), emaConditionWord(priceVsFast)});
    if (priceVsSlow != EmaPriceCondition::off)
        query.append({QStringLiteral("priceVsSlow"), emaConditionWord(priceVsSlow)});
    // Empty text means the same as no sector: the parameter is omitted and not sent blank.
    if (sector && !sector->isEmpty())
        query.append({QStringLiteral("sector"), *sector});
    return query;
}

QString emaFriendlyMessage(const QString &text)
{
    // The table is built at the first call and shared by later ones. Its keys are the codes as
    // they arrive in replies, so they must be spelled exactly like that; only the sentences are
    // free to change.
    static const ReplyMessageRule rule {.codes = {
            {QStringLiteral("missing_params"), QStringLiteral("Please choose a preset or indicator + fast / slow.")},
            {QStringLiteral("fast_must_be_less_than_slow"),
                QStringLiteral("Fast period must be smaller than slow period.")},
            {QStringLiteral("invalid_indicator"), QStringLiteral("Please choose EMA or SMA.")},
            {QStringLiteral("invalid_direction"), QStringLiteral("Please choose bullish or bearish direction.")},
            {QStringLiteral("invalid_timeframe"), QStringLiteral("1H timeframe is not supported. Try 1D, 1W, or 1M.")},
            {QStringLiteral("invalid_preset"), QStringLiteral("Please pick a valid preset.")},
            {QStringLiteral("missing_symbol"), QStringLiteral("Stock symbol is missing.")},
        },
        .keepBlanks = true};
    return rule.sentence(text);
}

} // namespace tessaron
