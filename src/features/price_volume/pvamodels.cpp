/*
 * Decodes the discovery and scan replies into typed values and builds the parameters a scan is
 * asked with. The discovery's defaults fill a PvaQuery, which toQueryParameters() lays out
 * differently for live and settled scans. A reply is decoded either from a parsed object by
 * fromJson() or straight from its text by read(). Both finish in the same helpers for lists and
 * head values, but each picks its members itself, so a change in the reply's shape has to be made
 * in both.
 */
#include "features/price_volume/pvamodels.h"

#include "features/scanner_kit/serverscan.h"
#include "market/models/replyrows.h"
#include "market/utils/jsonreaders.h"
#include "market/utils/ondemandlist.h"

#include <QJsonArray>

#include <array>
#include <string_view>

namespace tessaron {

namespace {

// Anything but an array gives no rows, and items that are not objects are skipped, so the result
// can be shorter than the array.
QList<PvaRow> pvaRowsOf(const QJsonValue &list)
{
    QList<PvaRow> rows;
    if (!list.isArray())
        return rows;
    const QJsonArray array = list.toArray();
    // The length is checked before memory is reserved for that many rows.
    checkReplyRows(array.size(), QStringLiteral("results"));
    rows.reserve(array.size());
    for (const QJsonValue &item : array) {
        if (item.isObject())
            rows.append(PvaRow(item.toObject()));
    }
    return rows;
}

QMap<QString, qint64> pvaCountsOf(const QJsonValue &value)
{
    QMap<QString, qint64> counts;
    const QJsonObject object = asMap(value);
    // A count that cannot be read is kept as 0, so its bucket still appears among the counts.
    for (auto it = object.begin(); it != object.end(); ++it)
        counts.insert(it.key(), asInt(it.value()).value_or(0));
    return counts;
}

// Rows of one bucket list each, else the results of the asked bucket (or each
// under its own bucket). True when "lists" held any entry.
bool pvaListsOf(const QJsonValue &listsValue, QHash<QString, QList<PvaRow>> &lists)
{
    const QJsonObject object = asMap(listsValue);
    // False sends the caller on to the "results" member instead.
    if (object.isEmpty())
        return false;
    for (auto it = object.begin(); it != object.end(); ++it)
        lists.insert(it.key(), pvaRowsOf(it.value()));
    return true;
}

// Files one flat list of rows by bucket, for a reply without separate lists.
void pvaFileResults(QList<PvaRow> rows, const QString &bucket, QHash<QString, QList<PvaRow>> &lists)
{
    // A named bucket takes all the rows, whatever bucket each row states, and gets an entry even
    // when there are none.
    if (!bucket.isEmpty()) {
        lists.insert(bucket, std::move(rows));
        return;
    }
    // Without a name the rows are split by their own bucket in reply order. Two bullishWeak rows
    // around a neutral one become lists of two and one; a bucket with no rows gets no entry.
    for (PvaRow &row : rows)
        lists[row.bucket()].append(std::move(row));
}

void pvaReadHead(PvaResponse &response, const QJsonValue &counts, const QJsonValue &live, const QJsonValue &asOf,
    const QJsonValue &fetchedAt, const QJsonValue &pace)
{
    response.counts = pvaCountsOf(counts);
    // Only a JSON true counts as live; a text or a number reads as false.
    response.live = live.isBool() && live.toBool();
    response.asOfDate = asDate(asOf);
    response.fetchedAt = asDate(fetchedAt);
    response.sessionPace = asDouble(pace);
}

// The members read() looks up by name outside the rows. "results" is not among them because it is
// passed separately as the list to walk.
constexpr std::array<std::string_view, 7> pvaReplyKeys {
    "counts", "lists", "bucket", "live", "asOfDate", "fetchedAt", "sessionPace"};
// The position here is both the index used in read() and the bit set in its present mask:
// "volumeRatio" is index 4 and sets bit value 16. Adding a key in the middle shifts every later
// index, and the 16-bit mask has room for 16 keys.
constexpr std::array<std::string_view, 13> pvaRowKeys {"symbol", "companyName", "sector", "bucket", "volumeRatio",
    "changePct", "ltp", "volume", "avgVolume", "volumeChangePct", "turnover", "stale", "volumeConfirmed"};

} // namespace

PvaDiscovery PvaDiscovery::fromJson(const QJsonObject &json)
{
    PvaDiscovery discovery;
    discovery.raw = json;
    for (const ScanSector &sector : ScanSector::listOf(json.value(QStringLiteral("sectors"))))
        discovery.sectors.append({sector.slug, sector.displayName});
    // Kept as an object; PvaQuery::fromDiscovery() picks the values out and supplies the
    // fallbacks.
    discovery.defaults = asMap(json.value(QStringLiteral("defaults")));
    discovery.sortKeys = asStringList(json.value(QStringLiteral("sortKeys")));
    return discovery;
}

// The fallbacks repeat PvaQuery's own initial values and need to change with them, since a reset
// without a discovery uses those. Sector, mode and bucket are not read from the defaults: the
// result is live with no bucket until PvaNotifier::inMode() sets both.
PvaQuery PvaQuery::fromDiscovery(const PvaDiscovery &discovery)
{
    const QJsonObject &d = discovery.defaults;
    PvaQuery query;
    query.period = scanDefaultWhole(d, QStringLiteral("period"), 20);
    query.volMultiplier = scanDefaultNumber(d, QStringLiteral("volMultiplier"), 1.5);
    query.minChangePct = scanDefaultNumber(d, QStringLiteral("minChangePct"), 1.0);
    query.lookbackDays = scanDefaultWhole(d, QStringLiteral("lookbackDays"), 60);
    const QString sort = asString(d.value(QStringLiteral("sort")));
    const QString direction = asString(d.value(QStringLiteral("direction")));
    // An empty text counts as missing, so the query has a sort and a direction either way.
    query.sort = sort.isEmpty() ? QStringLiteral("volumeRatio") : sort;
    query.direction = direction.isEmpty() ? QStringLiteral("desc") : direction;
    query.limit = scanDefaultWhole(d, QStringLiteral("limit"), 50);
    return query;
}

QList<QPair<QString, QString>> PvaQuery::toQueryParameters() const
{
    QList<QPair<QString, QString>> p {{QStringLiteral("period"), QString::number(period)},
        {QStringLiteral("volMultiplier"), scanParameterReal(volMultiplier)},
        {QStringLiteral("minChangePct"), scanParameterReal(minChangePct)}};
    if (isLive) {
        // An empty bucket is left out just like an unset one.
        if (bucket && !bucket->isEmpty())
            p.append({QStringLiteral("bucket"), *bucket});
        if (sector)
            p.append({QStringLiteral("sector"), *sector});
        // Descending "volumeRatio" goes out as "-volumeRatio" and ascending as "volumeRatio". A
        // key that already starts with "-" gets no second one.
        const bool prefix = direction == u"desc" && !sort.startsWith(u'-');
        p.append({QStringLiteral("sort"), prefix ? QStringLiteral("-") + sort : sort});
    } else {
        p.append({QStringLiteral("lookbackDays"), QString::number(lookbackDays)});
        if (sector)
            p.append({QStringLiteral("sector"), *sector});
        p.append({QStringLiteral("sort"), sort});
        p.append({QStringLiteral("direction"), direction});
    }
    p.append({QStringLiteral("limit"), QString::number(limit)});
    // The offset is fixed, so a query asks for the first rows only and limit sets how many.
    p.append({QStringLiteral("offset"), QStringLiteral("0")});
    return p;
}

PvaResponse PvaResponse::fromJson(const QJsonObject &json)
{
    PvaResponse response;
    // A filled "lists" wins; "results" is looked at only when it holds no entry.
    if (!pvaListsOf(json.value(QStringLiteral("lists")), response.lists)) {
        const QJsonValue results = json.value(QStringLiteral("results"));
        // An absent or null "results" leaves the lists empty, while an empty array with a named
        // bucket still files an empty list under it.
        if (!results.isUndefined() && !results.isNull())
            pvaFileResults(pvaRowsOf(results), asString(json.value(QStringLiteral("bucket"))), response.lists);
    }
    pvaReadHead(response, json.value(QStringLiteral("counts")), json.value(QStringLiteral("live")),
        json.value(QStringLiteral("asOfDate")), json.value(QStringLiteral("fetchedAt")),
        json.value(QStringLiteral("sessionPace")));
    return response;
}

// Rows are gathered in results during the pass and filed only in the last callback, where "lists"
// and "bucket" decide where they belong.
std::optional<PvaResponse> PvaResponse::read(QByteArrayView utf8)
{
    PvaResponse response;
    QList<PvaRow> results;
    bool sawResults = false;
    ondemandjson::NamedMembers reply(pvaReplyKeys);
    ondemandjson::NamedMembers row(pvaRowKeys);
    const bool read = ondemandjson::readObjectList(
        utf8, reply, "results", maxReplyRows(), row,
        [&](const auto &members) {
            // The same readers as over a parsed row, without building its
            // object: a number or a text as such, anything else through the
            // general readers; each member noted when it was there.
            quint16 present = 0;
            // Fetches one member and marks its bit whenever it was there, even if its value turns
            // out to be of another type than wanted.
            const auto take = [&](int i) -> const JsonScalar & {
                const JsonScalar &value = members.scalar(pvaRowKeys[size_t(i)]);
                if (value.kind != JsonScalar::Absent)
                    present |= quint16(1u << i);
                return value;
            };
            const auto text = [&](int i) {
                const JsonScalar &value = take(i);
                return value.kind == JsonScalar::String ? value.string().trimmed() : asString(value.toJsonValue());
            };
            // What cannot be read as a number becomes 0, so only the present mask can tell a 0
            // that was sent from a member that was missing.
            const auto number = [&](int i) {
                const JsonScalar &value = take(i);
                if (value.kind == JsonScalar::Real)
                    return value.real;
                if (value.kind == JsonScalar::Int)
                    return double(value.integer);
                return asDouble(value.toJsonValue()).value_or(0);
            };
            // As with the reply's live flag, only a JSON true sets it.
            const auto flag = [&](int i) {
                const JsonScalar &value = take(i);
                return value.kind == JsonScalar::Bool && value.boolean;
            };
            PvaFields f;
            f.symbol = text(0);
            f.companyName = text(1);
            f.sector = text(2);
            f.bucket = text(3);
            f.volumeRatio = number(4);
            f.changePct = number(5);
            f.ltp = number(6);
            f.volume = number(7);
            f.avgVolume = number(8);
            f.volumeChangePct = number(9);
            f.turnover = number(10);
            f.stale = flag(11);
            f.volumeConfirmed = flag(12);
            // The mask is complete only after all thirteen reads above. Dropping one of them would
            // also make its member look absent.
            results.append(PvaRow::fromFields(std::move(f), present));
        },
        [&] {
            // Begins the list afresh. The flag is needed because an empty results list alone
            // cannot show whether the reply had a list with no rows or no list at all.
            results.clear();
            sawResults = true;
        },
        [&](const auto &members) {
            // pvaListsOf() has to come first: it fills response.lists as well as answering. With
            // the operands swapped, a reply without "results" would never have its "lists" read.
            if (!pvaListsOf(members.value("lists"), response.lists) && sawResults)
                pvaFileResults(std::move(results), asString(members.value("bucket")), response.lists);
            pvaReadHead(response, members.value("counts"), members.value("live"), members.value("asOfDate"),
                members.value("fetchedAt"), members.value("sessionPace"));
        });
    // A failed pass may already have filled part of the response, so none of it is handed out.
    if (!read)
        return std::nullopt;
    return response;
}

const QHash<QString, QString> &pvaCodes()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const QHash<QString, QString> codes {
        {QStringLiteral("invalid_sector"), QStringLiteral("Please choose a valid sector.")},
        {QStringLiteral("invalid_sort"), QStringLiteral("Please choose a valid sort.")},
        {QStringLiteral("invalid_direction"), QStringLiteral("Please choose highest or lowest first.")},
        {QStringLiteral("invalid_bucket"), QStringLiteral("Please choose a valid group.")},
        {QStringLiteral("invalid_limit"), QStringLiteral("Please choose a smaller result limit.")},
        {QStringLiteral("invalid_period"), QStringLiteral("Volume lookback must be between 5 and 100 days.")},
        {QStringLiteral("invalid_vol_multiplier"), QStringLiteral("Volume multiplier must be between 1 and 20.")},
        {QStringLiteral("invalid_min_change_pct"),
            QStringLiteral("Minimum price move must be between 0 and 20 percent.")},
        {QStringLiteral("invalid_min_volume"), QStringLiteral("Minimum volume must be a positive number.")},
        {QStringLiteral("invalid_min_avg_volume"), QStringLiteral("Minimum volume must be a positive number.")},
    };
    return codes;
}

} // namespace tessaron
