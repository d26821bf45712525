#pragma once

#include <QDate>
#include <QDateTime>
#include <QStringList>

#include <memory>
#include <vector>

namespace tessaron {
class Clock;
}

namespace tessaron::standin {

class MarketService;
class Server;
struct FeedItem;

// The feed of the moment, built again when the minute changes.
class NewsFeedSource {
public:
    NewsFeedSource(MarketService &market, const Clock &clock);
    const std::vector<FeedItem> &feed();
    // The inbox's digests: the titles of that Nepal day (or the latest before).
    QStringList titlesOf(const QDate &nepalDay);

private:
    MarketService &m_market;
    const Clock &m_clock;
    QDateTime m_builtFor;
    std::shared_ptr<std::vector<FeedItem>> m_feed;
};

// "GET /api/news" (limit 1..100, default 20; cursor; symbol; source: 400
// for bad values), and the pages the items link: "GET /news/article/{id}"
// and "GET /news/picture/{id}.png".
void registerNewsRoutes(Server &server, std::shared_ptr<NewsFeedSource> source, const QStringList &listed);

} // namespace tessaron::standin
