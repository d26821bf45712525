#pragma once

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>
#include <vector>

namespace tessaron {
class Clock;
}

namespace tessaron::standin {

class MarketService;

// One item of the feed. Sources are spelt as publishers send them (mixed
// case, one the app does not know, some items without any).
struct FeedItem {
    QString id;
    QString title;
    QString body; // some hold HTML tags
    QDateTime publishedAt; // UTC
    QString symbol; // empty: none
    std::optional<QString> source;
    QString author;
    bool article = false; // links its article page
    bool picture = false; // has a drawn picture
    QString otherPicture; // a picture address that is not the stand-in's (not http)
};

// The feed of the last three months up to now, newest first (ties by id),
// built from the market's days and companies.
std::vector<FeedItem> buildNewsFeed(MarketService &market, const QDateTime &now);

struct NewsFeedQuery {
    int limit = 20;
    std::optional<QString> cursor;
    std::optional<QString> symbol; // upper case
    std::optional<QString> source; // lower case
};

// The query of "/api/news"'s parameters; throws ApiError 400 for a limit
// outside 1..100 or not a number, an empty source or symbol, or an unlisted
// symbol.
NewsFeedQuery newsFeedQuery(const QString &limit, const std::optional<QString> &cursor,
    const std::optional<QString> &symbol, const std::optional<QString> &source, const QStringList &listed);

// {"items": [...], "nextCursor": text or null}; the cursor names the last
// item shown. Throws ApiError 400 for a cursor it never gave.
QJsonObject newsFeedPage(const std::vector<FeedItem> &feed, const NewsFeedQuery &query, const QUrl &base);

// The titles of the Nepal day's items, newest first (for a day without
// news, of the latest earlier day that has some), topped up to six from the
// days before.
QStringList newsTitlesOf(const std::vector<FeedItem> &feed, const QDate &nepalDay);

// The article page of an item (plain HTML) and its picture (PNG).
QByteArray articlePage(const FeedItem &item);
QByteArray pictureOf(const FeedItem &item);

} // namespace tessaron::standin
