/*
 * Turns the choices of an RSI scan into request parameters, and the server's replies into plain
 * value types. A query goes out through toQueryParameters; its rows come back through
 * RsiScanResponse::fromJson or RsiScanResponse::read, which share one row reader so that both fill
 * the same fields by the same rules. The options on offer are read into RsiDiscovery and found
 * again by key, and live counts are looked up by name. The other functions map values, keys and
 * error codes to words and tones. State that outlives a call is limited to constant tables and
 * statics filled once.
 */
#include "features/chart/rsiscan.h"

#include "core/network/rest/replymessage.h"
#include "core/time/figureformat.h"
#include "market/utils/jsonreaders.h"
#include "market/utils/ondemandlist.h"

#include <QHash>
#include <QJsonArray>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>

namespace tessaron {

namespace {

// The name is what rsiSortFromName reads back, the wire text is the value of the "sort" parameter,
// and the label is the text for people. Descending RSI and price change differ from their
// ascending partners on the wire by a leading minus.
struct SortInfo {
    RsiSort sort;
    const char *name;
    const char *wire;
    const char *label;
};

// The rows stand in the declared order of RsiSort because infoOf uses the enum's value as the
// index. A new or moved enumerator needs the same change here, or a sort gets another one's texts
// or reads past the end.
constexpr SortInfo sortInfos[] = {
    {RsiSort::rsiAsc, "rsiAsc", "rsi", "Lowest RSI"},
    {RsiSort::rsiDesc, "rsiDesc", "-rsi", "Highest RSI"},
    {RsiSort::strength, "strength", "strength", "Strongest"},
    {RsiSort::rsiChange, "rsiChange", "rsiChange", "Biggest move"},
    {RsiSort::changeDesc, "changeDesc", "-change", "Top gainers"},
    {RsiSort::changeAsc, "changeAsc", "change", "Top losers"},
    {RsiSort::turnover, "turnover", "turnover", "Most traded"},
};

const SortInfo &infoOf(RsiSort sort)
{
    return sortInfos[int(sort)];
}

// An empty text counts as no choice, so a divergence, sector or crossing set to "" is left out of
// the request just like an unset one.
bool present(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

std::optional<double> decimalOf(const QJsonValue &value)
{
    return asDouble(value);
}

// Some text values spell out a missing value, so "null" in any letter case becomes none, as does
// an empty text.
std::optional<QString> nullableString(const QJsonValue &value)
{
    const QString text = asString(value);
    if (text.isEmpty() || text.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    return text;
}

// A null pointer inside the QVariant arrives in QML as null, while a default QVariant would arrive
// as undefined and fail a strict comparison with null.
QVariant orNull(const std::optional<double> &value)
{
    return value ? QVariant(*value) : QVariant::fromValue(nullptr);
}

// One decimal with "+" for 0 or more.
QString signed1(double value)
{
    // A negative number brings its own minus, so only the plus has to be added: 2.5 gives "+2.5"
    // and -3.5 gives "-3.5".
    return (value >= 0 ? QStringLiteral("+") : QString()) + QString::number(value, 'f', 1);
}

struct BuiltInZone {
    const char *key;
    double min;
    double max;
};

// Fallback bounds for zones that come without their own. Neighbours do not share an end: exactly
// 70 belongs to bullish_zone and exactly 50 too, which agrees with the limits in rsiZoneWord and
// rsiTone.
constexpr BuiltInZone builtInZones[] = {
    {"overbought", 70.001, 100.0},
    {"bullish_zone", 50.0, 70.0},
    {"bearish_zone", 30.0, 49.999},
    {"oversold", 0.0, 29.999},
};

const BuiltInZone *builtInZone(const QString &key)
{
    for (const BuiltInZone &zone : builtInZones) {
        if (key == QLatin1String(zone.key))
            return &zone;
    }
    return nullptr;
}

// Anything but an object gives an empty list, and a count that cannot be read is kept under its
// key as 0.
QList<QPair<QString, int>> readCounts(const QJsonValue &value)
{
    QList<QPair<QString, int>> counts;
    if (!value.isObject())
        return counts;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it)
        counts.append({it.key(), int(asInt(it.value()).value_or(0))});
    return counts;
}

// A key that is not in the list gives 0, so callers cannot tell an absent key from a zero count.
int countOf(const QList<QPair<QString, int>> &counts, const QString &key)
{
    for (const auto &[name, count] : counts) {
        if (name == key)
            return count;
    }
    return 0;
}

// Reads the objects of an array and drops those whose key is empty, since nothing could select
// them later. The key may be a member pointer, which std::invoke applies to the entry. A value
// that is not an array gives an empty list; duplicates stay in, in reply order.
template <typename Entry, typename Read, typename Key>
QList<Entry> readEntries(const QJsonValue &value, Read read, Key key)
{
    QList<Entry> entries;
    for (const QJsonValue &item : value.toArray()) {
        if (!item.isObject())
            continue;
        Entry entry = read(item.toObject());
        if (!std::invoke(key, entry).isEmpty())
            entries.append(std::move(entry));
    }
    return entries;
}

// The first match wins when keys repeat. The result points into the given list, so it must not be
// used after that list is changed or destroyed.
template <typename Entry, typename Key>
const Entry *findBy(const QList<Entry> &entries, const std::optional<QString> &wanted, Key key)
{
    if (!wanted)
        return nullptr;
    for (const Entry &entry : entries) {
        if (std::invoke(key, entry) == *wanted)
            return &entry;
    }
    return nullptr;
}

} // namespace

QString rsiSortWire(RsiSort sort)
{
    return QLatin1String(infoOf(sort).wire);
}

QString rsiSortLabel(RsiSort sort)
{
    return QLatin1String(infoOf(sort).label);
}

QString rsiSortName(RsiSort sort)
{
    return QLatin1String(infoOf(sort).name);
}

// Matches the name exactly, including case, and not the wire text: "rsiDesc" is found while "-rsi"
// gives none.
std::optional<RsiSort> rsiSortFromName(const QString &name)
{
    for (const SortInfo &info : sortInfos) {
        if (name == QLatin1String(info.name))
            return info.sort;
    }
    return std::nullopt;
}

// Menu order differs from the enum, with rsiChange ahead of strength, so a position in this list
// must not be cast to RsiSort.
const QList<RsiSort> &rsiSortChoices()
{
    static const QList<RsiSort> choices {RsiSort::rsiAsc, RsiSort::rsiDesc, RsiSort::rsiChange, RsiSort::strength,
        RsiSort::changeDesc, RsiSort::changeAsc, RsiSort::turnover};
    return choices;
}

// Sector, divergence and volume are not counted because they put no limit on the RSI value itself;
// toQueryParameters relies on this to decide when a settled scan needs the full range.
bool RsiScanQuery::hasRsiFilter() const
{
    return useCustomRange || zoneKey.has_value() || present(crossingKey);
}

// Each bool adds 0 or 1. A weekly scan with period 9 and includeStale set gives 3. Zone, sector
// and sort do not take part, and a minimum volume of 0 counts as unset. The 14 and "daily" repeat
// the defaults of RsiScanQuery and have to change with them.
int RsiScanQuery::advancedCount() const
{
    return int(useCustomRange) + int(present(divergenceKey)) + int(present(crossingKey))
        + int(minVolume.has_value() && *minVolume > 0) + int(includeStale) + int(period != 14)
        + int(timeframe != QLatin1String("daily"));
}

// A default query gives period=14, timeframe=daily, zone=oversold and sort=rsi, in that order.
QList<QPair<QString, QString>> RsiScanQuery::toQueryParameters() const
{
    QList<QPair<QString, QString>> out {
        {QStringLiteral("period"), QString::number(period)}, {QStringLiteral("timeframe"), timeframe}};
    // A settled scan without an RSI filter asks for the whole scale explicitly, so the request
    // still carries a range. A live scan may go out with neither range nor zone.
    if (!isLive && !hasRsiFilter()) {
        out.append({QStringLiteral("min"), QStringLiteral("0.00")});
        out.append({QStringLiteral("max"), QStringLiteral("100.00")});
    } else if (useCustomRange) {
        // The custom range goes ahead of the zone: with both set, only min and max are sent. Two
        // fixed decimals turn 30 into "30.00".
        out.append({QStringLiteral("min"), QString::number(min, 'f', 2)});
        out.append({QStringLiteral("max"), QString::number(max, 'f', 2)});
    } else if (zoneKey) {
        out.append({QStringLiteral("zone"), *zoneKey});
    }
    if (present(divergenceKey))
        out.append({QStringLiteral("divergence"), *divergenceKey});
    if (present(sectorSlug))
        out.append({QStringLiteral("sector"), *sectorSlug});
    // Everything after this point applies to live scans only, so a settled query can hold a
    // crossing, sort or volume without sending it.
    if (!isLive)
        return out;
    if (present(crossingKey))
        out.append({QStringLiteral("crossing"), *crossingKey});
    out.append({QStringLiteral("sort"), rsiSortWire(sort)});
    // Zero decimals keep a large volume in plain digits, where the default number format would
    // switch to an exponent.
    if (minVolume && *minVolume > 0)
        out.append({QStringLiteral("minVolume"), QString::number(*minVolume, 'f', 0)});
    if (includeStale)
        out.append({QStringLiteral("includeStale"), QStringLiteral("1")});
    return out;
}

// Takes in the fields that equality compares, so equal queries get equal hashes. A new field that
// takes part in equality can be added here to keep queries differing only in it apart.
size_t qHash(const RsiScanQuery &q, size_t seed)
{
    // The control character stands for none, which keeps an unset text from hashing like an empty
    // one; the two are unequal in operator==.
    const auto text = [](const std::optional<QString> &t) { return t ? *t : QStringLiteral("\x01"); };
    return qHashMulti(seed, q.period, q.timeframe, text(q.zoneKey), q.useCustomRange, q.min, q.max,
        text(q.divergenceKey), text(q.sectorSlug), q.isLive, text(q.crossingKey), int(q.sort), q.minVolume.value_or(-1),
        q.includeStale);
}

RsiZone RsiZone::fromJson(const QJsonObject &json)
{
    RsiZone zone;
    zone.key = asString(json.value(u"key"));
    zone.label = asString(json.value(u"label"));
    const BuiltInZone *builtIn = builtInZone(zone.key);
    // Each bound falls back on its own. An "oversold" zone with only min 5 becomes 5 to 29.999,
    // and an unknown key without bounds covers 0 to 100.
    zone.min = decimalOf(json.value(u"min")).value_or(builtIn ? builtIn->min : 0.0);
    zone.max = decimalOf(json.value(u"max")).value_or(builtIn ? builtIn->max : 100.0);
    return zone;
}

// The four built-in keys keep these fixed words whatever label was sent. Other zones show their
// label, or the key when the label is empty, so the result is not blank for a zone that has a key.
QString RsiZone::friendlyName() const
{
    if (key == u"overbought")
        return QStringLiteral("Overbought");
    if (key == u"bullish_zone")
        return QStringLiteral("Bullish zone");
    if (key == u"bearish_zone")
        return QStringLiteral("Bearish zone");
    if (key == u"oversold")
        return QStringLiteral("Oversold");
    return label.isEmpty() ? key : label;
}

// Rounding to whole numbers hides the small offsets of the built-in bounds: 30 to 49.999 reads "30
// - 50", and 70.001 to 100 reads "70 - 100".
QString RsiZone::rangeLabel() const
{
    return QString::number(min, 'f', 0) + QStringLiteral(" - ") + QString::number(max, 'f', 0);
}

// Follows the same rule as RsiZone::friendlyName: fixed words for known keys, then the label, then
// the key.
QString RsiCrossing::shortLabel() const
{
    if (key == u"into_oversold")
        return QStringLiteral("Dropped into oversold");
    if (key == u"out_of_oversold")
        return QStringLiteral("Recovered from oversold");
    if (key == u"into_overbought")
        return QStringLiteral("Pushed into overbought");
    if (key == u"out_of_overbought")
        return QStringLiteral("Cooled from overbought");
    return label.isEmpty() ? key : label;
}

// A missing or mistyped list comes out empty, and a bad item is skipped without losing the rest.
RsiDiscovery RsiDiscovery::fromJson(const QJsonObject &json)
{
    RsiDiscovery discovery;
    for (const QJsonValue &item : json.value(u"periods").toArray()) {
        if (const auto period = asInt(item))
            discovery.periods.append(int(*period));
    }
    for (const QJsonValue &item : json.value(u"timeframes").toArray()) {
        const QString text = item.isString() ? item.toString() : asString(item);
        // Trimming only serves the blank test; the text is stored as it came, so it can be sent
        // back unchanged.
        if (!text.trimmed().isEmpty())
            discovery.timeframes.append(text);
    }
    discovery.zones = readEntries<RsiZone>(json.value(u"zones"), &RsiZone::fromJson, &RsiZone::key);
    discovery.divergence = readEntries<RsiDivergence>(
        json.value(u"divergence"),
        [](const QJsonObject &o) {
            return RsiDivergence {asString(o.value(u"key")), asString(o.value(u"label")), asString(o.value(u"signal"))};
        },
        &RsiDivergence::key);
    discovery.sectors = readEntries<RsiSector>(
        json.value(u"sectors"),
        [](const QJsonObject &o) {
            RsiSector sector {asString(o.value(u"slug")), asString(o.value(u"displayName"))};
            // The slug stands in for a missing name, so a listed sector has something to show.
            if (sector.displayName.isEmpty())
                sector.displayName = sector.slug;
            return sector;
        },
        &RsiSector::slug);
    discovery.crossings = readEntries<RsiCrossing>(
        json.value(u"crossings"),
        [](const QJsonObject &o) {
            return RsiCrossing {asString(o.value(u"key")), asString(o.value(u"label"))};
        },
        &RsiCrossing::key);
    return discovery;
}

// The pointer belongs to this object's list; null means no key was given or no zone has it.
const RsiZone *RsiDiscovery::zoneByKey(const std::optional<QString> &key) const
{
    return findBy(zones, key, &RsiZone::key);
}

const RsiDivergence *RsiDiscovery::divergenceByKey(const std::optional<QString> &key) const
{
    return findBy(divergence, key, &RsiDivergence::key);
}

const RsiCrossing *RsiDiscovery::crossingByKey(const std::optional<QString> &key) const
{
    return findBy(crossings, key, &RsiCrossing::key);
}

const RsiSector *RsiDiscovery::sectorBySlug(const std::optional<QString> &slug) const
{
    return findBy(sectors, slug, &RsiSector::slug);
}

// The limits are tested from the top down, so each test only needs a lower bound. The limits match
// those in rsiTone and must move together: 70 is "Strong" and amber, 70.01 is "Overbought" and
// loss.
QString rsiZoneWord(double rsi)
{
    if (rsi > 70)
        return QStringLiteral("Overbought");
    if (rsi >= 50)
        return QStringLiteral("Strong");
    if (rsi >= 30)
        return QStringLiteral("Weak");
    return QStringLiteral("Oversold");
}

RsiTone rsiTone(double rsi)
{
    if (rsi > 70)
        return RsiTone::loss;
    if (rsi >= 50)
        return RsiTone::amber;
    if (rsi >= 30)
        return RsiTone::info;
    return RsiTone::gain;
}

// Gives a zone the tone that rsiTone gives to values inside it. A key outside the four built-in
// ones gets the neutral brand tone.
RsiTone rsiZoneTone(const QString &zoneKey)
{
    if (zoneKey == u"overbought")
        return RsiTone::loss;
    if (zoneKey == u"bullish_zone")
        return RsiTone::amber;
    if (zoneKey == u"bearish_zone")
        return RsiTone::info;
    if (zoneKey == u"oversold")
        return RsiTone::gain;
    return RsiTone::brand;
}

QString rsiToneName(RsiTone tone)
{
    switch (tone) {
    case RsiTone::loss: return QStringLiteral("loss");
    case RsiTone::amber: return QStringLiteral("amber");
    case RsiTone::info: return QStringLiteral("info");
    case RsiTone::gain: return QStringLiteral("gain");
    // Leaves the switch for the shared return below, which also covers a value outside the enum.
    case RsiTone::brand: break;
    }
    return QStringLiteral("brand");
}

namespace {

// A row from `member(key)`, the member of a parsed row or of one read from its text.
template <typename Member> RsiStockResult rsiRow(Member &&member)
{
    RsiStockResult row;
    // Upper case makes symbols compare alike whatever case was sent. A row whose symbol stays
    // empty is dropped by both callers.
    row.symbol = asString(member("symbol")).toUpper();
    row.companyName = asString(member("companyName"));
    row.sector = asString(member("sector"));
    // This number is a plain double, so a missing one becomes 0; the numbers below stay none
    // instead.
    row.rsi = decimalOf(member("rsi")).value_or(0);
    row.divergence = nullableString(member("divergence"));
    row.previousRsi = decimalOf(member("previousRsi"));
    row.rsiChange = decimalOf(member("rsiChange"));
    row.ltp = decimalOf(member("ltp"));
    row.changePct = decimalOf(member("changePct"));
    row.volume = decimalOf(member("volume"));
    row.turnover = decimalOf(member("turnover"));
    row.pricePct = decimalOf(member("pricePct"));
    row.rsiDelta = decimalOf(member("rsiDelta"));
    row.divStrength = decimalOf(member("divStrength"));
    const QJsonValue stale = member("stale");
    // Only a real JSON true marks the row stale; the text "true" or the number 1 does not.
    row.stale = stale.isBool() && stale.toBool();
    return row;
}

// Names the members the text reader is set up with. A member newly read in rsiRow belongs here
// too, with the array size raised to match.
constexpr std::array<std::string_view, 15> rsiRowKeys {"symbol", "companyName", "sector", "rsi", "divergence",
    "previousRsi", "rsiChange", "ltp", "changePct", "volume", "turnover", "pricePct", "rsiDelta", "divStrength",
    "stale"};
// The "results" list is not among these because its name is passed to the reader separately.
constexpr std::array<std::string_view, 5> rsiScanKeys {"date", "asOfDate", "live", "fetchedAt", "total"};

} // namespace

RsiStockResult RsiStockResult::fromJson(const QJsonObject &json)
{
    return rsiRow([&](std::string_view key) { return json.value(QLatin1String(key.data(), qsizetype(key.size()))); });
}

std::optional<QString> RsiStockResult::volumeLabel() const
{
    // Written as a negated comparison so that NaN gives no label either, along with zero and
    // negative volumes.
    if (!volume || !(*volume > 0))
        return std::nullopt;
    // Units from a thousand up, one decimal; below that the whole count.
    return *volume >= 1'000 ? FigureFormat::compact(volume, 1) : FigureFormat::whole(volume);
}

// The text has to contain "divergence" in lower case: "bullish_divergence" counts, a bare
// "bullish" does not.
bool RsiStockResult::hasDivergence() const
{
    return divergence && *divergence != u"none" && divergence->contains(QLatin1String("divergence"));
}

bool RsiStockResult::isBullishDivergence() const
{
    return hasDivergence() && divergence->startsWith(QLatin1String("bullish"));
}

// Needs both the price move and the RSI move. With pricePct -4.2 and rsiDelta 1.5 it reads "Price
// -4.2%, RSI only +1.5".
std::optional<QString> RsiStockResult::divergenceEvidence() const
{
    if (!hasDivergence() || !pricePct || !rsiDelta)
        return std::nullopt;
    return QStringLiteral("Price ") + signed1(*pricePct) + QStringLiteral("%, RSI only ") + signed1(*rsiDelta);
}

QVariant RsiStockResult::qmlDivergence() const
{
    return divergence ? QVariant(*divergence) : QVariant::fromValue(nullptr);
}
QVariant RsiStockResult::qmlPreviousRsi() const
{
    return orNull(previousRsi);
}
QVariant RsiStockResult::qmlRsiChange() const
{
    return orNull(rsiChange);
}
QVariant RsiStockResult::qmlLtp() const
{
    return orNull(ltp);
}
QVariant RsiStockResult::qmlChangePct() const
{
    return orNull(changePct);
}
QVariant RsiStockResult::qmlVolume() const
{
    return orNull(volume);
}
QVariant RsiStockResult::qmlTurnover() const
{
    return orNull(turnover);
}
QVariant RsiStockResult::qmlDivStrength() const
{
    return orNull(divStrength);
}

RsiScanResponse RsiScanResponse::fromJson(const QJsonObject &json)
{
    RsiScanResponse response;
    response.date = asDate(json.value(u"date"));
    // The second name is tried only when "date" gives no usable date; read() follows the same
    // order.
    if (!response.date)
        response.date = asDate(json.value(u"asOfDate"));
    const QJsonArray results = json.value(u"results").toArray();
    response.results.reserve(results.size());
    for (const QJsonValue &item : results) {
        if (!item.isObject())
            continue;
        RsiStockResult row = RsiStockResult::fromJson(item.toObject());
        if (!row.symbol.isEmpty())
            response.results.append(std::move(row));
    }
    response.live = json.value(u"live").isBool() && json.value(u"live").toBool();
    response.fetchedAt = asDate(json.value(u"fetchedAt"));
    response.total = asInt(json.value(u"total"));
    return response;
}

// Rows are appended while the text is walked, and the members beside the list are taken in the
// last callback. The field rules repeat those of fromJson, so a change to one needs the same
// change in the other.
std::optional<RsiScanResponse> RsiScanResponse::read(QByteArrayView utf8)
{
    RsiScanResponse response;
    ondemandjson::NamedMembers reply(rsiScanKeys);
    ondemandjson::NamedMembers row(rsiRowKeys);
    // The parsed reading takes a list of any length.
    const bool read = ondemandjson::readObjectList(
        utf8, reply, "results", std::numeric_limits<qsizetype>::max(), row,
        [&](const auto &members) {
            RsiStockResult result = rsiRow([&](std::string_view key) { return members.value(key); });
            if (!result.symbol.isEmpty())
                response.results.append(std::move(result));
        },
        [&] { response.results.clear(); },
        [&](const auto &members) {
            response.date = asDate(members.value("date"));
            if (!response.date)
                response.date = asDate(members.value("asOfDate"));
            const QJsonValue live = members.value("live");
            response.live = live.isBool() && live.toBool();
            response.fetchedAt = asDate(members.value("fetchedAt"));
            response.total = asInt(members.value("total"));
        });
    // Rows may already have been gathered when the reading fails; returning none discards them, so
    // no half-read response gets out.
    if (!read)
        return std::nullopt;
    return response;
}

// Parts that are missing or are not objects leave empty lists and zero counts, so a partial
// summary still loads.
RsiLiveSummary RsiLiveSummary::fromJson(const QJsonObject &json)
{
    RsiLiveSummary summary;
    summary.zones = readCounts(json.value(u"zones"));
    summary.crossings = readCounts(json.value(u"crossings"));
    const QJsonValue divergence = json.value(u"divergence");
    if (divergence.isObject()) {
        summary.bearishDivergences = int(asInt(divergence.toObject().value(u"bearish")).value_or(0));
        summary.bullishDivergences = int(asInt(divergence.toObject().value(u"bullish")).value_or(0));
    }
    return summary;
}

int RsiLiveSummary::zoneCount(const QString &key) const
{
    return countOf(zones, key);
}

int RsiLiveSummary::crossingCount(const QString &key) const
{
    return countOf(crossings, key);
}

namespace {

// Built on the first call and shared by both functions below, so a code gets the same sentence
// whether it arrives as text or inside a reply body.
const ReplyMessageRule &rsiReplies()
{
    static const ReplyMessageRule rule {.codes = {
            {QStringLiteral("invalid_period"), QStringLiteral("Please choose one of the available RSI periods.")},
            {QStringLiteral("invalid_timeframe"), QStringLiteral("Please choose daily, weekly, or monthly candles.")},
            {QStringLiteral("invalid_zone"), QStringLiteral("Please choose a valid RSI zone.")},
            {QStringLiteral("invalid_range"), QStringLiteral("Please keep the RSI range between 0 and 100.")},
            {QStringLiteral("invalid_divergence"), QStringLiteral("Please choose a valid signal filter.")},
            {QStringLiteral("missing_filter"),
                QStringLiteral("Choose a zone or turn on a custom RSI range before scanning.")},
            {QStringLiteral("invalid_crossing"), QStringLiteral("Please choose a valid crossing filter.")},
            {QStringLiteral("invalid_sort"), QStringLiteral("Please choose a valid sort order.")},
            {QStringLiteral("invalid_sector"), QStringLiteral("Please choose a valid sector.")},
            {QStringLiteral("invalid_min_volume"), QStringLiteral("Minimum volume must be a positive number.")},
            {QStringLiteral("invalid_min_turnover"), QStringLiteral("Minimum turnover must be a positive number.")},
            {QStringLiteral("invalid_threshold"), QStringLiteral("Divergence sensitivity must be between 0 and 1.")},
            {QStringLiteral("invalid_min_price_pct"),
                QStringLiteral("Minimum price move must be between 0 and 50 percent.")},
        },
        .messageHidesError = true, .keepBlanks = true};
    return rule;
}

} // namespace

QString rsiFriendlyMessage(const QString &text)
{
    return rsiReplies().sentence(text);
}

// Takes the whole JSON body and leaves finding the message in it to replyMessage, under the same
// rule as rsiFriendlyMessage.
std::optional<QString> rsiMessageFromBody(const QJsonValue &body)
{
    return replyMessage(body, rsiReplies());
}

} // namespace tessaron

#include "moc_rsiscan.cpp"
