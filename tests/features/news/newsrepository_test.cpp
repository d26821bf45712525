/*
 * Runs the news repository through a RestClient against a scripted HTTP server, so the query, the
 * status handling and the JSON mapping are tested together. Each test scripts the replies, waits
 * for getNews, then checks the page, the exception or the request the server recorded.
 */
#include "features/news/newsrepository.h"

#include "asynctesting.h"
#include "core/errors/appexception.h"
#include "core/network/rest/restclient.h"
#include "core/network/rest/restfailure.h"
#include "fakeclock.h"
#include "scriptedhttpserver.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Members are built in this order: the client needs the server's address and the clock, and the
// repository needs the client.
struct NewsServer {
    test::ScriptedHttpServer server;
    test::FakeClock clock;
    RestClient client {{server.baseUrl()}, clock};
    NewsRepository repository {client};

    QUrlQuery sentQuery(qsizetype i) const
    {
        // A target of /api/news?limit=20 gives limit=20. Without a question mark indexOf returns
        // -1, and the whole target is parsed.
        const QByteArray target = server.requests().at(i).target;
        return QUrlQuery(QString::fromUtf8(target.mid(target.indexOf('?') + 1)));
    }
};

const QByteArray newsPath = "/api/news";

} // namespace

TEST(NewsRepository, SendsLimitAndOnlyTheGivenFilters)
{
    NewsServer s;
    s.server.setFallback(test::ScriptedResponse::json(200, R"({"items":[],"nextCursor":null})"));
    test::waitFor(s.repository.getNews(20));
    test::waitFor(
        s.repository.getNews(20, QStringLiteral("c 2"), QStringLiteral("DEUBL"), QStringLiteral("sharesansar")));
    // Comparing the whole query shows that absent filters are left out rather than sent empty.
    EXPECT_EQ(s.sentQuery(0).toString(), QStringLiteral("limit=20"));
    const QUrlQuery second = s.sentQuery(1);
    EXPECT_EQ(second.queryItemValue("cursor", QUrl::FullyDecoded), QStringLiteral("c 2"));
    EXPECT_EQ(second.queryItemValue("symbol"), QStringLiteral("DEUBL"));
    EXPECT_EQ(second.queryItemValue("source"), QStringLiteral("sharesansar"));
    EXPECT_EQ(s.server.requests().at(0).path(), newsPath);
}

TEST(NewsRepository, MapsItems_KeepsOnlyObjects_DefaultsTheSource)
{
    NewsServer s;
    // The bare string is skipped, so three entries give two items. The second object has neither
    // title nor source: the title stays empty and the source gets its default.
    s.server.enqueue(newsPath, test::ScriptedResponse::json(200, R"({"items":["text",
            {"id":"a","title":"<b>Bonus</b> declared","body":"Body","publishedAt":"2025-03-05T08:45:00Z","symbol":"DEUBL",
             "url":"http://127.0.0.1/a","imageUrl":null,"author":"Desk","source":"ShareSansar"},
            {"id":"b","publishedAt":"2025-03-05T14:30:00+05:45"}],"nextCursor":"next"})"));
    const NewsListResult page = test::waitFor(s.repository.getNews(20));
    ASSERT_EQ(page.items.size(), 2);
    EXPECT_EQ(page.nextCursor, QStringLiteral("next"));
    const NewsModel &a = page.items[0];
    EXPECT_EQ(a.title, QStringLiteral("<b>Bonus</b> declared")); // kept as text, shown as text
    EXPECT_EQ(a.description, QStringLiteral("Body"));
    EXPECT_EQ(a.symbol, QStringLiteral("DEUBL"));
    EXPECT_FALSE(a.imageUrl.has_value());
    EXPECT_EQ(a.sourceLabel(), QStringLiteral("ShareSansar"));
    const NewsModel &b = page.items[1];
    EXPECT_EQ(b.title, QString());
    EXPECT_EQ(b.source, QStringLiteral("NEPSE"));
    // 14:30 at +05:45 is 08:45 UTC, the same instant as the first item.
    EXPECT_EQ(b.publishedAt.toUTC(), QDateTime(QDate(2025, 3, 5), QTime(8, 45), Qt::UTC));
}

TEST(NewsRepository, ARefusedReplyFailsThePage_NeverEndsTheFeed_ClientFailuresGoThrough)
{
    // The last two have a good status but no JSON object in the body. Returning an empty page for
    // them would look like the end of the feed.
    const std::pair<int, const char *> refused[]
        = {{404, R"({"error":"nope"})"}, {400, R"({"error":"bad limit"})"}, {200, "[]"}, {200, ""}};
    for (const auto &[status, body] : refused) {
        SCOPED_TRACE(status);
        NewsServer s;
        s.server.enqueue(newsPath, test::ScriptedResponse::json(status, body));
        EXPECT_THROW(test::waitFor(s.repository.getNews(20)), AppException);
    }
    NewsServer s;
    // A fallback answers however many requests the client makes before it gives up.
    s.server.setFallback(test::ScriptedResponse::json(503, R"({"error":"down"})"));
    EXPECT_THROW(test::waitFor(s.repository.getNews(20)), RestFailure);
}

TEST(NewsRepository, AMalformedItemFailsThePage)
{
    // A missing title is accepted, but one of the wrong type is not. A single bad object fails the
    // page, unlike an entry that is no object.
    const char *bad[] = {
        R"({"items":[{"title":"no id","publishedAt":"2025-03-05T08:45:00Z"}]})",
        R"({"items":[{"id":7,"publishedAt":"2025-03-05T08:45:00Z"}]})",
        R"({"items":[{"id":"a"}]})",
        R"({"items":[{"id":"a","publishedAt":"yesterday"}]})",
        R"({"items":[{"id":"a","publishedAt":"2025-03-05T08:45:00Z","title":5}]})",
    };
    for (const char *body : bad) {
        SCOPED_TRACE(body);
        NewsServer s;
        s.server.enqueue(newsPath, test::ScriptedResponse::json(200, body));
        EXPECT_THROW(test::waitFor(s.repository.getNews(20)), NewsFormatError);
    }
}
