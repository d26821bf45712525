/*
 * Holds the fixed facts about the four Dow scan kinds, reads signal rows out of JSON, and builds
 * the query for a scan. Wording and flags come from one table keyed by signal type, while titles,
 * paths and type lists are chosen by kind. The row readers parse the JSON again on each call and
 * keep nothing; a missing part gives none, a missing number inside a part gives 0. A query starts
 * from builtIn() or fromDiscovery() and becomes request parameters in toQueryParameters(), which
 * sends just the fields its kind uses.
 */
#include "features/dow_theory/dowsignals.h"

#include "market/utils/jsonreaders.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

namespace tessaron {

namespace {

// The two flags are independent: nearSupport is bullish without being a break, and breakdown is a
// break without being bullish. The text pointers refer to string literals, which live as long as
// the program, so entries own nothing.
struct DowTypeWords {
    const char16_t *label;
    bool bullish;
    bool breakEvent;
    const char16_t *blurb;
};

// Built once, on first use, and shared by the lookups below. Level and trendline both list
// nearResistance and nearSupport, so one entry serves both kinds and its wording has to suit
// either. A type added to dowSignalTypes needs an entry here, or it shows its raw name and counts
// as neither bullish nor a break.
const QHash<QString, DowTypeWords> &dowTypeTable()
{
    static const QHash<QString, DowTypeWords> table {
        {QStringLiteral("breakout"),
            {u"Broke up", true, true, u"Closed above a price ceiling it had hit many times before."}},
        {QStringLiteral("breakdown"),
            {u"Broke down", false, true, u"Closed below a price floor it had held many times before."}},
        {QStringLiteral("nearResistance"),
            {u"Near ceiling", false, false, u"Sitting just under a strong ceiling \u2014 watch for a break."}},
        {QStringLiteral("nearSupport"),
            {u"Near floor", true, false, u"Sitting just above a strong floor \u2014 watch for a bounce."}},
        {QStringLiteral("brokeSwingHigh"),
            {u"Broke high", true, true, u"Pushed above its last peak \u2014 momentum turning up, with targets above."}},
        {QStringLiteral("brokeSwingLow"),
            {u"Broke low", false, true, u"Slipped below its last trough \u2014 momentum turning down."}},
        {QStringLiteral("nearSwingHigh"),
            {u"Near high", false, false, u"Closing in on its last peak \u2014 a break could run."}},
        {QStringLiteral("nearSwingLow"),
            {u"Near low", true, false, u"Closing in on its last trough \u2014 a break could fall."}},
        {QStringLiteral("breaksResistance"),
            {u"Broke up", true, true, u"Closed above a falling/rising trendline drawn through its recent peaks."}},
        {QStringLiteral("breaksSupport"),
            {u"Broke down", false, true, u"Closed below a trendline drawn through its recent troughs."}},
        {QStringLiteral("breakoutZone"), {u"Broke out", true, true, u"Broke out above a tight sideways range."}},
        {QStringLiteral("breakdownZone"), {u"Broke down", false, true, u"Broke down below a tight sideways range."}},
        {QStringLiteral("breakoutLongZone"),
            {u"Broke out (big)", true, true, u"Broke out of a longer, more significant sideways range."}},
        {QStringLiteral("breakdownLongZone"),
            {u"Broke down (big)", false, true, u"Broke down from a longer, more significant sideways range."}},
    };
    return table;
}

// Error codes and the sentences shown for them. dowEndpoint attaches the same set to each kind.
const QHash<QString, QString> &dowCodes()
{
    static const QHash<QString, QString> codes {
        {QStringLiteral("invalid_sector"), QStringLiteral("Please choose a valid sector.")},
        {QStringLiteral("invalid_sort"), QStringLiteral("Please choose a valid sort.")},
        {QStringLiteral("invalid_direction"), QStringLiteral("Please choose highest or lowest first.")},
        {QStringLiteral("invalid_signalType"), QStringLiteral("Please choose a valid signal.")},
        {QStringLiteral("invalid_limit"), QStringLiteral("Please choose a smaller result limit.")},
    };
    return codes;
}

// An unreadable number becomes 0, which the signal chart takes as missing and does not draw.
double dowNumberIn(const QJsonObject &object, const QString &key)
{
    return asDouble(object.value(key)).value_or(0);
}

} // namespace

std::optional<DowKind> dowKindFromName(const QString &name)
{
    // Comparing with dowKindKey keeps this the exact inverse of it, with no second list of names
    // to maintain. Case counts, and an unknown name gives none, leaving the fallback to the
    // caller.
    for (const DowKind kind : allDowKinds) {
        if (dowKindKey(kind) == name)
            return kind;
    }
    return std::nullopt;
}

QString dowKindLabel(DowKind kind)
{
    switch (kind) {
    case DowKind::level: return QStringLiteral("Levels");
    case DowKind::swing: return QStringLiteral("Swings");
    case DowKind::trendline: return QStringLiteral("Trendlines");
    case DowKind::range: return QStringLiteral("Ranges");
    }
    return {};
}

ScanEndpoint dowEndpoint(DowKind kind)
{
    QString title, base;
    // A kind without a case here would keep an empty title and an empty path, so a new enumerator
    // needs its own line.
    switch (kind) {
    case DowKind::level: title = QStringLiteral("Level Breakouts"), base = QStringLiteral("/api/dow"); break;
    case DowKind::swing: title = QStringLiteral("Swing Breakouts"), base = QStringLiteral("/api/dow/swing"); break;
    case DowKind::trendline:
        title = QStringLiteral("Trendline Breakouts"), base = QStringLiteral("/api/dow/trendline");
        break;
    case DowKind::range: title = QStringLiteral("Range Breakouts"), base = QStringLiteral("/api/dow/range"); break;
    }
    return {title, base, title, dowCodes()};
}

// Order matters: DowNotifier opens on the first type of its kind's list. It calls first() without
// a check, so no kind may have an empty list.
QStringList dowSignalTypes(DowKind kind)
{
    switch (kind) {
    case DowKind::level: return {"breakout", "breakdown", "nearResistance", "nearSupport"};
    case DowKind::swing: return {"brokeSwingHigh", "brokeSwingLow", "nearSwingHigh", "nearSwingLow"};
    case DowKind::trendline: return {"breaksResistance", "breaksSupport", "nearResistance", "nearSupport"};
    case DowKind::range: return {"breakoutZone", "breakdownZone", "breakoutLongZone", "breakdownLongZone"};
    }
    return {};
}

QString dowSignalLabel(const QString &type)
{
    const auto found = dowTypeTable().constFind(type);
    // An unknown type is shown under its own name, so a row of a type the table lacks still has a
    // label.
    return found == dowTypeTable().constEnd() ? type : QString::fromUtf16(found->label);
}

QString dowSignalBlurb(const QString &type)
{
    const auto found = dowTypeTable().constFind(type);
    return found == dowTypeTable().constEnd() ? QString() : QString::fromUtf16(found->blurb);
}

bool dowIsBullish(const QString &type)
{
    const auto found = dowTypeTable().constFind(type);
    // False covers unknown types as well, so it does not prove that a type is bearish.
    return found != dowTypeTable().constEnd() && found->bullish;
}

bool dowIsBreakEvent(const QString &type)
{
    const auto found = dowTypeTable().constFind(type);
    return found != dowTypeTable().constEnd() && found->breakEvent;
}

QString DowSignal::caption() const
{
    const QString company = companyName();
    return company.isEmpty() ? sector() : company;
}

std::optional<bool> DowSignal::volumeConfirmed() const
{
    const QJsonValue value = at(QStringLiteral("volumeConfirmed"));
    // Only a JSON boolean counts. A number, a text or a missing field gives none, which stays
    // distinct from false.
    return value.isBool() ? std::optional(value.toBool()) : std::nullopt;
}

std::optional<DowZone> DowSignal::zone() const
{
    const QJsonValue value = at(QStringLiteral("zone"));
    // A missing or null zone gives none, but an object with gaps still gives a zone, with 0 or
    // empty text in the gaps. The values below are matched to DowZone's fields by position, so
    // both orders must change together.
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    return DowZone {asInt(o.value(QStringLiteral("window"))).value_or(0), dowNumberIn(o, QStringLiteral("low")),
        dowNumberIn(o, QStringLiteral("high")), dowNumberIn(o, QStringLiteral("widthPct")),
        asInt(o.value(QStringLiteral("indecisionBars"))).value_or(0), asString(o.value(QStringLiteral("fromDate"))),
        asString(o.value(QStringLiteral("toDate")))};
}

std::optional<DowAnchor> DowSignal::anchor(const QString &key) const
{
    const QJsonValue value = at(key);
    // An anchor without a readable price is still returned, with price 0, so a caller that needs
    // the price must test for 0 as well as for none.
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    return DowAnchor {asString(o.value(QStringLiteral("date"))), dowNumberIn(o, QStringLiteral("price"))};
}

QList<DowTarget> DowSignal::targets() const
{
    QList<DowTarget> list;
    // A missing or non-array value reads as an empty array, so the loop does not run. Items that
    // are not objects are skipped: [{...}, null, {...}] gives two targets, and positions may
    // differ from the array's.
    for (const QJsonValue &item : at(QStringLiteral("targets")).toArray()) {
        if (!item.isObject())
            continue;
        const QJsonObject o = item.toObject();
        list.append({asString(o.value(QStringLiteral("label"))), dowNumberIn(o, QStringLiteral("price")),
            dowNumberIn(o, QStringLiteral("upsidePct"))});
    }
    return list;
}

std::optional<DowStop> DowSignal::stopReference() const
{
    const QJsonValue value = at(QStringLiteral("stopReference"));
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    return DowStop {dowNumberIn(o, QStringLiteral("price")), dowNumberIn(o, QStringLiteral("distancePct"))};
}

double DowSignal::awaySortKey() const
{
    // The sign is dropped so that rows above and below sort by nearness alone: -0.25 and 0.25 both
    // give 25.
    return std::abs(distancePct()) * 100;
}

double DowSignal::zoneLow() const
{
    const auto box = zone();
    // No zone and a zone without a readable low both give 0, so this value cannot tell them apart.
    return box ? box->low : 0;
}

// The query used when discovery gives nothing, and the base for fromDiscovery. Fields not set here
// keep their member initialisers.
DowQuery DowQuery::builtIn()
{
    DowQuery query;
    query.filters.sort = QStringLiteral("strength");
    query.filters.direction = QStringLiteral("desc");
    query.filters.limit = 50;
    return query;
}

DowQuery DowQuery::fromDiscovery(DowKind kind, const ScanDiscovery &discovery)
{
    const QJsonObject d = discovery.defaults();
    const DowQuery base = builtIn();
    ScanFilters fallback = base.filters;
    // The fallback order depends on the kind: level uses strength and swing or trendline change,
    // both descending, while range uses width ascending, which puts the narrowest first. The limit
    // of 50 carries over from builtIn().
    fallback.sort = kind == DowKind::level ? QStringLiteral("strength")
        : kind == DowKind::range           ? QStringLiteral("width")
                                           : QStringLiteral("change");
    fallback.direction = kind == DowKind::range ? QStringLiteral("asc") : QStringLiteral("desc");
    // Each field is read from the discovery defaults with the built-in value as fallback. A tuning
    // field added to DowQuery needs a line here, or the discovery's default for it is ignored.
    DowQuery query;
    query.filters = ScanFilters::fromDefaults(d, fallback);
    query.breakoutWithinDays = scanDefaultWhole(d, QStringLiteral("breakoutWithinDays"), base.breakoutWithinDays);
    query.minTouches = scanDefaultWhole(d, QStringLiteral("minTouches"), base.minTouches);
    query.proximity = scanDefaultNumber(d, QStringLiteral("proximity"), base.proximity);
    query.strength = scanDefaultWhole(d, QStringLiteral("strength"), base.strength);
    query.targetCount = scanDefaultWhole(d, QStringLiteral("targetCount"), base.targetCount);
    query.shortWindow = scanDefaultWhole(d, QStringLiteral("shortWindow"), base.shortWindow);
    query.longWindow = scanDefaultWhole(d, QStringLiteral("longWindow"), base.longWindow);
    query.maxWidthPct = scanDefaultNumber(d, QStringLiteral("maxWidthPct"), base.maxWidthPct);
    query.minIndecisionBars = scanDefaultWhole(d, QStringLiteral("minIndecisionBars"), base.minIndecisionBars);
    return query;
}

ScanFilters::Parameters DowQuery::toQueryParameters(DowKind kind) const
{
    ScanFilters::Parameters p;
    const auto add = [&p](const char *key, const QString &value) { p.append({QString::fromLatin1(key), value}); };
    // A range scan has its own tuning fields and returns early, so breakoutWithinDays, proximity
    // and strength are not sent and changing them does not alter its request.
    if (kind == DowKind::range) {
        add("shortWindow", QString::number(shortWindow));
        add("longWindow", QString::number(longWindow));
        add("maxWidthPct", scanParameterReal(maxWidthPct));
        add("minIndecisionBars", QString::number(minIndecisionBars));
        filters.appendSector(p);
        filters.appendOrder(p);
        return p;
    }
    add("breakoutWithinDays", QString::number(breakoutWithinDays));
    add("proximity", scanParameterReal(proximity));
    add("strength", QString::number(strength));
    // Only a trendline request carries the date filter; a date set in the filters of another kind
    // is not sent.
    if (kind == DowKind::trendline)
        filters.appendDate(p);
    filters.appendSector(p);
    filters.appendOrder(p);
    // The last parameter belongs to one kind: level ends with minTouches, swing with targetCount,
    // and trendline adds neither.
    if (kind == DowKind::level)
        add("minTouches", QString::number(minTouches));
    if (kind == DowKind::swing)
        add("targetCount", QString::number(targetCount));
    return p;
}

} // namespace tessaron

#include "moc_dowsignals.cpp"
