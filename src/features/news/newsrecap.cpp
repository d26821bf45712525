/*
 * Turns numbered digest texts into ranked stories and picks the batches that follow them.
 * buildNewsRecap() starts the news request, takes its digests from the request or from the inbox,
 * then runs each body through parse() and match() against the fetched page. The same page goes
 * back to the caller as the pool from which next() later draws. Nothing here keeps state between
 * calls, so the set of seen keys belongs to the caller.
 */
#include "features/news/newsrecap.h"

#include "core/time/markettime.h"
#include "features/desk_notifications/appnotification.h"
#include "features/desk_notifications/notificationrepository.h"
#include "features/news/newsrepository.h"

#include <QRegularExpression>

#include <algorithm>

namespace tessaron {

namespace digestheadlines {

QStringList parse(const QString &text)
{
    // Blanks around the number and after the mark are optional, so both "2) Banks rise" and "
    // 2.Banks rise " give "Banks rise". Rows without a number are dropped.
    static const QRegularExpression line(QStringLiteral("^\\s*\\d+\\s*[.)]\\s*(.+?)\\s*$"));
    QStringList headlines;
    for (const QString &row : text.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch found = line.match(row);
        if (!found.hasMatch())
            continue;
        const QString headline = found.captured(1).trimmed();
        if (!headline.isEmpty())
            headlines.append(headline);
    }
    return headlines;
}

QString normalized(const QString &text)
{
    return text.simplified().toLower();
}

std::optional<NewsModel> match(const QString &headline, const QList<NewsModel> &items)
{
    // Both sides go through normalized(), so case and runs of blanks do not matter.
    QString wanted = normalized(headline);
    if (wanted.isEmpty())
        return std::nullopt;
    bool cutShort = false;
    if (wanted.endsWith(QStringLiteral("…"))) {
        wanted.chop(1);
        cutShort = true;
    } else if (wanted.endsWith(QLatin1String("..."))) {
        wanted.chop(3);
        cutShort = true;
    }
    // "Banks rise ..." leaves a blank at the end once the dots are chopped, and startsWith() would
    // then fail on a title such as "Banks rises".
    wanted = wanted.trimmed();
    for (const NewsModel &item : items) {
        const QString title = normalized(item.title);
        if (cutShort ? title.startsWith(wanted) : title == wanted)
            return item;
    }
    return std::nullopt;
}

QList<RecapStory> stories(
    const QString &text, const QList<NewsModel> &items, const QString &digestId, const QDateTime &digestTime)
{
    QList<RecapStory> result;
    const QStringList headlines = parse(text);
    for (qsizetype i = 0; i < headlines.size(); ++i) {
        // The rank counts the parsed headlines, not the printed numbers: rows "1." and "3." become
        // ranks 1 and 2.
        const int rank = int(i) + 1;
        if (std::optional<NewsModel> found = match(headlines[i], items)) {
            result.append({*found, rank});
            continue;
        }
        NewsModel placeholder;
        // The id uses the index from 0 while the rank starts at 1, so the third headline of digest
        // "d7" is "d7#2" with rank 3. It stays unique within the digest.
        placeholder.id = digestId + QLatin1Char('#') + QString::number(i);
        QString title = headlines[i];
        if (title.endsWith(QLatin1String("...")))
            title = title.chopped(3) + QStringLiteral("…");
        placeholder.title = title;
        placeholder.publishedAt = digestTime;
        result.append({placeholder, rank});
    }
    return result;
}

} // namespace digestheadlines

namespace recapbatches {

QString keyOf(const NewsModel &news)
{
    // A blank link counts as none. The "id:" prefix keeps an id from being taken for a link.
    const QString link = news.url.value_or(QString()).trimmed();
    return link.isEmpty() ? QStringLiteral("id:") + news.id : link;
}

// The seen set is only read here: unless the caller adds the keys of a batch it uses, the next
// call returns the same items.
QList<NewsModel> next(const QList<NewsModel> &pool, const QSet<QString> &seen)
{
    QList<NewsModel> batch;
    for (const NewsModel &item : pool) {
        if (batch.size() >= batchSize)
            break;
        if (item.title.trimmed().isEmpty() || seen.contains(keyOf(item)))
            continue;
        batch.append(item);
    }
    return batch;
}

bool isToday(const QDateTime &time, const QDateTime &now)
{
    // Days change at Nepal midnight, not UTC: 18:00 UTC is 23:45 there and 18:30 UTC is 00:15 of
    // the next day.
    return MarketTime::toNepal(time).date() == MarketTime::toNepal(now).date();
}

int remainingToday(const QList<NewsModel> &pool, const QSet<QString> &seen, const QDateTime &now)
{
    return int(std::count_if(pool.begin(), pool.end(),
        [&](const NewsModel &item) { return isToday(item.publishedAt, now) && !seen.contains(keyOf(item)); }));
}

} // namespace recapbatches

QCoro::Task<QList<AppNotification>> recentDigests(NotificationRepository &inbox, QDateTime now)
{
    // 172800 seconds are 48 hours. The limit ends the paging but filters nothing, so older digests
    // on a page already read are kept.
    const QDateTime limit = now.addSecs(-172800);
    QList<AppNotification> digests;
    std::optional<QString> cursor;
    for (int page = 0; page < 3; ++page) {
        QCoro::Task<NotificationPage> call = inbox.fetchNotifications(50, cursor);
        const NotificationPage got = co_await std::move(call);
        for (const AppNotification &n : got.items) {
            if (n.type == QLatin1String("news_digest"))
                digests.append(n);
        }
        // Judging a page by its last item relies on the inbox listing newest first.
        if (!got.nextCursor || got.items.isEmpty() || got.items.last().createdAt < limit)
            break;
        cursor = got.nextCursor;
    }
    std::stable_sort(digests.begin(), digests.end(),
        [](const AppNotification &a, const AppNotification &b) { return a.createdAt > b.createdAt; });
    co_return digests;
}

QCoro::Task<NewsRecap> buildNewsRecap(
    NewsRepository &news, NotificationRepository &inbox, NewsRecapRequest request, QDateTime now)
{
    // The news is asked for at once; the digests are read meanwhile.
    QCoro::Task<NewsListResult> latest = news.getNews(100);
    NewsRecap recap;
    if (request.text && !request.text->trimmed().isEmpty()) {
        const QDateTime digestTime = request.time.value_or(now);
        const NewsListResult page = co_await std::move(latest);
        recap.stories = digestheadlines::stories(*request.text, page.items, QStringLiteral("digest"), digestTime);
        // Without a request time this stays empty, although text-only stories are then dated now.
        recap.digestAt = request.time;
        recap.items = page.items;
        recap.nextCursor = page.nextCursor;
        co_return recap;
    }
    QCoro::Task<QList<AppNotification>> reading = recentDigests(inbox, now);
    const QList<AppNotification> digests = co_await std::move(reading);
    const NewsListResult page = co_await std::move(latest);
    recap.items = page.items;
    recap.nextCursor = page.nextCursor;
    if (digests.isEmpty())
        co_return recap;
    QList<AppNotification> selected;
    for (const AppNotification &digest : digests) {
        if (recapbatches::isToday(digest.createdAt, now))
            selected.append(digest);
    }
    // The list is sorted newest first, so this is the latest digest.
    if (selected.isEmpty())
        selected.append(digests.first());
    QSet<QString> taken;
    for (const AppNotification &digest : selected) {
        for (const RecapStory &story : digestheadlines::stories(digest.body, page.items, digest.id, digest.createdAt)) {
            // The newest digest is read first, so its copy of a shared story stays. Ranks are kept
            // from each digest and can repeat in the merged list.
            const QString identity = story.news.url ? *story.news.url : story.news.title.toLower();
            if (taken.contains(identity))
                continue;
            taken.insert(identity);
            recap.stories.append(story);
        }
    }
    recap.digestAt = selected.first().createdAt;
    co_return recap;
}

} // namespace tessaron
