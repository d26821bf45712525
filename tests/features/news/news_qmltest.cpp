// The news QML tests run over served pages, one digest and a live list of
// three stocks (DEUBL, DEVBL, SAGBL):
//   import Tessaron.NewsTesting
//   NewsFixture.reset("" | "empty" | "failing" | "paged")
// "paged" serves 20 items and a cursor, then 5 more, one of them again.
#include "../../qml/livestockfakes.h"
#include "features/desk_notifications/desknotificationsproviders.h"
#include "features/desk_notifications/notificationrepository.h"
#include "features/news/newsrepository.h"
#include "market/repositories/stockrepository.h"
#include "market/repositories/stockrepositoryproviders.h"
#include "qmltestoverrides.h"

#include <QtQml/qqml.h>

#include <stdexcept>

namespace tessaron {

namespace {

// A null url or picture leaves that field unset, while a non-null pointer sets it whatever its
// text, so a fixture can tell a missing field from a present one. Titles and bodies are read as
// UTF-8, and the publishing time is counted back one hour from the moment of the call.
NewsModel fixtureItem(
    const char *id, const char *title, const char *url, const char *picture, const char *source, const char *body = "")
{
    NewsModel news;
    news.id = QString::fromLatin1(id);
    news.title = QString::fromUtf8(title);
    news.description = QString::fromUtf8(body);
    news.publishedAt = QDateTime::currentDateTimeUtc().addSecs(-3600);
    if (url)
        news.url = QString::fromLatin1(url);
    if (picture)
        news.imageUrl = QString::fromLatin1(picture);
    news.source = QString::fromLatin1(source);
    return news;
}

// Answers from the mode held at the time of the call, so switching it changes the next request
// without replacing the repository.
class ServedNews final : public NewsRepository {
public:
    QCoro::Task<NewsListResult> getNews(
        int, std::optional<QString> cursor, std::optional<QString> symbol, std::optional<QString> source) override
    {
        // As the method is a coroutine, this exception travels in its task: the caller meets it
        // when it awaits, not at the call.
        if (mode == QLatin1String("failing"))
            throw std::runtime_error("Failed to fetch news");
        NewsListResult page;
        // A paged request with a symbol or source falls through to the filtered fixtures below.
        if (mode == QLatin1String("paged") && !symbol && !source) {
            // The first page holds ids 0 to 19. A cursor, whatever its text, starts at 19 and runs
            // six items to 24, so id 19 comes twice and there are 25 distinct ids.
            const int first = cursor ? 19 : 0;
            for (int i = first; i < first + (cursor ? 6 : 20); ++i)
                page.items.append(fixtureItem(QByteArray::number(i).constData(),
                    QByteArray("Headline ").append(QByteArray::number(i)).constData(), nullptr, nullptr, "nepse"));
            if (!cursor)
                page.nextCursor = QStringLiteral("p2");
            co_return page;
        }
        if (mode == QLatin1String("empty") || cursor)
            co_return page;
        for (const NewsModel &news : items) {
            // Lower case is applied to the item's side alone, so the requested source must already
            // be lower case: "sharesansar" finds the item marked "ShareSansar". An item without a
            // symbol drops out once a symbol is asked for.
            if ((!source || news.source.value_or(QString()).toLower() == *source) && (!symbol || news.symbol == symbol))
                page.items.append(news);
        }
        co_return page;
    }
    void reset(const QString &to)
    {
        mode = to;
        items = {fixtureItem("a", "Banks lead the <b>market</b> higher", "http://127.0.0.1:1/a", "", "ShareSansar"),
            fixtureItem("b", "A notice without a link", nullptr, nullptr, "nepse", "The whole notice, as text."),
            fixtureItem("c", "A link that is not the web", "file:///etc/hosts", nullptr, "Bizmandu")};
        items[1].symbol = QStringLiteral("DEUBL");
        items[1].author = QStringLiteral(" Desk reporter ");
    }
    QString mode;
    QList<NewsModel> items;
};

class OneDigest final : public NotificationRepository {
public:
    OneDigest() : NotificationRepository(nullptr) { }
    QCoro::Task<NotificationPage> fetchNotifications(int, std::optional<QString>) override
    {
        AppNotification digest;
        digest.id = QStringLiteral("d1");
        digest.type = QStringLiteral("news_digest");
        // The first two lines repeat fixture titles word for word, markup included, and must
        // change together with them. The third has another number style and fits no fixture title.
        digest.body = QStringLiteral("Top news\n1. Banks lead the <b>market</b> higher\n2. A notice without a link\n"
                                     "3) Something nobody wrote...");
        digest.createdAt = QDateTime::currentDateTimeUtc().addSecs(-600);
        co_return NotificationPage {{digest}, std::nullopt};
    }
};

StockModel listed(const char *symbol, const char *name, double ltp)
{
    StockModel stock;
    stock.symbol = QString::fromLatin1(symbol);
    stock.securityName = QString::fromLatin1(name);
    stock.ltp = ltp;
    return stock;
}

class NewsMarket final : public test::FixedListMarket {
public:
    QCoro::Task<QList<StockModel>> fetchAllStocks() override
    {
        co_return QList<StockModel> {listed("SAGBL", "Sagarmatha Bank", 300), listed("DEVBL", "Deva Bikas Bank", 410),
            listed("DEUBL", "Deurali Bank", 495.5)};
    }
};

class NewsFixture : public QObject {
    Q_OBJECT
public:
    // One process-wide object serves both QML and the containers, which is what lets a reset from
    // QML reach the repository in use.
    static NewsFixture &instance()
    {
        static NewsFixture fixture;
        return fixture;
    }
    Q_INVOKABLE void reset(const QString &mode) { news->reset(mode); }

    std::shared_ptr<ServedNews> news = std::make_shared<ServedNews>();
    std::shared_ptr<OneDigest> inbox = std::make_shared<OneDigest>();
};

const test::QmlTestOverride newsFeed("features/news", [](ProviderContainer &container) {
    NewsFixture &fixture = NewsFixture::instance();
    // Clears the mode an earlier test may have left in the shared fixture.
    fixture.reset(QString());
    container.overrideWithValue<NewsRepository>(newsRepositoryProvider, fixture.news);
    container.overrideWithValue<NotificationRepository>(notificationRepositoryProvider, fixture.inbox);
    container.overrideWithValue<StockRepository>(stockRepositoryProvider, std::make_shared<NewsMarket>());
    // A static local runs the registration once, however often this function is called with a new
    // container.
    static const int registered = qmlRegisterSingletonInstance("Tessaron.NewsTesting", 1, 0, "NewsFixture", &fixture);
    Q_UNUSED(registered);
});

} // namespace

} // namespace tessaron

#include "news_qmltest.moc"
