#include "backendfixture.h"

#include "standin/core/inboxstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QSet>

#include <gtest/gtest.h>

#ifdef TESSARON_TEST_NOTIFICATION_MODEL
#include "features/desk_notifications/appnotification.h"
#endif

using namespace tessaron;
using namespace tessaron::standin;
using harness::HttpReply;

namespace {

class Notifications : public harness::BackendFixture {
protected:
    HttpReply get(const QString &query, const QString &token)
    {
        QList<QPair<QByteArray, QByteArray>> headers;
        if (!token.isEmpty())
            headers.append({"Authorization", "Bearer " + token.toUtf8()});
        return send("GET", QStringLiteral("/api/notifications") + query, {}, headers);
    }
};

} // namespace

TEST_F(Notifications, TheCallersInboxNewestFirstInPages)
{
    const QJsonObject session = signUp(QStringLiteral("inbox@example.com"));
    const QString token = session.value(QStringLiteral("idToken")).toString();
    const QString uid = session.value(QStringLiteral("localId")).toString();

    const HttpReply all = get(QStringLiteral("?limit=100"), token);
    ASSERT_EQ(all.status, 200) << all.body.toStdString();
    const QJsonArray items = all.json().value(QStringLiteral("items")).toArray();
    ASSERT_GT(items.size(), 30);
    EXPECT_TRUE(all.json().value(QStringLiteral("nextCursor")).isNull());
    QString previous;
    for (const QJsonValue &value : items) {
        const QJsonObject item = value.toObject();
        for (const char *key : {"id", "title", "body", "type", "data", "topic", "userId", "readAt", "createdAt"})
            EXPECT_TRUE(item.contains(QLatin1String(key))) << key;
        EXPECT_EQ(item.value(QStringLiteral("userId")).toString(), uid);
        const QString created = item.value(QStringLiteral("createdAt")).toString();
        EXPECT_TRUE(QDateTime::fromString(created, Qt::ISODateWithMs).isValid()) << created.toStdString();
        if (!previous.isEmpty()) {
            EXPECT_LT(
                QDateTime::fromString(created, Qt::ISODateWithMs), QDateTime::fromString(previous, Qt::ISODateWithMs));
        }
        previous = created;
    }
#ifdef TESSARON_TEST_NOTIFICATION_MODEL
    EXPECT_EQ(NotificationPage::fromJson(all.json()).items.size(), items.size());
#endif

    // Pages of two follow one another to the same list; times stay put.
    QJsonArray paged;
    QString cursor;
    for (int page = 0; page < 30; ++page) {
        const HttpReply reply = get(
            QStringLiteral("?limit=2") + (cursor.isEmpty() ? QString() : QStringLiteral("&cursor=") + cursor), token);
        ASSERT_EQ(reply.status, 200);
        for (const QJsonValue &value : reply.json().value(QStringLiteral("items")).toArray())
            paged.append(value);
        const QJsonValue next = reply.json().value(QStringLiteral("nextCursor"));
        if (next.isNull())
            break;
        cursor = next.toString();
    }
    EXPECT_EQ(paged, items);

    // Another user sees their own inbox.
    const QJsonObject other = signUp(QStringLiteral("other@example.com"));
    const QJsonArray theirs = get(QStringLiteral("?limit=1"), other.value(QStringLiteral("idToken")).toString())
                                  .json()
                                  .value(QStringLiteral("items"))
                                  .toArray();
    ASSERT_EQ(theirs.size(), 1);
    EXPECT_NE(theirs[0].toObject().value(QStringLiteral("id")), items[0].toObject().value(QStringLiteral("id")));
}

TEST_F(Notifications, RefusesStrangersAndBadParameters)
{
    const QString token = signUp(QStringLiteral("inbox@example.com")).value(QStringLiteral("idToken")).toString();
    const std::pair<QString, QString> refused[] = {{QString(), QString()}, {QStringLiteral("not-a-token"), QString()},
        {token, QStringLiteral("?limit=0")}, {token, QStringLiteral("?limit=abc")},
        {token, QStringLiteral("?cursor=-1")}, {token, QStringLiteral("?cursor=never-given")}};
    for (const auto &[bearer, query] : refused) {
        const HttpReply reply = get(query, bearer);
        EXPECT_EQ(reply.status, bearer == token ? 400 : 401) << query.toStdString();
    }
}

