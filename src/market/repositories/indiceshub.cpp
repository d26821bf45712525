/*
 * Feeds two lists from one source: the headline indices go back to the ListHub engine, which
 * publishes and caches them, while the sector rows are published directly on m_sectors as a side
 * effect of fetching or decoding. Both paths map the headline rows before any sectors go out.
 */
#include "market/repositories/indiceshub.h"

#include "core/errors/appexception.h"
#include "core/network/rest/restclient.h"
#include "market/models/replyrows.h"
#include "market/repositories/backendindexmapping.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <stdexcept>

namespace tessaron {

namespace {

// The rows of the list `name`; throws TooManyRowsError past the limit.
QList<MarketIndexModel> mapRows(
    const QJsonValue &rows, const QString &name, MarketIndexModel (*map)(const QJsonObject &))
{
    QList<MarketIndexModel> mapped;
    // A missing or non-list value gives an empty list, not an error. Rows that are not objects are
    // skipped, but they still count towards the limit.
    if (!rows.isArray())
        return mapped;
    checkReplyRows(rows.toArray().size(), name);
    for (const QJsonValue &row : rows.toArray()) {
        if (row.isObject())
            mapped.append(map(row.toObject()));
    }
    return mapped;
}

} // namespace

IndicesHub::IndicesHub(std::shared_ptr<RestClient> rest, std::shared_ptr<MarketSseHub> live,
    std::shared_ptr<BoxStore> boxes, Clock &clock, QObject *parent)
    : ListHub({QStringLiteral("IndicesHub"), QStringLiteral("live_indices"), QStringLiteral("live-indices")},
        std::move(rest), std::move(live), std::move(boxes), clock, nullptr, parent),
      m_sectors(new MarketIndexListStream(this))
{
}

IndicesHub::~IndicesHub()
{
    // Needed besides beforeDispose(): when the base destructor disposes the hub, this class's part
    // is already gone and its override is no longer called.
    m_sectors->end();
}

void IndicesHub::publishSectors(const QJsonValue &rows)
{
    m_sectors->publish(mapRows(rows, QStringLiteral("sectors"), &mapBackendSector));
}

QCoro::Task<QList<MarketIndexModel>> IndicesHub::fetchList()
{
    // The client and the flag are held locally because the hub may be destroyed during the wait.
    const std::shared_ptr<RestClient> client = rest();
    const std::shared_ptr<bool> alive = aliveFlag();
    QCoro::Task<RestResponse> request = client->get(QStringLiteral("/api/indices"));
    const RestResponse response = co_await std::move(request);
    // As for the stock list: a failed reply must not replace a good list.
    if (response.statusCode != 200)
        throw AppException::fromStatusCode(response.statusCode);
    if (!response.data.isObject())
        throw AppException::ofKind(AppExceptionKind::unknown);
    const QJsonObject body = response.data.toObject();
    // Read before the sectors go out: a reply refused is refused whole.
    QList<MarketIndexModel> top
        = mapRows(body.value(QLatin1StringView("top")), QStringLiteral("top"), &mapBackendTopIndex);
    // *alive comes first, since isDisposed() reads the hub itself. Without the check, a late reply
    // would publish on a stream that is gone.
    if (*alive && !isDisposed())
        publishSectors(body.value(QLatin1StringView("sectors")));
    co_return top;
}

QCoro::Task<std::optional<QList<MarketIndexModel>>> IndicesHub::decodeEvent(QString data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        throw std::runtime_error(("live indices are not JSON: " + error.errorString()).toStdString());
    // A JSON list at the top level gives an empty object here, so it fails the shape check below.
    const QJsonObject payload = document.object();
    const QJsonValue sectors = payload.value(QLatin1StringView("sectors"));
    const QJsonValue top = payload.value(QLatin1StringView("top"));
    // One list is enough. An event with only "sectors" returns nothing and leaves the headline
    // list as it is, while an empty "top" list publishes an empty one.
    if (!sectors.isArray() && !top.isArray())
        throw LiveEventShapeError(R"(not an object with a "top" or "sectors" list)");
    std::optional<QList<MarketIndexModel>> list; // none: sectors only
    if (top.isArray())
        list = mapRows(top, QStringLiteral("top"), &mapBackendTopIndex);
    // A "sectors" list past the limit throws before the return, so the headline list of that event
    // is not published either.
    if (sectors.isArray())
        publishSectors(sectors);
    co_return list;
}

void IndicesHub::beforeDispose()
{
    m_sectors->end();
}

} // namespace tessaron
