/*
 * Tests the model behind the desk news page, with neither QML nor a network. The feed and recap
 * notifiers are real and ask PageNews, whose requests stay open until a test answers or fails them
 * by index. DeskPage plays the part of the page: when the model signals a change, it finds or
 * creates the feed for the current query and hands it back. A test steers the model, settles a
 * request and then reads the list, selection, titles and footer. Further cases check the desknews
 * functions for scrolling, opening an item and showing its time.
 */
#include "features/news/desknewspage.h"

#include "core/network/rest/restfailure.h"
#include "fakeclock.h"
#include "features/desk_notifications/notificationrepository.h"
#include "features/news/newsfeed.h"
#include "features/news/newsrecapnotifier.h"
#include "heldcalls.h"
#include "kits/desk/deskformat.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

using namespace tessaron;

namespace desknewspage_cases {

struct PageAsked {
    std::optional<QString> cursor;
    std::optional<QString> symbol;
    std::optional<QString> source;
};

// Holds every page until the test answers it.
class PageNews : public NewsRepository {
public:
    QCoro::Task<NewsListResult> getNews(
        int, std::optional<QString> cursor, std::optional<QString> symbol, std::optional<QString> source) override
    {
        // Each request is recorded just before it is held, so both lists stay in step: sent[1]
        // describes the request that calls.answer(1, ...) settles.
        sent.push_back({cursor, symbol, source});
        return calls.call();
    }
    test::HeldCalls<NewsListResult> calls;
    std::vector<PageAsked> sent;
};

class PageDigest : public NotificationRepository {
public:
    PageDigest() : NotificationRepository(nullptr) { }
    QCoro::Task<NotificationPage> fetchNotifications(int, std::optional<QString>) override
    {
        // An empty body stands for an inbox without a digest. Either way the answer comes without
        // being held, so in the recap tests only the news request is left for the test to settle.
        if (body.isEmpty())
            co_return NotificationPage {};
        AppNotification digest;
        digest.id = QStringLiteral("d1");
        digest.type = QStringLiteral("news_digest");
        digest.body = body;
        digest.createdAt = QDateTime(QDate(2025, 3, 5), QTime(5, 0), Qt::UTC);
        co_return NotificationPage {{digest}, std::nullopt};
    }
    QString body;
};

NewsModel pageItem(const QString &id)
{
    NewsModel news;
    news.id = id;
    // The title follows from the id: item "b" is "Title b". The digests in the recap tests quote
    // these titles to point at items.
    news.title = QStringLiteral("Title ") + id;
    news.publishedAt = QDateTime(QDate(2025, 3, 5), QTime(4, 0), Qt::UTC);
    return news;
}

// Leaving out the cursor makes this the last page, after which the footer says "none" and
// loadMore() returns false.
NewsListResult newsPage(QStringList ids, std::optional<QString> cursor = {})
{
    NewsListResult result;
    for (const QString &id : ids)
        result.items.append(pageItem(id));
    result.nextCursor = std::move(cursor);
    return result;
}

QStringList pageIdsOf(const DeskNewsPageModel &model)
{
    QStringList ids;
    for (const NewsModel &news : model.itemList())
        ids.append(news.id);
    return ids;
}

RestFailure offline()
{
    return RestFailure(RestRequest {}, std::nullopt, HttpErrorType::connectionError, QStringLiteral("offline"));
}

// The page as its QML runs it: the feed of the model's query is watched
// (kept, like a provider, while the test holds it) and handed back.
struct DeskPage {
    DeskPage()
    {
        // Called once by hand before the connection exists, so the all-news feed is in place from
        // the start and tests find its request waiting at index 0.
        watch();
        QObject::connect(&model, &DeskNewsPageModel::changed, &model, [this] { watch(); });
    }
    void watch()
    {
        // Keyed by the query's text, so going back to an earlier query finds the notifier made for
        // it instead of creating a second one.
        const QString key = model.query().debugText();
        auto found = feeds.find(key);
        if (found == feeds.end())
            found = feeds.emplace(key, std::make_unique<NewsFeedNotifier>(model.query(), news)).first;
        // Runs on every change signal, also when the feed is the one already set. In that case
        // setFeed() must not signal a change again, or the two would call each other without end.
        model.setFeed(found->second.get());
    }
    // The recap of one digest over the all-news page the test answers next.
    void withRecap(const QString &digest)
    {
        // Filled before the notifier is built, because the inbox answers at once with the body it
        // finds.
        inbox.body = digest;
        recap = std::make_unique<NewsRecapNotifier>(NewsRecapRequest {}, news, inbox, clock);
        model.setRecap(recap.get());
    }
    test::FakeClock clock;
    PageNews news;
    PageDigest inbox;
    DeskNewsPageModel model;
    // Owns the notifiers, since the model is given plain pointers. Feeds stay here after a switch,
    // so a test can leave one and return to it.
    std::map<QString, std::unique_ptr<NewsFeedNotifier>> feeds;
    std::unique_ptr<NewsRecapNotifier> recap;
};

} // namespace desknewspage_cases

