/*
 * Drives a news feed through its paging by hand: the repository keeps each request open until a
 * test answers or fails it by number, so the order of replies is under the test's control. The
 * request log and the held calls grow together, and an index means the same request in both.
 * Building a feed sends request 0 at once, and later loads and refreshes take the following
 * numbers. The tests then look at the ids, phase and flags the feed shows between replies.
 */
#include "features/news/newsfeed.h"

#include "asynctesting.h"
#include "core/network/rest/restfailure.h"
#include "heldcalls.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

struct SentPage {
    int limit;
    std::optional<QString> cursor;
    std::optional<QString> symbol;
    std::optional<QString> source;
};

// Holds every page until the test answers it.
class HeldNews : public NewsRepository {
public:
    QCoro::Task<NewsListResult> getNews(
        int limit, std::optional<QString> cursor, std::optional<QString> symbol, std::optional<QString> source) override
    {
        // Logged before the call is held, so a test can read the arguments while the reply is
        // still open.
        sent.push_back({limit, cursor, symbol, source});
        return calls.call();
    }
    test::HeldCalls<NewsListResult> calls;
    std::vector<SentPage> sent;
};

NewsModel item(const QString &id)
{
    NewsModel news;
    news.id = id;
    news.title = QStringLiteral("Title ") + id;
    news.publishedAt = QDateTime(QDate(2025, 3, 5), QTime(8, 0), Qt::UTC);
    return news;
}

NewsListResult page(std::initializer_list<const char *> ids, std::optional<QString> cursor)
{
    NewsListResult result;
    for (const char *id : ids)
        result.items.append(item(QString::fromLatin1(id)));
    result.nextCursor = std::move(cursor);
    return result;
}

QStringList idsOf(const NewsFeedNotifier &feed)
{
    QStringList ids;
    for (const NewsModel &news : feed.items())
        ids.append(news.id);
    return ids;
}

RestFailure transportFailure()
{
    return RestFailure(RestRequest {}, std::nullopt, HttpErrorType::connectionError, QStringLiteral("offline"));
}

} // namespace

TEST(NewsFeed, FirstPageAsksTwentyWithTheQuery_ThenAppendsOnlyNewIds)
{
    HeldNews news;
    // The feed is declared after the repository it is given, so it is destroyed first when the
    // test ends.
    NewsFeedNotifier feed({std::nullopt, NewsSource::sharesansar}, news);
    ASSERT_EQ(news.sent.size(), 1u);
    EXPECT_EQ(news.sent[0].limit, 20);
    EXPECT_FALSE(news.sent[0].cursor);
    EXPECT_EQ(news.sent[0].source, QStringLiteral("sharesansar"));
    EXPECT_EQ(feed.phase(), QStringLiteral("load"));

    news.calls.answer(0, page({"a", "b", "c"}, QStringLiteral("p2")));
    EXPECT_EQ(feed.phase(), QStringLiteral("data"));
    EXPECT_TRUE(feed.hasMore());

    auto more = feed.loadMore();
    EXPECT_TRUE(feed.isLoadingMore()); // before any wait
    auto again = feed.loadMore(); // one request at a time
    // This finishes although request 1 is still open, which shows that the second call did not
    // queue behind it.
    test::waitFor(std::move(again));
    ASSERT_EQ(news.sent.size(), 2u);
    EXPECT_EQ(news.sent[1].cursor, QStringLiteral("p2"));
    // Ids b and c are already listed, so of these four items d and e are added, in the order they
    // came.
    news.calls.answer(1, page({"b", "d", "c", "e"}, std::nullopt));
    test::waitFor(std::move(more));
    EXPECT_EQ(idsOf(feed), (QStringList {"a", "b", "c", "d", "e"}));
    EXPECT_FALSE(feed.hasMore());
    EXPECT_FALSE(feed.isLoadingMore());

    test::waitFor(feed.loadMore()); // the feed has ended
    EXPECT_EQ(news.sent.size(), 2u);
}

