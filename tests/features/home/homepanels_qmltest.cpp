// The dashboard's watchlist and news panels over lists kept in memory: two
// watchlists (the first with a listed and an unlisted stock) and five
// headlines, the second without a link and the third with a script for one.
#include "features/news/newsrepository.h"
#include "features/watchlist/watchlistproviders.h"
#include "qmltestoverrides.h"

namespace {

using namespace tessaron;

// The id passed to getWatchlistItems decides the content: w1 gets two stocks and any other id an
// empty list, so the second watchlist shows the panel with nothing in it.
class DashboardWatchlists final : public WatchlistRepository {
public:
    QCoro::Task<QList<Watchlist>> getWatchlists() override
    {
        Watchlist banks;
        banks.id = QStringLiteral("w1");
        banks.name = QStringLiteral("Banks");
        Watchlist hydro;
        hydro.id = QStringLiteral("w2");
        hydro.name = QStringLiteral("Hydro");
        co_return QList<Watchlist> {banks, hydro};
    }
    QCoro::Task<QList<WatchlistItem>> getWatchlistItems(QString id) override
    {
        QList<WatchlistItem> items;
        if (id == u"w1") {
            WatchlistItem unlisted = WatchlistItem::of(id, QStringLiteral("UNLISTED"), QStringLiteral("Unlisted Co"));
            unlisted.position = 1;
            // The item brings its own figures, for a row that finds no live quote: 110 against a
            // close of 100 is a rise of 10 percent.
            unlisted.lastTradedPrice = 110;
            unlisted.previousClose = 100;
            WatchlistItem listed = WatchlistItem::of(id, QStringLiteral("NABIL"), QStringLiteral("Nabil Bank"));
            items = {unlisted, listed};
        }
        co_return items;
    }
};

class DashboardNews final : public NewsRepository {
public:
    QCoro::Task<NewsListResult> getNews(
        int, std::optional<QString> cursor, std::optional<QString>, std::optional<QString>) override
    {
        NewsListResult page;
        // Any request for a further page gets an empty one, so paging ends after the five
        // headlines.
        if (cursor)
            co_return page;
        for (int i = 0; i < 5; ++i) {
            NewsModel news;
            news.id = QStringLiteral("n%1").arg(i);
            // The tags belong to the text. A panel that read titles as rich text would show a bold
            // number instead of the tags themselves.
            news.title = QStringLiteral("Headline <b>%1</b>").arg(i);
            // Ages grow by ten minutes per headline, from 10 to 50 minutes, so the list is already
            // newest first.
            news.publishedAt = QDateTime::currentDateTimeUtc().addSecs(-600 * (i + 1));
            news.source = QStringLiteral("ShareSansar");
            // For the second headline neither branch runs, so its url stays as the model was made.
            if (i == 2)
                news.url = QStringLiteral("javascript:alert(1)");
            else if (i != 1)
                news.url = QStringLiteral("http://127.0.0.1:1/news/%1").arg(i);
            if (i == 0)
                news.symbol = QStringLiteral("NABIL");
            page.items.append(news);
        }
        co_return page;
    }
};

// Made during static initialisation, as an object at namespace scope. Its function puts both fakes
// into the container it is given, so the panels read from memory.
const test::QmlTestOverride dashboardFakes("features/home", [](ProviderContainer &container) {
    container.overrideWithValue<WatchlistRepository>(
        watchlistRepositoryProvider, std::make_shared<DashboardWatchlists>());
    container.overrideWithValue<NewsRepository>(newsRepositoryProvider, std::make_shared<DashboardNews>());
});

} // namespace