TEST_F(Notifications, EveryKindOfNotificationIsSeededOverTheLastDays)
{
    const QString token = signUp(QStringLiteral("kinds@example.com")).value(QStringLiteral("idToken")).toString();
    const QJsonArray items = get(QStringLiteral("?limit=100"), token).json().value(QStringLiteral("items")).toArray();
    QSet<QString> types;
    QSet<QDate> days;
    for (const QJsonValue &value : items) {
        const QJsonObject item = value.toObject();
        types.insert(item.value(QStringLiteral("type")).toString());
        days.insert(QDateTime::fromString(item.value(QStringLiteral("createdAt")).toString(), Qt::ISODateWithMs)
                        .toUTC()
                        .date());
        const QJsonObject data = item.value(QStringLiteral("data")).toObject();
        const QString type = item.value(QStringLiteral("type")).toString();
        if (type == QLatin1String("watchlist_alert") || type == QLatin1String("target_alert")
            || type == QLatin1String("stock_detail")) {
            const QString symbol = data.value(QStringLiteral("symbol")).toString();
            EXPECT_FALSE(symbol.isEmpty()) << type.toStdString();
            EXPECT_TRUE(item.value(QStringLiteral("title")).toString().contains(symbol)) << type.toStdString();
        }
        if (type == QLatin1String("nepse_news") || type == QLatin1String("breakout_alert")) {
            EXPECT_FALSE(data.value(QStringLiteral("docId")).toString().isEmpty()) << type.toStdString();
        }
    }
    for (const char *type :
        {"news", "news_digest", "stock_detail", "watchlist_alert", "target_alert", "watchlist", "weekly_watchlist",
            "portfolio", "bulk_transaction", "ipo_pipeline", "ipo_alert", "premium", "weekly_summary", "nepse_news",
            "breakout_alert", "breakout_alerts", "stocks_near_support", "breakable_resistance", "strong_consolidation",
            "breakout_stock", "weekly_trade_setup", "sip_stocks", "investment_stocks", "education_article",
            "education_articles", "tradeable_stock", "tradable_stock", "tradable_stocks", "market_status",
            "market_update", "market_daily_summary", "broadcast", "nepse_affecting_news"})
        EXPECT_TRUE(types.contains(QLatin1String(type))) << type;
    EXPECT_GE(days.size(), 8);
}