TEST(NewsFeed, ALateNextPageNeverLandsOnARefreshedList)
{
    HeldNews news;
    NewsFeedNotifier feed({}, news);
    news.calls.answer(0, page({"a", "b"}, QStringLiteral("p2")));
    auto more = feed.loadMore();
    auto refresh = feed.refreshFeed();
    // Three requests are out: the first page, the next page still open, and the refresh, which
    // does not wait for it.
    ASSERT_EQ(news.sent.size(), 3u);
    EXPECT_FALSE(news.sent[2].cursor);
    EXPECT_EQ(feed.phase(), QStringLiteral("data")); // the old list stays while reloading
    news.calls.answer(2, page({"x", "y"}, QStringLiteral("q2")));
    EXPECT_EQ(idsOf(feed), (QStringList {"x", "y"}));
    // The late reply is dropped whole: neither its item c nor its cursor p3 is taken.
    news.calls.answer(1, page({"c"}, QStringLiteral("p3")));
    test::waitFor(std::move(more));
    EXPECT_EQ(idsOf(feed), (QStringList {"x", "y"}));
    // The refreshed list pages on from its own cursor.
    auto next = feed.loadMore();
    ASSERT_EQ(news.sent.size(), 4u);
    EXPECT_EQ(news.sent[3].cursor, QStringLiteral("q2"));
    news.calls.answer(3, page({"z"}, std::nullopt));
    test::waitFor(std::move(next));
    EXPECT_EQ(idsOf(feed), (QStringList {"x", "y", "z"}));
}

TEST(NewsFeed, FailuresOfPagesAndRefreshes)
{
    // A next page failing in transport changes nothing and may be asked again.
    HeldNews news;
    NewsFeedNotifier feed({QStringLiteral("DEUBL"), std::nullopt}, news);
    EXPECT_EQ(news.sent[0].symbol, QStringLiteral("DEUBL"));
    news.calls.answer(0, page({"a"}, QStringLiteral("p2")));
    auto more = feed.loadMore();
    // The failure ends quietly for the awaiting call, unlike the format error below, and cursor p2
    // is kept for the next try.
    news.calls.fail(1, transportFailure());
    test::waitFor(std::move(more));
    EXPECT_EQ(idsOf(feed), QStringList {"a"});
    EXPECT_TRUE(feed.hasMore());
    EXPECT_FALSE(feed.isLoadingMore());

    // A malformed next page reaches the caller; the list stays.
    auto malformed = feed.loadMore();
    EXPECT_EQ(news.sent[2].cursor, QStringLiteral("p2"));
    news.calls.fail(2, NewsFormatError("bad"));
    // The task rethrows what the feed lets through, so the error shows up at the wait.
    EXPECT_THROW(test::waitFor(std::move(malformed)), NewsFormatError);
    EXPECT_EQ(idsOf(feed), QStringList {"a"});

    // A failed refresh shows the error view.
    auto refresh = feed.refreshFeed();
    // The list still held item a, yet the phase turns to err: a failed refresh is not hidden
    // behind old items.
    news.calls.fail(3, transportFailure());
    test::waitFor(std::move(refresh));
    EXPECT_EQ(feed.phase(), QStringLiteral("err"));
    EXPECT_FALSE(feed.error().isEmpty());

    // An empty first page is data, not an error.
    auto retry = feed.refreshFeed();
    news.calls.answer(4, page({}, std::nullopt));
    test::waitFor(std::move(retry));
    EXPECT_EQ(feed.phase(), QStringLiteral("data"));
    EXPECT_TRUE(feed.isEmpty());
    EXPECT_FALSE(feed.hasMore());
}

TEST(NewsFeed, TheFirstItemIsFeaturedWhenItHasAPictureField)
{
    // What matters is whether the optional is set: a null string inside it still makes the first
    // item featured.
    const struct {
        std::optional<QString> picture;
        bool featured;
    } cases[] = {{std::nullopt, false}, {QString(), true}, {QStringLiteral("http://127.0.0.1/p.png"), true}};
    for (const auto &c : cases) {
        HeldNews news;
        NewsFeedNotifier feed({}, news);
        NewsListResult first = page({"a", "b"}, std::nullopt);
        first.items[0].imageUrl = c.picture;
        news.calls.answer(0, first);
        EXPECT_EQ(feed.featuredFirst(), c.featured);
    }
}
