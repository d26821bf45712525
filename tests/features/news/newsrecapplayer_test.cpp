/*
 * Plays news recaps against a clock moved by hand and checks what the player shows, logs and
 * emits. Each test builds a Fixture from a numbered digest and a list of news items; the fixture
 * feeds a fake repository, an empty inbox and the clock to a recap notifier and hands that to the
 * player. Callbacks given to the player write into the fixture's lists, which the tests read back.
 * Text lengths matter throughout, because they set how long a story plays.
 */
#include "features/news/newsrecapplayer.h"

#include "asynctesting.h"
#include "fakeclock.h"
#include "features/desk_notifications/notificationrepository.h"
#include "features/news/newsrecapnotifier.h"
#include "heldcalls.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;

namespace newsrecapplayer_cases {

// The recap's first page comes at once; later pages wait for the test.
class RecapNews : public NewsRepository {
public:
    QCoro::Task<NewsListResult> getNews(
        int limit, std::optional<QString> cursor, std::optional<QString>, std::optional<QString>) override
    {
        // A request without a cursor completes without suspending, so the recap has its items once
        // the fixture is built. It is not recorded, so limits holds follow-up fetches only.
        if (!cursor)
            co_return first;
        // Recorded before the await, so a test can see the request while its reply is still held
        // back.
        limits.append(limit);
        co_return co_await later.call();
    }
    NewsListResult first;
    test::HeldCalls<NewsListResult> later;
    QList<int> limits;
};

class NoInbox : public NotificationRepository {
public:
    NoInbox() : NotificationRepository(nullptr) { }
    QCoro::Task<NotificationPage> fetchNotifications(int, std::optional<QString>) override
    {
        co_return NotificationPage {};
    }
};

// The title is titleLength letters 't', the same filler the digests use. A digest line and an item
// of equal length therefore have equal text, which lets the recap pair them.
NewsModel item(const QString &id, int titleLength, bool link = true, bool picture = false)
{
    NewsModel news;
    news.id = id;
    news.title = QString(titleLength, QLatin1Char('t'));
    news.publishedAt = QDateTime(QDate(2025, 1, 5), QTime(3, 0), Qt::UTC);
    if (link)
        news.url = QStringLiteral("http://127.0.0.1/") + id;
    if (picture)
        news.imageUrl = QStringLiteral("http://127.0.0.1/") + id + QStringLiteral(".png");
    news.source = QStringLiteral("sharesansar");
    return news;
}

// Two parallel lists: the parameters at an index belong to the name at the same index.
struct Events {
    QStringList names;
    QList<QVariantMap> parameters;
};

// Members are destroyed in reverse order, so the player goes before the notifier, and the notifier
// before the repository, inbox and clock it was built on.
struct Fixture {
    explicit Fixture(QString digest, QList<NewsModel> items, std::optional<QString> cursor = {}, bool guideSeen = true)
    {
        // Filled before the notifier exists, because the first page is handed out from here as
        // soon as it is asked for.
        news.first = {std::move(items), std::move(cursor)};
        recap = std::make_unique<NewsRecapNotifier>(NewsRecapRequest {digest, clock.now()}, news, inbox, clock);
        RecapPlayerServices services;
        services.news = &news;
        services.clock = &clock;
        services.log = [this](const QString &name, const QVariantMap &parameters) {
            events.names.append(name);
            events.parameters.append(parameters);
        };
        services.guideSeen = [this] { return seen; };
        services.markGuideSeen = [this] { seen = true; };
        services.share = [this](QString text) -> QCoro::Task<> {
            shared.append(text);
            co_return;
        };
        services.precache = [this](const QString &imageUrl) { precached.append(imageUrl); };
        seen = guideSeen;
        player.setEntry(QStringLiteral("notification"));
        player.setServices(std::move(services));
        // Has to come last: the opening event, the guide and the first picture fetches depend on
        // the services and on seen, and tests check them right after construction.
        player.setRecap(recap.get());
    }
    test::FakeClock clock;
    RecapNews news;
    NoInbox inbox;
    std::unique_ptr<NewsRecapNotifier> recap;
    NewsRecapPlayer player;
    Events events;
    QStringList shared;
    QStringList precached;
    bool seen = true;
};

// The texts are 20, 60, 100 and so on letters long, so digestOf(3) gives stories of 6, 7.2 and 9
// seconds. Without matching items they have no picture, and playback starts without a wait.
QString digestOf(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines.append(QString::number(i + 1) + QStringLiteral(". ") + QString(20 + 40 * i, QLatin1Char('t')));
    return lines.join(QLatin1Char('\n'));
}

} // namespace newsrecapplayer_cases

