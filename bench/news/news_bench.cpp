/*
 * Times three stages of the news path on the CPU alone: decoding a reply, building a recap and
 * extending the desktop list. Input is computed from item numbers and fixed dates, so each run
 * works on the same data. The repositories here answer from memory through coroutines that never
 * suspend, so no network wait enters the figures. The reply built for the decoding bench also
 * supplies the recap's news, and the digests' headlines are derived from the same titles, which is
 * what lets them match.
 */
#include "features/desk_notifications/appnotification.h"
#include "features/desk_notifications/notificationrepository.h"
#include "features/news/desknewspage.h"
#include "features/news/newsfeed.h"
#include "features/news/newsrecap.h"
#include "features/news/newsrepository.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <qcorotask.h>

#include <benchmark/benchmark.h>

// A page of 100 news items from its reply's bytes to the items (goal: 1 ms),
// a recap of 3 digests of 10 headlines each over those 100 items (goal:
// 1 ms), and the desktop news page taking a next page of 20 onto a list of
// 200 (goal: 1 ms). On a loaded machine read the CPU column: the wall time then counts
// the waits for a core.
namespace {

using namespace tessaron;

// For i = 20 this gives "Company 20 proposes 3% bonus shares...": the percent sign after %2 has no
// digit behind it, so arg() leaves it as text. The company number stands near the front, so a
// title cut to 30 characters still differs from the others.
QString titleOf(int i)
{
    return QStringLiteral("Company %1 proposes %2% bonus shares and a cash dividend for the fiscal year")
        .arg(i)
        .arg(i % 17);
}

QByteArray replyBytes()
{
    QJsonArray items;
    for (int i = 0; i < 100; ++i) {
        // Items run newest first, ten minutes apart: item 0 is at 09:00 and item 99 at 16:30 the
        // day before. Every third item, 34 of the 100, has a picture and the others a null, so
        // both branches of that field are decoded.
        items.append(QJsonObject {{QStringLiteral("id"), QStringLiteral("item-%1").arg(i)},
            {QStringLiteral("title"), titleOf(i)},
            {QStringLiteral("body"),
                QStringLiteral("<p>The board of <b>Company %1</b> has proposed a dividend.</p>").arg(i)},
            {QStringLiteral("publishedAt"),
                QDateTime(QDate(2025, 3, 5), QTime(9, 0), Qt::UTC).addSecs(-600 * i).toString(Qt::ISODateWithMs)},
            {QStringLiteral("symbol"), QStringLiteral("SYM%1").arg(i)},
            {QStringLiteral("url"), QStringLiteral("http://127.0.0.1:8080/news/article/item-%1").arg(i)},
            {QStringLiteral("imageUrl"),
                i % 3 ? QJsonValue(QJsonValue::Null)
                      : QJsonValue(QStringLiteral("http://127.0.0.1:8080/news/picture/item-%1.png").arg(i))},
            {QStringLiteral("source"), i % 2 ? QStringLiteral("ShareSansar") : QStringLiteral("merolagani")},
            {QStringLiteral("author"), QJsonValue(QJsonValue::Null)}});
    }
    return QJsonDocument(
        QJsonObject {{QStringLiteral("items"), items}, {QStringLiteral("nextCursor"), QStringLiteral("c")}})
        .toJson(QJsonDocument::Compact);
}

void newsReplyDecoded(benchmark::State &state)
{
    // Built once outside the loop; each iteration then pays for parsing the JSON text as well as
    // for turning the object into items.
    const QByteArray bytes = replyBytes();
    for (auto _ : state) {
        NewsListResult page = newsreply::parse(QJsonDocument::fromJson(bytes).object());
        benchmark::DoNotOptimize(page);
    }
    state.SetLabel("100 items");
}
BENCHMARK(newsReplyDecoded)->Unit(benchmark::kMicrosecond);

class ServedNews final : public NewsRepository {
public:
    QCoro::Task<NewsListResult> getNews(
        int, std::optional<QString>, std::optional<QString>, std::optional<QString>) override
    {
        // The member is copied into the result, not moved, so the page is still full for the next
        // iteration. The limit and cursor are ignored: any request gets the whole page.
        co_return page;
    }
    NewsListResult page;
};

class ServedDigests final : public NotificationRepository {
public:
    ServedDigests() : NotificationRepository(nullptr) { }
    QCoro::Task<NotificationPage> fetchNotifications(int, std::optional<QString>) override
    {
        // The copy is what gets moved out by co_return; the member keeps its digests for later
        // iterations.
        NotificationPage served = page;
        co_return served;
    }
    NotificationPage page;
};

void recapBuilt(benchmark::State &state)
{
    const QDateTime now(QDate(2025, 3, 5), QTime(9, 0), Qt::UTC);
    ServedNews news;
    news.page = newsreply::parse(QJsonDocument::fromJson(replyBytes()).object());
    ServedDigests inbox;
    for (int d = 0; d < 3; ++d) {
        QStringList lines {QStringLiteral("Top market news")};
        for (int h = 0; h < 10; ++h) {
            // Digest 0 draws on items 0 to 16, digest 1 on 25 to 41 and digest 2 on 50 to 66, even
            // steps apart. The ranges don't overlap and stay below 100, so 27 headlines point at
            // 27 different items.
            const int item = d * 25 + h * 2;
            // Whole titles, titles cut short, and one in ten naming nothing.
            QString headline = h == 9 ? QStringLiteral("A headline no item carries %1").arg(d)
                : h % 3 == 0          ? titleOf(item).left(30) + QStringLiteral("...")
                                      : titleOf(item).toUpper();
            lines.append(QString::number(h + 1) + QStringLiteral(". ") + headline);
        }
        AppNotification digest;
        digest.id = QStringLiteral("d%1").arg(d);
        digest.type = QStringLiteral("news_digest");
        digest.body = lines.join(QLatin1Char('\n'));
        digest.createdAt = now.addSecs(-3600 * (d + 1));
        inbox.page.items.append(digest);
    }
    int stories = 0;
    for (auto _ : state) {
        QCoro::Task<NewsRecap> task = buildNewsRecap(news, inbox, {}, now);
        NewsRecap recap = QCoro::waitFor(std::move(task));
        stories = int(recap.stories.size());
        benchmark::DoNotOptimize(recap);
    }
    // Shown beside the time so that a change in speed can be told from a change in how many
    // stories were built.
    state.counters["stories"] = stories;
}
BENCHMARK(recapBuilt)->Unit(benchmark::kMicrosecond);

// Pages of 20 without end: page n holds the items 20 n to 20 n + 19.
class EndlessNews final : public NewsRepository {
public:
    QCoro::Task<NewsListResult> getNews(
        int limit, std::optional<QString> cursor, std::optional<QString>, std::optional<QString>) override
    {
        // The cursor is the number of the first item wanted, as text. With limit 20, cursor "40"
        // yields items 40 to 59 and next cursor "60"; no cursor starts at 0.
        const int first = cursor ? cursor->toInt() : 0;
        NewsListResult page;
        for (int i = first; i < first + limit; ++i) {
            NewsModel news;
            news.id = QStringLiteral("item-%1").arg(i);
            news.title = titleOf(i);
            news.publishedAt = QDateTime(QDate(2025, 3, 5), QTime(9, 0), Qt::UTC).addSecs(-600 * i);
            news.source = QStringLiteral("ShareSansar");
            page.items.append(news);
        }
        page.nextCursor = QString::number(first + limit);
        co_return page;
    }
};

void deskPageTakesANextPage(benchmark::State &state)
{
    EndlessNews news;
    for (auto _ : state) {
        state.PauseTiming();
        NewsFeedNotifier feed({}, news);
        DeskNewsPageModel page;
        // Attached before the loads, so the page model follows the feed while the list grows and
        // not just at the end.
        page.setFeed(&feed);
        for (int i = 1; i < 10; ++i)
            QCoro::waitFor(feed.loadMore());
        state.ResumeTiming();
        // Only this load is meant by the label; the nine before it ran with the clock stopped.
        // Timing stays on to the end of the body, so destroying the page and then the feed it
        // points to is counted too.
        QCoro::waitFor(feed.loadMore());
        benchmark::DoNotOptimize(page.count());
    }
    state.SetLabel("200 + 20 items");
}
BENCHMARK(deskPageTakesANextPage)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
