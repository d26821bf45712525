#pragma once

#include "features/news/newsmodel.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

#include <qcorotask.h>

namespace tessaron {

class NewsRepository;
class NotificationRepository;
struct AppNotification;

// One story of a recap: the item shown and its place in its digest (0 for
// the stories of later batches, which show no rank).
struct RecapStory {
    NewsModel news;
    int rank = 0;

    bool operator==(const RecapStory &) const = default;
};

// What a recap is built from: one digest's body and time, or neither (the
// recent digests of the inbox).
struct NewsRecapRequest {
    std::optional<QString> text;
    std::optional<QDateTime> time;

    bool operator==(const NewsRecapRequest &) const = default;
};

inline QString providerKey(const NewsRecapRequest &request)
{
    return request.text || request.time ? QString::number(request.time ? request.time->toMSecsSinceEpoch() : -1)
            + QLatin1Char('|') + request.text.value_or(QString())
                                        : QStringLiteral("default");
}

struct NewsRecap {
    QList<RecapStory> stories;
    std::optional<QDateTime> digestAt;
    QList<NewsModel> items; // the latest news page: the pool of later batches
    std::optional<QString> nextCursor;
};

namespace digestheadlines {
// The numbered lines ("1. ...", "2) ...") of a digest, in order.
QStringList parse(const QString &text);
// Blanks to one, trimmed, lower case.
QString normalized(const QString &text);
// The first item whose title is the headline, or begins with it when the
// headline is cut short ("..." or "…").
std::optional<NewsModel> match(const QString &headline, const QList<NewsModel> &items);
// One story per headline, ranked from 1: the matched item, or a text-only
// one (id digestId#index, the headline ending in one "…", the digest's time).
QList<RecapStory> stories(
    const QString &text, const QList<NewsModel> &items, const QString &digestId, const QDateTime &digestTime);
} // namespace digestheadlines

namespace recapbatches {
constexpr int batchSize = 8;
// The trimmed link, or "id:" and the id without one.
QString keyOf(const NewsModel &news);
// At most 8 unseen items with a title, in pool order.
QList<NewsModel> next(const QList<NewsModel> &pool, const QSet<QString> &seen);
// Unseen items of the pool published on today's Nepal date.
int remainingToday(const QList<NewsModel> &pool, const QSet<QString> &seen, const QDateTime &now);
bool isToday(const QDateTime &time, const QDateTime &now);
} // namespace recapbatches

// The inbox's digests of the last pages read (at most 3 of 50), newest
// first; paging stops at a page older than 48 hours.
QCoro::Task<QList<AppNotification>> recentDigests(NotificationRepository &inbox, QDateTime now);

// The recap of a request: from its text alone, or from today's digests (the
// newest one alone when none is of today), newer digests winning a shared
// item; the latest 100 items are the pool.
QCoro::Task<NewsRecap> buildNewsRecap(
    NewsRepository &news, NotificationRepository &inbox, NewsRecapRequest request, QDateTime now);

} // namespace tessaron