using namespace newsrecapplayer_cases;

TEST(RecapPlayer, StoryDurationsAndDayLabels)
{
    // Up to 33 characters a story gets the floor of 6 s, 60 give 7.2 s, and 100 already reach the
    // 9 s that 120 also get.
    const std::pair<int, qint64> durations[]
        = {{0, 6000}, {20, 6000}, {33, 6000}, {60, 7200}, {100, 9000}, {120, 9000}};
    for (const auto &[length, ms] : durations)
        EXPECT_EQ(recapplayer::storyDuration(QString(length, QLatin1Char('x'))).count(), ms) << length;
    const QDateTime now(QDate(2025, 1, 5), QTime(6, 0), Qt::UTC);
    EXPECT_EQ(recapplayer::dayLabel(now.addSecs(3600), now), QStringLiteral("Today"));
    // 18:20 UTC on the day before is 00:05 at UTC+05:45, the same local day as now. Comparing UTC
    // dates would give Yesterday.
    EXPECT_EQ(
        recapplayer::dayLabel(QDateTime(QDate(2025, 1, 4), QTime(18, 20), Qt::UTC), now), QStringLiteral("Today"));
    EXPECT_EQ(recapplayer::dayLabel(now.addDays(-1), now), QStringLiteral("Yesterday"));
    EXPECT_EQ(recapplayer::dayLabel(now.addDays(-3), now), QStringLiteral("Thu, 2 Jan"));
}

TEST(RecapPlayer, PlaysEachStoryOnItsTimer_HoldPausesWhereItIs)
{
    Fixture f(digestOf(3), {});
    ASSERT_EQ(f.player.screen(), QStringLiteral("story"));
    EXPECT_EQ(f.events.names.first(), QStringLiteral("news_recap_opened"));
    EXPECT_EQ(f.events.parameters.first().value("stories").toInt(), 3);
    EXPECT_EQ(f.player.story().value("rank").toInt(), 1);
    EXPECT_TRUE(f.player.canPlay());

    // Half of the 6 s story is used up. The hold must keep the other 3 s, so that 3 s after the
    // release the next story comes.
    f.clock.advance(3000ms);
    EXPECT_DOUBLE_EQ(f.player.progress(), 0.5);
    f.player.setHolding(true);
    f.clock.advance(10s);
    EXPECT_DOUBLE_EQ(f.player.progress(), 0.5);
    EXPECT_EQ(f.player.storyIndex(), 0);
    f.player.setHolding(false);
    f.clock.advance(3000ms);
    EXPECT_EQ(f.player.storyIndex(), 1); // 20 characters: 6 s

    f.clock.advance(7200ms); // 60 characters: 7.2 s
    EXPECT_EQ(f.player.storyIndex(), 2);
    // The background pauses in the same way: 20 s away outlast the 9 s story and still use up none
    // of it.
    f.player.setBackgrounded(true);
    f.clock.advance(20s);
    EXPECT_EQ(f.player.storyIndex(), 2);
    f.player.setBackgrounded(false);
    f.clock.advance(9000ms); // 100 characters: 9 s
    EXPECT_TRUE(f.player.ended());
    EXPECT_EQ(f.player.screenKey(), QStringLiteral("end-0"));
    EXPECT_EQ(f.events.names.last(), QStringLiteral("news_recap_completed"));
    EXPECT_EQ(f.events.parameters.last().value("session").toInt(), 0);
}

