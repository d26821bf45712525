/*
 * Reads the scan's JSON into rows, pivots and sector counts, and turns a StrongQuery into the
 * parameters of the request. A row keeps its JSON and parses a run each time it is asked for;
 * strongSwingSequence then merges the high and low runs by wall clock time and labels each pivot.
 * The row's trend decides which counters stand for its run lengths.
 */
#include "features/strong_trend/strongrows.h"

#include "market/utils/jsonreaders.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

const QHash<QString, QString> &strongCodes()
{
    // Built on the first call; the copies that strongEndpoint hands out share its data.
    static const QHash<QString, QString> codes {
        {QStringLiteral("invalid_sector"), QStringLiteral("Please choose a valid sector.")},
        {QStringLiteral("invalid_sort"), QStringLiteral("Please choose a valid sort.")},
        {QStringLiteral("invalid_direction"), QStringLiteral("Please choose highest or lowest first.")},
        {QStringLiteral("invalid_trend"), QStringLiteral("Please choose a valid trend.")},
        {QStringLiteral("invalid_limit"), QStringLiteral("Please choose a smaller result limit.")},
    };
    return codes;
}

struct StrongTaggedPivot {
    StrongPivot pivot;
    bool isHigh = false;
    // Parsed once per pivot, so that the sort does not read the date text again at each
    // comparison.
    std::optional<qint64> moment;
};

} // namespace

std::optional<qint64> strongWallClockMs(const QString &text)
{
    // The result counts from Julian day 0, not from 1970, so it is fit for comparing with other
    // results of this function and not for use as a timestamp. "1970-01-01" gives 2440588 *
    // 86400000.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    constexpr qint64 dayMs = 86400000;
    if (trimmed.size() == 10) {
        const QDate day = QDate::fromString(trimmed, Qt::ISODate);
        if (day.isValid())
            return day.toJulianDay() * dayMs;
    }
    // Ten characters that are no valid day also end up here. The date and time are taken as
    // written, without converting the offset: 10:00Z and 10:00+05:30 on one day give the same
    // number.
    const QDateTime moment = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
    if (!moment.isValid())
        return std::nullopt;
    return moment.date().toJulianDay() * dayMs + moment.time().msecsSinceStartOfDay();
}

ScanEndpoint strongEndpoint()
{
    return {QStringLiteral("Strong Trend"), QStringLiteral("/api/strong-trend"), QStringLiteral("StrongTrend"),
        strongCodes()};
}

StrongSwingTone StrongSwingLabel::tone() const
{
    if (label == u"HH" || label == u"HL")
        return StrongSwingTone::rise;
    if (label == u"LL" || label == u"LH")
        return StrongSwingTone::fall;
    // The plain "H" and "L", which have no earlier pivot to be judged against.
    return StrongSwingTone::first;
}

QList<StrongSwingLabel> strongSwingSequence(const QList<StrongPivot> &highs, const QList<StrongPivot> &lows)
{
    // Highs go in before lows, and the sort below swaps on strictly earlier times alone, so a high
    // and a low of the same day come out high first.
    QList<StrongTaggedPivot> tagged;
    tagged.reserve(highs.size() + lows.size());
    for (const StrongPivot &pivot : highs)
        tagged.append({pivot, true, strongWallClockMs(pivot.date)});
    for (const StrongPivot &pivot : lows)
        tagged.append({pivot, false, strongWallClockMs(pivot.date)});
    // An unreadable day compares equal to any other, which is no strict weak
    // order; an insertion sort keeps such a pivot where it stands instead.
    for (qsizetype i = 1; i < tagged.size(); ++i) {
        qsizetype j = i;
        // A swap needs two readable moments, so an unreadable pivot keeps its index and nothing
        // moves across it: days 5, unreadable, 3 stay in that order.
        while (j > 0 && tagged[j].moment && tagged[j - 1].moment && *tagged[j].moment < *tagged[j - 1].moment) {
            std::swap(tagged[j], tagged[j - 1]);
            --j;
        }
    }
    QList<StrongSwingLabel> sequence;
    sequence.reserve(tagged.size());
    // Highs and lows are judged separately. High 100, low 90, high 110, low 95 become H, L, HH,
    // HL; a further high at 105 is LH, since it is compared with 110 and not with the low.
    std::optional<double> lastHigh, lastLow;
    for (const StrongTaggedPivot &item : tagged) {
        const double price = item.pivot.price;
        // A reference, so that storing the price below updates the memory of the right kind.
        std::optional<double> &last = item.isHigh ? lastHigh : lastLow;
        QString label;
        if (!last)
            label = item.isHigh ? QStringLiteral("H") : QStringLiteral("L");
        else if (price >= *last) // NaN is not higher
            label = item.isHigh ? QStringLiteral("HH") : QStringLiteral("HL");
        else
            label = item.isHigh ? QStringLiteral("LH") : QStringLiteral("LL");
        last = price;
        sequence.append({label, item.pivot.date, price});
    }
    return sequence;
}

