/*
 * Provides the ranked stock lists and two views of them narrowed to the sector chosen for the top
 * traders screen. Each view combines the shared ranking notifier with the sector filter and
 * follows the change signals of both. Filtering comes after ranking, so a sector's stocks keep
 * their relative order.
 */
#pragma once

#include "core/di/providercontainer.h"
#include "market/notifiers/computedvalue.h"
#include "market/notifiers/stockproviders.h"
#include "market/notifiers/topturnovervolumenotifier.h"

namespace tessaron {

namespace topturnovervolume {
// The stocks of `stocks` whose sector name is exactly `sector`; "All" keeps all.
QList<StockModel> inSector(const QList<StockModel> &stocks, const QString &sector);
} // namespace topturnovervolume

inline const auto topTurnoverVolumeProvider
    = construct<TopTurnoverVolumeNotifier>("topTurnoverVolumeProvider", ProviderLifetime::AutoDispose, stockProvider);

inline const Provider<ComputedValue<QList<StockModel>>> filteredTopTurnoverProvider {
    "filteredTopTurnoverProvider", [](Ref &ref) {
        auto lists = ref.watch(topTurnoverVolumeProvider);
        auto sector = ref.watch(topTradersSectorFilterProvider);
        // Reads the ranking and the sector at each call instead of capturing their values, so a
        // recomputation sees the current ones.
        auto value = std::make_shared<ComputedValue<QList<StockModel>>>([lists, sector] {
            return topturnovervolume::inSector(lists->leaders(LeaderFigure::turnover), sector->sector());
        });
        // Both sources must be followed: without the first, new prices would leave the view stale,
        // and without the second, a new sector would.
        value->follow(lists.get(), &TopTurnoverVolumeNotifier::stateChanged);
        value->follow(sector.get(), &SectorFilter::sectorChanged);
        return value;
    }};

// Same as the turnover view but ranked by volume; both use the same sector filter, so one choice
// narrows both.
inline const Provider<ComputedValue<QList<StockModel>>> filteredTopVolumeProvider {
    "filteredTopVolumeProvider", [](Ref &ref) {
        auto lists = ref.watch(topTurnoverVolumeProvider);
        auto sector = ref.watch(topTradersSectorFilterProvider);
        auto value = std::make_shared<ComputedValue<QList<StockModel>>>([lists, sector] {
            return topturnovervolume::inSector(lists->leaders(LeaderFigure::volume), sector->sector());
        });
        value->follow(lists.get(), &TopTurnoverVolumeNotifier::stateChanged);
        value->follow(sector.get(), &SectorFilter::sectorChanged);
        return value;
    }};

} // namespace tessaron
