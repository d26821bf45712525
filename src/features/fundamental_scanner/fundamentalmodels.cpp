/*
 * Turns the fundamental scanner's JSON into models, and the user's choices into request parameters
 * and display text. A FundamentalDiscovery says which metrics, sectors and ranges exist, with
 * mergedWithFallback() filling its gaps from built-in lists. A FundamentalScanQuery is fitted to
 * that discovery, written out by toQueryParameters(), and the reply is read by
 * FundamentalScanResponse. Metric keys such as "pe" tie it all together: the same string picks the
 * label, the format, the range parameters and the stock's field.
 */
#include "features/fundamental_scanner/fundamentalmodels.h"

#include "core/network/rest/replymessage.h"
#include "kits/desk/deskformat.h"
#include "market/utils/jsonreaders.h"

#include <QHash>
#include <QJsonArray>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tessaron {

namespace {

struct FundMetricWords {
    const char *key;
    const char *label;
    const char *longLabel;
    const char *description;
};

// The order matters: it becomes the order of fundamentalMetricKeys() and so of the built-in
// metrics, whose first two entries (EPS and PE) are what fundamentalVisibleFor() falls back to.
constexpr FundMetricWords kFundMetrics[] = {
    {"eps", "EPS", "EPS", "Earnings per share"},
    {"pe", "PE", "PE Ratio", "Price divided by earnings"},
    {"pb", "PB", "PB Ratio", "Price divided by book value"},
    {"bvps", "BV", "Book Value", "Net worth per share"},
    {"mcap", "MCap", "Market Cap", "Total company value"},
    {"netProfitAnnual", "NP", "Net Profit", "Latest annual profit"},
    {"listedShares", "Listed", "Listed Shares", "Total shares issued"},
    {"floatedShares", "Floated", "Floated Shares", "Shares available to public"},
};

// Matches the key exactly, case included. The result points into the static table, so it stays
// valid for the whole run; null means an unknown metric.
const FundMetricWords *fundWordsOf(const QString &key)
{
    for (const FundMetricWords &words : kFundMetrics) {
        if (key == QLatin1String(words.key))
            return &words;
    }
    return nullptr;
}

std::optional<double> fundToDouble(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toDouble();
    if (value.isString()) {
        QString text = value.toString().trimmed();
        // Removes grouping, so "1,234.50" reads as 1234.5.
        text.remove(u',');
        bool ok = false;
        const double parsed = text.toDouble(&ok);
        if (ok && std::isfinite(parsed))
            return parsed;
    }
    return std::nullopt;
}

std::optional<int> fundToInt(const QJsonValue &value)
{
    if (value.isDouble()) {
        const double number = value.toDouble();
        // Converting a double outside the range of int is undefined, so the size is tested first.
        if (!std::isfinite(number) || std::abs(number) > 2147483647.0)
            return std::nullopt;
        // Cuts toward zero: 49.9 gives 49 and -1.5 gives -1.
        return int(std::trunc(number));
    }
    if (value.isString()) {
        bool ok = false;
        // Stricter than the number branch: the text must be a whole number, so "50" is read, but
        // "50.0" and "1,000" give none.
        const int parsed = value.toString().trimmed().toInt(&ok);
        if (ok)
            return parsed;
    }
    return std::nullopt;
}

std::optional<QString> fundNullableString(const QJsonValue &value)
{
    const QString text = asString(value);
    // The word "null" sent as text counts as missing, so it does not show up as a fiscal year or
    // quarter.
    if (text.isEmpty() || text == u"null")
        return std::nullopt;
    return text;
}

// Anything but an array gives an empty list, and empty elements are dropped. mergedWithFallback()
// later takes an empty list as "not received".
QStringList fundStringList(const QJsonValue &value)
{
    QStringList list;
    if (!value.isArray())
        return list;
    for (const QJsonValue &element : value.toArray()) {
        const QString text = asString(element);
        if (!text.isEmpty())
            list.append(text);
    }
    return list;
}

// Adds one to the decimal digits of `digits` (no sign, may hold a point).
QString fundCarry(QString digits)
{
    // Works from the last digit to the left, stepping over the point: in "1.29" the 9 turns to 0
    // and the 2 to 3, giving "1.30".
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] == u'.')
            continue;
        if (digits[i] == u'9') {
            digits[i] = u'0';
            continue;
        }
        digits[i] = QChar(digits[i].unicode() + 1);
        return digits;
    }
    // Reached only when every digit was a 9: "9.99" has become "0.00" by now, and the leading 1
    // makes it "10.00".
    return QStringLiteral("1") + digits;
}

} // namespace