TEST(RecapPlayer, APictureHoldsItsStoryUntilShown_AtMostOneAndAHalfSeconds)
{
    // Lengths 20 and 21 keep the titles apart, so each digest line meets its own item and picture.
    Fixture f(
        QStringLiteral("1. ") + QString(20, QLatin1Char('t')) + QStringLiteral("\n2. ") + QString(21, QLatin1Char('t')),
        {item(QStringLiteral("a"), 20, true, true), item(QStringLiteral("b"), 21, true, true)});
    EXPECT_TRUE(f.player.waitingForImage());
    f.clock.advance(1000ms);
    EXPECT_DOUBLE_EQ(f.player.progress(), 0);
    // The shown picture is reported by the story's own url, not by imageUrl. The second of waiting
    // took nothing from the story, which still plays its full 6 s from here.
    f.player.begin(QStringLiteral("http://127.0.0.1/a"));
    EXPECT_FALSE(f.player.waitingForImage());
    f.clock.advance(6000ms);
    EXPECT_EQ(f.player.storyIndex(), 1);
    // A picture that never shows: the wait ends by itself.
    f.player.begin(QStringLiteral("http://127.0.0.1/a")); // an old story's picture changes nothing
    EXPECT_TRUE(f.player.waitingForImage());
    f.clock.advance(1500ms);
    EXPECT_FALSE(f.player.waitingForImage());
    EXPECT_TRUE(f.player.canPlay());
}

TEST(RecapPlayer, EachStoryFetchesTheNextTwoPicturesOfItsBatch)
{
    QStringList lines;
    QList<NewsModel> items;
    for (int i = 0; i < 4; ++i) {
        lines.append(QString::number(i + 1) + QStringLiteral(". ") + QString(20 + i, QLatin1Char('t')));
        // The item at index 2 has no picture to fetch, yet it still takes one of the two places
        // looked ahead.
        items.append(item(QString(QLatin1Char('a' + i)), 20 + i, true, i != 2));
    }
    items[2].imageUrl = QStringLiteral("   "); // a blank picture is never asked for
    Fixture f(lines.join(QLatin1Char('\n')), items);
    const QString b = QStringLiteral("http://127.0.0.1/b.png");
    const QString d = QStringLiteral("http://127.0.0.1/d.png");
    EXPECT_EQ(f.precached, QStringList({b}));
    // The first story's picture never shows: it starts after 1.5 s and plays 6 s.
    f.clock.advance(1500ms);
    EXPECT_EQ(f.player.storyIndex(), 0);
    f.clock.advance(6000ms);
    ASSERT_EQ(f.player.storyIndex(), 1);
    EXPECT_EQ(f.precached, QStringList({b, d}));
    f.player.next();
    // The third story has only d after it. The player asks again on each move, even for a picture
    // it has asked for before.
    EXPECT_EQ(f.precached, QStringList({b, d, d}));
    f.player.next(); // the last story: nothing after it
    EXPECT_EQ(f.precached, QStringList({b, d, d}));
    f.player.prev();
    EXPECT_EQ(f.precached, QStringList({b, d, d, d}));
}

