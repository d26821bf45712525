/*
 * Turns the JSON of the MACD filter document, the scan and the single-stock reply into value
 * types, and the chosen filter into request parameters. Small readers at the top settle what a
 * missing or odd value becomes, and the fromJson methods build on them, so a malformed reply gives
 * defaults or fewer entries instead of an error. For the filters, control runs from fromJson
 * through mergedWithBuiltIn, which fills empty lists, to MacdScanQuery::fittedTo, which picks from
 * those lists, and on to toQueryParameters. Apart from two constant tables nothing is shared
 * between calls.
 */
#include "features/chart/macdscanmodels.h"

#include "core/network/rest/replymessage.h"
#include "features/chart/ohlcseries.h"
#include "market/utils/jsonreaders.h"
#include "market/utils/ondemandjson.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tessaron {

namespace {

QString macdText(const QJsonObject &json, const char *key)
{
    return asString(json.value(QLatin1String(key)));
}

double macdRealOrZero(const QJsonObject &json, const char *key)
{
    return asDouble(json.value(QLatin1String(key))).value_or(0);
}

// The fallback is used whenever asInt yields no number, so callers needn't test for the member
// first.
int macdWholeOr(const QJsonValue &value, int fallback)
{
    const std::optional<qint64> number = asInt(value);
    return number ? int(*number) : fallback;
}

// Elements' text forms as sent, blank ones dropped.
QStringList macdTexts(const QJsonValue &value)
{
    QStringList list;
    const QJsonArray array = value.toArray();
    for (const QJsonValue &entry : array) {
        // A string is taken directly, with its surrounding spaces; only the blank test below
        // trims, and it works on a copy.
        const QString text = entry.isString() ? entry.toString() : asString(entry);
        if (!text.trimmed().isEmpty())
            list.append(text);
    }
    return list;
}

// Reads an array of objects through `read`. Entry needs a `key` text: entries without one are
// dropped, because later lookups go by key. A value that is not an array gives an empty list,
// which mergedWithBuiltIn later treats as not supplied.
template <typename Entry, typename Read> QList<Entry> macdEntries(const QJsonValue &value, Read read)
{
    QList<Entry> list;
    const QJsonArray array = value.toArray();
    for (const QJsonValue &entry : array) {
        if (!entry.isObject())
            continue;
        Entry item = read(entry.toObject());
        if (!item.key.isEmpty())
            list.append(std::move(item));
    }
    return list;
}

// The choice is for the whole list: one fetched element is enough to keep the fetched list, and
// the two are never mixed.
template <typename List> List macdOrBuiltIn(const List &fetched, const List &builtIn)
{
    return fetched.isEmpty() ? builtIn : fetched;
}

// Built on the first call and then shared by reference, so the table is made only once.
const ReplyMessageRule &macdReplies()
{
    static const ReplyMessageRule rule {.codes = {
            {QStringLiteral("invalid_signal"), QStringLiteral("Please choose a valid MACD signal type.")},
            {QStringLiteral("invalid_timeframe"), QStringLiteral("Please choose daily, weekly, or monthly candles.")},
            {QStringLiteral("invalid_divergence"), QStringLiteral("Please choose a valid divergence filter.")},
            {QStringLiteral("missing_symbol"), QStringLiteral("Stock symbol is missing.")},
        },
        .keepBlanks = true};
    return rule;
}

} // namespace

QString MacdConfig::label() const
{
    return QStringLiteral("%1 / %2 / %3").arg(fast).arg(slow).arg(signal);
}

// Each part is read on its own, so one bad member doesn't spoil the others. A missing "config"
// reads as an empty object and gives 12, 26 and 9; a config with only a fast period of 8 gives 8,
// 26 and 9. Lists that are missing stay empty here, so that mergedWithBuiltIn can tell them from
// supplied ones.
MacdDiscovery MacdDiscovery::fromJson(const QJsonObject &json)
{
    MacdDiscovery discovery;
    const QJsonObject config = json.value(QLatin1String("config")).toObject();
    discovery.config.fast = macdWholeOr(config.value(QLatin1String("fast")), 12);
    discovery.config.slow = macdWholeOr(config.value(QLatin1String("slow")), 26);
    discovery.config.signal = macdWholeOr(config.value(QLatin1String("signal")), 9);
    discovery.timeframes = macdTexts(json.value(QLatin1String("timeframes")));
    discovery.sectors = macdTexts(json.value(QLatin1String("sectors")));
    discovery.options = macdEntries<MacdSignalOption>(json.value(QLatin1String("signals")), [](const QJsonObject &o) {
        return MacdSignalOption {macdText(o, "key"), macdText(o, "label"), macdText(o, "description")};
    });
    discovery.divergence
        = macdEntries<MacdDivergence>(json.value(QLatin1String("divergence")), [](const QJsonObject &o) {
              return MacdDivergence {macdText(o, "key"), macdText(o, "label"), macdText(o, "signal")};
          });
    return discovery;
}

