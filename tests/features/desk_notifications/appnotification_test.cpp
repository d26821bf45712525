/*
 * Checks how a page of notifications is read from JSON and how it is fetched. The first two tests
 * work on parsed text alone: good pages, empty ones, and malformed ones whose error must carry the
 * path of the field. The last runs a NotificationRepository on a real RestClient against a
 * scripted HTTP server, whose queued replies are used up in the order of the fetches, and compares
 * the request targets the server received.
 */
#include "asynctesting.h"
#include "core/base/clock.h"
#include "core/network/rest/restclient.h"
#include "features/desk_notifications/appnotification.h"
#include "features/desk_notifications/notificationrepository.h"
#include "market/models/jsonreaderror.h"
#include "scriptedhttpserver.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::test;

namespace {

// Text that does not parse, or is not an object, comes back as an empty object without an error,
// so a typo in a test's JSON would look like an empty page.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

} // namespace

TEST(NotificationPage, ReadsItemsCursorAndOptionalFields)
{
    const NotificationPage page = NotificationPage::fromJson(json(R"({"items":[
        {"id":"n1","title":"T","body":"B","type":"news_digest","data":{"symbol":"NABIL"},"topic":null,
         "readAt":null,"createdAt":"2025-01-05T04:00:00Z"},
        {"id":"n2","title":"T2","body":"B2","type":"price_alert","createdAt":"2025-01-05T03:00:00.250+05:45"}],
        "nextCursor":"abc"})"));
    ASSERT_EQ(page.items.size(), 2);
    EXPECT_EQ(page.nextCursor, QStringLiteral("abc"));
    EXPECT_EQ(page.items[0].data.value(QStringLiteral("symbol")).toString(), QStringLiteral("NABIL"));
    EXPECT_FALSE(page.items[0].topic);
    // 03:00:00.250 at +05:45 is 21:15:00.250 UTC on the day before. This checks that both the
    // offset and the milliseconds survive.
    EXPECT_EQ(page.items[1].createdAt.toMSecsSinceEpoch(),
        QDateTime(QDate(2025, 1, 4), QTime(21, 15, 0, 250), Qt::UTC).toMSecsSinceEpoch());
    // The second item has no data key at all; it reads as an empty object, not as an error.
    EXPECT_TRUE(page.items[1].data.isEmpty());
    // Written back with every key, absent ones as null.
    const QJsonObject back = page.items[1].toJson();
    EXPECT_TRUE(back.value(QStringLiteral("topic")).isNull());
    EXPECT_TRUE(back.value(QStringLiteral("readAt")).isNull());
    // The nulls written for absent fields must read back as absent, or a stored notification would
    // differ from the one received.
    EXPECT_EQ(AppNotification::fromJson(back), page.items[1]);

    // A missing list, a null list and an empty one all mean an empty page without a cursor.
    // Contrast the next test, where a list of the wrong type is refused.
    for (const char *empty : {R"({})", R"({"items":null,"nextCursor":null})", R"({"items":[]})"}) {
        const NotificationPage none = NotificationPage::fromJson(json(empty));
        EXPECT_TRUE(none.items.isEmpty()) << empty;
        EXPECT_FALSE(none.nextCursor) << empty;
    }
}

TEST(NotificationPage, OneMalformedNotificationFailsThePageNamingTheField)
{
    // Covers a missing field, a wrong type and a date that does not parse, inside an item and at
    // the top level. Paths inside an item carry its index, as in items[0].id.
    const std::pair<const char *, const char *> cases[] = {
        {R"({"items":[{"title":"T","body":"B","type":"x","createdAt":"2025-01-05T04:00:00Z"}]})", "items[0].id"},
        {R"({"items":[{"id":1,"title":"T","body":"B","type":"x","createdAt":"2025-01-05T04:00:00Z"}]})", "items[0].id"},
        {R"({"items":[{"id":"a","title":"T","body":"B","type":"x","createdAt":"yesterday"}]})", "items[0].createdAt"},
        {R"({"items":[{"id":"a","title":"T","body":"B","type":"x","data":[],"createdAt":"2025-01-05T04:00:00Z"}]})",
            "items[0].data"},
        {R"({"items":{}})", "items"},
        {R"({"items":[],"nextCursor":7})", "nextCursor"},
    };
    for (const auto &[text, path] : cases) {
        try {
            NotificationPage::fromJson(json(text));
            // Records the failure without leaving the loop, so the remaining cases still run. An
            // exception of another type is not caught here and fails the test.
            ADD_FAILURE() << "accepted " << text;
        } catch (const JsonReadError &error) {
            EXPECT_EQ(error.path(), QLatin1String(path)) << text;
        }
    }
}

TEST(NotificationRepository, AsksForOnePageAndRefusesAnyStatusBut200)
{
    // Clock and server are declared before the repository and so are destroyed after it.
    SystemClock clock;
    ScriptedHttpServer server;
    RestClientOptions options = RestClientOptions::defaults();
    options.baseUrl = server.baseUrl();
    NotificationRepository repository(std::make_shared<RestClient>(options, clock));

    // In order; the last one answers every later request.
    server.enqueue("/api/notifications",
        ScriptedResponse::json(
            200, R"({"items":[{"id":"a","title":"T","body":"B","type":"x","createdAt":"2025-01-05T04:00:00Z"}]})"));
    server.enqueue("/api/notifications", ScriptedResponse::json(200, R"({"items":[]})"));
    server.enqueue("/api/notifications", ScriptedResponse::json(200, "[]"));
    server.enqueue("/api/notifications", ScriptedResponse::text(204, {}));
    server.enqueue(
        "/api/notifications", ScriptedResponse::text(404, "<html><body><h1>404 Not Found</h1>nginx</body></html>"));
    const NotificationPage page = test::waitFor(repository.fetchNotifications(20));
    ASSERT_EQ(page.items.size(), 1);
    // Without a cursor the parameter is left out altogether, not sent empty.
    EXPECT_EQ(server.requests().last().target, QByteArray("/api/notifications?limit=20"));

    test::waitFor(repository.fetchNotifications(30, QStringLiteral("c 1")));
    // The space in the cursor must arrive as %20; a cursor is opaque text and has to be encoded
    // before it joins the query.
    EXPECT_EQ(server.requests().last().target, QByteArray("/api/notifications?limit=30&cursor=c%201"));

    try {
        test::waitFor(repository.fetchNotifications(20));
        ADD_FAILURE() << "a 204 reply was taken ";
    } catch (const std::runtime_error &error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(QLatin1String("Failed to fetch notifications: ")))
            << error.what();
    }
    try {
        test::waitFor(repository.fetchNotifications(20));
        ADD_FAILURE() << "a gateway's page was taken";
    } catch (const std::exception &error) {
        EXPECT_FALSE(QString::fromUtf8(error.what()).contains(QLatin1String("<html"))) << error.what();
    }
}
