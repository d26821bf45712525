/*
 * Gives QML the box scanner's wording through a singleton that translates between QML's types and
 * the free wording functions. Band keys, sort keys and numbers are passed on directly, a row is
 * first brought to a ConsolidationRow by coilRowOf, and lists of structs go back as lists of maps.
 * The only state is the clock taken from the engine at creation, which facts() reads for the
 * current time.
 */
#include "features/consolidation/consolidationkit.h"

#include "core/base/clock.h"
#include "features/consolidation/consolidationwords.h"
#include "features/scanner_kit/scankit.h"

#include <QJsonObject>
#include <QQmlEngine>
#include <QVariantMap>

namespace tessaron {

namespace {

// Brings the shapes a row can have in QML to one type, trying the most specific first: a
// ConsolidationRow is returned as it is, a variant map is unpacked, and the rest is read as a JSON
// object. A value that cannot be read as one gives a row built from an empty object, not an error.
ConsolidationRow coilRowOf(const QVariant &row)
{
    if (row.canConvert<ConsolidationRow>())
        return row.value<ConsolidationRow>();
    if (row.metaType() == QMetaType::fromType<QVariantMap>()) {
        // A table row of roles: its row object is the "map" role.
        const QVariantMap fields = row.toMap();
        // When the "map" role is there, the other roles are ignored. A map without it is taken to
        // be the row's own fields.
        const QVariant map = fields.value(QStringLiteral("map"));
        return ConsolidationRow(map.isValid() ? map.toJsonObject() : QJsonObject::fromVariantMap(fields));
    }
    return ConsolidationRow(row.toJsonObject());
}

} // namespace

ConsolidationKit::ConsolidationKit(std::shared_ptr<Clock> clock) : m_clock(std::move(clock)) { }

ConsolidationKit::~ConsolidationKit() = default;

// QML calls this to make the singleton, since the constructor is private and needs a clock. The
// engine owns the object returned.
ConsolidationKit *ConsolidationKit::create(QQmlEngine *engine, QJSEngine *)
{
    return new ConsolidationKit(scanKitClock(engine));
}

QStringList ConsolidationKit::bands() const
{
    return consolidationBands();
}

QString ConsolidationKit::bandLabel(const QString &band) const
{
    return consolidationBandLabel(band);
}

QString ConsolidationKit::bandSentence(const QString &band) const
{
    return consolidationBandSentence(band);
}

QString ConsolidationKit::bandWord(const QString &band) const
{
    return consolidationBandWord(band);
}

QString ConsolidationKit::tier(int score) const
{
    // There is no default case, so a compiler can warn when CoilTier gains a value that is not
    // named here; such a value would reach the empty string below.
    switch (coilTier(score)) {
    case CoilTier::tight: return QStringLiteral("tight");
    case CoilTier::good: return QStringLiteral("good");
    case CoilTier::loose: return QStringLiteral("loose");
    }
    return {};
}

QString ConsolidationKit::tierWord(int score) const
{
    return coilTierWord(coilTier(score));
}

QString ConsolidationKit::tightFace(double maxWidthPct) const
{
    return consolidationTightFace(maxWidthPct);
}

QString ConsolidationKit::lengthFace(int window) const
{
    return consolidationLengthFace(window);
}

QString ConsolidationKit::sortFace(const QString &key) const
{
    return consolidationSortFace(key);
}

QString ConsolidationKit::sortLabel(const QString &key) const
{
    return consolidationSortLabel(key);
}

QString ConsolidationKit::lengthTab(int window) const
{
    return consolidationLengthTab(window);
}

QString ConsolidationKit::overviewTitle(bool scanning, const QVariant &total) const
{
    // QML's undefined arrives as an invalid variant and null as a null one; both mean that there
    // is no total yet. A total of 0 is a real answer and is passed on as 0.
    const bool none = !total.isValid() || total.isNull();
    return consolidationOverviewTitle(scanning, none ? std::nullopt : std::optional(total.toLongLong()));
}

QString ConsolidationKit::meaning(const QVariant &row) const
{
    // The row may come in either form that coilRowOf unpacks, so cards and table rows can share
    // this call.
    return consolidationMeaning(coilRowOf(row));
}

QString ConsolidationKit::deskTitle(int count, const QString &band) const
{
    return consolidationDeskTitle(count, band);
}

QString ConsolidationKit::emptyTitle(const QString &band) const
{
    return consolidationEmptyTitle(band);
}

QString ConsolidationKit::toCeiling(double distanceToBreakoutPct) const
{
    return consolidationToCeiling(distanceToBreakoutPct);
}

QString ConsolidationKit::toFloor(double distanceToBreakdownPct) const
{
    return consolidationToFloor(distanceToBreakdownPct);
}

QVariantList ConsolidationKit::deskColumns() const
{
    QVariantList list;
    // The maps repeat the columns in the order consolidationColumns() gives them. A column without
    // a width is sent as -1, so QML always reads a plain number there, and a real width must never
    // be negative.
    for (const ConsolidationColumn &column : consolidationColumns()) {
        list.append(QVariantMap {{QStringLiteral("id"), column.id}, {QStringLiteral("title"), column.title},
            {QStringLiteral("width"), column.width.value_or(-1)}, {QStringLiteral("priority"), column.priority}});
    }
    return list;
}

QVariantList ConsolidationKit::facts(const QVariant &row) const
{
    QVariantList list;
    // The time is read once per call, so the facts of one row agree with each other. Nothing
    // signals that time has passed: facts that depend on it change only when QML calls again.
    for (const ConsolidationFact &fact : consolidationFacts(coilRowOf(row), m_clock->now())) {
        list.append(QVariantMap {{QStringLiteral("label"), fact.label}, {QStringLiteral("value"), fact.value},
            {QStringLiteral("tone"), fact.tone}});
    }
    return list;
}

} // namespace tessaron

#include "moc_consolidationkit.cpp"
