/*
 * Feeds the strong trend scan: both fetches go through m_repository, adoptDefaults replaces the
 * m_query that fetchScan sends, and showRows puts the answer's rows for the active signal into
 * m_rows. The sector ranking is worked out afresh from the answer on each read, with discovery
 * adding the slugs.
 */
#include "features/strong_trend/strongnotifier.h"

#include <QVariantMap>

#include <algorithm>

namespace tessaron {

QList<StrongSectorRank> strongSectorRanking(const QList<SectorMomentum> &bySector, const QList<ScanSector> &sectors)
{
    QList<SectorMomentum> ordered = bySector;
    // Stability keeps ties in reply order: totals 5, 9, 5 come out as 9, the first 5, the second
    // 5.
    std::stable_sort(ordered.begin(), ordered.end(),
        [](const SectorMomentum &a, const SectorMomentum &b) { return a.total() > b.total(); });
    QList<StrongSectorRank> ranking;
    for (const SectorMomentum &counts : ordered) {
        if (counts.total() <= 0 || ranking.size() == 6)
            continue;
        std::optional<QString> slug;
        // The first sector that matches by name or slug wins; without a match the entry is still
        // listed, with no slug.
        for (const ScanSector &sector : sectors) {
            if (sector.displayName == counts.sector || sector.slug == counts.sector) {
                slug = sector.slug;
                break;
            }
        }
        ranking.append({counts, slug});
    }
    return ranking;
}

StrongTrendNotifier::StrongTrendNotifier(StrongTrendRepository &repository, QObject *parent)
    : ServerScanNotifier(strongUpClass, parent), m_repository(repository)
{
}

StrongTrendNotifier::~StrongTrendNotifier() = default;

QStringList StrongTrendNotifier::proximityKinds() const
{
    return discovery() ? discovery()->texts(QStringLiteral("proximityKinds")) : QStringList();
}

QVariantList StrongTrendNotifier::sectorRanking() const
{
    QVariantList list;
    if (!answer())
        return list;
    // Without a discovery the ranking still appears, with a null slug in each entry.
    const QList<ScanSector> sectors = discovery() ? discovery()->sectors : QList<ScanSector>();
    for (const StrongSectorRank &rank : strongSectorRanking(strongBySector(*answer()), sectors)) {
        list.append(QVariantMap {{QStringLiteral("sector"), rank.counts.sector},
            {QStringLiteral("total"), rank.counts.total()}, {QStringLiteral("up"), rank.counts.strongUptrend},
            {QStringLiteral("down"), rank.counts.strongDowntrend},
            {QStringLiteral("slug"), rank.slug ? QVariant(*rank.slug) : QVariant()}});
    }
    return list;
}

QCoro::Task<ScanDiscovery> StrongTrendNotifier::fetchDiscovery()
{
    return m_repository.fetchDiscovery();
}

QCoro::Task<ScanAnswer> StrongTrendNotifier::fetchScan()
{
    // The query is passed by value, so a filter changed meanwhile does not alter the scan under
    // way.
    return m_repository.scan(m_query);
}

void StrongTrendNotifier::adoptDefaults(const ScanDiscovery *discovery)
{
    // Both sources leave proximity unset, so adopting defaults also clears a chosen kind.
    m_query = discovery ? StrongQuery::fromDiscovery(*discovery) : StrongQuery::builtIn();
}

void StrongTrendNotifier::showRows()
{
    m_rows.setRows(answer() ? answer()->listFor<StrongRow>(activeSignal()) : QList<StrongRow>());
}

} // namespace tessaron

#include "moc_strongnotifier.cpp"