// The periods aren't set here: they come from MacdConfig's member defaults. The order of the lists
// matters, because fittedTo falls back to the first signal and the first timeframe;
// "bullish_crossover" and "daily" stand first and are also the defaults of MacdScanQuery. The keys
// are sent to the server as they are, while the labels and descriptions are plain text.
MacdDiscovery MacdDiscovery::builtIn()
{
    MacdDiscovery discovery;
    discovery.timeframes = {QStringLiteral("daily"), QStringLiteral("weekly"), QStringLiteral("monthly")};
    discovery.options = {
        {QStringLiteral("bullish_crossover"), QStringLiteral("Bullish Crossover"),
            QStringLiteral("MACD crosses above Signal")},
        {QStringLiteral("bearish_crossover"), QStringLiteral("Bearish Crossover"),
            QStringLiteral("MACD crosses below Signal")},
        {QStringLiteral("above_zero"), QStringLiteral("MACD Above Zero"), QStringLiteral("MACD line > 0")},
        {QStringLiteral("below_zero"), QStringLiteral("MACD Below Zero"), QStringLiteral("MACD line < 0")},
        {QStringLiteral("histogram_expanding"), QStringLiteral("Histogram Expanding"),
            QStringLiteral("Bars growing larger")},
        {QStringLiteral("histogram_contracting"), QStringLiteral("Histogram Contracting"),
            QStringLiteral("Bars shrinking")},
    };
    discovery.divergence = {
        {QStringLiteral("bullish_divergence"), QStringLiteral("Bullish Divergence"), QStringLiteral("Bounce incoming")},
        {QStringLiteral("bearish_divergence"), QStringLiteral("Bearish Divergence"),
            QStringLiteral("Reversal warning")},
        {QStringLiteral("bullish_confirmation"), QStringLiteral("Bullish Confirmation"),
            QStringLiteral("Trend is healthy")},
        {QStringLiteral("bearish_confirmation"), QStringLiteral("Bearish Confirmation"),
            QStringLiteral("Downtrend is healthy")},
        {QStringLiteral("none"), QStringLiteral("No Divergence"), QStringLiteral("Flat / insufficient data")},
    };
    discovery.sectors = {QStringLiteral("Commercial Banks"), QStringLiteral("Development Banks"),
        QStringLiteral("Finance"), QStringLiteral("Microfinance"), QStringLiteral("Hydro Power"),
        QStringLiteral("Hotels And Tourism"), QStringLiteral("Investment"), QStringLiteral("Life Insurance"),
        QStringLiteral("Non Life Insurance"), QStringLiteral("Manufacturing And Processing"),
        QStringLiteral("Mutual Fund"), QStringLiteral("Others"), QStringLiteral("Trading")};
    return discovery;
}

// The config is kept from this object, since fromJson has already given each missing period its
// default. A discovery with two sectors and no timeframes keeps its two sectors and gains the
// three built-in timeframes.
MacdDiscovery MacdDiscovery::mergedWithBuiltIn() const
{
    const MacdDiscovery fallback = builtIn();
    MacdDiscovery merged = *this;
    merged.timeframes = macdOrBuiltIn(timeframes, fallback.timeframes);
    merged.options = macdOrBuiltIn(options, fallback.options);
    merged.divergence = macdOrBuiltIn(divergence, fallback.divergence);
    merged.sectors = macdOrBuiltIn(sectors, fallback.sectors);
    return merged;
}

// Keys are compared exactly, case included, and the first match wins if a key occurs twice. The
// result is a copy, so it outlives the discovery.
std::optional<MacdSignalOption> MacdDiscovery::signalByKey(const QString &key) const
{
    for (const MacdSignalOption &option : options) {
        if (option.key == key)
            return option;
    }
    return std::nullopt;
}

std::optional<MacdDivergence> MacdDiscovery::divergenceByKey(const QString &key) const
{
    for (const MacdDivergence &entry : divergence) {
        if (entry.key == key)
            return entry;
    }
    return std::nullopt;
}

