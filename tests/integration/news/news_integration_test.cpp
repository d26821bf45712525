#include "asynctesting.h"
#include "core/base/clock.h"
#include "core/di/providercontainer.h"
#include "core/network/rest/coreproviders.h"
#include "features/desk_notifications/desknotificationsproviders.h"
#include "features/desk_notifications/notificationrepository.h"
#include "features/news/newsfeed.h"
#include "features/news/newsrecap.h"
#include "features/news/newsrepository.h"

#include "signedintokens.h"
#include "standintest.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

class NewsIntegrationTest : public test::StandinTest {
protected:
    void SetUp() override
    {
        StandinTest::SetUp();
        standin().applyToEnvironment();
        const QJsonObject session = signInDemo();
        ASSERT_FALSE(session.isEmpty());
        tokens->token = session.value(QStringLiteral("idToken")).toString();
        container.overrideWithValue<IdTokenSource>(idTokenSourceProvider, tokens);
        news = container.read(newsRepositoryProvider);
        inbox = container.read(notificationRepositoryProvider);
    }

    std::shared_ptr<test::SignedInTokens> tokens = std::make_shared<test::SignedInTokens>();
    ProviderContainer container;
    std::shared_ptr<NewsRepository> news;
    std::shared_ptr<NotificationRepository> inbox;
};

} // namespace

TEST_F(NewsIntegrationTest, TheFeedPagesInTwenties_AndFiltersBySourceAndSymbol)
{
    // An empty query sets neither filter. The subscription object is held for the whole test
    // because the feed is used again further down.
    ProviderSubscription<NewsFeedNotifier> feed = container.subscribe(newsProvider(NewsQuery {}));
    // Waits for loading to end, not for success, so an error ends the wait at once and the next
    // check prints its text.
    ASSERT_TRUE(QTest::qWaitFor([&] { return feed->phase() != QLatin1String("load"); }, 15000));
    ASSERT_EQ(feed->phase(), QStringLiteral("data")) << feed->error().toStdString();
    ASSERT_EQ(feed->count(), 20);
    EXPECT_TRUE(feed->hasMore());
    test::waitFor(feed->loadMore());
    EXPECT_EQ(feed->count(), 40);
    // Forty distinct ids show that the second page repeats nothing from the first; the count alone
    // would not.
    QSet<QString> ids;
    for (const NewsModel &item : feed->items())
        ids.insert(item.id);
    EXPECT_EQ(ids.size(), 40);

    ProviderSubscription<NewsFeedNotifier> bySource
        = container.subscribe(newsProvider(NewsQuery {std::nullopt, NewsSource::sharesansar}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bySource->phase() != QLatin1String("load"); }, 15000));
    ASSERT_GT(bySource->count(), 0);
    for (const NewsModel &item : bySource->items())
        EXPECT_EQ(item.sourceKind(), NewsSource::sharesansar) << item.source.value_or(QString()).toStdString();

    // The symbol is taken from a loaded item, so the query below has at least one match whatever
    // the seed holds.
    QString symbol;
    for (const NewsModel &item : feed->items()) {
        if (item.symbol) {
            symbol = *item.symbol;
            break;
        }
    }
    ASSERT_FALSE(symbol.isEmpty());
    const NewsListResult about = test::waitFor(news->getNews(100, std::nullopt, symbol));
    ASSERT_FALSE(about.items.isEmpty());
    // The item's symbol is optional, and an empty one compares unequal, so an item without a
    // symbol fails here too.
    for (const NewsModel &item : about.items)
        EXPECT_EQ(item.symbol, symbol);
}

TEST_F(NewsIntegrationTest, TheRecapsStoriesAreTheStandinsTitles_ButTheHeadlineNoItemCarries)
{
    SystemClock clock;
    const NewsRecap recap = test::waitFor(buildNewsRecap(*news, *inbox, {}, clock.now()));
    ASSERT_FALSE(recap.stories.isEmpty());
    ASSERT_TRUE(recap.digestAt.has_value());
    EXPECT_EQ(recap.items.size(), 100);
    QSet<QString> titles;
    for (const NewsModel &item : recap.items)
        titles.insert(item.title);
    // Counts the stories whose id contains '#'. These stand for headlines with no news item behind
    // them, so they have no link and their titles are not looked up.
    int textOnly = 0;
    for (const RecapStory &story : recap.stories) {
        EXPECT_GE(story.rank, 1);
        if (story.news.id.contains(QLatin1Char('#'))) {
            ++textOnly;
            EXPECT_FALSE(story.news.hasLink());
        } else {
            EXPECT_TRUE(titles.contains(story.news.title)) << story.news.title.toStdString();
        }
    }
    // Today's two digests name one headline that no item carries.
    EXPECT_EQ(textOnly, 1);
}
