#include "features/home/homesectors.h"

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
    return rows;
}

double HomeSectorRow::largestChange(const QList<HomeSectorRow> &rows)
{
    double largest = 0;
    for (const HomeSectorRow &row : rows)
        largest = std::max(largest, std::abs(row.perChange));
    return largest;
}

HomeSectorsSource::HomeSectorsSource(QObject *parent) : MarketPageSource(parent) { }

HomeSectorsSource::~HomeSectorsSource() = default;

void HomeSectorsSource::subscribe(ProviderContainer &container)
{
    m_sectors = container.subscribe(sectorsProvider);
    follow(m_sectors.get(), &MarketIndexListStream::published);
    follow(m_sectors.get(), &StateNotifier::stateChanged);
}

void HomeSectorsSource::recompute()
{
    const MarketIndexListStream *stream = m_sectors.get();
    const QList<HomeSectorRow> rows = HomeSectorRow::rowsOf(
        stream ? stream->latest().value_or(QList<MarketIndexModel>()) : QList<MarketIndexModel>());
    m_rows.setRows(rows);
    const double largest = HomeSectorRow::largestChange(rows);
    const bool loading = stream && stream->loading();
    if (largest == m_largestChange && loading == m_loading)
        return;
    m_largestChange = largest;
    m_loading = loading;
    Q_EMIT changed();
}

} // namespace tessaron

#include "moc_homesectors.cpp"
