/*
 * Bridges QML to the plain column fitting and freshness functions: it reads QML values into C++
 * ones, runs the calculation and hands the result back as QML objects or a map.
 */
#include "features/discovery/discokit.h"

#include "core/base/clock.h"
#include "features/discovery/discofit.h"
#include "features/discovery/discofreshness.h"
#include "features/scanner_kit/scankit.h"

#include <QQmlEngine>

namespace tessaron {

DiscoKit::DiscoKit(std::shared_ptr<Clock> clock) : m_clock(std::move(clock)) { }

DiscoKit::~DiscoKit() = default;

DiscoKit *DiscoKit::create(QQmlEngine *engine, QJSEngine *)
{
    return new DiscoKit(scanKitClock(engine));
}

QVariantList DiscoKit::fit(const QJSValue &columns, double maxWidth) const
{
    // A list property or an array: both have a length and indexes.
    const int length = columns.property(QStringLiteral("length")).toInt();
    QList<QObject *> candidates;
    QList<DiscoFitColumn> fitted;
    for (int i = 0; i < length; ++i) {
        QObject *candidate = columns.property(quint32(i)).toQObject();
        QObject *column = candidate ? candidate->property("column").value<QObject *>() : nullptr;
        // Skipped entries go into neither list, so an index in the plan means the same entry in
        // candidates and fitted.
        if (!column)
            continue;
        const double width = column->property("width").toDouble();
        candidates.append(candidate);
        // A negative width marks a flexible column, which then counts with its minWidth; 0 is
        // still a fixed width.
        fitted.append(
            {width >= 0 ? std::optional<double>(width) : std::nullopt, candidate->property("minWidth").toDouble(),
                column->property("numeric").toBool(), candidate->property("priority").toInt()});
    }
    QVariantList out;
    const QList<int> plan = discoFit(fitted, maxWidth);
    for (qsizetype i = 0; i < plan.size(); ++i) {
        // discoFit() puts a column right after each spacer, so plan[i + 1] exists whenever plan[i]
        // is one.
        if (plan[i] == discoSpacer)
            out.append(candidates[plan[i + 1]]->property("spacer"));
        else
            out.append(candidates[plan[i]]->property("column"));
    }
    return out;
}

QVariantMap DiscoKit::marketFreshness(const QString &marketStatus, const QString &asOf) const
{
    const DiscoFreshness pill = discoMarketFreshness(marketStatus, asOf, m_clock->now());
    return {{QStringLiteral("shown"), pill.shown}, {QStringLiteral("live"), pill.live},
        {QStringLiteral("text"), pill.text}};
}

} // namespace tessaron

#include "moc_discokit.cpp"
