/*
 * Gives QML one object to ask for the strong trend wording, so that pages hold no text rules of
 * their own. Nearly every method turns its QVariant arguments into a row and an optional kind,
 * calls the matching free function, and turns the answer back into strings, lists and maps that
 * QML can read. The object keeps no state between calls except its clock, so a page must call
 * again when its row or kind changes.
 */
#include "features/strong_trend/strongkit.h"

#include "core/base/clock.h"
#include "features/scanner_kit/scankit.h"
#include "features/strong_trend/strongwords.h"

#include <QQmlEngine>
#include <QVariantMap>

#include <cmath>

namespace tessaron {

namespace {

// Undefined, null and blank text all mean no kind, and other text is trimmed. Each method that
// takes a kind as a QVariant goes through here, so they agree on what none is.
std::optional<QString> strongKindOf(const QVariant &kind)
{
    if (!kind.isValid() || kind.isNull())
        return std::nullopt;
    const QString text = kind.toString().trimmed();
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

// QML reads these entries by key, so renaming a key here breaks the pages without a compile error.
QVariantList strongMetricList(const QList<StrongMetric> &metrics)
{
    QVariantList list;
    for (const StrongMetric &metric : metrics)
        list.append(QVariantMap {{QStringLiteral("label"), metric.label}, {QStringLiteral("value"), metric.value},
            {QStringLiteral("tone"), metric.tone}});
    return list;
}

} // namespace

StrongKit::StrongKit(std::shared_ptr<Clock> clock) : m_clock(std::move(clock)) { }

StrongKit::~StrongKit() = default;

// The QML engine calls this for the singleton, as the constructor is private, and owns the object
// it gets back. The clock is looked up from that same engine.
StrongKit *StrongKit::create(QQmlEngine *engine, QJSEngine *)
{
    return new StrongKit(scanKitClock(engine));
}

QString StrongKit::classLabel(const QString &cls) const
{
    return strongClassLabel(cls);
}

QString StrongKit::proximityLabel(const QString &kind) const
{
    return strongProximityLabel(kind);
}

QString StrongKit::proximityShort(const QString &kind) const
{
    return strongProximityShort(kind);
}

QStringList StrongKit::sortKeys() const
{
    return strongSortKeys();
}

QString StrongKit::sortLabel(const QString &key) const
{
    return strongSortLabel(key);
}

QString StrongKit::deskSortLabel(const QString &key) const
{
    return strongDeskSortLabel(key);
}

QString StrongKit::statValue(const QVariant &value) const
{
    if (!value.isValid() || value.isNull())
        return strongStatValue(std::nullopt);
    return strongStatValue(value.toDouble());
}

QString StrongKit::proximityCaption(const QVariant &row, const QVariant &kind) const
{
    // A missing caption becomes an empty string, so QML can bind it to a text directly.
    return strongProximityCaption(strongRowOf(row), strongKindOf(kind)).value_or(QString());
}

QString StrongKit::footer(const QVariant &row) const
{
    return strongFooter(strongRowOf(row));
}

int StrongKit::segments(const QVariant &row) const
{
    return strongSegments(strongRowOf(row));
}

QString StrongKit::emptyTitle(const QString &cls, const QVariant &kind) const
{
    return strongEmptyTitle(cls, strongKindOf(kind));
}

QString StrongKit::emptyMessage(const QVariant &kind) const
{
    return strongEmptyMessage(strongKindOf(kind));
}

QString StrongKit::countWords(int count) const
{
    // The number itself is not in the text; 0 takes the plural, like 2.
    return count == 1 ? QStringLiteral("stock confirmed") : QStringLiteral("stocks confirmed");
}

QVariantList StrongKit::detailStats(const QVariant &row) const
{
    return strongMetricList(strongDetailStats(strongRowOf(row)));
}

QString StrongKit::subtitle(const QVariant &row) const
{
    return strongSubtitle(strongRowOf(row));
}

QVariantList StrongKit::swings(const QVariant &row) const
{
    QVariantList list;
    for (const StrongSwingLabel &label : strongRowOf(row).swingSequence()) {
        // Only rises and falls get a colour of their own. Any other tone, such as that of a first
        // swing with nothing to compare to, comes out as "muted".
        const StrongSwingTone tone = label.tone();
        list.append(
            QVariantMap {{QStringLiteral("label"), label.label}, {QStringLiteral("text"), strongSwingText(label)},
                {QStringLiteral("tone"),
                    tone == StrongSwingTone::rise       ? QStringLiteral("gain")
                        : tone == StrongSwingTone::fall ? QStringLiteral("loss")
                                                        : QStringLiteral("muted")}});
    }
    return list;
}

QString StrongKit::deskTitle(int count, bool isUp) const
{
    return strongDeskTitle(count, isUp);
}

QString StrongKit::deskEmptyTitle(const QString &cls, const QVariant &kind) const
{
    return strongDeskEmptyTitle(cls, strongKindOf(kind));
}

QString StrongKit::calloutBody(const QVariant &row) const
{
    return strongCalloutBody(strongRowOf(row));
}

QString StrongKit::classSentence(const QString &cls) const
{
    return strongClassSentence(cls);
}

QString StrongKit::moveTone(double move) const
{
    return strongMoveTone(move);
}

QVariantList StrongKit::deskFacts(const QVariant &row, const QVariant &kind) const
{
    return strongMetricList(strongDeskFacts(strongRowOf(row), strongKindOf(kind)));
}

QVariantList StrongKit::deskSwings(const QVariant &row) const
{
    // The one method that needs the time. It asks the clock on each call, so the same row can give
    // other words later.
    return strongMetricList(strongDeskSwings(strongRowOf(row), m_clock->now()));
}

QVariantList StrongKit::deskColumns(const QVariant &kind, bool isUp, double width) const
{
    QVariantList list;
    // The fitting is done for the width passed in, so a resized table has to call this again.
    for (const StrongDeskColumn &column : strongFittedColumns(strongKindOf(kind), isUp, width))
        list.append(QVariantMap {{QStringLiteral("id"), column.id}, {QStringLiteral("title"), column.title},
            {QStringLiteral("width"), column.width.value_or(-1)}, {QStringLiteral("priority"), column.priority},
            {QStringLiteral("tooltip"), column.tooltip}});
    return list;
}

QVariant StrongKit::distance(const QVariant &row, const QVariant &kind) const
{
    const auto value = strongProximityDistance(strongRowOf(row), strongKindOf(kind));
    // A distance of -2.5 comes out as 2.5. A distance of 0 is still a value, so QML should test
    // for undefined and not for a falsy result.
    return value ? QVariant(std::abs(*value)) : QVariant();
}

} // namespace tessaron

#include "moc_strongkit.cpp"
