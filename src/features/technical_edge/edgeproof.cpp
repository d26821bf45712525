/*
 * Supplies the proof chart with its marked levels and its price line. edgeProofLevels() picks at
 * most four levels from a document, in the order resistance, support, Fibonacci and latest listed
 * break candidate. EdgeProofSeries follows a notifier: setSource() connects it, read() rebuilds
 * the values and day labels on each state change, and body() tells which state the chart is in.
 */
#include "features/technical_edge/edgeproof.h"

#include "features/chart/pricechartproviders.h"
#include "features/dow_theory/dowsignals.h"
#include "market/models/stocksignals.h"

#include <QLocale>

#include <cmath>

namespace tessaron {

namespace {

// Nearness ignores the sign of the distance, so a level at -1.2 beats one at 2.0, and of two
// equally near levels the first listed wins. Any kind other than "support" is taken as resistance;
// the result is empty when the side has no level.
std::optional<SrLevel> nearestProofLevel(const QList<SrLevel> &levels, bool support)
{
    std::optional<SrLevel> best;
    for (const SrLevel &level : levels) {
        if ((level.kind() == QLatin1String("support")) != support)
            continue;
        if (!best || std::abs(level.distancePct()) < std::abs(best->distancePct()))
            best = level;
    }
    return best;
}

// The price that was broken depends on the kind: a trendline gives its projected price, a range
// the edge that gave way, and the other two their recorded level.
double breakPrice(DowKind kind, const DowSignal &row)
{
    switch (kind) {
    case DowKind::trendline: return row.projected();
    case DowKind::range: return row.brokenEdge();
    case DowKind::level:
    case DowKind::swing: break;
    }
    return row.level();
}

} // namespace

QList<EdgeProofLevel> edgeProofLevels(const StockSignals &doc)
{
    QList<EdgeProofLevel> levels;
    if (doc.sr()) {
        const QList<SrLevel> ladder = doc.sr()->levels();
        if (const auto r = nearestProofLevel(ladder, false))
            levels.append({r->price(), QStringLiteral("R"), QStringLiteral("loss")});
        if (const auto s = nearestProofLevel(ladder, true))
            levels.append({s->price(), QStringLiteral("S"), QStringLiteral("brand")});
    }
    if (doc.fibonacci()) {
        const QString nearest = doc.fibonacci()->nearestLevelLabel();
        // Only the first level whose label equals the nearest label is added; without a match
        // there is no Fibonacci mark.
        for (const FibLevel &level : doc.fibonacci()->levels()) {
            if (level.map().value(QStringLiteral("label")).toString() == nearest) {
                levels.append({level.price(), QStringLiteral("Fib ") + nearest, QStringLiteral("brand")});
                break;
            }
        }
    }
    // The order of allDowKinds sets the priority between kinds. The return inside ends both loops,
    // so there is never more than one "Broke" level.
    for (DowKind kind : allDowKinds) {
        for (const DowRow &row : doc.dow(kind)) {
            const DowSignal signal(row);
            if (!dowIsBreakEvent(signal.kind()))
                continue;
            // Only the kind's first break counts; without a price the next kind decides.
            const double price = breakPrice(kind, signal);
            if (price > 0) {
                levels.append({price, QStringLiteral("Broke"), QStringLiteral("amber")});
                return levels;
            }
            break;
        }
    }
    return levels;
}

StateNotifier *EdgeProofSeries::source() const
{
    return m_source;
}

void EdgeProofSeries::setSource(StateNotifier *source)
{
    if (m_source == source)
        return;
    // Must come before the new connection replaces the handle, or the old notifier would go on
    // triggering read() with no way left to disconnect it.
    disconnect(m_connection);
    m_source = source;
    if (source)
        m_connection = connect(source, &StateNotifier::stateChanged, this, &EdgeProofSeries::read);
    // The new source may already hold prices and send no further signal, and a null source has to
    // empty the series, so it is read at once.
    read();
}

QString EdgeProofSeries::body() const
{
    const auto *prices = qobject_cast<PriceChartNotifier *>(m_source.data());
    // A reload that still has its earlier value does not count as loading, so the chart stays up.
    // No source, or a notifier of another type, does count as loading.
    if (!prices || (prices->loading() && !prices->value()))
        return QStringLiteral("loading");
    // An error shows only when there is no value to draw; with one, the chart goes on with what it
    // has.
    if (!prices->error().isEmpty() && !prices->value())
        return QStringLiteral("error");
    return m_values.size() < 4 ? QStringLiteral("short") : QStringLiteral("chart");
}

void EdgeProofSeries::read()
{
    // Cleared first, so a source without a value leaves an empty series and not the previous one's
    // points.
    m_values.clear();
    m_firstDay.clear();
    m_lastDay.clear();
    const auto *prices = qobject_cast<PriceChartNotifier *>(m_source.data());
    if (prices && prices->value()) {
        QList<QDate> days;
        for (const OhlcPoint &point : prices->value()->points) {
            // The high stands in for a missing close, and a point with neither is skipped. The day
            // is added only together with its value, so the two labels belong to points that are
            // really in the series.
            const std::optional<double> value = point.close ? point.close : point.high;
            if (!value)
                continue;
            m_values.append(*value);
            days.append(point.date);
        }
        // A fixed locale keeps the month names English, as in "Mar 5", whatever the system
        // language.
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        if (!days.isEmpty()) {
            m_firstDay = english.toString(days.first(), QStringLiteral("MMM d"));
            m_lastDay = english.toString(days.last(), QStringLiteral("MMM d"));
        }
    }
    // Sent even when the values are the same, because body() also depends on the notifier's
    // loading and error state.
    Q_EMIT changed();
}

} // namespace tessaron

#include "moc_edgeproof.cpp"