QString StrongRow::caption() const
{
    const QString company = companyName();
    return company.isEmpty() ? sector() : company;
}

QList<StrongPivot> StrongRow::pivots(const QString &key) const
{
    // A missing key or a value that is no array gives an empty run; items that are not objects are
    // dropped.
    QList<StrongPivot> list;
    const QJsonValue value = at(key);
    if (!value.isArray())
        return list;
    for (const QJsonValue &item : value.toArray()) {
        if (!item.isObject())
            continue;
        const QJsonObject object = item.toObject();
        list.append({asString(object.value(QStringLiteral("date"))),
            asDouble(object.value(QStringLiteral("price"))).value_or(0)});
    }
    return list;
}

std::optional<double> StrongRow::lastHighPrice() const
{
    // Each highRun() call parses the JSON again, so the list is held here; last() also needs it to
    // be non-empty.
    const QList<StrongPivot> run = highRun();
    return run.isEmpty() ? std::nullopt : std::optional(run.last().price);
}

std::optional<double> StrongRow::lastLowPrice() const
{
    const QList<StrongPivot> run = lowRun();
    return run.isEmpty() ? std::nullopt : std::optional(run.last().price);
}

qint64 StrongRow::highRunLength() const
{
    // Any trend other than the up class reads the falling counters, an unknown or missing one
    // included.
    return counter(isUp() ? QStringLiteral("risingHighs") : QStringLiteral("fallingHighs"));
}

qint64 StrongRow::lowRunLength() const
{
    return counter(isUp() ? QStringLiteral("risingLows") : QStringLiteral("fallingLows"));
}

StrongRow strongRowOf(const QVariant &row)
{
    if (row.canConvert<StrongRow>())
        return row.value<StrongRow>();
    // The exact type is compared, so a variant holding a QJsonObject goes to the last line
    // instead.
    if (row.metaType() == QMetaType::fromType<QVariantMap>()) {
        const QVariantMap fields = row.toMap();
        const QVariant map = fields.value(QStringLiteral("map"));
        // A map without a "map" entry is taken as the row's own fields.
        return StrongRow(map.isValid() ? map.toJsonObject() : QJsonObject::fromVariantMap(fields));
    }
    return StrongRow(row.toJsonObject());
}

std::optional<double> strongProximityDistance(const StrongRow &row, const std::optional<QString> &kind)
{
    // No distance comes back for an unset kind, an unknown kind, or a row that lacks the number.
    if (!kind)
        return std::nullopt;
    if (*kind == u"nearHH" || *kind == u"nearLH")
        return row.distanceToLastHighPct();
    if (*kind == u"nearHL" || *kind == u"nearLL")
        return row.distanceToLastLowPct();
    return std::nullopt;
}

QList<SectorMomentum> strongBySector(const ScanAnswer &answer)
{
    QList<SectorMomentum> list;
    // A missing "bySector" reads as an empty array. Reply order is kept, because
    // strongSectorRanking breaks ties by it.
    for (const QJsonValue &item : answer.json.value(QStringLiteral("bySector")).toArray()) {
        if (!item.isObject())
            continue;
        const QJsonObject object = item.toObject();
        list.append({asString(object.value(QStringLiteral("sector"))), asInt(object.value(strongUpClass)).value_or(0),
            asInt(object.value(strongDownClass)).value_or(0)});
    }
    return list;
}

StrongQuery StrongQuery::builtIn()
{
    // The three whole numbers come from the member initialisers, so changing those changes the
    // built-in query too.
    StrongQuery query;
    query.filters.sort = QStringLiteral("change");
    return query;
}

StrongQuery StrongQuery::fromDiscovery(const ScanDiscovery &discovery)
{
    // Each setting falls back on its own: defaults that hold just a lookbackDays of 90 give
    // strength 3, minSwings 2 and lookbackDays 90.
    const StrongQuery fallback = builtIn();
    const QJsonObject defaults = discovery.defaults();
    StrongQuery query;
    query.filters = ScanFilters::fromDefaults(defaults, fallback.filters);
    query.strength = scanDefaultWhole(defaults, QStringLiteral("strength"), fallback.strength);
    query.minSwings = scanDefaultWhole(defaults, QStringLiteral("minSwings"), fallback.minSwings);
    query.lookbackDays = scanDefaultWhole(defaults, QStringLiteral("lookbackDays"), fallback.lookbackDays);
    return query;
}

ScanFilters::Parameters StrongQuery::toQueryParameters() const
{
    ScanFilters::Parameters parameters {{QStringLiteral("strength"), QString::number(strength)},
        {QStringLiteral("minSwings"), QString::number(minSwings)},
        {QStringLiteral("lookbackDays"), QString::number(lookbackDays)}};
    // The filters are appended in two calls so that proximity lands between the sector and the
    // order parameters.
    filters.appendSector(parameters);
    if (proximity)
        parameters.append({QStringLiteral("proximity"), *proximity});
    filters.appendOrder(parameters);
    return parameters;
}

} // namespace tessaron
