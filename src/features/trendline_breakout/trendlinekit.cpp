/*
 * Hands the trendline wording functions to QML. A call takes a signal type or key, or a row in a
 * QVariant that dowRowOf turns into the DowSignal those functions read. Metric lists pass through
 * dowMetricList on the way back, and desk columns become maps. The object keeps no state but the
 * clock, which create() gets from the engine and deskFacts() reads.
 */
#include "features/trendline_breakout/trendlinekit.h"

#include "core/base/clock.h"
#include "features/dow_theory/dowkit.h"
#include "features/scanner_kit/scankit.h"
#include "features/trendline_breakout/trendlinewords.h"

#include <QQmlEngine>
#include <QVariantMap>

namespace tessaron {

TrendlineKit::TrendlineKit(std::shared_ptr<Clock> clock) : m_clock(std::move(clock)) { }

TrendlineKit::~TrendlineKit() = default;

TrendlineKit *TrendlineKit::create(QQmlEngine *engine, QJSEngine *)
{
    // The QML engine calls this factory for the singleton and owns the result.
    return new TrendlineKit(scanKitClock(engine));
}

QStringList TrendlineKit::signalTypes() const
{
    return trendlineSignalTypes();
}

QString TrendlineKit::sortLabel(const QString &key) const
{
    return trendlineSortLabel(key);
}

QString TrendlineKit::badge(const QString &type) const
{
    return trendlineBadge(type);
}

QString TrendlineKit::lineWord(const QVariant &row) const
{
    return trendlineLineWord(dowRowOf(row));
}

QString TrendlineKit::brokeLine(const QVariant &row) const
{
    return trendlineBrokeLine(dowRowOf(row));
}

QVariantList TrendlineKit::cardStats(const QVariant &row) const
{
    return dowMetricList(trendlineCardStats(dowRowOf(row)));
}

QVariantList TrendlineKit::footerStats(const QVariant &row) const
{
    return dowMetricList(trendlineFooterStats(dowRowOf(row)));
}

QVariantList TrendlineKit::sheetStats(const QVariant &row) const
{
    return dowMetricList(trendlineSheetStats(dowRowOf(row)));
}

QString TrendlineKit::deskTitle(const QString &type, int count) const
{
    return trendlineDeskTitle(type, count);
}

QVariantList TrendlineKit::deskColumns(const QString &type) const
{
    QVariantList list;
    for (const DowDeskColumn &column : trendlineDeskColumns(type)) {
        // Only the stock column comes without a width, so it alone arrives as -1.
        list.append(QVariantMap {{QStringLiteral("id"), column.id}, {QStringLiteral("title"), column.title},
            {QStringLiteral("width"), column.width.value_or(-1)}, {QStringLiteral("priority"), column.priority}});
    }
    return list;
}

QVariantList TrendlineKit::deskFacts(const QVariant &row) const
{
    // The time is read afresh at each call, so day wording is relative to the call; m_clock must
    // not be null.
    return dowMetricList(trendlineDeskFacts(dowRowOf(row), m_clock->now()));
}

} // namespace tessaron

#include "moc_trendlinekit.cpp"