const QStringList &fundamentalMetricKeys()
{
    // Built once, on the first call, so the returned reference stays valid.
    static const QStringList keys = [] {
        QStringList list;
        for (const FundMetricWords &words : kFundMetrics)
            list.append(QLatin1String(words.key));
        return list;
    }();
    return keys;
}

QString metricLabel(const QString &key)
{
    const auto *words = fundWordsOf(key);
    // An unknown key is shown as it is, so a metric that only the server knows still has a name.
    return words ? QLatin1String(words->label) : key;
}

QString metricLongLabel(const QString &key)
{
    const auto *words = fundWordsOf(key);
    return words ? QString(QLatin1String(words->longLabel)) : metricLabel(key);
}

QString metricDescription(const QString &key)
{
    const auto *words = fundWordsOf(key);
    return words ? QLatin1String(words->description) : QString();
}

// labelFor() uses this to choose the bound format. formatMetricValue() has its own branches, so a
// new rupee metric has to be added in both.
bool isRupeeMetric(const QString &key)
{
    return key == u"eps" || key == u"bvps" || key == u"mcap" || key == u"netProfitAnnual";
}

QString formatMetricValue(const QString &key, std::optional<double> value)
{
    if (key == u"eps" || key == u"bvps")
        return DeskFormat::amount(value);
    if (key == u"mcap" || key == u"netProfitAnnual")
        return DeskFormat::rupees(value);
    if (key == u"listedShares" || key == u"floatedShares")
        return DeskFormat::compact(value);
    // PE, PB and any unknown key end up here.
    return DeskFormat::price(value);
}

// Rounds the shortest decimal text instead of the binary value, halves away from zero. With two
// decimals 1.005 gives "1.01", where plain number formatting gives "1.00" because the stored
// double lies just below 1.005. Whole values come out without decimals, and values that are not
// finite as an empty string.
QString fundamentalDecimal(double value, int decimals)
{
    if (!std::isfinite(value))
        return QString();
    if (value == std::trunc(value))
        return QString::number(value, 'f', 0);
    QString text = QString::number(std::abs(value), 'f', QLocale::FloatingPointShortest);
    const bool negative = value < 0;
    qsizetype point = text.indexOf(u'.');
    if (point < 0) {
        text += u'.';
        point = text.size() - 1;
    }
    // Pads short fractions, so 2.5 with two decimals becomes "2.50".
    while (text.size() - point - 1 < decimals)
        text += u'0';
    // Index of the first digit to drop. For "1.005" with two decimals the point is at 1 and the
    // cut at 4, where the 5 asks for rounding up. It must be read before the text is truncated.
    const qsizetype cut = point + 1 + decimals;
    const bool up = text.size() > cut && text[cut] >= u'5';
    text.truncate(cut);
    // With no decimals the cut leaves a bare point: "2.5" becomes "2.", then "2", and the carry
    // makes it "3".
    if (decimals == 0)
        text.chop(1);
    if (up)
        text = fundCarry(text);
    // Keeps the minus off a value rounded to nothing: -0.004 with two decimals gives "0.00".
    const bool zero = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == u'0' || c == u'.'; });
    return (negative && !zero ? QStringLiteral("-") : QString()) + text;
}

// Writes a bound in full, without rounding or an exponent: 12 gives "12" and 2.5 gives "2.5". The
// shortest form reads back through fundamentalParseBound() as the same double.
QString fundamentalTextFor(std::optional<double> value)
{
    if (!value || !std::isfinite(*value))
        return QString();
    if (*value == std::trunc(*value) && std::abs(*value) < 1e15)
        return QString::number(*value, 'f', 0);
    return QString::number(*value, 'f', QLocale::FloatingPointShortest);
}

