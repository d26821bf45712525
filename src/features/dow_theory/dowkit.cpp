/*
 * Answers QML's questions about Dow rows by turning loose input into typed values, asking the
 * wording functions, and handing back plain strings, lists and maps. A kind name goes through
 * dowKindOf and a row through dowRowOf first, so the methods below tolerate unknown names and rows
 * of several shapes. Typed parts of a row are flattened into maps under fixed keys that QML reads
 * by name. The sole state is the clock, read by when() and deskFacts() on each call.
 */
#include "features/dow_theory/dowkit.h"

#include "core/base/clock.h"
#include "features/dow_theory/dowwords.h"
#include "features/scanner_kit/scankit.h"
#include "kits/desk/deskformat.h"

#include <QJsonObject>
#include <QQmlEngine>

namespace tessaron {

namespace {

// An unknown name falls back to level, so a mistyped kind shows level wording and reports nothing.
// The match is exact: "Level" also lands here as unknown. DowWatch::setKind differs and unwatches
// on such a name.
DowKind dowKindOf(const QString &name)
{
    return dowKindFromName(name).value_or(DowKind::level);
}

} // namespace

DowSignal dowRowOf(const QVariant &row)
{
    // The typed row is tested first, so a DowSignal is taken as it is and never goes through a
    // map.
    if (row.canConvert<DowSignal>())
        return row.value<DowSignal>();
    if (row.metaType() == QMetaType::fromType<QVariantMap>()) {
        // A table row of roles: its row object is the "map" role.
        const QVariantMap fields = row.toMap();
        // A role row such as { index: 3, map: {...} } must yield the inner object; without this
        // lookup the role names would be read as the row's fields. A map with no "map" key is
        // itself the row.
        const QVariant map = fields.value(QStringLiteral("map"));
        return DowSignal(map.isValid() ? map.toJsonObject() : QJsonObject::fromVariantMap(fields));
    }
    // Anything that is not a JSON object, an undefined value included, becomes an empty one here,
    // so callers get a row without data instead of an error.
    return DowSignal(row.toJsonObject());
}

static QVariantMap dowMetricMap(const DowMetric &metric)
{
    return {{QStringLiteral("label"), metric.label}, {QStringLiteral("value"), metric.value},
        {QStringLiteral("tone"), metric.tone}};
}

QVariantList dowMetricList(const QList<DowMetric> &metrics)
{
    QVariantList list;
    for (const DowMetric &metric : metrics)
        list.append(dowMetricMap(metric));
    return list;
}

DowKit::DowKit(std::shared_ptr<Clock> clock) : m_clock(std::move(clock)) { }

DowKit::~DowKit() = default;

DowKit *DowKit::create(QQmlEngine *engine, QJSEngine *)
{
    // The constructor is private and takes a clock, so the QML engine gets its singleton through
    // this factory and owns the returned object.
    return new DowKit(scanKitClock(engine));
}

QStringList DowKit::kinds() const
{
    QStringList names;
    for (const DowKind kind : allDowKinds)
        names.append(dowKindKey(kind));
    return names;
}

QString DowKit::kindLabel(const QString &kind) const
{
    return dowKindLabel(dowKindOf(kind));
}

QString DowKit::legend(const QString &kind) const
{
    switch (dowKindOf(kind)) {
    case DowKind::level: return QStringLiteral("level");
    case DowKind::swing: return QStringLiteral("swing + targets");
    case DowKind::trendline: return QStringLiteral("trendline");
    case DowKind::range: return QStringLiteral("range box");
    }
    return {};
}

QStringList DowKit::signalTypes(const QString &kind) const
{
    return dowSignalTypes(dowKindOf(kind));
}

QString DowKit::signalLabel(const QString &type) const
{
    return dowSignalLabel(type);
}

QString DowKit::signalBlurb(const QString &type) const
{
    return dowSignalBlurb(type);
}

bool DowKit::isBullish(const QString &type) const
{
    return dowIsBullish(type);
}

bool DowKit::isBreak(const QString &type) const
{
    return dowIsBreakEvent(type);
}

QString DowKit::sortLabel(const QString &key) const
{
    return dowSortLabel(key);
}

QString DowKit::rs(double price) const
{
    return DeskFormat::amount(price);
}

QString DowKit::dateLabel(const QString &text) const
{
    return dowDateLabel(text);
}

QString DowKit::freshLabel(const QVariant &days) const
{
    // Undefined and null mean no day count and become nullopt, while 0 stays a real count.
    // Converting without this test would turn a missing value into 0 days.
    return dowFreshLabel(days.isValid() && !days.isNull() ? std::optional(days.toLongLong()) : std::nullopt);
}

QString DowKit::awayText(double distancePct) const
{
    return dowAwayText(distancePct);
}

QVariantList DowKit::rowMetrics(const QString &kind, const QVariant &row) const
{
    return dowMetricList(dowRowMetrics(dowKindOf(kind), dowRowOf(row)));
}

QVariantMap DowKit::thirdStat(const QString &kind, const QVariant &row) const
{
    return dowMetricMap(dowThirdStat(dowKindOf(kind), dowRowOf(row)));
}

QVariantList DowKit::detailStats(const QString &kind, const QVariant &row) const
{
    return dowMetricList(dowDetailStats(dowKindOf(kind), dowRowOf(row)));
}

QVariant DowKit::zone(const QVariant &row) const
{
    const auto zone = dowRowOf(row).zone();
    // An empty QVariant reaches QML as undefined, which tells "no zone" from a zone whose numbers
    // are all 0.
    if (!zone)
        return {};
    return QVariantMap {{QStringLiteral("window"), zone->window}, {QStringLiteral("low"), zone->low},
        {QStringLiteral("high"), zone->high}, {QStringLiteral("widthPct"), zone->widthPct},
        {QStringLiteral("indecisionBars"), zone->indecisionBars}, {QStringLiteral("fromDate"), zone->fromDate},
        {QStringLiteral("toDate"), zone->toDate}};
}

QVariant DowKit::anchor(const QVariant &row, const QString &which) const
{
    const DowSignal signal = dowRowOf(row);
    // Only the exact text "B" picks the second anchor; any other text, "b" or an empty one
    // included, reads the first.
    const auto anchor = which == u"B" ? signal.anchorB() : signal.anchorA();
    if (!anchor)
        return {};
    return QVariantMap {{QStringLiteral("date"), anchor->date}, {QStringLiteral("price"), anchor->price}};
}

QVariantList DowKit::targets(const QVariant &row) const
{
    QVariantList list;
    // targets() returns its list by value, so the loop keeps that list alive after the temporary
    // row is gone. A reference into the row would dangle here.
    for (const DowTarget &target : dowRowOf(row).targets()) {
        list.append(QVariantMap {{QStringLiteral("label"), target.label}, {QStringLiteral("price"), target.price},
            {QStringLiteral("upsidePct"), target.upsidePct}});
    }
    return list;
}

QVariant DowKit::stop(const QVariant &row) const
{
    const auto stop = dowRowOf(row).stopReference();
    if (!stop)
        return {};
    return QVariantMap {{QStringLiteral("price"), stop->price}, {QStringLiteral("distancePct"), stop->distancePct}};
}

QVariant DowKit::volumeConfirmed(const QVariant &row) const
{
    const auto confirmed = dowRowOf(row).volumeConfirmed();
    // Three answers are possible: true, false, or undefined when the row does not say. QML must
    // not read undefined as "not confirmed".
    return confirmed ? QVariant(*confirmed) : QVariant();
}

QString DowKit::deskTitle(const QString &kind, const QString &type, int count) const
{
    return dowDeskTitle(dowKindOf(kind), type, count);
}

QString DowKit::when(const QVariant &row) const
{
    // The clock is read at call time, so a QML binding on this text does not refresh merely
    // because time passes.
    return dowWhen(dowRowOf(row), m_clock->now());
}

QVariantList DowKit::deskColumns(const QString &kind, const QString &type, double width) const
{
    QVariantList list;
    for (const DowDeskColumn &column : dowFittedColumns(dowKindOf(kind), type, width)) {
        list.append(QVariantMap {{QStringLiteral("id"), column.id}, {QStringLiteral("title"), column.title},
            {QStringLiteral("width"), column.width.value_or(-1)}, {QStringLiteral("priority"), column.priority}});
    }
    return list;
}

QVariantList DowKit::deskFacts(const QString &kind, const QVariant &row) const
{
    return dowMetricList(dowDeskFacts(dowKindOf(kind), dowRowOf(row), m_clock->now()));
}

QVariantList DowKit::deskTargets(const QString &kind, const QVariant &row) const
{
    return dowMetricList(dowDeskTargets(dowKindOf(kind), dowRowOf(row)));
}

} // namespace tessaron

#include "moc_dowkit.cpp"
