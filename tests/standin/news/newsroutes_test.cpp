/*
 * Drives the news feed through its HTTP routes, then checks that the inbox digests quote the same
 * headlines. SetUp() builds one feed source on the fixture's market and clock and registers the
 * routes with it, while the fixture keeps a share of that source. all() follows cursors from page
 * to page, so the paging, filter and digest tests can judge a complete result. The digest test
 * gives the source's titles to an InboxStore of its own and matches the lines it writes against
 * titles read over HTTP.
 */
#include "closedmarketroutes.h"
#include "standin/core/inboxstore.h"
#include "standin/market/marketuniverse.h"
#include "standin/news/newsfeed.h"
#include "standin/news/newsroutes.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::standin;
using namespace tessaron::standin::harness;

namespace {

class NewsRoutes : public ClosedMarketRoutes {
protected:
    void SetUp() override
    {
        // Has to run first: the market, clock and backend used below belong to the base fixture.
        ClosedMarketRoutes::SetUp();
        // The routes receive these symbols as the known ones; a filter on a symbol outside the
        // list is refused with 400.
        for (const Security &security : data().universe().securities())
            listed.append(security.symbol);
        source = std::make_shared<NewsFeedSource>(*market, clock);
        registerNewsRoutes(backend->server(), source, listed);
    }
    // Every item of a query, page after page.
    QJsonArray all(const QString &filters, int limit)
    {
        QJsonArray items;
        QString cursor;
        // The cap turns a cursor that loops or never ends into a failure instead of a hang. At 5
        // items a page it still leaves room for 2500 items.
        for (int pages = 0; pages < 500; ++pages) {
            QString path = QStringLiteral("/api/news?limit=%1").arg(limit) + filters;
            // The cursor is sent back as an opaque value, so it is encoded in case it holds
            // characters such as & or +.
            if (!cursor.isEmpty())
                path += QStringLiteral("&cursor=") + QString::fromLatin1(QUrl::toPercentEncoding(cursor));
            const QJsonObject page = getJson(path);
            for (const QJsonValue &item : page[u"items"].toArray())
                items.append(item);
            // Matches an explicit JSON null. A missing key is undefined instead: it would leave
            // the cursor empty and start again at the first page until the cap is reached.
            if (page[u"nextCursor"].isNull())
                return items;
            cursor = page[u"nextCursor"].toString();
        }
        ADD_FAILURE() << "the feed never ended";
        return items;
    }

    QStringList listed;
    std::shared_ptr<NewsFeedSource> source;
};

} // namespace

TEST_F(NewsRoutes, RefusesBadValues)
{
    // 0 and 101 lie just outside the accepted range of 1 to 100. An empty value is refused as
    // well, and does not fall back to the default.
    for (const char *query :
        {"limit=0", "limit=101", "limit=abc", "limit=", "cursor=never-given", "symbol=NOPE", "symbol=", "source="}) {
        SCOPED_TRACE(query);
        getJson(QStringLiteral("/api/news?") + QLatin1String(query), 400);
    }
    // Without a limit a page holds 20 items; the next line shows that the upper bound itself is
    // accepted.
    EXPECT_EQ(getJson(QStringLiteral("/api/news"))[u"items"].toArray().size(), 20);
    EXPECT_EQ(getJson(QStringLiteral("/api/news?limit=100"))[u"items"].toArray().size(), 100);
}

TEST_F(NewsRoutes, PagesGiveEveryItemOnceNewestFirst_UpToNow)
{
    // More than 200 items at 37 a page take at least six pages, so the checks below cross several
    // cursors.
    const QJsonArray items = all(QString(), 37);
    ASSERT_GT(items.size(), 200);
    QSet<QString> ids;
    // Starting from the present makes the first comparison prove that no item lies in the future;
    // after that it proves the order.
    QDateTime previous = clock.now();
    int withHtml = 0, withLink = 0, withPicture = 0, withoutSource = 0;
    QSet<QString> spellings;
    // Finds a lower-case opening tag such as <p> or <a href; a closing tag has a slash after the
    // bracket and does not match.
    const QRegularExpression tag(QStringLiteral("<[a-z]+[ >]"));
    for (const QJsonValue &value : items) {
        const QJsonObject item = value.toObject();
        EXPECT_FALSE(ids.contains(item[u"id"].toString())) << item[u"id"].toString().toStdString();
        ids.insert(item[u"id"].toString());
        const QDateTime at = QDateTime::fromString(item[u"publishedAt"].toString(), Qt::ISODateWithMs);
        EXPECT_EQ(at.timeSpec(), Qt::UTC);
        // Equal times are allowed, so items published at the same moment may follow one another.
        EXPECT_LE(at, previous);
        previous = at;
        withHtml += item[u"body"].toString().contains(tag) ? 1 : 0;
        withLink += item[u"url"].toString().startsWith(backend->server().baseUrl().toString(QUrl::StripTrailingSlash))
            ? 1
            : 0;
        withPicture += item[u"imageUrl"].toString().endsWith(QLatin1String(".png")) ? 1 : 0;
        // Looks for the key itself, because an absent source and an empty one would both read as
        // an empty string.
        if (item.contains(u"source"))
            spellings.insert(item[u"source"].toString());
        else
            ++withoutSource;
    }
    EXPECT_GT(withHtml, 0);
    EXPECT_GT(withLink, items.size() / 2);
    EXPECT_GT(withPicture, 0);
    EXPECT_GT(withoutSource, 0);
    EXPECT_TRUE(spellings.contains(QStringLiteral("ShareSansar")) && spellings.contains(QStringLiteral("SHARESANSAR"))
        && spellings.contains(QStringLiteral("Bizmandu")));
}

