/*
 * Turns the live sector list into ranked rows, the scale for their bars and the name of the
 * panel's body. Each recompute hands the rows to their own model, and emits changed only for the
 * two plain properties, the largest change and the body.
 */
#include "features/home/homesectors.h"

#include "features/home/homepanels.h"
#include "market/models/marketindexmodel.h"
#include "market/notifiers/marketindexproviders.h"
#include "market/repositories/marketindexliststream.h"

#include <algorithm>
#include <cmath>

namespace tessaron {

QList<HomeSectorRow> HomeSectorRow::rowsOf(const QList<MarketIndexModel> &sectors)
{
    QList<HomeSectorRow> rows;
    rows.reserve(sectors.size());
    for (const MarketIndexModel &sector : sectors)
        rows.append({sector.key, sector.id, sector.index, sector.currentValue, sector.perChange});
    std::stable_sort(rows.begin(), rows.end(),
        [](const HomeSectorRow &a, const HomeSectorRow &b) { return a.perChange > b.perChange; });
    return rows;
}

// Sign is ignored: 1.5 and -2.25 give 2.25. With no rows, or all of them flat, the result is 0, so
// whoever divides by it must allow for that.
double HomeSectorRow::largestChange(const QList<HomeSectorRow> &rows)
{
    double largest = 0;
    for (const HomeSectorRow &row : rows)
        largest = std::max(largest, std::abs(row.perChange));
    return largest;
}

HomeSectorsSource::HomeSectorsSource(QObject *parent) : MarketPageSource(parent) { }

HomeSectorsSource::~HomeSectorsSource() = default;

void HomeSectorsSource::retry()
{
    if (ProviderContainer *owner = container())
        owner->invalidate(sectorsProvider);
}

void HomeSectorsSource::subscribe(ProviderContainer &container)
{
    m_sectors = container.subscribe(sectorsProvider);
    // Both signals are needed: one tells of a new list, the other of the loading and error states
    // that the body is also chosen from.
    follow(m_sectors.get(), &MarketIndexListStream::published);
    follow(m_sectors.get(), &StateNotifier::stateChanged);
}

void HomeSectorsSource::recompute()
{
    using homepanels::Body;
    // Without a stream there is no latest list either, so the test of latest further down also
    // keeps stream->loading() from being reached through null.
    const MarketIndexListStream *stream = m_sectors.get();
    const std::optional<QList<MarketIndexModel>> latest
        = stream ? stream->latest() : std::optional<QList<MarketIndexModel>>();
    const QList<HomeSectorRow> rows = HomeSectorRow::rowsOf(latest.value_or(QList<MarketIndexModel>()));
    m_rows.setRows(rows);
    const double largest = HomeSectorRow::largestChange(rows);
    // Once a list has come it stays shown, whatever fails after.
    const Body shown = !rows.isEmpty()                    ? Body::table
        : latest && !stream->loading()                    ? Body::empty
        : !latest && stream && !stream->error().isEmpty() ? Body::error
                                                          : Body::loading;
    const QString body = homepanels::bodyName(shown);
    // A tick that moves only a smaller bar, say from 1.1 to 1.2 under a largest of 2.25, ends here
    // and leaves the bindings to these properties alone.
    if (largest == m_largestChange && body == m_body)
        return;
    m_largestChange = largest;
    m_body = body;
    Q_EMIT changed();
}

} // namespace tessaron

#include "moc_homesectors.cpp"