using namespace desknewspage_cases;

TEST(DeskNewsPage, FeedChoices_OneOfSourceOrStock)
{
    struct Case {
        const char *name;
        std::function<void(DeskNewsPageModel &)> steps;
        const char *title, *pane, *menu, *empty;
        std::optional<QString> symbol, source;
    };
    // A stock is the case where pane and menu differ: the pane says "_symbol" while the menu stays
    // on "_all". In the row on length, 26 characters are typed and the first 20 are kept, ending
    // in O. Title, empty text and query all use the shortened form.
    const Case cases[] = {
        {"all news at first", [](DeskNewsPageModel &) {}, "All news", "_all", "_all", "No news", {}, {}},
        {"a source", [](DeskNewsPageModel &m) { m.choose("sharesansar"); }, "ShareSansar", "sharesansar", "sharesansar",
            "No news from ShareSansar", {}, "sharesansar"},
        {"a typed stock, trimmed and upper case", [](DeskNewsPageModel &m) { m.showFeed({}, "  deubl "); }, "DEUBL",
            "_symbol", "_all", "No news for DEUBL", "DEUBL", {}},
        {"a stock of at most 20 characters", [](DeskNewsPageModel &m) { m.showFeed({}, "a&b=c d%ef/ghijklmnopqrstu"); },
            "A&B=C D%EF/GHIJKLMNO", "_symbol", "_all", "No news for A&B=C D%EF/GHIJKLMNO", "A&B=C D%EF/GHIJKLMNO", {}},
        {"a source clears the stock",
            [](DeskNewsPageModel &m) {
                m.showFeed({}, "DEUBL");
                m.choose("merolagani");
            },
            "Merolagani", "merolagani", "merolagani", "No news from Merolagani", {}, "merolagani"},
        {"a stock clears the source",
            [](DeskNewsPageModel &m) {
                m.choose("merolagani");
                // A source and a stock are given together here; the stock wins and the query ends
                // up without a source.
                m.showFeed("merolagani", "SAGBL");
            },
            "SAGBL", "_symbol", "_all", "No news for SAGBL", "SAGBL", {}},
        {"an unknown value changes nothing",
            [](DeskNewsPageModel &m) {
                m.choose("nepse");
                // The text has to match the wire name "sharesansar"; this one doesn't, so the
                // earlier choice of "nepse" stands.
                m.choose("Share Sansar");
            },
            "NEPSE", "nepse", "nepse", "No news from NEPSE", {}, "nepse"},
        {"all news again",
            [](DeskNewsPageModel &m) {
                m.showFeed({}, "PHEBL");
                m.choose("_all");
            },
            "All news", "_all", "_all", "No news", {}, {}},
    };
    for (const Case &c : cases) {
        DeskPage p;
        // Each step that changes the query makes DeskPage watch the new feed, so nothing needs to
        // be watched by hand before the checks.
        c.steps(p.model);
        EXPECT_EQ(p.model.listTitle(), QString::fromUtf8(c.title)) << c.name;
        EXPECT_EQ(p.model.paneSelection(), QString::fromUtf8(c.pane)) << c.name;
        EXPECT_EQ(p.model.menuSelection(), QString::fromUtf8(c.menu)) << c.name;
        EXPECT_EQ(p.model.emptyTitle(), QString::fromUtf8(c.empty)) << c.name;
        // The way back to all news is offered only when a source or a stock narrows the list.
        EXPECT_EQ(p.model.emptyOffersAll(), c.symbol || c.source) << c.name;
        // The feed watched, and what it asked the server.
        ASSERT_TRUE(p.model.feed()) << c.name;
        EXPECT_TRUE(p.model.queryWatched()) << c.name;
        const NewsQuery asked = p.model.feed()->query();
        EXPECT_EQ(asked.symbol, c.symbol) << c.name;
        // The query holds the source as a typed value, turned back here into the text that goes to
        // the server.
        EXPECT_EQ(asked.source ? std::optional<QString>(newssource::wire(*asked.source)) : std::nullopt, c.source)
            << c.name;
        // Looks through all requests, because the first page and the steps in between send their
        // own. In "a source clears the stock", for example, all news and DEUBL come before
        // merolagani.
        const auto sent = std::find_if(p.news.sent.begin(), p.news.sent.end(),
            [&](const PageAsked &s) { return s.symbol == c.symbol && s.source == c.source; });
        EXPECT_NE(sent, p.news.sent.end()) << c.name;
    }
}

