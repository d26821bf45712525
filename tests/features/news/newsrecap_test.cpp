/*
 * Covers the way from a digest's numbered text to a ranked list of stories. Headlines are parsed
 * line by line, matched against the loaded news and turned into stories, with a text-only one
 * where nothing matches; the recap builder does this with a text given in the request or with
 * digests read from the inbox. In-memory repositories serve prepared pages and record how they
 * were read, so limits and read counts can be checked too. The day is Nepal's, judged from one
 * fixed time that is passed in.
 */
#include "features/news/newsrecap.h"

#include "asynctesting.h"
#include "features/desk_notifications/appnotification.h"
#include "features/desk_notifications/notificationrepository.h"
#include "features/news/newsrepository.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace newsrecap_cases {

const QDateTime recapNow(QDate(2025, 3, 5), QTime(9, 0), Qt::UTC); // 14:45 in Nepal

NewsModel item(const char *id, const char *title, const char *url = nullptr, QDateTime at = recapNow.addSecs(-3600))
{
    NewsModel news;
    news.id = QString::fromLatin1(id);
    news.title = QString::fromUtf8(title);
    news.publishedAt = at;
    if (url)
        news.url = QString::fromLatin1(url);
    return news;
}

// Serves the same page whatever the cursor or filter, and logs what was asked.
class ServedNews : public NewsRepository {
public:
    QCoro::Task<NewsListResult> getNews(
        int limit, std::optional<QString> cursor, std::optional<QString>, std::optional<QString>) override
    {
        limits.append(limit);
        cursors.append(cursor.value_or(QString()));
        co_return page;
    }
    NewsListResult page;
    QList<int> limits;
    QStringList cursors;
};

class ServedInbox : public NotificationRepository {
public:
    ServedInbox() : NotificationRepository(nullptr) { }
    QCoro::Task<NotificationPage> fetchNotifications(int, std::optional<QString> cursor) override
    {
        // A cursor is the index of a page, and none means page 0. Past the end comes an empty page
        // without a cursor.
        const int index = cursor ? cursor->toInt() : 0;
        ++reads;
        co_return index < pages.size() ? pages[index] : NotificationPage {};
    }
    QList<NotificationPage> pages;
    int reads = 0;
};

AppNotification digest(const char *id, const QDateTime &at, const char *body, const char *type = "news_digest")
{
    AppNotification n;
    n.id = QString::fromLatin1(id);
    n.type = QString::fromLatin1(type);
    n.body = QString::fromUtf8(body);
    n.createdAt = at;
    return n;
}

QStringList titlesOf(const QList<RecapStory> &stories)
{
    QStringList titles;
    // Title and rank are joined, as in Banks lead#1, so one list compares order, matching and rank
    // at once.
    for (const RecapStory &story : stories)
        titles.append(story.news.title + QLatin1Char('#') + QString::number(story.rank));
    return titles;
}

} // namespace newsrecap_cases

using namespace newsrecap_cases;