TEST_F(NewsRoutes, FiltersBySymbolAndSource_AndServesTheLinkedPages)
{
    const QJsonArray bySource = all(QStringLiteral("&source=ShareSansar"), 50);
    ASSERT_FALSE(bySource.isEmpty());
    for (const QJsonValue &item : bySource)
        EXPECT_EQ(item[u"source"].toString().toLower(), QStringLiteral("sharesansar"));
    // The first item may carry no symbol; the first listed one then stands in, so that the filter
    // gets a value the route accepts.
    const QString symbol = bySource.at(0)[u"symbol"].isString() ? bySource.at(0)[u"symbol"].toString() : listed[0];
    // Sent in lower case while the items must show the listed spelling, so the filter has to
    // ignore case.
    const QJsonArray bySymbol = all(QStringLiteral("&symbol=") + symbol.toLower(), 5);
    for (const QJsonValue &item : bySymbol)
        EXPECT_EQ(item[u"symbol"].toString(), symbol);

    const QJsonArray items = all(QString(), 100);
    QString article, picture;
    for (const QJsonValue &item : items) {
        if (article.isEmpty() && item[u"url"].isString())
            article = QUrl(item[u"url"].toString()).path();
        if (picture.isEmpty() && item[u"imageUrl"].toString().endsWith(QLatin1String(".png")))
            picture = QUrl(item[u"imageUrl"].toString()).path();
    }
    const HttpReply page = send("GET", article);
    EXPECT_EQ(page.status, 200);
    EXPECT_TRUE(page.body.startsWith("<!doctype html>"));
    const HttpReply png = send("GET", picture);
    EXPECT_EQ(png.status, 200);
    // A PNG file starts with the byte 0x89 followed by these letters. P is not a hex digit, so the
    // escape ends before it.
    EXPECT_TRUE(png.body.startsWith("\x89PNG"));
    EXPECT_EQ(send("GET", QStringLiteral("/news/article/nothing")).status, 404);
}

TEST_F(NewsRoutes, DigestsNameTheDaysTitles_WholeOrCutShort_AndOneNamesNone)
{
    InboxStore inbox(backend->dataDir().root() + QStringLiteral("/inbox-news"), clock);
    // The titles are supplied before the page is read, since its digests quote them. Capturing
    // this is sound because the inbox is local and ends before the fixture does.
    inbox.setNewsTitles([this](const QDate &day) { return source->titlesOf(day); });
    const QJsonArray page = inbox.page(QStringLiteral("u1"), 100, std::nullopt).items;
    // 20700 seconds is Nepal's offset of 5 hours 45 minutes. The shift decides the day: 18:30 UTC
    // is already 00:15 on the next one.
    const QDate nepalToday = clock.now().addSecs(20700).date();
    QStringList titles;
    for (const QJsonValue &item : all(QString(), 100))
        titles.append(item[u"title"].toString().toLower());
    int today = 0, yesterday = 0, unmatched = 0, cut = 0;
    // Picks out numbered lines such as "1. Title" or "2) Title" and captures the title without the
    // spaces around it. Other lines of a digest are passed over.
    const QRegularExpression line(QStringLiteral("^\\s*\\d+\\s*[.)]\\s*(.+?)\\s*$"));
    for (const QJsonValue &value : page) {
        if (value[u"type"].toString() != QLatin1String("news_digest"))
            continue;
        const QDate day
            = QDateTime::fromString(value[u"createdAt"].toString(), Qt::ISODateWithMs).addSecs(20700).date();
        today += day == nepalToday ? 1 : 0;
        yesterday += day == nepalToday.addDays(-1) ? 1 : 0;
        for (const QString &text : value[u"body"].toString().split(QLatin1Char('\n'))) {
            const auto match = line.match(text);
            if (!match.hasMatch())
                continue;
            QString headline = match.captured(1).toLower();
            const bool short_ = headline.endsWith(QLatin1String("...")) || headline.endsWith(QStringLiteral("…"));
            if (short_) {
                // Three dots are three characters, the ellipsis sign is one; removing the wrong
                // number would spoil the prefix compared below.
                headline.chop(headline.endsWith(QLatin1String("...")) ? 3 : 1);
                ++cut;
            }
            // A shortened headline has to begin some title, a whole one has to equal it. Both
            // sides are lower-cased, so differences in capitals do not count.
            const bool named = std::any_of(titles.begin(), titles.end(),
                [&](const QString &title) { return short_ ? title.startsWith(headline) : title == headline; });
            unmatched += named ? 0 : 1;
        }
    }
    EXPECT_EQ(today, 2);
    EXPECT_EQ(yesterday, 1);
    // Exactly one line in the whole inbox names no title of the feed, so zero fails here just as
    // two would.
    EXPECT_EQ(unmatched, 1);
    EXPECT_GE(cut, 2);
}