TEST(DeskNewsPage, TheSameFeedTwiceDoesNothing_TopStoriesThenItSwitchesBack)
{
    DeskPage p;
    QSignalSpy jumps(&p.model, &DeskNewsPageModel::jumpTop);
    p.model.choose("arthasansar");
    // The request of the feed just chosen. The one for all news, at index 0, stays open and plays
    // no part here.
    p.news.calls.answer(p.news.calls.last(), newsPage({"a", "b"}));
    p.model.select("b");
    p.model.choose("arthasansar");
    // The single jump comes from the first choice. Choosing the same source again adds none and
    // keeps the selection.
    EXPECT_EQ(jumps.count(), 1);
    EXPECT_EQ(p.model.selectedId(), QStringLiteral("b"));
    p.model.showTopStories();
    p.model.showTopStories();
    EXPECT_EQ(jumps.count(), 2);
    EXPECT_TRUE(p.model.topStoriesChosen());
    // The source is the same as before, but top stories were showing, so this counts as a switch
    // and brings the third jump.
    p.model.choose("arthasansar");
    EXPECT_FALSE(p.model.topStoriesChosen());
    EXPECT_EQ(jumps.count(), 3);
    EXPECT_EQ(p.model.selectedId(), QString()); // a switch clears the selection
}

TEST(DeskNewsPage, PagingByScrollAndLoadMore)
{
    struct Case {
        const char *name;
        double offset, maxOffset;
        bool topStories;
        bool asks;
    };
    // The limit is inclusive: 2000 - 1599 leaves 401 and asks for nothing, while 2000 - 1600
    // leaves exactly 400 and asks for the next page.
    const Case cases[] = {
        {"far from the end", 100, 2000, false, false},
        {"just short of 400 from the end", 1599, 2000, false, false},
        {"400 from the end", 1600, 2000, false, true},
        {"at the end", 2000, 2000, false, true},
        {"top stories never page", 2000, 2000, true, false},
    };
    for (const Case &c : cases) {
        DeskPage p;
        p.news.calls.answer(0, newsPage({"a", "b"}, QStringLiteral("p2")));
        if (c.topStories)
            p.model.showTopStories();
        // Counted after the setup, so only requests caused by the scroll itself are compared.
        const size_t before = p.news.sent.size();
        p.model.scrolled(c.offset, c.maxOffset);
        EXPECT_EQ(p.news.sent.size() > before, c.asks) << c.name;
    }

    DeskPage p;
    p.news.calls.answer(0, newsPage({"a", "b"}, QStringLiteral("p2")));
    EXPECT_EQ(p.model.footer(), QStringLiteral("more"));
    EXPECT_TRUE(p.model.loadMore());
    EXPECT_EQ(p.model.footer(), QStringLiteral("loading")); // at once, before the page comes
    EXPECT_FALSE(p.model.loadMore()); // one page at a time
    ASSERT_EQ(p.news.sent.size(), 2u);
    // The cursor handed out with the first page is what the second request has to carry.
    EXPECT_EQ(p.news.sent[1].cursor, QStringLiteral("p2"));
    // A network failure: the list and the footer's "Load more" come back.
    p.news.calls.fail(1, offline());
    EXPECT_EQ(p.model.footer(), QStringLiteral("more"));
    // The failed page didn't use up the cursor, so the same page can be asked for again, now as
    // request 2.
    EXPECT_TRUE(p.model.loadMore());
    // This page overlaps the first one: "b" comes a second time and is listed once. It brings no
    // cursor, which ends the paging.
    p.news.calls.answer(2, newsPage({"b", "c"}));
    EXPECT_EQ(pageIdsOf(p.model), (QStringList {"a", "b", "c"}));
    EXPECT_EQ(p.model.footer(), QStringLiteral("none"));
    EXPECT_FALSE(p.model.loadMore());
}

