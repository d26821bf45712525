/*
 * Turns scan replies and option documents into records, and filter values into request parameters.
 * A MarketScannerDiscovery's defaults seed a MarketScannerQuery, which then writes out the
 * parameters of one kind. The reply comes back through MarketScannerResponse::read, one pass over
 * its text, or through fromJson over a parsed object; both end in readReplyMembers, so their dates
 * and flags follow the same rules. Rows keep their fields and read them again at each accessor
 * call, while sectors, level counts and reply dates are worked out up front. Unreadable values end
 * as a fallback or as none.
 */
#include "features/market_scanner/marketscannermodels.h"

#include "features/market_scanner/marketscanfieldtable.h"
#include "market/utils/jsonreaders.h"
#include "market/utils/ondemandjson.h"

#include <QJsonArray>
#include <QLocale>

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <string_view>

namespace tessaron {

namespace {

// A whole number as an int, held within int's range.
int clampedInt(qint64 value)
{
    // The bounds are compared as qint64, before the cast: 3000000000 gives 2147483647 instead of
    // wrapping to a negative number.
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QString textDefault(const QJsonObject &defaults, const QString &key, const QString &fallback)
{
    const QString text = asString(defaults.value(key));
    // An empty text counts as not given, so a default of "" cannot clear a filter value; the
    // fallback stands.
    return text.isEmpty() ? fallback : text;
}

double numberDefault(const QJsonObject &defaults, const QString &key, double fallback)
{
    // Only an unreadable value takes the fallback. A readable 0 is kept, unlike an empty text in
    // textDefault.
    return asDouble(defaults.value(key)).value_or(fallback);
}

int wholeDefault(const QJsonObject &defaults, const QString &key, int fallback)
{
    const auto value = asInt(defaults.value(key));
    return value ? clampedInt(*value) : fallback;
}

// The map items of a list value; anything else in it, or a value that is not a list, gives none.
QList<QJsonObject> mapItems(const QJsonValue &value)
{
    QList<QJsonObject> items;
    if (!value.isArray())
        return items;
    const QJsonArray array = value.toArray();
    items.reserve(array.size());
    for (const QJsonValue &item : array) {
        // Skipping here keeps one odd entry from spoiling the list: [{"a":1}, null, 5] gives one
        // item, and the order of the rest is unchanged.
        if (item.isObject())
            items.append(item.toObject());
    }
    return items;
}

} // namespace

QString marketScannerKindName(MarketScannerKind kind)
{
    switch (kind) {
    case MarketScannerKind::pivot: return QStringLiteral("pivot");
    case MarketScannerKind::capitalization: return QStringLiteral("capitalization");
    case MarketScannerKind::fibonacci: return QStringLiteral("fibonacci");
    case MarketScannerKind::supportResistance: return QStringLiteral("supportResistance");
    }
    // Reached only by a value outside the enum. With no default label in the switch, the compiler
    // can warn when a new kind is not handled; the title and segment switches are built the same
    // way.
    return {};
}

// Compares with the text marketScannerKindName gives for each listed kind, so the two directions
// cannot drift apart. The match is exact, case included: "sr" gives none although it ends a
// segment. A new kind must be added to the list here too, and no compiler warning tells when it is
// not.
std::optional<MarketScannerKind> marketScannerKindFromName(const QString &name)
{
    for (const MarketScannerKind kind : {MarketScannerKind::pivot, MarketScannerKind::capitalization,
             MarketScannerKind::fibonacci, MarketScannerKind::supportResistance}) {
        if (marketScannerKindName(kind) == name)
            return kind;
    }
    return std::nullopt;
}

QString marketScannerTitle(MarketScannerKind kind)
{
    switch (kind) {
    case MarketScannerKind::pivot: return QStringLiteral("Pivot Points");
    case MarketScannerKind::capitalization: return QStringLiteral("Capitalization");
    case MarketScannerKind::fibonacci: return QStringLiteral("Fibonacci Levels");
    case MarketScannerKind::supportResistance: return QStringLiteral("Support & Resistance");
    }
    return {};
}

QString marketScannerSegment(MarketScannerKind kind)
{
    switch (kind) {
    case MarketScannerKind::pivot: return QStringLiteral("/api/pivot");
    case MarketScannerKind::capitalization: return QStringLiteral("/api/capitalization");
    case MarketScannerKind::fibonacci: return QStringLiteral("/api/fibonacci");
    case MarketScannerKind::supportResistance: return QStringLiteral("/api/sr");
    }
    return {};
}

std::optional<MarketSector> MarketSector::fromJson(const QJsonValue &item)
{
    if (!item.isObject())
        return std::nullopt;
    const QJsonObject object = item.toObject();
    const QString slug = asString(object.value(QLatin1String("slug")));
    // The slug identifies the sector, so an item without one is dropped; a missing display name is
    // only cosmetic and takes the slug.
    if (slug.isEmpty())
        return std::nullopt;
    const QString name = asString(object.value(QLatin1String("displayName")));
    return MarketSector {slug, name.isEmpty() ? slug : name};
}

MarketScannerDiscovery MarketScannerDiscovery::fromJson(QJsonObject json)
{
    MarketScannerDiscovery discovery;
    const QJsonValue sectors = json.value(QLatin1String("sectors"));
    if (sectors.isArray()) {
        for (const QJsonValue &item : sectors.toArray()) {
            if (auto sector = MarketSector::fromJson(item))
                discovery.sectors.append(*sector);
        }
    }
    // Moved in last, after the sectors have been read out of it. The whole document is kept
    // because the other accessors look up their lists in it on each call.
    discovery.json = std::move(json);
    return discovery;
}

QJsonObject MarketScannerDiscovery::defaults() const
{
    return asMap(json.value(QLatin1String("defaults")));
}

QStringList MarketScannerDiscovery::stringList(const QString &key) const
{
    return asStringList(json.value(key));
}

QList<double> MarketScannerDiscovery::doubleList() const
{
    return asDoubleList(json.value(QLatin1String("tolerances")));
}

QList<double> MarketScannerDiscovery::fibonacciLevels(const QString &mode) const
{
    // Two lookups in a row: a missing "levels" or an unknown mode ends in the same list reader as
    // a value that is not a list.
    return asDoubleList(asMap(json.value(QLatin1String("levels"))).value(mode));
}

QStringList MarketScannerDiscovery::entryKeys(const QString &key) const
{
    QStringList keys;
    for (const QJsonObject &entry : mapItems(json.value(key))) {
        const QString text = asString(entry.value(QLatin1String("key")));
        if (!text.isEmpty())
            keys.append(text);
    }
    return keys;
}

// Takes plain entries besides maps: ["3M", {"key": "6M"}, null] gives 3M and 6M here, while
// entryKeys gives 6M alone. Duplicates are kept by both.
QStringList MarketScannerDiscovery::deskKeys(const QString &key) const
{
    QStringList keys;
    const QJsonValue value = json.value(key);
    if (!value.isArray())
        return keys;
    for (const QJsonValue &entry : value.toArray()) {
        if (entry.isNull() || entry.isUndefined())
            continue;
        const QString text
            = entry.isObject() ? asString(entry.toObject().value(QLatin1String("key"))) : asString(entry);
        if (!text.isEmpty())
            keys.append(text);
    }
    return keys;
}

QList<std::pair<QString, int>> MarketScannerDiscovery::tierSummary() const
{
    QList<std::pair<QString, int>> pairs;
    for (const QJsonObject &entry : mapItems(json.value(QLatin1String("tierSummary")))) {
        const auto count = asInt(entry.value(QLatin1String("count")));
        // An entry without a readable count still gives its pair, with 0, so the tiers keep their
        // places in the list.
        pairs.append({asString(entry.value(QLatin1String("tier"))), count ? clampedInt(*count) : 0});
    }
    return pairs;
}

QHash<QString, int> MarketScannerDiscovery::tierCounts() const
{
    QHash<QString, int> counts;
    for (const auto &[tier, count] : tierSummary())
        counts.insert(tier, count);
    return counts;
}

// Fills in only the fields the kind sends; the others stay at the struct's initial values. Each
// value comes from the document's "defaults" when readable, else from the fallback given here,
// except where an offered option is preferred over both. Sector, signal, tiers, levels and date
// are not taken from the document.
MarketScannerQuery MarketScannerQuery::fromDiscovery(MarketScannerKind kind, const MarketScannerDiscovery &discovery)
{
    MarketScannerQuery query;
    const QJsonObject defaults = discovery.defaults();
    // The fallback is the query's own initial limit, so that number is written in one place, the
    // struct.
    const auto limit = [&] { query.limit = wholeDefault(defaults, QStringLiteral("limit"), query.limit); };
    switch (kind) {
    case MarketScannerKind::pivot:
        query.method = textDefault(defaults, QStringLiteral("method"), QStringLiteral("STD"));
        // An offered "1M" wins even over the document's default: timeframes of 1W and 1M with a
        // default of 1W start at 1M. Without it the default applies, then 1W.
        query.timeframe = discovery.stringList(QStringLiteral("timeframes")).contains(QLatin1String("1M"))
            ? QStringLiteral("1M")
            : textDefault(defaults, QStringLiteral("timeframe"), QStringLiteral("1W"));
        query.proximity = numberDefault(defaults, QStringLiteral("proximity"), 0.01);
        // Fixed, whatever the defaults say; toQueryParameters does not send the order for this
        // kind.
        query.sort = QStringLiteral("distance");
        query.direction = QStringLiteral("asc");
        limit();
        break;
    case MarketScannerKind::capitalization:
        query.sort = textDefault(defaults, QStringLiteral("sort"), QStringLiteral("marketCap"));
        query.direction = textDefault(defaults, QStringLiteral("direction"), QStringLiteral("desc"));
        limit();
        break;
    case MarketScannerKind::fibonacci: {
        query.mode = textDefault(defaults, QStringLiteral("mode"), QStringLiteral("retracement"));
        query.tolerance = numberDefault(defaults, QStringLiteral("tolerance"), 0.005);
        // A map item stands for its "key", as the phone's chips read them.
        QStringList sizes;
        const QJsonValue items = discovery.json.value(QLatin1String("swingSizes"));
        if (items.isArray()) {
            for (const QJsonValue &item : items.toArray()) {
                const QString key = asString(item.isObject() ? item.toObject().value(QLatin1String("key")) : item);
                if (!key.isEmpty())
                    sizes.append(key);
            }
        }
        // The same preference as for the pivot timeframe: min20 wins when it is offered, else the
        // document's default, else "all".
        query.swingSize = sizes.contains(QLatin1String("min20"))
            ? QStringLiteral("min20")
            : textDefault(defaults, QStringLiteral("swingSize"), QStringLiteral("all"));
        query.lookback = textDefault(defaults, QStringLiteral("lookback"), QStringLiteral("3M"));
        query.sort = textDefault(defaults, QStringLiteral("sort"), QStringLiteral("distance"));
        query.direction = textDefault(defaults, QStringLiteral("direction"), QStringLiteral("asc"));
        limit();
        break;
    }
    case MarketScannerKind::supportResistance:
        query.proximity = numberDefault(defaults, QStringLiteral("proximity"), 0.01);
        query.minTouches = wholeDefault(defaults, QStringLiteral("minTouches"), 2);
        query.strength = wholeDefault(defaults, QStringLiteral("strength"), 3);
        query.clusterWidth = numberDefault(defaults, QStringLiteral("clusterWidth"), 2.5);
        query.nearMinPct = numberDefault(defaults, QStringLiteral("nearMinPct"), 1.0);
        query.nearMaxPct = numberDefault(defaults, QStringLiteral("nearMaxPct"), 2.0);
        query.lookbackDays = wholeDefault(defaults, QStringLiteral("lookbackDays"), 365);
        query.sort = textDefault(defaults, QStringLiteral("sort"), QStringLiteral("distance"));
        query.direction = textDefault(defaults, QStringLiteral("direction"), QStringLiteral("asc"));
        limit();
        break;
    }
    return query;
}

QString queryNumberText(double value)
{
    // The 'f' format keeps small values out of exponent form, and the shortest precision gives the
    // fewest digits that read back as the same double: 0.01 stays "0.01", not a long tail of
    // digits.
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    // A whole value has no point in that form: 1.0 comes out as "1" and is sent as "1.0".
    if (!text.contains(QLatin1Char('.')))
        text += QLatin1String(".0");
    return text;
}

// Appends in the order of the calls below, so moving a line moves its parameter in the request. An
// unset optional is left out altogether rather than sent empty. Limit and offset close the list
// for every kind.
RestQuery MarketScannerQuery::toQueryParameters(MarketScannerKind kind) const
{
    RestQuery parameters;
    const auto put = [&](const char *key, const QString &value) { parameters.append({QLatin1String(key), value}); };
    const auto putIf = [&](const char *key, const std::optional<QString> &value) {
        if (value)
            put(key, *value);
    };
    const auto putDate = [&] {
        if (date)
            put("date", date->toString(QStringLiteral("yyyy-MM-dd")));
    };
    const auto putOrder = [&] {
        put("sort", sort);
        put("direction", direction);
    };
    switch (kind) {
    case MarketScannerKind::pivot:
        put("method", method);
        // A live scan sends no timeframe, whatever the field holds; the field itself is left
        // alone, so it applies again once isLive is off.
        if (!isLive)
            put("timeframe", timeframe);
        putIf("signal", signal);
        putIf("level", pivotLevel);
        put("proximity", queryNumberText(proximity));
        putIf("sector", sector);
        break;
    case MarketScannerKind::capitalization:
        putIf("sector", sector);
        // An empty choice drops the parameter instead of sending an empty text; "levels" is
        // handled the same way.
        if (!tiers.isEmpty())
            put("tiers", tiers.join(QLatin1Char(',')));
        putOrder();
        break;
    case MarketScannerKind::fibonacci: {
        put("mode", mode);
        if (!levels.isEmpty()) {
            QStringList ratios;
            for (const double level : levels)
                ratios.append(formatNumber(level));
            put("levels", ratios.join(QLatin1Char(',')));
        }
        put("tolerance", queryNumberText(tolerance));
        put("swingSize", swingSize);
        put("lookback", lookback);
        putDate();
        putIf("sector", sector);
        putOrder();
        break;
    }
    case MarketScannerKind::supportResistance:
        putIf("type", type);
        put("proximity", queryNumberText(proximity));
        put("minTouches", QString::number(minTouches));
        put("strength", QString::number(strength));
        put("clusterWidth", queryNumberText(clusterWidth));
        put("nearMinPct", queryNumberText(nearMinPct));
        put("nearMaxPct", queryNumberText(nearMaxPct));
        put("lookbackDays", QString::number(lookbackDays));
        putDate();
        putIf("sector", sector);
        putOrder();
        break;
    }
    put("limit", QString::number(limit));
    put("offset", QString::number(offset));
    return parameters;
}

std::optional<SrZone> SrZone::tryParse(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const auto low = asDouble(object.value(QLatin1String("low")));
    const auto high = asDouble(object.value(QLatin1String("high")));
    if (!low || !high)
        return std::nullopt;
    SrZone zone;
    zone.low = *low;
    zone.high = *high;
    zone.touches = clampedInt(asInt(object.value(QLatin1String("touches"))).value_or(0));
    zone.distancePct = asDouble(object.value(QLatin1String("distancePct"))).value_or(0);
    zone.lastTouch = asDate(object.value(QLatin1String("lastTouch")));
    return zone;
}

namespace {

// The first key's value, or the second's when the first is absent or null.
QJsonValue valueOrFallback(const ScanFields &json, QLatin1String key, QLatin1String fallback)
{
    const QJsonValue value = json.value(key);
    // Chooses by presence, not by readability: a null "ltp" beside a "price" of 10 gives 10, but
    // an "ltp" that is there and cannot be read as a number still wins, and ltp() then gives 0.
    return value.isUndefined() || value.isNull() ? json.value(fallback) : value;
}

} // namespace

QString MarketScannerRow::symbol() const
{
    return asString(json.value(QLatin1String("symbol")));
}

QString MarketScannerRow::companyName() const
{
    return asString(json.value(QLatin1String("companyName")));
}

QString MarketScannerRow::sector() const
{
    return asString(json.value(QLatin1String("sector")));
}

double MarketScannerRow::ltp() const
{
    return asDouble(valueOrFallback(json, QLatin1String("ltp"), QLatin1String("price"))).value_or(0);
}

double MarketScannerRow::distancePct() const
{
    return asDouble(valueOrFallback(json, QLatin1String("distancePct"), QLatin1String("nearestDistancePct")))
        .value_or(0);
}

std::optional<SrZone> MarketScannerRow::supportZone() const
{
    // Parsed anew on each call; a caller that needs several fields of the zone does better to keep
    // the result.
    return SrZone::tryParse(json.value(QLatin1String("supportZone")));
}

std::optional<SrZone> MarketScannerRow::resistanceZone() const
{
    return SrZone::tryParse(json.value(QLatin1String("resistanceZone")));
}

FibonacciLevelCount FibonacciLevelCount::fromJson(const QJsonObject &json)
{
    return {asDouble(json.value(QLatin1String("ratio"))).value_or(0), asString(json.value(QLatin1String("label"))),
        clampedInt(asInt(json.value(QLatin1String("count"))).value_or(0))};
}

namespace {

// The reply's own members, from `member(key)`: of the parsed reply or of one read from its text.
template <typename Member> void readReplyMembers(MarketScannerResponse &response, Member &&member)
{
    response.meta = asMap(member("meta"));
    response.date = asDate(member("date"));
    // Tested on the parsed date, so "asOfDate" also steps in when "date" is present but
    // unreadable.
    if (!response.date)
        response.date = asDate(member("asOfDate"));
    const QJsonValue live = member("live");
    // A text "true" or a number 1 leaves the flag false.
    response.live = live.isBool() && live.toBool();
    response.fetchedAt = asDate(member("fetchedAt"));
    response.basedOn = asDate(member("basedOn"));
}

} // namespace

MarketScannerResponse MarketScannerResponse::fromJson(const QJsonObject &json)
{
    MarketScannerResponse response;
    // Entries that are not objects are gone before the rows are built, so the results can be fewer
    // than the reply's entries.
    const QList<QJsonObject> rows = mapItems(json.value(QLatin1String("results")));
    response.results.reserve(rows.size());
    for (const QJsonObject &row : rows)
        response.results.append(MarketScannerRow(row));
    for (const QJsonObject &count : mapItems(json.value(QLatin1String("levelCounts"))))
        response.levelCounts.append(FibonacciLevelCount::fromJson(count));
    readReplyMembers(response, [&](const char *key) { return json.value(QLatin1String(key)); });
    return response;
}

namespace {

namespace od = ondemandjson::od;

// Reads the objects of a reply's lists as ScanFields. Rows name their
// members alike, so a key, or a text, that the row before had at the same
// place is shared instead of decoded again.
class ScanFieldsReader {
public:
    explicit ScanFieldsReader(ondemandjson::Document &document) : m_document(document) { }