TEST(RecapPlayer, BackAndForth_ReadingPausesAndResumes)
{
    // The first line matches an item and can be read; the second has no item, so no link either.
    Fixture f(QStringLiteral("1. ") + QString(20, QLatin1Char('t')) + QStringLiteral("\n2. text only"),
        {item(QStringLiteral("a"), 20)});
    f.clock.advance(2000ms);
    f.player.prev(); // the first story starts again
    EXPECT_EQ(f.player.storyIndex(), 0);
    EXPECT_DOUBLE_EQ(f.player.progress(), 0);

    QStringList opened;
    QObject::connect(&f.player, &NewsRecapPlayer::readerRequested,
        [&](const QString &url, const QString &, const QString &source) { opened.append(url + ' ' + source); });
    // Reading stops the story's time until readerClosed. Going back has just reset progress to 0,
    // so all 6 s are left after the 30 s of reading.
    f.player.openStory();
    EXPECT_EQ(opened, QStringList {"http://127.0.0.1/a sharesansar"});
    EXPECT_TRUE(f.player.hasRead());
    EXPECT_EQ(f.events.names.last(), QStringLiteral("news_recap_read"));
    f.clock.advance(30s);
    EXPECT_EQ(f.player.storyIndex(), 0);
    f.player.readerClosed();
    f.clock.advance(6000ms);
    EXPECT_EQ(f.player.storyIndex(), 1);

    f.player.openStory(); // a text-only story cannot be read
    EXPECT_EQ(opened.size(), 1);
    f.player.share();
    EXPECT_EQ(f.shared, QStringList {"text only"});
    EXPECT_FALSE(f.player.holding());

    f.player.next();
    EXPECT_TRUE(f.player.ended());
    f.player.prev(); // the end card goes back to the last story
    EXPECT_FALSE(f.player.ended());
    EXPECT_EQ(f.player.storyIndex(), 1);
}

TEST(RecapPlayer, ContinueFetchesMoreWhenThePoolIsShort_ThenEnds)
{
    QList<NewsModel> items = {item(QStringLiteral("top"), 20)};
    for (int i = 0; i < 3; ++i)
        items.append(item(QStringLiteral("p%1").arg(i), 30));
    Fixture f(QStringLiteral("1. ") + QString(20, QLatin1Char('t')), items, QStringLiteral("c2"));
    f.player.next();
    ASSERT_TRUE(f.player.ended());
    EXPECT_TRUE(f.player.hasMore());
    EXPECT_EQ(f.player.upNext().size(), 3);

    // Three items are fewer than the eight of a full batch and there is a cursor, so this call
    // fetches and waits instead of starting a batch.
    f.player.continueWatching();
    EXPECT_TRUE(f.player.loadingMore());
    f.player.continueWatching(); // one fetch at a time
    ASSERT_EQ(f.news.limits, QList<int> {50});
    NewsListResult more;
    // Seven arrivals join the three in the pool: a batch of 8 leaves 2. These ten titles are
    // identical, so the counts also show that equal titles are not merged. The reply carries no
    // cursor, which rules out a further fetch.
    for (int i = 0; i < 7; ++i)
        more.items.append(item(QStringLiteral("m%1").arg(i), 30));
    f.news.later.answer(0, more);
    EXPECT_FALSE(f.player.loadingMore());
    EXPECT_EQ(f.player.batchIndex(), 1);
    EXPECT_EQ(f.player.storyCount(), 8);
    EXPECT_EQ(f.player.title(), QStringLiteral("More news today"));
    EXPECT_EQ(f.player.subtitle(), QStringLiteral("Today"));
    // Continued stories have no place in the digest, so their rank is 0; digest stories count from
    // 1.
    EXPECT_EQ(f.player.story().value("rank").toInt(), 0);
    EXPECT_EQ(f.events.names.last(), QStringLiteral("news_recap_continue"));
    EXPECT_EQ(f.events.parameters.last().value("session").toInt(), 1);

    // Two items left and no cursor: one more short batch, then nothing.
    f.player.goTo(1, 7);
    f.player.next();
    f.player.continueWatching();
    EXPECT_EQ(f.player.batchIndex(), 2);
    EXPECT_EQ(f.player.storyCount(), 2);
    f.player.goTo(2, 1);
    f.player.next();
    EXPECT_FALSE(f.player.hasMore());
    // With the pool empty and no cursor, the call starts no batch and sends no request.
    f.player.continueWatching();
    EXPECT_EQ(f.player.batchIndex(), 2);
    EXPECT_EQ(f.news.limits.size(), 1);
}

