#pragma once

#include "core/di/providercontainer.h"
#include "features/home/sectordata.h"
#include "market/notifiers/rankingsproviders.h"

namespace tessaron {

// One day's ranking of one sector for the sector pages. It keeps its last
// list beside a failure, so a failed reload never reads as an empty sector.
class SectorRankingsNotifier final : public RankingsNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from its watch")
public:
    SectorRankingsNotifier(LiveNepseRankingRequest request, std::shared_ptr<RankingsRepository> repository);
    ~SectorRankingsNotifier() override;

    const LiveNepseRankingRequest &request() const { return m_request; }

protected:
    QCoro::Task<QList<RankingEntry>> fetch() override;

private:
    LiveNepseRankingRequest m_request;
};

// One list per request for the run; equal requests share it.
inline const auto liveNepseSectorRankingsProvider = constructFamily<SectorRankingsNotifier, LiveNepseRankingRequest>(
    "liveNepseSectorRankingsProvider", ProviderLifetime::KeepAlive, rankingsRepositoryProvider);

} // namespace tessaron
