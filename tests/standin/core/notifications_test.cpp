#include "backendfixture.h"

#include <QJsonArray>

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

    const HttpReply all = get(QStringLiteral("?limit=20"), token);
    ASSERT_EQ(all.status, 200) << all.body.toStdString();
    const QJsonArray items = all.json().value(QStringLiteral("items")).toArray();
    ASSERT_GE(items.size(), 3);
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
    for (int page = 0; page < 10; ++page) {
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
    const std::pair<QString, QString> refused[]
        = {{QString(), QString()}, {QStringLiteral("not-a-token"), QString()}, {token, QStringLiteral("?limit=0")},
            {token, QStringLiteral("?limit=abc")}, {token, QStringLiteral("?cursor=-1")}};
    for (const auto &[bearer, query] : refused) {
        const HttpReply reply = get(query, bearer);
        EXPECT_EQ(reply.status, bearer == token ? 400 : 401) << query.toStdString();
    }
}