TEST(DeskNewsPage, AFeedSwitchPagesNothingUntilTheNewFeedIsWatched)
{
    DeskPage p;
    p.news.calls.answer(0, newsPage({"a"}, QStringLiteral("p2")));
    // Cuts the link that makes DeskPage follow the model. After the next choice the model wants
    // "nepse" but still holds the all-news feed, whose cursor "p2" would otherwise allow another
    // page.
    QObject::disconnect(&p.model, &DeskNewsPageModel::changed, &p.model, nullptr);
    p.model.choose("nepse");
    EXPECT_FALSE(p.model.queryWatched());
    const size_t before = p.news.sent.size();
    // The very end of the list, where a watched feed with a cursor would ask for more.
    p.model.scrolled(2000, 2000);
    EXPECT_FALSE(p.model.loadMore());
    EXPECT_EQ(p.news.sent.size(), before);
    p.watch();
    EXPECT_TRUE(p.model.queryWatched());
}

TEST(DeskNewsPage, AFailedReloadKeepsTheList_AFailedFirstLoadShowsTheError)
{
    DeskPage p;
    EXPECT_FALSE(p.model.hasItems());
    // Nothing has been answered yet, so the reader shows its placeholder rather than an empty
    // pane.
    EXPECT_TRUE(p.model.readerSkeleton());
    p.news.calls.answer(0, newsPage({"a", "b"}));
    // A reload of a feed that already has items. When it fails, only the busy state ends and the
    // old items stay.
    p.model.refresh();
    EXPECT_TRUE(p.model.busy());
    p.news.calls.fail(p.news.calls.last(), offline());
    EXPECT_FALSE(p.model.busy());
    EXPECT_EQ(pageIdsOf(p.model), (QStringList {"a", "b"}));
    EXPECT_TRUE(p.model.hasItems());

    p.model.choose("nepse");
    // This feed has never loaded, so there is no list to fall back on and the error is shown
    // instead.
    p.news.calls.fail(p.news.calls.last(), offline());
    EXPECT_FALSE(p.model.hasItems());
    EXPECT_FALSE(p.model.error().isEmpty());
    EXPECT_FALSE(p.model.readerSkeleton()); // outside top stories the reader is blank
}

TEST(DeskNewsPage, ArrowKeysMoveTheCurrentHeadlineWithinTheList)
{
    DeskPage p;
    EXPECT_EQ(p.model.move(1), -1); // no headlines: nothing
    p.news.calls.answer(0, newsPage({"a", "b", "c"}));
    EXPECT_EQ(p.model.currentId(), QStringLiteral("a")); // the first counts as current
    // The return value is the new index, kept within the list: with three headlines a step down
    // from 2 stays at 2, and five steps up from there end at 0.
    EXPECT_EQ(p.model.move(1), 1);
    EXPECT_EQ(p.model.currentId(), QStringLiteral("b"));
    EXPECT_EQ(p.model.move(1), 2);
    EXPECT_EQ(p.model.move(1), 2);
    EXPECT_EQ(p.model.move(-5), 0);
    EXPECT_EQ(p.model.move(-1), 0);
    // A selection the list no longer holds: the first is current again.
    p.model.select("gone");
    EXPECT_EQ(p.model.currentId(), QStringLiteral("a"));
    // With the selection gone the step counts from the first headline, so it lands on index 1.
    EXPECT_EQ(p.model.move(1), 1);
}

