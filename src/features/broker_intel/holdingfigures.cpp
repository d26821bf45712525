/*
 * Reduces a list of holdings to its headline figures and offers them to QML. setSource ties the
 * object to one list model; each row change runs recompute, which reads all rows anew and caches
 * the result that summary() converts.
 */
#include "features/broker_intel/holdingfigures.h"

#include "core/state/gadgetlistmodel.h"
#include "core/state/modelchanges.h"

#include <algorithm>

namespace tessaron {

namespace brokerintel {

HoldingSummary holdingSummary(const QList<AggressiveHolding> &rows)
{
    HoldingSummary out;
    out.stocks = int(rows.size());
    QList<double> pbvs;
    for (const auto &row : rows) {
        out.kept += row.accUnits;
        const auto share = row.ofFloat();
        if (share && (!out.mostOfFloat || *share > *out.mostOfFloat)) {
            out.mostOfFloat = share;
            out.mostOfFloatSymbol = row.symbol;
        }
        if (row.pbv)
            pbvs.append(*row.pbv);
    }
    if (!pbvs.isEmpty()) {
        std::sort(pbvs.begin(), pbvs.end());
        // Known PBVs of 0.8, 1.2, 2.0 and 3.5 give index 2, so 2.0.
        out.medianPbv = pbvs.at(pbvs.size() / 2);
    }
    return out;
}

} // namespace brokerintel

namespace {

QVariant numberOrNull(const std::optional<double> &value)
{
    // QML sees this as null, where an invalid QVariant would be undefined.
    return value ? QVariant(*value) : QVariant::fromValue(nullptr);
}

} // namespace

SmHoldingFigures::SmHoldingFigures(QObject *parent) : QObject(parent) { }

void SmHoldingFigures::setSource(GadgetListModel *source)
{
    if (m_source == source)
        return;
    // Otherwise the old list would go on triggering recomputes.
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (source)
        onEveryRowChange(source, this, [this] { recompute(); });
    emit sourceChanged();
    // Runs for a null source too, which resets the figures to zero and null.
    recompute();
}

void SmHoldingFigures::recompute()
{
    QList<AggressiveHolding> rows;
    // A destroyed model nulls the QPointer and counts as empty.
    for (int i = 0; m_source && i < m_source->count(); ++i)
        rows.append(m_source->get(i).value<AggressiveHolding>());
    m_summary = brokerintel::holdingSummary(rows);
    emit changed();
}

QVariantMap SmHoldingFigures::summary() const
{
    return {
        {QStringLiteral("stocks"), m_summary.stocks},
        {QStringLiteral("kept"), double(m_summary.kept)},
        {QStringLiteral("mostOfFloat"), numberOrNull(m_summary.mostOfFloat)},
        {QStringLiteral("mostOfFloatSymbol"), m_summary.mostOfFloatSymbol},
        {QStringLiteral("medianPbv"), numberOrNull(m_summary.medianPbv)},
    };
}

} // namespace tessaron

#include "moc_holdingfigures.cpp"
