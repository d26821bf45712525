/*
 * Reads the scanner's JSON replies into plain structs, writes a scan query out as request
 * parameters, and hands the structs to QML as variants. Reading is lenient: a field that is
 * missing or of the wrong kind takes a default or stays empty, and list entries without their key,
 * slug, symbol or date are dropped. A discovery reply is read first and then filled up by
 * mergedWithFallback() where its lists are empty. The snapshot and series replies carry the
 * settings they were computed with, and fits() compares these with a query. The small helpers at
 * the top decide what counts as missing for the types below.
 */
#include "features/bollinger_scanner/bollingermodels.h"

#include "core/time/markettime.h"
#include "features/bollinger_scanner/bollingerkit.h"
#include "market/utils/jsonreaders.h"
#include "market/utils/ondemandjson.h"

#include <QHash>
#include <QJsonArray>
#include <QLocale>

#include <cmath>
#include <limits>

namespace tessaron {

namespace {

// toQueryParameters() checks a sort against the list for the scan's mode, so a sort picked in one
// mode is left out of a request in the other. A new sort key must be added here or it is never
// sent.
const QStringList liveSorts {QStringLiteral("percentB"), QStringLiteral("-percentB"), QStringLiteral("width"),
    QStringLiteral("change"), QStringLiteral("-change"), QStringLiteral("volume"), QStringLiteral("turnover")};
const QStringList settledSorts {QStringLiteral("signal"), QStringLiteral("newest"), QStringLiteral("oldest")};

// Gives nothing for a value that is no whole number, and callers then put in their default with
// value_or().
std::optional<int> bollInt(const QJsonValue &value)
{
    const std::optional<qint64> whole = asInt(value);
    if (!whole && value.isString()) {
        // A decimal text ("12.0") still names a whole count.
        if (const std::optional<double> real = asDouble(value); real && std::isfinite(*real))
            return int(std::trunc(*real));
    }
    // The range is checked on the 64-bit value before narrowing: 3000000000 gives nothing instead
    // of a wrapped number.
    if (!whole || *whole < std::numeric_limits<int>::min() || *whole > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*whole);
}

// An absent key gives an undefined value, not an error, and bollEcho() relies on that to tell it
// apart.
QJsonValue bollAt(const QJsonObject &json, const char *key)
{
    return json.value(QLatin1String(key));
}

// The scan echo: "params" first, then the top level.
QJsonValue bollEcho(const QJsonObject &json, const char *key)
{
    const QJsonValue inParams = asMap(bollAt(json, "params")).value(QLatin1String(key));
    // A null inside "params" counts as absent too, so the top level still gets its say.
    return inParams.isNull() || inParams.isUndefined() ? bollAt(json, key) : inParams;
}

// The word "null" as text, in any letter case, counts as no value, as does an empty text. Without
// this a sector echoed as "null" would pass for a sector name.
std::optional<QString> bollNullableString(const QJsonValue &value)
{
    const QString text = asString(value);
    if (text.isEmpty() || text.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    return text;
}

// Only a JSON true counts. A 1 or the text "true" reads as false, and so does a missing key.
bool bollFlag(const QJsonObject &json, const char *key)
{
    const QJsonValue value = bollAt(json, key);
    return value.isBool() && value.toBool();
}

// Wraps an absent value as a real null, so QML can test it with "=== null" and tell it from 0.
QVariant bollVariant(const std::optional<double> &value)
{
    return value ? QVariant(*value) : QVariant::fromValue(nullptr);
}

// Anything but an object gives an empty map. A key whose count can't be read is kept with 0, so
// the key itself is not lost. QMap orders the entries by key.
QMap<QString, int> bollCounts(const QJsonValue &value)
{
    QMap<QString, int> counts;
    if (!value.isObject())
        return counts;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it)
        counts.insert(it.key(), bollInt(it.value()).value_or(0));
    return counts;
}

QList<BollingerSector> bollFallbackSectors()
{
    QList<BollingerSector> sectors;
    // Each name goes through BollingerSector::from() as plain text, so slug, display name and
    // metadata sector are all the same, for example "Hydro Power".
    for (const char *name : {"Commercial Banks", "Development Banks", "Finance", "Microfinance", "Hydro Power",
             "Hotels And Tourism", "Investment", "Life Insurance", "Non Life Insurance", "Manufacturing And Processing",
             "Mutual Fund", "Others", "Trading"})
        sectors.append(BollingerSector::from(QJsonValue(QString::fromLatin1(name))));
    return sectors;
}

} // namespace

// Writes a whole number with one decimal and anything else in the fewest digits that read back to
// the same double: 2 gives "2.0" and 2.5 gives "2.5". This is the form for requests; the pages use
// trimDecimal(), which gives "2".
QString bollingerDecimal(double value)
{
    // Adding 0.0 turns a negative zero into a plain one, so the text is "0.0" and not "-0.0".
    if (std::isfinite(value) && value == std::round(value))
        return QString::number(value + 0.0, 'f', 1);
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// The hold filter applies to these two signals alone. The request, the result detail and the
// fine-tune count all ask here, so a change shows in all three.
bool BollingerScanQuery::supportsStreak() const
{
    return signalKey == u"breakout" || signalKey == u"oversold";
}

// The five band settings are sent each time; the rest only when it is set and fits the mode. A
// settled breakout scan with sort "newest" and a hold of 3 adds sort=newest and minHoldDays=3,
// while the same query made live sends neither.
RestQuery BollingerScanQuery::toQueryParameters() const
{
    RestQuery query {{QStringLiteral("signal"), signalKey}, {QStringLiteral("timeframe"), timeframe},
        {QStringLiteral("period"), QString::number(period)},
        {QStringLiteral("multiplier"), bollingerDecimal(multiplier)},
        {QStringLiteral("proximity"), bollingerDecimal(proximity)}};
    if (sector && !sector->isEmpty())
        query.append({QStringLiteral("sector"), *sector});
    if (isLive) {
        if (crossingKey && !crossingKey->isEmpty())
            query.append({QStringLiteral("crossing"), *crossingKey});
        if (sort && liveSorts.contains(*sort))
            query.append({QStringLiteral("sort"), *sort});
    } else {
        if (sort && settledSorts.contains(*sort))
            query.append({QStringLiteral("sort"), *sort});
        // A hold of 1 or less filters nothing here and is left out.
        if (minHoldDays && *minHoldDays > 1 && supportsStreak())
            query.append({QStringLiteral("minHoldDays"), QString::number(*minHoldDays)});
    }
    return query;
}

// Multiplier and proximity are compared exactly, unlike in fits(), because equal queries must also
// give equal hashes and a tolerance would break that.
bool BollingerScanQuery::operator==(const BollingerScanQuery &other) const
{
    return signalKey == other.signalKey && timeframe == other.timeframe && period == other.period
        && multiplier == other.multiplier && proximity == other.proximity && sector == other.sector
        && isLive == other.isLive && crossingKey == other.crossingKey && sort == other.sort;
}

// Uses the same fields as operator==, so a field added to one must be considered for the other.
// Each optional adds both its text and whether it is set, since operator== tells an unset sector
// from an empty one.
size_t qHash(const BollingerScanQuery &query, size_t seed)
{
    return qHashMulti(seed, query.signalKey, query.timeframe, query.period, query.multiplier, query.proximity,
        query.sector.value_or(QString()), query.sector.has_value(), query.isLive, query.crossingKey.value_or(QString()),
        query.crossingKey.has_value(), query.sort.value_or(QString()), query.sort.has_value());
}

// Accepts a plain name or an object. A plain name fills all three fields. In an object the display
// name falls back to the metadata sector and then the slug, and the metadata sector falls back to
// the slug, so {"slug": "hydro"} gives "hydro" three times. The slug has no fallback, and
// BollingerDiscovery::fromJson() drops a sector without one.
BollingerSector BollingerSector::from(const QJsonValue &value)
{
    if (!value.isObject()) {
        const QString text = asString(value);
        return {text, text, text};
    }
    const QJsonObject object = value.toObject();
    BollingerSector sector {asString(bollAt(object, "slug")), asString(bollAt(object, "displayName")),
        asString(bollAt(object, "metadataSector"))};
    if (sector.displayName.isEmpty())
        sector.displayName = sector.metadataSector.isEmpty() ? sector.slug : sector.metadataSector;
    if (sector.metadataSector.isEmpty())
        sector.metadataSector = sector.slug;
    return sector;
}

BollingerProximityConfig BollingerProximityConfig::fromJson(const QJsonValue &value)
{
    const QJsonObject object = asMap(value);
    BollingerProximityConfig config;
    const QList<double> allowed = asDoubleList(bollAt(object, "allowed"));
    // An empty or missing list leaves the struct's own steps in place.
    if (!allowed.isEmpty())
        config.allowed = allowed;
    config.defaultValue = asDouble(bollAt(object, "default")).value_or(1.0);
    return config;
}

// Expects "standard" with a period and multiplier, and "custom" with a min, max and default for
// each of them. Each missing number gets its own default, so a partial reply still gives complete
// settings.
BollingerBandSettings BollingerBandSettings::fromJson(const QJsonValue &value)
{
    const QJsonObject object = asMap(value);
    const QJsonObject standard = asMap(bollAt(object, "standard"));
    const QJsonObject custom = asMap(bollAt(object, "custom"));
    const QJsonObject period = asMap(bollAt(custom, "period"));
    const QJsonObject multiplier = asMap(bollAt(custom, "multiplier"));
    BollingerBandSettings settings;
    settings.standardPeriod = bollInt(bollAt(standard, "period")).value_or(20);
    settings.standardMultiplier = asDouble(bollAt(standard, "multiplier")).value_or(2.0);
    settings.periodMin = bollInt(bollAt(period, "min")).value_or(5);
    settings.periodMax = bollInt(bollAt(period, "max")).value_or(200);
    // The custom default falls back to the standard just read, so "standard" has to be read first.
    // With a standard period of 26 and no custom default this is 26, not 20.
    settings.periodDefault = bollInt(bollAt(period, "default")).value_or(settings.standardPeriod);
    settings.multiplierMin = asDouble(bollAt(multiplier, "min")).value_or(0.5);
    settings.multiplierMax = asDouble(bollAt(multiplier, "max")).value_or(4.0);
    settings.multiplierDefault = asDouble(bollAt(multiplier, "default")).value_or(settings.standardMultiplier);
    return settings;
}

bool BollingerBandSettings::isStandard(int period, double multiplier) const
{
    // The multiplier has a tolerance because it is a double that may come from JSON or typed text;
    // 2.00005 still counts as 2.
    return period == standardPeriod && std::abs(multiplier - standardMultiplier) < 0.0001;
}

QString BollingerBandSettings::standardLabel() const
{
    return QString::number(standardPeriod) + QStringLiteral(" · ") + formatNumber(standardMultiplier)
        + QStringLiteral("σ");
}

// Reads only what the reply holds. A missing list stays empty here, and mergedWithFallback() is
// the step that fills it.
BollingerDiscovery BollingerDiscovery::fromJson(const QJsonObject &json)
{
    BollingerDiscovery discovery;
    // Starts from no timeframes, so an empty list means the reply named none. Entries already
    // there would mix with the reply's and keep the fallback from applying.
    discovery.timeframes.clear();
    for (const QJsonValue &entry : bollAt(json, "signals").toArray()) {
        if (!entry.isObject())
            continue;
        const QJsonObject object = entry.toObject();
        BollingerSignalOption option {asString(bollAt(object, "key")), asString(bollAt(object, "label")),
            asString(bollAt(object, "description"))};
        if (!option.key.isEmpty())
            discovery.signalOptions.append(std::move(option));
    }
    for (const QJsonValue &entry : bollAt(json, "timeframes").toArray()) {
        const QString text = entry.isString() ? entry.toString() : asString(entry);
        // Trimming is only for the blank test; the text is stored as it came.
        if (!text.trimmed().isEmpty())
            discovery.timeframes.append(text);
    }
    discovery.bandSettings = BollingerBandSettings::fromJson(bollAt(json, "bandSettings"));
    discovery.proximity = BollingerProximityConfig::fromJson(bollAt(json, "proximity"));
    for (const QJsonValue &entry : bollAt(json, "sectors").toArray()) {
        BollingerSector sector = BollingerSector::from(entry);
        if (!sector.slug.isEmpty())
            discovery.sectors.append(std::move(sector));
    }
    for (const QJsonValue &entry : bollAt(json, "crossings").toArray()) {
        if (!entry.isObject())
            continue;
        const QJsonObject object = entry.toObject();
        BollingerCrossing crossing {asString(bollAt(object, "key")), asString(bollAt(object, "label"))};
        if (!crossing.key.isEmpty())
            discovery.crossings.append(std::move(crossing));
    }
    return discovery;
}

// Built on the first call and kept for the rest of the run, so the reference may be held. Band
// settings, proximity and crossings are not set here and keep the struct's defaults.
const BollingerDiscovery &BollingerDiscovery::fallback()
{
    static const BollingerDiscovery builtIn = [] {
        BollingerDiscovery discovery;
        discovery.signalOptions = {
            {QStringLiteral("breakout"), QStringLiteral("Breakout (Above Upper Band)"),
                QStringLiteral("Price closed strictly above the upper band — strong upside momentum.")},
            {QStringLiteral("bullish"), QStringLiteral("Bullish (Near Upper Band)"),
                QStringLiteral("Price is within proximity% of the upper band but not above.")},
            {QStringLiteral("squeeze"), QStringLiteral("Squeeze (Bands Narrowing)"),
                QStringLiteral("Band width at its lowest of the last 120 bars — volatility compression.")},
            {QStringLiteral("cross"), QStringLiteral("Cross (Crosses Mid Band)"),
                QStringLiteral("Close just crossed the basis (centerline) — trend-shift cue.")},
            {QStringLiteral("bearish"), QStringLiteral("Bearish (Near Lower Band)"),
                QStringLiteral("Price is within proximity% of the lower band but not below.")},
            {QStringLiteral("oversold"), QStringLiteral("Oversold (Below Lower Band)"),
                QStringLiteral("Price closed strictly below the lower band — strong downside.")},
        };
        discovery.timeframes = {QStringLiteral("1D"), QStringLiteral("1W"), QStringLiteral("1M")};
        discovery.sectors = bollFallbackSectors();
        return discovery;
    }();
    return builtIn;
}

// Fills a list only when it is empty and then takes the built-in one whole: a reply with a single
// signal keeps just that one. Crossings are left as they are, so an empty list there stays empty.
// Works on a copy and does not change this object.
BollingerDiscovery BollingerDiscovery::mergedWithFallback() const
{
    const BollingerDiscovery &builtIn = fallback();
    BollingerDiscovery merged = *this;
    if (merged.signalOptions.isEmpty())
        merged.signalOptions = builtIn.signalOptions;
    if (merged.timeframes.isEmpty())
        merged.timeframes = builtIn.timeframes;
    if (merged.sectors.isEmpty())
        merged.sectors = builtIn.sectors;
    return merged;
}

std::optional<BollingerSignalOption> BollingerDiscovery::signalByKey(const QString &key) const
{
    for (const BollingerSignalOption &option : signalOptions) {
        if (option.key == key)
            return option;
    }
    return std::nullopt;
}

// Accepts either the sector's value() or its slug, and the first match in list order wins. The
// comparison is case-sensitive.
std::optional<BollingerSector> BollingerDiscovery::sectorByValue(const QString &value) const
{
    for (const BollingerSector &sector : sectors) {
        if (value == sector.value() || value == sector.slug)
            return sector;
    }
    return std::nullopt;
}

// The key names here are what QML reads, and customBandError() takes the inner "bandSettings" map,
// so a renamed key would silently bring its default limits back.
QVariantMap BollingerDiscovery::toVariant() const
{
    QVariantList signalList;
    for (const BollingerSignalOption &option : signalOptions)
        signalList.append(QVariantMap {{QStringLiteral("key"), option.key}, {QStringLiteral("label"), option.label},
            {QStringLiteral("description"), option.description}});
    QVariantList sectorList;
    for (const BollingerSector &sector : sectors)
        sectorList.append(
            QVariantMap {{QStringLiteral("slug"), sector.slug}, {QStringLiteral("displayName"), sector.displayName},
                {QStringLiteral("metadataSector"), sector.metadataSector}, {QStringLiteral("value"), sector.value()}});
    QVariantList crossingList;
    for (const BollingerCrossing &crossing : crossings)
        crossingList.append(
            QVariantMap {{QStringLiteral("key"), crossing.key}, {QStringLiteral("label"), crossing.label}});
    QVariantList steps;
    for (double step : proximity.allowed)
        steps.append(step);
    const BollingerBandSettings &band = bandSettings;
    return {
        {QStringLiteral("signals"), signalList},
        {QStringLiteral("timeframes"), timeframes},
        {QStringLiteral("bandSettings"),
            QVariantMap {{QStringLiteral("standardPeriod"), band.standardPeriod},
                {QStringLiteral("standardMultiplier"), band.standardMultiplier},
                {QStringLiteral("periodMin"), band.periodMin}, {QStringLiteral("periodMax"), band.periodMax},
                {QStringLiteral("periodDefault"), band.periodDefault},
                {QStringLiteral("multiplierMin"), band.multiplierMin},
                {QStringLiteral("multiplierMax"), band.multiplierMax},
                {QStringLiteral("multiplierDefault"), band.multiplierDefault},
                {QStringLiteral("standardLabel"), band.standardLabel()}}},
        {QStringLiteral("proximity"),
            QVariantMap {{QStringLiteral("allowed"), steps}, {QStringLiteral("defaultValue"), proximity.defaultValue}}},
        {QStringLiteral("sectors"), sectorList},
        {QStringLiteral("crossings"), crossingList},
    };
}

// Two kinds of number come out of this. Prices, %B and width become 0 when missing, which
// BollingerKit::fmt() shows as a dash. Change, volume, turnover, the previous %B and the held bars
// stay unset, so that 0 remains a real value and BollingerRowFacts can tell which columns have
// data.
BollingerStockResult BollingerStockResult::fromJson(const QJsonObject &json)
{
    BollingerStockResult row;
    row.symbol = asString(bollAt(json, "symbol")).toUpper();
    row.companyName = asString(bollAt(json, "companyName"));
    row.sector = asString(bollAt(json, "sector"));
    std::optional<double> close = asDouble(bollAt(json, "close"));
    // "ltp" is used only when "close" can't be read; a close of 0 is kept.
    if (!close)
        close = asDouble(bollAt(json, "ltp"));
    row.close = close.value_or(0);
    row.basis = asDouble(bollAt(json, "basis")).value_or(0);
    row.upper = asDouble(bollAt(json, "upper")).value_or(0);
    row.lower = asDouble(bollAt(json, "lower")).value_or(0);
    row.percentB = asDouble(bollAt(json, "percentB")).value_or(0);
    row.width = asDouble(bollAt(json, "width")).value_or(0);
    row.changePct = asDouble(bollAt(json, "changePct"));
    row.volume = asDouble(bollAt(json, "volume"));
    row.turnover = asDouble(bollAt(json, "turnover"));
    row.previousPercentB = asDouble(bollAt(json, "previousPercentB"));
    row.percentBChange = asDouble(bollAt(json, "percentBChange"));
    row.crossedIntoBreakout = bollFlag(json, "crossedIntoBreakout");
    row.crossedIntoOversold = bollFlag(json, "crossedIntoOversold");
    row.activeSignals = asStringList(bollAt(json, "activeSignals"));
    row.stale = bollFlag(json, "stale");
    row.heldBars = bollInt(bollAt(json, "heldBars"));
    row.since = asDate(bollAt(json, "since"));
    return row;
}

// Both ends are rounded by percentBText(), so a move from 0.952 to 1.031 reads "0.95 → 1.03".
// Without a previous value there is no journey to show.
std::optional<QString> BollingerStockResult::percentBJourney() const
{
    if (!previousPercentB)
        return std::nullopt;
    return BollingerKit::percentBText(*previousPercentB) + QStringLiteral(" → ") + BollingerKit::percentBText(percentB);
}

QVariant BollingerStockResult::qmlChangePct() const
{
    return bollVariant(changePct);
}
QVariant BollingerStockResult::qmlVolume() const
{
    return bollVariant(volume);
}
QVariant BollingerStockResult::qmlTurnover() const
{
    return bollVariant(turnover);
}
QVariant BollingerStockResult::qmlPreviousPercentB() const
{
    return bollVariant(previousPercentB);
}
QVariant BollingerStockResult::qmlPercentBChange() const
{
    return bollVariant(percentBChange);
}
// 0 held bars stays 0; only a missing count becomes null.
QVariant BollingerStockResult::qmlHeldBars() const
{
    return heldBars ? QVariant(*heldBars) : QVariant::fromValue(nullptr);
}
QVariant BollingerStockResult::qmlSince() const
{
    return since ? QVariant(*since) : QVariant::fromValue(nullptr);
}
// The text is built anew on each read, from the two %B values of the row.
QVariant BollingerStockResult::qmlPercentBJourney() const
{
    const std::optional<QString> journey = percentBJourney();
    return journey ? QVariant(*journey) : QVariant::fromValue(nullptr);
}

// The settings come through bollEcho(), so they are found under "params" or at the top level; the
// results, flags and dates are read from the top level only. Rows keep the reply's order, and one
// without a symbol is dropped.
BollingerScanResponse BollingerScanResponse::fromJson(const QJsonObject &json)
{
    BollingerScanResponse response;
    response.date = asDate(bollAt(json, "date"));
    // "asOfDate" is the second choice, used only when "date" gives none.
    if (!response.date)
        response.date = asDate(bollAt(json, "asOfDate"));
    response.signal = asString(bollEcho(json, "signal"));
    response.timeframe = asString(bollEcho(json, "timeframe"));
    response.period = bollInt(bollEcho(json, "period")).value_or(20);
    response.multiplier = asDouble(bollEcho(json, "multiplier")).value_or(2.0);
    response.proximity = asDouble(bollEcho(json, "proximity")).value_or(1.0);
    response.sector = bollNullableString(bollEcho(json, "sector"));
    for (const QJsonValue &entry : bollAt(json, "results").toArray()) {
        if (!entry.isObject())
            continue;
        BollingerStockResult row = BollingerStockResult::fromJson(entry.toObject());
        if (!row.symbol.isEmpty())
            response.results.append(std::move(row));
    }
    response.live = bollFlag(json, "live");
    response.provisional = bollFlag(json, "provisional");
    response.fetchedAt = asDate(bollAt(json, "fetchedAt"));
    // Left unset when the reply has no total, so a missing total is not mistaken for 0.
    response.total = bollInt(bollAt(json, "total"));
    return response;
}

// Needs the same reply twice, parsed and as raw bytes, and the two must belong together. The
// prices and width stay unset when missing, unlike in a scan row where they become 0.
BollingerSymbolSnapshot BollingerSymbolSnapshot::fromJson(const QJsonObject &json, QByteArrayView reply)
{
    BollingerSymbolSnapshot snapshot;
    snapshot.symbol = asString(bollAt(json, "symbol")).toUpper();
    snapshot.timeframe = asString(bollAt(json, "timeframe"));
    snapshot.period = bollInt(bollAt(json, "period")).value_or(20);
    snapshot.multiplier = asDouble(bollAt(json, "multiplier")).value_or(2.0);
    snapshot.proximity = asDouble(bollAt(json, "proximity")).value_or(1.0);
    snapshot.close = asDouble(bollAt(json, "close"));
    snapshot.basis = asDouble(bollAt(json, "basis"));
    snapshot.upper = asDouble(bollAt(json, "upper"));
    snapshot.lower = asDouble(bollAt(json, "lower"));
    snapshot.percentB = asDouble(bollAt(json, "percentB"));
    snapshot.width = asDouble(bollAt(json, "width"));
    // A QJsonObject keeps its keys sorted, which loses the order the reply wrote them in. The
    // signals are therefore read from the raw bytes, and activeSignals() passes that order on.
    for (const auto &[key, flag] : ondemandjson::orderedMembers(reply, {"signals"})) {
        // A member that is not true or false is skipped, not counted as off.
        if (flag.isBool())
            snapshot.signalFlags.append({key, flag.toBool()});
    }
    return snapshot;
}

QStringList BollingerSymbolSnapshot::activeSignals() const
{
    QStringList active;
    for (const auto &[key, on] : signalFlags) {
        if (on)
            active.append(key);
    }
    return active;
}

// Tells whether this snapshot was computed with the query's settings. The doubles get a tolerance
// of 0.0001, so 2.00001 fits 2. The symbol and signal key are not compared; a caller that needs
// the right stock has to check the symbol itself.
bool BollingerSymbolSnapshot::fits(const BollingerScanQuery &query) const
{
    return timeframe == query.timeframe && period == query.period && std::abs(multiplier - query.multiplier) < 0.0001
        && std::abs(proximity - query.proximity) < 0.0001;
}

// Missing numbers go out as null. The settings are not included, so fits() has to be asked before
// the snapshot is turned into a map.
QVariantMap BollingerSymbolSnapshot::toVariant() const
{
    return {{QStringLiteral("symbol"), symbol}, {QStringLiteral("close"), bollVariant(close)},
        {QStringLiteral("basis"), bollVariant(basis)}, {QStringLiteral("upper"), bollVariant(upper)},
        {QStringLiteral("lower"), bollVariant(lower)}, {QStringLiteral("percentB"), bollVariant(percentB)},
        {QStringLiteral("width"), bollVariant(width)}, {QStringLiteral("activeSignals"), activeSignals()}};
}

// A point without a readable date is refused, but one without prices is kept with those unset, so
// a candle too early to have bands still has its place in the series.
std::optional<BollingerSeriesPoint> BollingerSeriesPoint::fromJson(const QJsonObject &json)
{
    const std::optional<QDateTime> when = asDate(bollAt(json, "date"));
    if (!when || !when->isValid())
        return std::nullopt;
    // The calendar day is taken after the change to Nepal time, which is 5:45 ahead of UTC. A
    // moment at 18:30 UTC is 00:15 there and belongs to the next day, so taking the date first
    // could put a candle a day early.
    return BollingerSeriesPoint {MarketTime::toNepal(*when).date(), asDouble(bollAt(json, "close")),
        asDouble(bollAt(json, "basis")), asDouble(bollAt(json, "upper")), asDouble(bollAt(json, "lower"))};
}

// The settings are read from "params" alone, without the top-level fallback of a scan reply. A
// missing period or multiplier becomes 20 or 2, but a missing timeframe stays empty and then fits
// no query that names one. Points keep the reply's order.
BollingerSeriesResponse BollingerSeriesResponse::fromJson(const QJsonObject &json)
{
    BollingerSeriesResponse response;
    const QJsonObject params = asMap(bollAt(json, "params"));
    response.symbol = asString(bollAt(json, "symbol")).toUpper();
    response.timeframe = asString(bollAt(params, "timeframe"));
    response.period = bollInt(bollAt(params, "period")).value_or(20);
    response.multiplier = asDouble(bollAt(params, "multiplier")).value_or(2.0);
    for (const QJsonValue &entry : bollAt(json, "series").toArray()) {
        if (!entry.isObject())
            continue;
        if (std::optional<BollingerSeriesPoint> point = BollingerSeriesPoint::fromJson(entry.toObject()))
            response.series.append(*point);
    }
    return response;
}

// Proximity is left out because a series reply doesn't carry it; a query that differs only in
// proximity can use the same series.
bool BollingerSeriesResponse::fits(const BollingerScanQuery &query) const
{
    return timeframe == query.timeframe && period == query.period && std::abs(multiplier - query.multiplier) < 0.0001;
}

// A missing part gives an empty map, so a caller should look keys up with a default and not expect
// each signal to be there.
BollingerLiveSummary BollingerLiveSummary::fromJson(const QJsonObject &json)
{
    return {bollCounts(bollAt(json, "signalCounts")), bollCounts(bollAt(json, "crossings"))};
}

} // namespace tessaron

#include "moc_bollingermodels.cpp"