// An unset filter and one set to an empty text both leave the parameter out, so the server never
// receives an empty "divergence" or "sector".
RestQuery MacdScanQuery::toQueryParameters() const
{
    RestQuery query {{QStringLiteral("signal"), signalKey}, {QStringLiteral("timeframe"), timeframe}};
    if (divergenceKey && !divergenceKey->isEmpty())
        query.append({QStringLiteral("divergence"), *divergenceKey});
    if (sector && !sector->isEmpty())
        query.append({QStringLiteral("sector"), *sector});
    return query;
}

// A list that is empty can't judge the query, so its field is left alone; that test also keeps
// first() from being called on an empty list. With timeframes "daily" and "monthly", a query for
// "weekly" becomes "daily". The divergence and sector filters are carried over unchecked.
MacdScanQuery MacdScanQuery::fittedTo(const MacdDiscovery &discovery) const
{
    MacdScanQuery fitted = *this;
    if (!discovery.options.isEmpty() && !discovery.signalByKey(signalKey))
        fitted.signalKey = discovery.options.first().key;
    if (!discovery.timeframes.isEmpty() && !discovery.timeframes.contains(timeframe))
        fitted.timeframe = discovery.timeframes.first();
    return fitted;
}

MacdStockResult MacdStockResult::fromJson(const QJsonObject &json)
{
    // The values are matched to the members by position, so this order must follow the struct's
    // declaration. Swapping two of the three numbers would still compile and quietly show the
    // wrong figure.
    return MacdStockResult {macdText(json, "symbol").toUpper(), macdText(json, "companyName"), macdText(json, "sector"),
        macdRealOrZero(json, "macd"), macdRealOrZero(json, "signal"), macdRealOrZero(json, "histogram"),
        macdNullableText(json.value(QLatin1String("divergence")))};
}

// Rows keep the reply's order. One without a symbol is dropped, as nothing would identify its
// stock, while a row that only lacks numbers stays with zeros. An unreadable date leaves `date`
// unset and doesn't affect the rows.
MacdScanResponse MacdScanResponse::fromJson(const QJsonObject &json)
{
    MacdScanResponse response;
    response.date = nepalDay(json.value(QLatin1String("date")));
    const QJsonArray rows = json.value(QLatin1String("results")).toArray();
    for (const QJsonValue &entry : rows) {
        if (!entry.isObject())
            continue;
        MacdStockResult row = MacdStockResult::fromJson(entry.toObject());
        if (!row.symbol.isEmpty())
            response.results.append(std::move(row));
    }
    return response;
}

// Unlike a scan row, a missing number stays unset here, so a caller can tell it from a real 0.
MacdSymbolSnapshot MacdSymbolSnapshot::fromJson(const QJsonObject &json, QByteArrayView reply)
{
    MacdSymbolSnapshot snapshot;
    snapshot.symbol = macdText(json, "symbol").toUpper();
    snapshot.timeframe = macdText(json, "timeframe");
    snapshot.macd = asDouble(json.value(QLatin1String("macd")));
    snapshot.signal = asDouble(json.value(QLatin1String("signal")));
    snapshot.histogram = asDouble(json.value(QLatin1String("histogram")));
    for (const auto &[key, flag] : ondemandjson::orderedMembers(reply, {"signals"})) {
        // A member that isn't a JSON boolean is skipped and not recorded as off. Signals sent as
        // b: true, a: false, c: 1 give the flags b and a, in that order, and activeSignals then
        // returns only b.
        if (flag.isBool())
            snapshot.flags.append({key, flag.toBool()});
    }
    snapshot.divergence = macdNullableText(json.value(QLatin1String("divergence")));
    return snapshot;
}

QStringList MacdSymbolSnapshot::activeSignals() const
{
    QStringList keys;
    for (const auto &[key, on] : flags) {
        if (on)
            keys.append(key);
    }
    return keys;
}

// The word is checked as well as emptiness because a reply may carry "null" or "NULL" as a text,
// which would otherwise be shown as a divergence.
std::optional<QString> macdNullableText(const QJsonValue &value)
{
    const QString text = asString(value);
    if (text.isEmpty() || text.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    return text;
}

std::optional<QString> macdMessageFromBody(const QJsonValue &body)
{
    return replyMessage(body, macdReplies());
}

} // namespace tessaron