TEST(DeskNewsPage, KeysScrollTheCurrentEntryIntoView)
{
    struct Case {
        int index;
        double offset, viewport, maxOffset;
        // An empty optional means that the entry is fully in view and the list stays where it is.
        std::optional<double> to;
    };
    // Entries are 84 high below a top inset of 6.
    const Case cases[] = {
        {0, 0, 400, 2000, std::nullopt}, {3, 0, 400, 2000, std::nullopt}, // 258..342 is shown
        {4, 0, 400, 2000, 26.0}, // 342..426: its bottom to the viewport's
        {2, 300, 400, 2000, 174.0}, // above: its top
        {30, 0, 400, 2000, 2000.0}, // kept within the list
    };
    for (const Case &c : cases)
        EXPECT_EQ(desknews::scrollFor(c.index, c.offset, c.viewport, c.maxOffset), c.to) << c.index;
}

TEST(DeskNewsPage, WhereAnItemOpens)
{
    struct Case {
        std::optional<QString> url;
        const char *opens;
        bool browser;
    };
    // After trimming, an http or https address opens in the reader and may go to the browser.
    // Other text, including an address without a scheme, gets the sheet and no browser. A blank or
    // missing address opens nothing.
    const Case cases[] = {
        {QStringLiteral("https://example.org/a"), "reader", true},
        {QStringLiteral("  http://example.org/a "), "reader", true},
        {QStringLiteral("file:///etc/hosts"), "sheet", false},
        {QStringLiteral("javascript:alert(1)"), "sheet", false},
        {QStringLiteral("example.org/a"), "sheet", false},
        {QStringLiteral("   "), "", false},
        {std::nullopt, "", false},
    };
    for (const Case &c : cases) {
        NewsModel news = pageItem(QStringLiteral("a"));
        news.url = c.url;
        EXPECT_EQ(desknews::openingOf(news), QString::fromLatin1(c.opens)) << c.url.value_or("none").toStdString();
        EXPECT_EQ(desknews::opensInBrowser(news), c.browser) << c.url.value_or("none").toStdString();
    }
}

TEST(DeskNewsPage, ReaderTimes_ExactOrRelativeByPublisher)
{
    const QDateTime now(QDate(2025, 3, 5), QTime(6, 0), Qt::UTC);
    struct Case {
        const char *source;
        qint64 secondsAgo;
        QString text;
    };
    // The arthasansar rows get relative times and the sharesansar row an exact one. An item 60
    // seconds in the future still reads "Just now", and 100 seconds give "2m ago", not the 1 that
    // whole-minute division would yield.
    const Case cases[] = {
        {"arthasansar", 30, QStringLiteral("Just now")},
        {"arthasansar", -60, QStringLiteral("Just now")},
        {"arthasansar", 3 * 3600, QStringLiteral("3h ago")},
        {"arthasansar", 100, QStringLiteral("2m ago")},
        {"sharesansar", 3 * 3600, DeskFormat::dateTime(now.addSecs(-3 * 3600), now)},
    };
    for (const Case &c : cases) {
        NewsModel news = pageItem(QStringLiteral("a"));
        news.source = QString::fromLatin1(c.source);
        // Subtracting makes a negative secondsAgo a time after now.
        news.publishedAt = now.addSecs(-c.secondsAgo);
        EXPECT_EQ(desknews::readerTime(news, now), c.text) << c.source << " " << c.secondsAgo;
    }
}

