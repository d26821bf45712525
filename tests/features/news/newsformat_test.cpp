/*
 * Checks the helpers that turn news fields, push payloads and script values into what a reader
 * shows or shares. The push tests run on a fake clock, because an item without a readable time
 * takes the clock's, and the result can then be compared exactly. Table rows pair an input with
 * its expected result, and a failing row prints its input or name.
 */
#include "features/news/newsformat.h"
#include "features/news/newsmodel.h"

#include "fakeclock.h"

#include <QJSEngine>

#include <gtest/gtest.h>

using namespace tessaron;

TEST(NewsFormat, ReaderSubtitle_PublisherElseCleanHostElseNothing)
{
    const struct {
        const char *url;
        const char *source;
        const char *subtitle;
    } cases[] = {
        {"https://www.sharesansar.com/a", "sharesansar", "ShareSansar"},
        {"https://www.sharesansar.com/a", "bizmandu", "Bizmandu"},
        {"https://www.news.example.org/a", "", "news.example.org"},
        {"https://news.example.org/www.a", "   ", "news.example.org"},
        {"not an address", "", ""},
        {"", "", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NewsFormat::readerSubtitle(QLatin1String(c.url), QLatin1String(c.source)), QLatin1String(c.subtitle))
            << c.url << " " << c.source;
    EXPECT_EQ(NewsFormat::shareText(QStringLiteral("T"), QStringLiteral("Body")), QStringLiteral("T\n\nBody"));
    EXPECT_EQ(NewsFormat::shareText(QStringLiteral("T"), QStringLiteral("  ")), QStringLiteral("T"));
}

TEST(NewsFormat, PushData_OpensTheReaderOnlyForAWebviewRouteToAWebAddress)
{
    auto clock = std::make_shared<test::FakeClock>();
    NewsFormat format(clock, nullptr);
    // Blank, script and file addresses are refused even on the webview route, and a web address is
    // not enough on another route.
    const struct {
        QVariantMap data;
        bool web;
    } cases[] = {
        {{{"route", "webview"}, {"url", "https://news.example.org/1"}}, true},
        {{{"route", "detail"}, {"url", "https://news.example.org/1"}}, false},
        {{{"route", "webview"}, {"url", "   "}}, false},
        {{{"route", "webview"}, {"url", "javascript:alert(1)"}}, false},
        {{{"route", "webview"}, {"url", "file:///etc/passwd"}}, false},
        {{{"route", "webview"}}, false},
    };
    for (const auto &c : cases) {
        const QVariantMap item = format.fromPushData(c.data, QStringLiteral("Body"), QString());
        EXPECT_EQ(item.value("useWebView").toBool(), c.web) << c.data.value("url").toString().toStdString();
        EXPECT_EQ(item.value("title").toString(), QStringLiteral("News"));
        EXPECT_EQ(item.value("description").toString(), QStringLiteral("Body"));
    }
    // The time of the push when it has a readable one, else the time of opening.
    const QVariantMap timed
        = format.fromPushData({{"published_at", "2025-01-04T10:00:00Z"}, {"news_id", 7}, {"source", "sharesansar"}},
            QString(), QStringLiteral("T"));
    EXPECT_EQ(timed.value("publishedAt").toDateTime(), QDateTime(QDate(2025, 1, 4), QTime(10, 0), Qt::UTC));
    // The payload's id is a number and comes out as text.
    EXPECT_EQ(timed.value("id").toString(), QStringLiteral("7"));
    EXPECT_EQ(timed.value("sourceLabel").toString(), QStringLiteral("ShareSansar"));
    // The word "soon" does not parse as a time, so the clock's time is taken.
    const QVariantMap untimed = format.fromPushData({{"published_at", "soon"}}, QString(), QStringLiteral("T"));
    EXPECT_EQ(untimed.value("publishedAt").toDateTime(), clock->now());
    EXPECT_EQ(untimed.value("id").toString(), QString());
}

TEST(NewsFormat, BodyOf_TakesTheBodyTextElseTheDescription_OfAModelOrAPlainObject)
{
    // The engine is declared before the table, so it outlives the script values stored there.
    QJSEngine engine;
    NewsModel news;
    news.description = QStringLiteral("<p>Body</p>");
    const struct {
        const char *name;
        // The round brackets in the scripts make the braces an object literal; without them they
        // would open a block.
        QJSValue item;
        const char *body;
    } cases[] = {
        {"a model's plain body text", engine.toScriptValue(news), "Body"},
        {"a plain object's body text", engine.evaluate("({bodyText: 'B', description: 'D'})"), "B"},
        {"an empty body text stays", engine.evaluate("({bodyText: '', description: 'D'})"), ""},
        {"a null body text falls back", engine.evaluate("({bodyText: null, description: 'D'})"), "D"},
        {"the description alone", engine.evaluate("({description: 'D'})"), "D"},
        {"neither", engine.evaluate("({description: null})"), ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NewsFormat::bodyOf(c.item), QLatin1String(c.body)) << c.name;
}
