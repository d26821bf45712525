/*
 * Serves the news feed as JSON pages, article pages and PNG pictures. The three handlers share one
 * NewsFeedSource, which rebuilds the feed when the clock's minute changes, and they look items up
 * again by id on each request. The feed is therefore the one shared state, and references into it
 * last just until the next rebuild.
 */
#include "standin/news/newsroutes.h"

#include "core/base/clock.h"
#include "standin/core/apiroutes.h"
#include "standin/core/request.h"
#include "standin/core/response.h"
#include "standin/core/server.h"
#include "standin/news/newsfeed.h"

namespace tessaron::standin {

namespace {

// Keeps a missing parameter apart from an empty one: newsFeedQuery ignores the first and refuses
// an empty symbol or source.
std::optional<QString> optionalQuery(const Request &request, const QString &name)
{
    if (!request.hasQuery(name))
        return std::nullopt;
    return request.queryValue(name);
}

// The pointer leads into the feed itself, so it must not be kept past a later call of feed(),
// which may replace the vector.
const FeedItem *findItem(const std::vector<FeedItem> &feed, const QString &id)
{
    for (const FeedItem &item : feed) {
        if (item.id == id)
            return &item;
    }
    return nullptr;
}

} // namespace

NewsFeedSource::NewsFeedSource(MarketService &market, const Clock &clock) : m_market(market), m_clock(clock) { }

const std::vector<FeedItem> &NewsFeedSource::feed()
{
    QDateTime minute = m_clock.now().toUTC();
    // Cuts the seconds off, so 10:07:42 and 10:07:05 share one build. The test is for a different
    // minute, not a later one, so a clock set back also rebuilds.
    minute.setTime(QTime(minute.time().hour(), minute.time().minute()));
    if (!m_feed || minute != m_builtFor) {
        m_feed = std::make_shared<std::vector<FeedItem>>(buildNewsFeed(m_market, m_clock.now().toUTC()));
        m_builtFor = minute;
    }
    return *m_feed;
}

QStringList NewsFeedSource::titlesOf(const QDate &nepalDay)
{
    return newsTitlesOf(feed(), nepalDay);
}

void registerNewsRoutes(Server &server, std::shared_ptr<NewsFeedSource> source, const QStringList &listed)
{
    // The handler keeps this pointer, so the server must outlive it; baseUrl() is asked per
    // request.
    Server *s = &server;
    registerApiRoute(server, QStringLiteral("GET"), QStringLiteral("/api/news"), [s, source, listed](const Request &r) {
        const NewsFeedQuery query
            = newsFeedQuery(r.hasQuery(QStringLiteral("limit")) ? r.queryValue(QStringLiteral("limit")) : QString(),
                optionalQuery(r, QStringLiteral("cursor")), optionalQuery(r, QStringLiteral("symbol")),
                optionalQuery(r, QStringLiteral("source")), listed);
        return QJsonValue(newsFeedPage(source->feed(), query, s->baseUrl()));
    });
    server.addRoute(QStringLiteral("GET"), QStringLiteral("/news/article/{id}"), [source](const Request &r) {
        const FeedItem *item = findItem(source->feed(), r.param(QStringLiteral("id")));
        if (!item || !item->article)
            return Response::text(404, "<!doctype html><p>No such article.</p>", "text/html; charset=utf-8");
        return Response::text(200, articlePage(*item), "text/html; charset=utf-8");
    });
    server.addRoute(QStringLiteral("GET"), QStringLiteral("/news/picture/{name}"), [source](const Request &r) {
        QString name = r.param(QStringLiteral("name"));
        if (!name.endsWith(QLatin1String(".png")))
            return Response::error(404, QStringLiteral("not_found"));
        // Removes the ".png" that itemJson appended, leaving the id.
        name.chop(4);
        const FeedItem *item = findItem(source->feed(), name);
        if (!item || !item->picture)
            return Response::error(404, QStringLiteral("not_found"));
        return Response::text(200, pictureOf(*item), "image/png").withHeader("Cache-Control", "max-age=86400");
    });
}

} // namespace tessaron::standin