    // The object `value`, inside a container at `depth` - 1.
    ScanFields read(od::value &value, int depth)
    {
        // Built as a mutable table, then handed over as const: after settle() nothing adds to it,
        // and copies of the fields can share it. The reserve uses the widest row so far, which
        // spares regrowth for rows of the same shape.
        auto table = std::make_shared<ScanFields::Table>();
        table->members.reserve(m_places.size());
        od::object object = value.get_object();
        size_t at = 0;
        ondemandjson::fields(object, [&](od::field &field) {
            // Places are matched by position, not by name, and are only ever added. The first row
            // creates them and later rows reuse them; a shorter row uses the first few. A row that
            // lacks a member shifts those after it, which costs fresh decoding but not
            // correctness, since key and text are compared before being shared.
            if (at == m_places.size())
                m_places.emplace_back();
            Place &place = m_places[at++];
            ScanMember &member = table->members.emplace_back();
            member.key = keyOf(field, place);
            readValue(field.value(), member, place, depth);
        });
        // Must come after the last member is in and before the table is shared as const.
        table->settle();
        return ScanFields(std::shared_ptr<const ScanFields::Table>(std::move(table)));
    }

private:
    // What the last row to reach this position had there. If each row starts with "symbol", the
    // key's bytes are made for the first row and shared by the others; likewise two rows in a row
    // with the same sector text share one QString.
    struct Place {
        QByteArray key;
        bool plainKey = false; // without quotes or backslashes: its text is its raw form
        std::string lastText; // its bytes: an escaped text's view does not last
        bool hasText = false;
        QString text;
    };