TEST(RecapPlayer, TheGuideHoldsPlayback_AndTheDesktopSkipsItUnseen)
{
    Fixture narrow(digestOf(1), {}, std::nullopt, false);
    EXPECT_TRUE(narrow.player.guideShown());
    // Over three times the length of the 6 s story, yet the guide keeps it at its start.
    narrow.clock.advance(20s);
    EXPECT_EQ(narrow.player.storyIndex(), 0);
    EXPECT_FALSE(narrow.player.ended());
    narrow.player.guideDone();
    EXPECT_TRUE(narrow.seen);
    narrow.clock.advance(6000ms);
    EXPECT_TRUE(narrow.player.ended());

    Fixture desk(digestOf(1), {}, std::nullopt, false);
    // Hides the guide without calling markGuideSeen, so the stored flag stays false.
    desk.player.skipGuide();
    EXPECT_FALSE(desk.player.guideShown());
    EXPECT_FALSE(desk.seen);
    EXPECT_TRUE(desk.player.canPlay());
}

TEST(RecapPlayer, DesktopKeys)
{
    // A held arrow key keeps stepping, while repeats of Space, Return and Escape are turned down,
    // so a long press acts once.
    const struct {
        int key;
        bool repeat;
        bool handled;
    } keys[] = {
        {Qt::Key_Right, false, true},
        {Qt::Key_Right, true, true},
        {Qt::Key_Left, true, true},
        {Qt::Key_Space, false, true},
        {Qt::Key_Space, true, false},
        {Qt::Key_Return, false, true},
        {Qt::Key_Return, true, false},
        {Qt::Key_Escape, false, true},
        {Qt::Key_Escape, true, false},
        {Qt::Key_A, false, false},
        {Qt::Key_Up, false, false},
    };
    for (const auto &k : keys) {
        // A fresh player for each key, because a handled key may change the state the next one
        // meets. Return counts as handled even though these stories have no link.
        Fixture f(digestOf(3), {});
        EXPECT_EQ(f.player.deskKey(k.key, k.repeat), k.handled) << k.key << " " << k.repeat;
    }
    Fixture f(digestOf(2), {});
    int closes = 0;
    QObject::connect(&f.player, &NewsRecapPlayer::closeRequested, [&] { ++closes; });
    f.player.deskKey(Qt::Key_Left, false); // restarts the first story
    EXPECT_EQ(f.player.storyIndex(), 0);
    f.player.deskKey(Qt::Key_Space, false);
    EXPECT_TRUE(f.player.holding());
    // The two repeats pass both stories although playback is held, and the second reaches the end
    // card.
    f.player.deskKey(Qt::Key_Right, true);
    f.player.deskKey(Qt::Key_Right, true);
    EXPECT_TRUE(f.player.ended());
    EXPECT_TRUE(f.player.deskKey(Qt::Key_Right, false)); // consumed, nothing more
    EXPECT_TRUE(f.player.ended());
    f.player.deskKey(Qt::Key_Return, false); // nothing to read at the end
    f.player.deskKey(Qt::Key_Escape, false);
    // The one close comes from Escape; Right and Return at the end card leave the player open.
    EXPECT_EQ(closes, 1);
}

TEST(RecapPlayer, BrowseAllOpensTheListOnlyFromElsewhere)
{
    // The number is how often the news list is requested. All three entries close the player, and
    // notification also asks for the list.
    const std::pair<const char *, int> entries[] = {{"news_page", 0}, {"push", 0}, {"notification", 1}};
    for (const auto &[entry, lists] : entries) {
        Fixture f(digestOf(1), {});
        f.player.setEntry(QString::fromLatin1(entry));
        int closes = 0, opened = 0;
        QObject::connect(&f.player, &NewsRecapPlayer::closeRequested, [&] { ++closes; });
        QObject::connect(&f.player, &NewsRecapPlayer::newsListRequested, [&] { ++opened; });
        f.player.browseAll();
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(opened, lists) << entry;
    }
}
