/*
 * Fetches ranking lists over REST and turns the reply's "entries" into typed rows. Both ranking
 * calls take the same path: build a label and query, await the GET, insist on an object body, then
 * read the rows. The label prefixes the log text of each step. Only topRankings then filters the
 * rows by direction.
 */
#include "market/repositories/rankingsrepository.h"

#include "market/models/replyrows.h"
#include "market/repositories/marketrecordsfetch.h"

#include <QJsonArray>

namespace tessaron {

namespace {

RestQuery rankingQuery(const QString &range, int limit, TopTradersSector sector)
{
    RestQuery query {{QStringLiteral("range"), range}, {QStringLiteral("limit"), QString::number(limit)}};
    // The unfiltered case sends no sector key: hotTrendingRankings(all) asks with just range and
    // limit=10.
    if (sector != TopTradersSector::all)
        query.append({QStringLiteral("sector"), rankingchoices::restValue(sector)});
    return query;
}

} // namespace

RankingsRepository::RankingsRepository(std::shared_ptr<RestClient> client) : m_client(std::move(client)) { }

RankingsRepository::~RankingsRepository() = default;

QList<RankingEntry> RankingsRepository::readEntries(const QJsonObject &body)
{
    QList<RankingEntry> entries;
    const QJsonValue list = body.value(QLatin1String("entries"));
    // A body whose "entries" is absent or not an array reads as an empty ranking, not as a
    // failure.
    if (!list.isArray())
        return entries;
    // The size is checked before the first row is read, so an overlong list is refused before
    // entries are built.
    checkReplyRows(list.toArray().size(), QStringLiteral("entries"));
    for (const QJsonValue &row : list.toArray()) {
        // Other kinds of row are skipped, so the list can be shorter than the array: [{...}, null,
        // {...}] gives at most two entries.
        if (row.isObject())
            entries.append(RankingEntry::fromJson(row.toObject()));
    }
    return entries;
}

QCoro::Task<QList<RankingEntry>> RankingsRepository::topRankings(
    RankingType type, TopTradersRange range, TopTradersSector sector)
{
    const QString label
        = QStringLiteral("topRankings(%1, %2, %3)")
              .arg(rankingchoices::pathSegment(type), rankingchoices::value(range), rankingchoices::restValue(sector));
    const QString path = QStringLiteral("/api/market/rankings/") + rankingchoices::pathSegment(type);
    const RestQuery query = rankingQuery(rankingchoices::value(range), TopLimit, sector);
    QCoro::Task<RestResponse> call = getLoggingFailure(m_client, path, query, label + QStringLiteral(" failed"));
    const RestResponse response = co_await std::move(call);
    // The suffix joins after the label's own arg() call has run, so its %1 is still open when
    // requireObjectBody gets it.
    const QJsonObject body = requireObjectBody(response, label + QStringLiteral(" non-200 (%1)"));
    // The filter runs on what the server returned, with no second request: if 3 of 100 losers
    // moved the wrong way, 97 remain.
    QList<RankingEntry> entries = keepMatchingDirection(
        type, readLoggingRefusal(label + QStringLiteral(" failed"), [&body] { return readEntries(body); }));
    co_return entries;
}

QCoro::Task<QList<RankingEntry>> RankingsRepository::hotTrendingRankings(TopTradersSector sector)
{
    // Segment, range and limit are fixed here, so the sector alone tells the calls apart in the
    // log.
    const QString label = QStringLiteral("hotTrendingRankings(%1)").arg(rankingchoices::restValue(sector));
    const QString path = QStringLiteral("/api/market/rankings/transactions");
    const RestQuery query = rankingQuery(rankingchoices::value(TopTradersRange::d1), HotTrendingLimit, sector);
    QCoro::Task<RestResponse> call = getLoggingFailure(m_client, path, query, label + QStringLiteral(" failed"));
    const RestResponse response = co_await std::move(call);
    const QJsonObject body = requireObjectBody(response, label + QStringLiteral(" non-200 (%1)"));
    QList<RankingEntry> entries
        = readLoggingRefusal(label + QStringLiteral(" failed"), [&body] { return readEntries(body); });
    co_return entries;
}

} // namespace tessaron