    static QByteArray keyOf(od::field &field, Place &place)
    {
        // The cheap path compares raw bytes, which is valid only for a key that needs no escapes.
        // A key written with escapes fails the comparison and is decoded for each row, with the
        // right result.
        if (place.plainKey && ondemandjson::keyIs(field, std::string_view(place.key.constData(), place.key.size())))
            return place.key;
        const std::string_view text = ondemandjson::keyOf(field);
        place.key = QByteArray(text.data(), qsizetype(text.size()));
        place.plainKey = !place.key.contains('"') && !place.key.contains('\\');
        // The remembered text belonged to another key, so it is dropped and the next text is
        // decoded afresh.
        place.hasText = false;
        return place.key;
    }

    void readValue(od::value &value, ScanMember &member, Place &place, int depth)
    {
        const od::json_type type = value.type();
        if (type == od::json_type::object || type == od::json_type::array) {
            // Kept as its text; walked first, so that it is JSON as the general reader means it.
            const char *begin = value.raw_json_token().data();
            // The start pointer is taken before this call, because walking the value moves the
            // document past it.
            ondemandjson::skip(value, depth);
            const char *end = nullptr;
            // After the walk the document stands at the token following the value, which marks its
            // end. Blanks before that token fall inside the kept text and do no harm to JSON.
            if (m_document.root().current_location().get(end) != simdjson::SUCCESS)
                ondemandjson::refuse("a nested value runs to the end");
            member.kind = JsonScalar::Nested;
            member.nested = std::make_shared<ScanNestedText>();
            // Copies the bytes, so the row does not depend on the reply's buffer after the read is
            // over.
            member.nested->text = QByteArray(begin, qsizetype(end - begin));
            return;
        }
        JsonScalar scalar;
        ondemandjson::read(value, scalar, depth);
        member.kind = scalar.kind;
        member.boolean = scalar.boolean;
        member.integer = scalar.integer;
        member.real = scalar.real;
        if (scalar.kind == JsonScalar::String) {
            // hasText is tested first because lastText can still hold the text of an earlier key.
            // A number or null at this position leaves the remembered text in place for a later
            // row.
            if (!place.hasText || !sameText(scalar.text, place.lastText)) {
                place.text = jsonText(scalar.text);
                place.lastText.assign(scalar.text);
                place.hasText = true;
            }
            member.text = place.text;
        }
    }