TEST(DigestHeadlines, ParsesNumberedLinesOnly)
{
    const struct {
        const char *text;
        QStringList headlines;
    } cases[] = {
        {"Today's top news\n1. Banks lead\n2) Hydro issues draw record demand...",
            {"Banks lead", "Hydro issues draw record demand..."}},
        {"  3 .  Spaced out   \n\n4)x\n5.   \nno number", {"Spaced out", "x"}},
        {"Heading only", {}},
        {"", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(digestheadlines::parse(QString::fromUtf8(c.text)), c.headlines) << c.text;
}

TEST(DigestHeadlines, MatchesWholeTitlesOrTheStartOfACutShortOne)
{
    const QList<NewsModel> items = {item("a", "Banks lead the market higher"),
        item("b", "Hydropower issues draw record demand from retail investors"), item("c", "Banks lead")};
    // Case and runs of blanks are ignored. A headline counts as cut only when it ends in dots or
    // an ellipsis; then the start of a title is enough. A headline longer than the title does not
    // match.
    const struct {
        const char *headline;
        const char *matched; // none: nullptr
    } cases[] = {
        {"BANKS  LEAD THE   market higher", "a"},
        {"  banks lead the market higher ", "a"},
        {"Banks lead", "c"}, // whole title only: not the longer "a"
        {"Hydropower issues draw...", "b"},
        {"Hydropower issues draw …", "b"},
        {"Hydropower issues draw", nullptr},
        {"Banks lead the market higher today", nullptr},
        {"   ", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.headline);
        const auto found = digestheadlines::match(QString::fromUtf8(c.headline), items);
        ASSERT_EQ(found.has_value(), c.matched != nullptr);
        if (found) {
            EXPECT_EQ(found->id, QLatin1String(c.matched));
        }
    }
}

TEST(DigestHeadlines, UnmatchedHeadlinesBecomeTextOnlyStories)
{
    const QDateTime sent = recapNow.addSecs(-600);
    const QList<RecapStory> stories = digestheadlines::stories(
        QStringLiteral("Top news\n1. Banks lead the market higher\n2) Nothing like this was published..."),
        {item("a", "Banks lead the market higher", "http://127.0.0.1/a")}, QStringLiteral("digest"), sent);
    ASSERT_EQ(stories.size(), 2);
    EXPECT_EQ(stories[0].news.id, QStringLiteral("a"));
    EXPECT_EQ(stories[0].rank, 1);
    const NewsModel &placeholder = stories[1].news;
    EXPECT_EQ(stories[1].rank, 2);
    // The id counts from 0 and the rank from 1, so the second headline is digest#1 with rank 2.
    EXPECT_EQ(placeholder.id, QStringLiteral("digest#1"));
    // Three dots at the end become one ellipsis character.
    EXPECT_EQ(placeholder.title, QStringLiteral("Nothing like this was published…"));
    EXPECT_EQ(placeholder.publishedAt, sent);
    EXPECT_FALSE(placeholder.hasLink() || placeholder.hasImage() || placeholder.source || placeholder.symbol);
}

TEST(RecapBatches, NextTakesEightUnseenTitledItems_KeysPreferTheLink)
{
    QList<NewsModel> pool;
    for (int i = 0; i < 12; ++i)
        pool.append(item(QByteArray::number(i).constData(), i == 2 ? "  " : "News", nullptr));
    pool[5].url = QStringLiteral("  http://127.0.0.1/five  ");
    pool[6].url = QStringLiteral("   ");
    EXPECT_EQ(recapbatches::keyOf(pool[5]), QStringLiteral("http://127.0.0.1/five"));
    // A blank link does not count as one, so the key falls back to the id.
    EXPECT_EQ(recapbatches::keyOf(pool[6]), QStringLiteral("id:6"));
    const QSet<QString> seen {QStringLiteral("id:0"), QStringLiteral("http://127.0.0.1/five")};
    QStringList ids;
    for (const NewsModel &news : recapbatches::next(pool, seen))
        ids.append(news.id);
    // Of twelve items, 0 and 5 are seen and 2 has a blank title. Nine remain, and the limit of
    // eight leaves 11 for the next batch.
    EXPECT_EQ(ids, (QStringList {"1", "3", "4", "6", "7", "8", "9", "10"}));
    EXPECT_TRUE(recapbatches::next({}, {}).isEmpty());

    // Today is Nepal's today: 18:30 UTC yesterday is already today there.
    QList<NewsModel> dated = {item("t1", "A", nullptr, QDateTime(QDate(2025, 3, 4), QTime(18, 30), Qt::UTC)),
        item("y1", "B", nullptr, QDateTime(QDate(2025, 3, 4), QTime(18, 0), Qt::UTC)), item("t2", " ", nullptr)};
    // With 5:45 added, t1 falls at 00:15 today and y1 at 23:45 yesterday. t2 is counted in spite
    // of its blank title, which makes two.
    EXPECT_EQ(recapbatches::remainingToday(dated, {}, recapNow), 2);
    EXPECT_EQ(recapbatches::remainingToday(dated, {QStringLiteral("id:t2")}, recapNow), 1);
}

TEST(NewsRecap, ARequestsTextIsTheWholeRecap_NoInboxRead)
{
    ServedNews news;
    news.page = {{item("a", "Banks lead", "http://127.0.0.1/a")}, QStringLiteral("c2")};
    ServedInbox inbox;
    const QDateTime sent = recapNow.addSecs(-7200);
    const NewsRecap recap
        = test::waitFor(buildNewsRecap(news, inbox, {QStringLiteral("1. Banks lead\n2. Unknown"), sent}, recapNow));
    EXPECT_EQ(titlesOf(recap.stories), (QStringList {"Banks lead#1", "Unknown#2"}));
    EXPECT_EQ(recap.stories[1].news.id, QStringLiteral("digest#1"));
    // The request's own time becomes the digest's, and the news page's cursor is passed through.
    EXPECT_EQ(recap.digestAt, sent);
    EXPECT_EQ(recap.nextCursor, QStringLiteral("c2"));
    EXPECT_EQ(news.limits, QList<int> {100});
    EXPECT_EQ(inbox.reads, 0);
}

TEST(NewsRecap, TodaysDigestsNewestFirst_OrTheNewestAlone)
{
    const QList<NewsModel> items = {item("a", "Banks lead", "http://127.0.0.1/a"), item("b", "Hydro rises"),
        item("c", "Bonus declared", "http://127.0.0.1/c")};
    struct Case {
        const char *name;
        QList<NotificationPage> pages;
        QStringList stories;
        std::optional<QDateTime> digestAt;
    };
    // Morning is 04:00 UTC and noon 08:00, both on the fixed day in Nepal.
    const QDateTime morning = recapNow.addSecs(-5 * 3600), noon = recapNow.addSecs(-3600);
    const QDateTime earlier = recapNow.addDays(-2), older = recapNow.addDays(-3);
    // In the first case the newer digest comes first although the page lists it last. Banks lead
    // is rank 1 there and rank 2 in the older one, so it is kept once as #1; Bonus declared then
    // follows with its own rank 1. The entry of type news is skipped.
    const Case cases[] = {
        {"two of today: the newer wins a shared item, ranks restart",
            {{{digest("old", morning, "1. Bonus declared\n2. Banks lead"), digest("x", noon, "1. not a digest", "news"),
                  digest("new", noon, "1. banks lead\n2. hydro rises")},
                std::nullopt}},
            {"Banks lead#1", "Hydro rises#2", "Bonus declared#1"}, noon},
        {"only earlier days: the newest alone",
            {{{digest("e1", older, "1. Bonus declared"), digest("e2", earlier, "1. Hydro rises")}, std::nullopt}},
            {"Hydro rises#1"}, earlier},
        {"no digest", {{{digest("n", noon, "1. Banks lead", "news")}, std::nullopt}}, {}, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ServedNews news;
        news.page = {items, std::nullopt};
        ServedInbox inbox;
        inbox.pages = c.pages;
        const NewsRecap recap = test::waitFor(buildNewsRecap(news, inbox, {}, recapNow));
        // The expected titles have the news item's spelling, not the digest's lower case, because
        // a matched story carries the item.
        EXPECT_EQ(titlesOf(recap.stories), c.stories);
        EXPECT_EQ(recap.digestAt, c.digestAt);
        // The loaded news comes back whole, even when there is no digest.
        EXPECT_EQ(recap.items.size(), 3);
    }
}

TEST(NewsRecap, RecentDigestsReadAtMostThreePages_StoppingPastTwoDays)
{
    const auto pageOf = [](std::initializer_list<AppNotification> items, const char *next) {
        NotificationPage page;
        page.items = items;
        if (next)
            page.nextCursor = QString::fromLatin1(next);
        return page;
    };
    {
        ServedInbox inbox;
        // All five digests are within minutes of now and each page names a next one, so nothing
        // but the page limit can stop the reading.
        for (int i = 0; i < 5; ++i)
            inbox.pages.append(pageOf({digest("d", recapNow.addSecs(-60 * i), "1. x")}, QByteArray::number(i + 1)));
        EXPECT_EQ(test::waitFor(recentDigests(inbox, recapNow)).size(), 3);
        EXPECT_EQ(inbox.reads, 3);
    }
    {
        // A page ending before the limit is the last; its old digest stays.
        ServedInbox inbox;
        // The second entry is three days old, past the two-day limit, so cursor 1 is not followed
        // and the other page stays unread.
        inbox.pages = {pageOf({digest("new", recapNow, "1. x"), digest("old", recapNow.addDays(-3), "1. y")}, "1"),
            pageOf({digest("never", recapNow, "1. z")}, nullptr)};
        const QList<AppNotification> digests = test::waitFor(recentDigests(inbox, recapNow));
        EXPECT_EQ(inbox.reads, 1);
        ASSERT_EQ(digests.size(), 2);
        EXPECT_EQ(digests[0].id, QStringLiteral("new"));
    }
}