std::optional<double> fundamentalParseBound(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    bool ok = false;
    // Unlike fundToDouble() this removes no commas, so "1,000" gives none. Empty and unreadable
    // text look the same to the caller: no bound.
    const double value = trimmed.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Reads what it can and does not fail: lists that are missing or malformed stay empty for
// mergedWithFallback(), while single values get their default right here.
FundamentalDiscovery FundamentalDiscovery::fromJson(const QJsonObject &json)
{
    FundamentalDiscovery d;
    d.metrics = fundStringList(json.value(u"metrics"));
    d.sortKeys = fundStringList(json.value(u"sortKeys"));
    d.sortDirections = fundStringList(json.value(u"sortDirections"));
    const QJsonObject defaults = asMap(json.value(u"defaults"));
    const QString sort = asString(defaults.value(u"sort"));
    d.defaultSort = sort.isEmpty() ? QStringLiteral("mcap") : sort;
    const QString direction = asString(defaults.value(u"direction"));
    d.defaultDirection = direction.isEmpty() ? QStringLiteral("desc") : direction;
    // The default stands in only for a missing or unreadable limit; a sent 0 stays 0.
    d.defaultLimit = fundToInt(defaults.value(u"limit")).value_or(50);
    const QJsonObject limit = asMap(asMap(json.value(u"bounds")).value(u"limit"));
    d.limitMin = fundToInt(limit.value(u"min")).value_or(1);
    d.limitMax = fundToInt(limit.value(u"max")).value_or(500);
    const QJsonValue sectors = json.value(u"sectors");
    for (const QJsonValue &element : sectors.toArray()) {
        if (!element.isObject())
            continue;
        const QJsonObject sector = element.toObject();
        FundamentalSector s {asString(sector.value(u"slug")), asString(sector.value(u"displayName")),
            asString(sector.value(u"metadataSector"))};
        // The slug is what sectorBySlug() looks for, so a sector without one could not be found
        // and is left out.
        if (!s.slug.isEmpty())
            d.sectors.append(std::move(s));
    }
    for (const QJsonValue &element : json.value(u"rangeParams").toArray()) {
        if (!element.isObject())
            continue;
        const QJsonObject param = element.toObject();
        FundamentalRangeParam p {
            asString(param.value(u"metric")), asString(param.value(u"min")), asString(param.value(u"max"))};
        if (!p.metric.isEmpty())
            d.rangeParams.append(std::move(p));
    }
    const QJsonObject notes = asMap(json.value(u"notes"));
    for (auto it = notes.begin(); it != notes.end(); ++it)
        d.notes.insert(it.key(), it.value().isString() ? it.value().toString() : asString(it.value()));
    return d;
}

FundamentalDiscovery FundamentalDiscovery::builtIn()
{
    FundamentalDiscovery d;
    d.metrics = fundamentalMetricKeys();
    d.sortKeys = fundamentalMetricKeys();
    d.sortDirections = {QStringLiteral("asc"), QStringLiteral("desc")};
    // Columns are slug, display name and metadata sector, in the field order of FundamentalSector.
    const char *const sectors[][3] = {
        {"banking", "Banking", "Commercial Banks"},
        {"development_bank", "Development Bank", "Development Banks"},
        {"finance", "Finance", "Finance"},
        {"hotel_tourism", "Hotel & Tourism", "Hotels And Tourism"},
        {"hydro_power", "Hydropower", "Hydro Power"},
        {"investment", "Investment", "Investment"},
        {"life_insurance", "Life Insurance", "Life Insurance"},
        {"manufacturing", "Manufacturing", "Manufacturing And Processing"},
        {"microfinance", "Microfinance", "Microfinance"},
        {"mutual_fund", "Mutual Fund", "Mutual Fund"},
        {"non_life_insurance", "Non-Life Insurance", "Non Life Insurance"},
        {"others", "Others", "Others"},
        {"trading", "Trading", "Tradings"},
    };
    for (const auto &s : sectors)
        d.sectors.append({QString::fromUtf8(s[0]), QString::fromUtf8(s[1]), QString::fromUtf8(s[2])});
    // Columns are metric, min parameter and max parameter. The names are spelled out because they
    // do not all follow from the key: netProfitAnnual uses npMin and npMax.
    const char *const ranges[][3] = {
        {"eps", "epsMin", "epsMax"},
        {"pe", "peMin", "peMax"},
        {"pb", "pbMin", "pbMax"},
        {"bvps", "bvpsMin", "bvpsMax"},
        {"mcap", "mcapMin", "mcapMax"},
        {"netProfitAnnual", "npMin", "npMax"},
        {"listedShares", "listedSharesMin", "listedSharesMax"},
        {"floatedShares", "floatedSharesMin", "floatedSharesMax"},
    };
    for (const auto &r : ranges)
        d.rangeParams.append({QLatin1String(r[0]), QLatin1String(r[1]), QLatin1String(r[2])});
    return d;
}

// Replaces whole lists, each on its own, and only when empty: a reply with a single sector keeps
// just that one. Default sort, limits and notes stay as received.
FundamentalDiscovery FundamentalDiscovery::mergedWithFallback(FundamentalDiscovery received)
{
    const FundamentalDiscovery fallback = builtIn();
    if (received.metrics.isEmpty())
        received.metrics = fallback.metrics;
    if (received.sortKeys.isEmpty())
        received.sortKeys = fallback.sortKeys;
    if (received.sortDirections.isEmpty())
        received.sortDirections = fallback.sortDirections;
    if (received.sectors.isEmpty())
        received.sectors = fallback.sectors;
    if (received.rangeParams.isEmpty())
        received.rangeParams = fallback.rangeParams;
    return received;
}

std::optional<FundamentalSector> FundamentalDiscovery::sectorBySlug(const QString &slug) const
{
    for (const FundamentalSector &sector : sectors) {
        if (sector.slug == slug)
            return sector;
    }
    return std::nullopt;
}

// The pointer leads into rangeParams, so it must not outlive this object or a change to that list.
// Null means the metric cannot be filtered by range.
const FundamentalRangeParam *FundamentalDiscovery::rangeParamFor(const QString &metric) const
{
    for (const FundamentalRangeParam &param : rangeParams) {
        if (param.metric == metric)
            return &param;
    }
    return nullptr;
}

QPair<int, int> FundamentalDiscovery::orderedLimitBounds() const
{
    return {std::min(limitMin, limitMax), std::max(limitMin, limitMax)};
}

FundamentalRange FundamentalRange::ordered() const
{
    // Swaps only when both ends are set: 10 to 5 becomes 5 to 10, while a range with one open end
    // is returned unchanged.
    if (min && max && *min > *max)
        return {max, min};
    return *this;
}

QString FundamentalRange::labelFor(const QString &metric) const
{
    const bool rupees = isRupeeMetric(metric);
    const auto bound
        = [rupees](double value) { return rupees ? DeskFormat::rupees(value) : DeskFormat::compact(value); };
    if (min && max)
        return bound(*min) + u'-' + bound(*max);
    if (min)
        return QStringLiteral(">= ") + bound(*min);
    if (max)
        return QStringLiteral("<= ") + bound(*max);
    return QStringLiteral("Any");
}

// The pointer leads into ranges and may dangle after setRange() or removeRange().
const FundamentalRange *FundamentalScanQuery::rangeFor(const QString &metric) const
{
    for (const auto &entry : ranges) {
        if (entry.first == metric)
            return &entry.second;
    }
    return nullptr;
}

// Keeps one entry per metric, which fundamentalSameRanges() relies on. An existing entry is
// replaced in place and keeps its position; an empty range takes the entry out.
void FundamentalScanQuery::setRange(const QString &metric, const FundamentalRange &range)
{
    if (range.isEmpty()) {
        removeRange(metric);
        return;
    }
    for (auto &entry : ranges) {
        if (entry.first == metric) {
            entry.second = range;
            return;
        }
    }
    ranges.append({metric, range});
}

void FundamentalScanQuery::removeRange(const QString &metric)
{
    ranges.removeIf([&metric](const auto &entry) { return entry.first == metric; });
}

QList<QPair<QString, QString>> FundamentalScanQuery::toQueryParameters(const FundamentalDiscovery &discovery) const
{
    QList<QPair<QString, QString>> parameters;
    if (sector && !sector->isEmpty())
        parameters.append({QStringLiteral("sector"), *sector});
    parameters.append({QStringLiteral("sort"), sort});
    parameters.append({QStringLiteral("direction"), direction});
    parameters.append({QStringLiteral("limit"), QString::number(limit)});
    // Requests built here start at the first result.
    parameters.append({QStringLiteral("offset"), QStringLiteral("0")});
    for (const auto &entry : ranges) {
        const FundamentalRangeParam *param = discovery.rangeParamFor(entry.first);
        // Without parameter names the range cannot be expressed, so it is skipped.
        if (!param)
            continue;
        // An open end sends nothing: net profit with only a minimum of 1000 adds npMin=1000 and no
        // npMax.
        if (entry.second.min)
            parameters.append({param->min, fundamentalDecimal(*entry.second.min)});
        if (entry.second.max)
            parameters.append({param->max, fundamentalDecimal(*entry.second.max)});
    }
    return parameters;
}

// Returns an adjusted copy and leaves this query alone. The sector is carried over without a
// check.
FundamentalScanQuery FundamentalScanQuery::fittedTo(const FundamentalDiscovery &discovery) const
{
    FundamentalScanQuery fitted = *this;
    if (!discovery.sortKeys.contains(fitted.sort))
        fitted.sort = discovery.defaultSort;
    if (!discovery.sortDirections.contains(fitted.direction))
        fitted.direction = discovery.defaultDirection;
    // Drops the ranges toQueryParameters() would skip, so the fitted query holds only filters that
    // can be sent.
    fitted.ranges.removeIf([&discovery](const auto &entry) { return discovery.rangeParamFor(entry.first) == nullptr; });
    // std::clamp with its bounds inverted is undefined: order them first.
    const auto [low, high] = discovery.orderedLimitBounds();
    // With bounds of 1 and 500, a limit of 1000 becomes 500.
    fitted.limit = std::clamp(fitted.limit, low, high);
    return fitted;
}

// No sector and an empty sector are equal here, as both send no sector parameter. The limit is not
// compared, so queries that differ only in it count as the same scan.
bool FundamentalScanQuery::sameScanAs(const FundamentalScanQuery &other) const
{
    const QString mine = sector.value_or(QString());
    const QString theirs = other.sector.value_or(QString());
    return mine == theirs && sort == other.sort && direction == other.direction
        && fundamentalSameRanges(ranges, other.ranges);
}

// Order does not matter. Checking one direction is enough because the sizes are equal and each
// metric occurs once.
bool fundamentalSameRanges(const FundamentalRanges &a, const FundamentalRanges &b)
{
    if (a.size() != b.size())
        return false;
    for (const auto &entry : a) {
        const auto match
            = std::find_if(b.cbegin(), b.cend(), [&entry](const auto &other) { return other.first == entry.first; });
        if (match == b.cend() || !(match->second == entry.second))
            return false;
    }
    return true;
}

// Keeps the order of the wanted keys and drops unknown and repeated ones. If none is left, the
// first two metrics of the discovery are used, or fewer if it has fewer.
QStringList fundamentalVisibleFor(const QStringList &wanted, const FundamentalDiscovery &discovery)
{
    QStringList visible;
    for (const QString &key : wanted) {
        if (discovery.metrics.contains(key) && !visible.contains(key))
            visible.append(key);
    }
    if (visible.isEmpty())
        visible = discovery.metrics.mid(0, 2);
    return visible;
}

FundamentalStock FundamentalStock::fromJson(const QJsonObject &json)
{
    FundamentalStock s;
    // Upper case gives each symbol one spelling, however the server sent it.
    s.symbol = asString(json.value(u"symbol")).toUpper();
    s.companyName = asString(json.value(u"companyName"));
    s.sector = asString(json.value(u"sector"));
    // A figure that is missing or unreadable stays none, so it cannot be mistaken for a real zero.
    s.ltp = fundToDouble(json.value(u"ltp"));
    s.eps = fundToDouble(json.value(u"eps"));
    s.pe = fundToDouble(json.value(u"pe"));
    s.bvps = fundToDouble(json.value(u"bvps"));
    s.pb = fundToDouble(json.value(u"pb"));
    s.mcap = fundToDouble(json.value(u"mcap"));
    s.netProfitAnnual = fundToDouble(json.value(u"netProfitAnnual"));
    s.listedShares = fundToDouble(json.value(u"listedShares"));
    s.floatedShares = fundToDouble(json.value(u"floatedShares"));
    s.epsFiscalYear = fundNullableString(json.value(u"epsFiscalYear"));
    s.epsQuarter = fundNullableString(json.value(u"epsQuarter"));
    s.netProfitFiscalYear = fundNullableString(json.value(u"netProfitFiscalYear"));
    s.netProfitQuarter = fundNullableString(json.value(u"netProfitQuarter"));
    return s;
}

// The keys are those of kFundMetrics; a metric added there needs a branch here too, or its value
// is none.
std::optional<double> FundamentalStock::valueFor(const QString &metric) const
{
    if (metric == u"eps")
        return eps;
    if (metric == u"pe")
        return pe;
    if (metric == u"pb")
        return pb;
    if (metric == u"bvps")
        return bvps;
    if (metric == u"mcap")
        return mcap;
    if (metric == u"netProfitAnnual")
        return netProfitAnnual;
    if (metric == u"listedShares")
        return listedShares;
    if (metric == u"floatedShares")
        return floatedShares;
    return std::nullopt;
}

FundamentalScanResponse FundamentalScanResponse::fromJson(const QJsonObject &json)
{
    FundamentalScanResponse r;
    r.offset = fundToInt(asMap(json.value(u"params")).value(u"offset")).value_or(0);
    const QJsonObject meta = asMap(json.value(u"meta"));
    // The server's own count, which may be larger than the number of rows kept below.
    r.total = fundToInt(meta.value(u"total")).value_or(0);
    r.hiddenNoFiling = fundToInt(meta.value(u"hiddenNoFiling")).value_or(0);
    for (const QJsonValue &element : json.value(u"results").toArray()) {
        if (!element.isObject())
            continue;
        FundamentalStock stock = FundamentalStock::fromJson(element.toObject());
        // Rows without a symbol are skipped.
        if (!stock.symbol.isEmpty())
            r.results.append(std::move(stock));
    }
    return r;
}

namespace {

const ReplyMessageRule &fundamentalReplies()
{
    // Built once and used by both functions below, so a code gets its wording from one place. The
    // 1 and 500 in the limit sentence are fixed text that matches the fallback bounds in
    // FundamentalDiscovery::fromJson().
    static const ReplyMessageRule rule {.codes = {
            {QStringLiteral("invalid_sector"), QStringLiteral("Please choose a valid sector.")},
            {QStringLiteral("invalid_sort"), QStringLiteral("Please choose a supported sort metric.")},
            {QStringLiteral("invalid_direction"), QStringLiteral("Please choose highest first or lowest first.")},
            {QStringLiteral("invalid_range"), QStringLiteral("Please check the min and max range values.")},
            {QStringLiteral("invalid_limit"), QStringLiteral("Please choose a result limit between 1 and 500.")},
        },
        .keepBlanks = true};
    return rule;
}

} // namespace

QString fundamentalFriendlyMessage(const QString &code)
{
    return fundamentalReplies().sentence(code);
}

std::optional<QString> fundamentalMessageFromBody(const QJsonValue &body)
{
    return replyMessage(body, fundamentalReplies());
}

} // namespace tessaron