// What a service leaves comes first, stays after a restart, and reaches
// only its owner; a page already fetched keeps its place.
TEST_F(Notifications, ANotificationLeftByAServiceReachesItsOwnerAndStays)
{
    const QJsonObject session = signUp(QStringLiteral("owner@example.com"));
    const QString token = session.value(QStringLiteral("idToken")).toString();
    const QString uid = session.value(QStringLiteral("localId")).toString();
    const QString otherToken
        = signUp(QStringLiteral("stranger@example.com")).value(QStringLiteral("idToken")).toString();

    const HttpReply first = get(QStringLiteral("?limit=3"), token);
    const QString cursor = first.json().value(QStringLiteral("nextCursor")).toString();
    const QJsonArray secondBefore
        = get(QStringLiteral("?limit=3&cursor=") + cursor, token).json().value(QStringLiteral("items")).toArray();

    clock.advance(std::chrono::minutes(1));
    backend->inbox().sink()(uid,
        QJsonObject {{QStringLiteral("title"), QStringLiteral("NABIL reached your target")},
            {QStringLiteral("body"), QStringLiteral("NABIL traded at Rs 530.00.")},
            {QStringLiteral("type"), QStringLiteral("target_alert")},
            {QStringLiteral("data"), QJsonObject {{QStringLiteral("symbol"), QStringLiteral("NABIL")}}}});

    const QJsonObject newest
        = get(QStringLiteral("?limit=1"), token).json().value(QStringLiteral("items")).toArray().at(0).toObject();
    EXPECT_EQ(newest.value(QStringLiteral("title")).toString(), QStringLiteral("NABIL reached your target"));
    EXPECT_EQ(newest.value(QStringLiteral("userId")).toString(), uid);
    for (const char *key : {"id", "createdAt"})
        EXPECT_FALSE(newest.value(QLatin1String(key)).toString().isEmpty()) << key;
    EXPECT_TRUE(newest.value(QStringLiteral("readAt")).isNull());

    EXPECT_EQ(get(QStringLiteral("?limit=3&cursor=") + cursor, token).json().value(QStringLiteral("items")).toArray(),
        secondBefore);
    EXPECT_NE(get(QStringLiteral("?limit=1"), otherToken)
                  .json()
                  .value(QStringLiteral("items"))
                  .toArray()
                  .at(0)
                  .toObject()
                  .value(QStringLiteral("title")),
        newest.value(QStringLiteral("title")));

    const QString file = backend->inbox().fileOf(uid);
    EXPECT_EQ(QFileInfo(file).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    backend.reset();
    backend = std::make_unique<Backend>(options(), clock);
    QString error;
    ASSERT_TRUE(backend->open(&error)) << error.toStdString();
    ASSERT_TRUE(backend->listen(0, &error)) << error.toStdString();
    EXPECT_EQ(get(QStringLiteral("?limit=1"), token).json().value(QStringLiteral("items")).toArray().at(0),
        QJsonValue(newest));
}

TEST_F(Notifications, ADamagedInboxFileCostsOnlyItsAdditions)
{
    const QJsonObject session = signUp(QStringLiteral("damaged@example.com"));
    const QString token = session.value(QStringLiteral("idToken")).toString();
    const QString uid = session.value(QStringLiteral("localId")).toString();
    const int seeded
        = int(get(QStringLiteral("?limit=100"), token).json().value(QStringLiteral("items")).toArray().size());
    backend->inbox().sink()(uid,
        QJsonObject {{QStringLiteral("title"), QStringLiteral("t")}, {QStringLiteral("body"), QStringLiteral("b")},
            {QStringLiteral("type"), QStringLiteral("broadcast")}});
    QFile file(backend->inbox().fileOf(uid));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[{\"id\": ");
    file.close();
    harness::LogCapture log;
    const HttpReply reply = get(QStringLiteral("?limit=100"), token);
    ASSERT_EQ(reply.status, 200);
    EXPECT_EQ(reply.json().value(QStringLiteral("items")).toArray().size(), seeded);
    EXPECT_TRUE(log.text().contains(QStringLiteral("damaged inbox"))) << log.text().toStdString();

    // The next addition keeps the damaged file aside instead of writing over it.
    backend->inbox().sink()(uid,
        QJsonObject {{QStringLiteral("title"), QStringLiteral("later")}, {QStringLiteral("body"), QStringLiteral("b")},
            {QStringLiteral("type"), QStringLiteral("broadcast")}});
    EXPECT_EQ(
        get(QStringLiteral("?limit=100"), token).json().value(QStringLiteral("items")).toArray().size(), seeded + 1);
    const QStringList aside
        = QFileInfo(file).dir().entryList({QFileInfo(file).fileName() + QStringLiteral(".damaged-*")});
    ASSERT_EQ(aside.size(), 1);
    QFile kept(QFileInfo(file).dir().filePath(aside.at(0)));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("[{\"id\": "));
}

// The seeded inbox at any hour, Nepal's midnight and a Sunday's late evening
// among them: the market's opening note is the newest, the last day holds the
// same eight, and a digest tells the news of the Nepal day it falls on.
TEST(InboxSeeds, HoldTheirOrderAndTheLastDaysEight_AtEveryHour)
{
    QTemporaryDir folder;
    const auto titlesOf = [](const QDate &day) {
        QStringList titles;
        for (int i = 0; i < 5; ++i)
            titles.append(QStringLiteral("%1 story number %2 of the day").arg(day.toString(Qt::ISODate)).arg(i));
        return titles;
    };
    // UTC; Nepal time is 5:45 ahead.
    for (const char *moment : {"2027-01-03T18:16:00Z", "2027-01-03T18:20:00Z", "2027-01-03T18:27:00Z",
             "2027-01-03T17:30:00Z", "2027-01-03T06:15:00Z", "2028-02-28T18:14:00Z", "2027-06-30T23:59:00Z"}) {
        SCOPED_TRACE(moment);
        const QDateTime now = QDateTime::fromString(QLatin1String(moment), Qt::ISODate);
        test::FakeClock clock(now);
        InboxStore store(folder.path(), clock);
        store.setNewsTitles(titlesOf);
        const QJsonArray items = store.page(QStringLiteral("u1"), 100, std::nullopt).items;
        ASSERT_FALSE(items.isEmpty());
        EXPECT_EQ(items.first()[u"id"].toString(), QStringLiteral("u1-market-open"));
        int lastDay = 0;
        for (const QJsonValue item : items) {
            const QDateTime created = QDateTime::fromString(item[u"createdAt"].toString(), Qt::ISODateWithMs);
            lastDay += created > now.addDays(-1) ? 1 : 0;
            if (item[u"type"] != QLatin1String("news_digest"))
                continue;
            const QString day = created.toUTC().addSecs(20700).date().toString(Qt::ISODate);
            const QStringList lines = item[u"body"].toString().split(u'\n');
            ASSERT_GT(lines.size(), 1);
            EXPECT_TRUE(lines[1].contains(day))
                << item[u"id"].toString().toStdString() << ": " << lines[1].toStdString();
        }
        EXPECT_EQ(lastDay, 8);
    }
}