TEST(DeskNewsPage, TopStoriesShowTheDigestsNumberedHeadlines)
{
    DeskPage p;
    p.news.calls.answer(0, newsPage({"a", "b"}, QStringLiteral("p2")));
    // The first headline equals the title of item "b" and becomes that item. The second matches no
    // item but still counts as a story, which is why the list has 2 entries and a step down
    // reaches number 2.
    p.withRecap(QStringLiteral("Top news\n1. Title b\n2. Something nobody wrote"));
    p.model.showTopStories();
    EXPECT_TRUE(p.model.readerSkeleton()); // no recap yet
    EXPECT_FALSE(p.model.hasItems());
    // The recap asks for a news page of its own, separate from the feed's request 0 answered
    // above. Until it arrives there are no stories to list.
    p.news.calls.answer(p.news.calls.last(), newsPage({"a", "b"}));
    ASSERT_EQ(p.model.count(), 2);
    EXPECT_EQ(p.model.itemList()[0].id, QStringLiteral("b"));
    EXPECT_EQ(p.model.numberOf("b"), 1);
    EXPECT_EQ(p.model.currentNumber(), 1);
    // The feed underneath still has the cursor "p2", but top stories offer no further page.
    EXPECT_EQ(p.model.footer(), QStringLiteral("none"));
    EXPECT_EQ(p.model.listKey(), QStringLiteral("top"));
    EXPECT_EQ(p.model.paneSelection(), QStringLiteral("_top"));
    EXPECT_EQ(p.model.storyCount(), 2);
    EXPECT_TRUE(p.model.digestAt().isValid());
    p.model.move(1);
    EXPECT_EQ(p.model.currentNumber(), 2);
    // Refreshing asks for the digest again, the stories shown meanwhile.
    const size_t before = p.news.sent.size();
    // The digest is asked for again while its stories are on show, so busy() and the unchanged
    // count hold at the same time.
    p.model.refresh();
    EXPECT_TRUE(p.model.busy());
    EXPECT_EQ(p.model.count(), 2);
    EXPECT_GT(p.news.sent.size(), before);
}

TEST(DeskNewsPage, ADigestWithoutStoriesFallsBackToTheFeed)
{
    DeskPage p;
    p.news.calls.answer(0, newsPage({"a", "b"}, QStringLiteral("p2")));
    // Leaves the inbox without a digest, so the recap ends up with no stories even though its news
    // page is answered.
    p.withRecap(QString());
    p.model.showTopStories();
    p.news.calls.answer(p.news.calls.last(), newsPage({"a", "b"}));
    // Chosen records what the user picked; active tells whether stories are really shown. With no
    // stories the list and the pane follow the feed, while the title still says "Top stories".
    EXPECT_TRUE(p.model.topStoriesChosen());
    EXPECT_FALSE(p.model.topStoriesActive());
    EXPECT_EQ(p.model.storyCount(), 0);
    EXPECT_EQ(pageIdsOf(p.model), (QStringList {"a", "b"}));
    // Items of a plain feed carry no number, which reads as 0.
    EXPECT_EQ(p.model.currentNumber(), 0);
    EXPECT_EQ(p.model.paneSelection(), QStringLiteral("_all"));
    EXPECT_EQ(p.model.listTitle(), QStringLiteral("Top stories"));
}

TEST(DeskNewsPage, TwoHeadlinesOfOneItemListItOnceByItsFirstNumber)
{
    DeskPage p;
    p.news.calls.answer(0, newsPage({"a", "b"}));
    // Headlines 1 and 3 both lead to item "a". It is listed once and keeps number 1, so no entry
    // carries number 3.
    p.withRecap(QStringLiteral("Top news\n1. Title a\n2. Title b\n3. Title a"));
    p.model.showTopStories();
    p.news.calls.answer(p.news.calls.last(), newsPage({"a", "b"}));
    EXPECT_EQ(pageIdsOf(p.model), (QStringList {"a", "b"}));
    EXPECT_EQ(p.model.numberOf("a"), 1);
    EXPECT_EQ(p.model.numberOf("b"), 2);
}
