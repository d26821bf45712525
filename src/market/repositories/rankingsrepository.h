#pragma once

#include "core/network/rest/restclient.h"
#include "market/models/rankingentry.h"

#include <QList>

#include <memory>

#include <qcorotask.h>

namespace tessaron {

// Server-computed rankings from "/api/market/rankings/<segment>". A failed
// call, or a reply other than a 200 with an object body (logged), throws its
// AppException; a malformed row fails the ranking with JsonReadError, a list
// past maxReplyRows() with TooManyRowsError (logged).
class RankingsRepository {
public:
    static constexpr int TopLimit = 100;
    static constexpr int HotTrendingLimit = 10;

    explicit RankingsRepository(std::shared_ptr<RestClient> client);
    virtual ~RankingsRepository();

    // Gainers and losers keep only rows that moved their way. Virtual (as is
    // the next) so that tests can hand out rankings of their own.
    virtual QCoro::Task<QList<RankingEntry>> topRankings(
        RankingType type, TopTradersRange range, TopTradersSector sector);
    // The ten most transacted securities of the day, in the server's order.
    virtual QCoro::Task<QList<RankingEntry>> hotTrendingRankings(TopTradersSector sector);

    // The object rows of a reply's "entries", in order.
    static QList<RankingEntry> readEntries(const QJsonObject &body);

private:
    std::shared_ptr<RestClient> m_client;
};

} // namespace tessaron