    ondemandjson::Document &m_document;
    std::vector<Place> m_places;
};

// The keys readReplyMembers asks for. In read(), a key's index here is its slot in the members
// array, so a key added there must be added here as well.
constexpr std::array<std::string_view, 6> replyKeys {"meta", "date", "asOfDate", "live", "fetchedAt", "basedOn"};

} // namespace

std::optional<MarketScannerResponse> MarketScannerResponse::read(QByteArrayView utf8)
{
    using namespace ondemandjson;
    // Checked over the whole text before any of it is scanned, so that bad bytes in a part that is
    // merely skipped are caught too.
    if (!simdjson::validate_utf8(utf8.data(), size_t(utf8.size())))
        return std::nullopt; // the general reader refuses malformed UTF-8
    constexpr int ReplyDepth = 1;
    constexpr int ListDepth = 2;
    constexpr int RowDepth = 3;
    MarketScannerResponse response;
    // Slots start as null, where fromJson passes an undefined value for a missing key. The two
    // paths agree as long as the value readers treat both as missing.
    std::array<QJsonValue, replyKeys.size()> members;
    QList<ScanFields> levelCounts;
    try {
        readReply(utf8, [&](Document &document) {
            od::document &root = document.root();
            if (root.type() != od::json_type::object)
                refuse("expected an object");
            // One reader per list: rows and level counts have different members, and a shared
            // reader would compare each against the other's places.
            ScanFieldsReader rows(document);
            ScanFieldsReader counts(document);
            od::object object = root.get_object();
            // A list's objects; a later list of the key, or a value that is no list, replaces them.
            const auto readList = [&](od::value &value, ScanFieldsReader &reader, auto &&add) {
                if (value.type() != od::json_type::array) {
                    skip(value, ReplyDepth);
                    return;
                }
                // Elements that are not objects must still be walked past, at the list's own
                // depth, so the scan reaches the next one; they add nothing, as with mapItems.
                od::array array = value.get_array();
                elements(array, [&](od::value &element) {
                    if (element.type() != od::json_type::object)
                        skip(element, ListDepth);
                    else
                        add(reader.read(element, RowDepth));
                });
            };
            ondemandjson::members(object, [&](std::string_view key, od::value &value) {
                if (key == "results") {
                    // Cleared before the value is looked at, so a repeated "results" that is null
                    // leaves no rows from the earlier list.
                    response.results.clear();
                    readList(
                        value, rows, [&](ScanFields fields) { response.results.append(MarketScannerRow(fields)); });
                    return;
                }
                if (key == "levelCounts") {
                    levelCounts.clear();
                    readList(value, counts, [&](ScanFields fields) { levelCounts.append(std::move(fields)); });
                    return;
                }
                const auto at = std::find(replyKeys.begin(), replyKeys.end(), key);
                if (at == replyKeys.end()) {
                    // Unknown members are walked past, not ignored: the scan has to reach the next
                    // key.
                    skip(value, ReplyDepth);
                    return;
                }
                JsonScalar scalar;
                ondemandjson::read(value, scalar, ReplyDepth);
                members[size_t(at - replyKeys.begin())] = scalar.toJsonValue();
            });
        });
    } catch (const JsonScanError &) {
        // The response is a local, so rows gathered before the failure go with it and the caller
        // gets no partial reply.
        return std::nullopt;
    }
    // Goes through a QJsonObject so that the counts are read by the same fromJson as on the other
    // path.
    for (const ScanFields &count : std::as_const(levelCounts))
        response.levelCounts.append(FibonacciLevelCount::fromJson(count.toObject()));
    readReplyMembers(response, [&](const char *key) {
        // The search has no miss check: a key absent from replyKeys would give an index one past
        // the last slot.
        return members[size_t(std::find(replyKeys.begin(), replyKeys.end(), key) - replyKeys.begin())];
    });
    return response;
}

int MarketScannerResponse::total() const
{
    const auto total = asInt(meta.value(QLatin1String("total")));
    // The total can exceed the rows held: "total" 240 with 50 rows gives 240, and without a
    // readable total the answer is 50.
    return total ? clampedInt(*total) : int(results.size());
}

} // namespace tessaron
