/*
 * Checks how watchlist models decode JSON and how the repository turns its calls into HTTP
 * requests and the replies into results or failures. The repository tests go through a real
 * RestClient to a scripted local server, which hands out queued answers per path and keeps the
 * requests for inspection. The server repeats the last answer of a path, so the order in which
 * answers are queued and calls are made decides which call gets which reply. Failures are compared
 * by their message, since that is where the operation and the server's reason end up.
 */
#include "features/watchlist/watchlistrepository.h"

#include "asynctesting.h"
#include "core/errors/appexception.h"
#include "core/network/rest/restclient.h"
#include "fakeclock.h"
#include "scriptedhttpserver.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>

using namespace tessaron;

namespace {

QJsonObject object(const char *json)
{
    // Text that is not valid JSON gives an empty object instead of an error, so a typing mistake
    // in a test's literal shows up as missing keys.
    return QJsonDocument::fromJson(json).object();
}

TEST(WatchlistModels, Decoding_DefaultsAbsentKeys_AndRefusesWrongTypes)
{
    const Watchlist bare = Watchlist::fromJson(object(R"({"id":"w1","name":"Banks"})"));
    EXPECT_FALSE(bare.isDefault);
    EXPECT_EQ(bare.position, 0);
    EXPECT_FALSE(bare.createdAt);
    // Fractions are cut towards zero: 2.9 becomes 2 and -1.5 becomes -1, where rounding down would
    // give -2.
    EXPECT_EQ(Watchlist::fromJson(object(R"({"id":"w","name":"n","position":2.9})")).position, 2);
    EXPECT_EQ(Watchlist::fromJson(object(R"({"id":"w","name":"n","position":-1.5})")).position, -1);

    // Absent and null optional keys decode to defaults. A value that is present must have the
    // right type and, for alertType, the exact spelling: "volumeChange" decodes, "PriceAbove" does
    // not. The list id and the symbol are required.
    const struct {
        const char *json;
        bool decodes;
    } items[] = {
        {R"({"watchlistId":"w","symbol":"A"})", true},
        {R"({"watchlistId":"w","symbol":"A","alertType":null,"stockName":null})", true},
        {R"({"watchlistId":"w","symbol":"A","alertType":"volumeChange"})", true},
        {R"({"watchlistId":"w","symbol":"A","alertType":"PriceAbove"})", false},
        {R"({"watchlistId":"w","symbol":"A","alertType":"sideways"})", false},
        {R"({"watchlistId":"w"})", false},
        {R"({"watchlistId":7,"symbol":"A"})", false},
        {R"({"watchlistId":"w","symbol":"A","lastTradedPrice":"high"})", false},
        {R"({"watchlistId":"w","symbol":"A","lastTriggeredAt":"yesterday"})", false},
    };
    for (const auto &c : items) {
        bool decoded = true;
        try {
            WatchlistItem::fromJson(object(c.json));
        } catch (const std::invalid_argument &) {
            // Just this exception type counts as a refusal; another one would escape and fail the
            // test.
            decoded = false;
        }
        EXPECT_EQ(decoded, c.decodes) << c.json;
    }
    EXPECT_THROW(Watchlist::fromJson(object(R"({"id":1,"name":"n"})")), std::invalid_argument);

    const WatchlistItem item = WatchlistItem::fromJson(
        object(R"({"watchlistId":"w1","symbol":"ABC","stockName":null,"alertValue":0.1,"alertEnabled":true})"));
    EXPECT_EQ(item.key(), "w1_ABC");
    EXPECT_EQ(item.stockName, "");
    EXPECT_EQ(item.alertType, AlertType::none);
    EXPECT_EQ(item.alertValue, Decimal::fromString(u"0.1")) << "a threshold reads exactly";
    WatchlistItem favourite = item;
    // The favourite flag alone must make two items unequal, otherwise comparing old and new items
    // would miss a toggle.
    favourite.isFavorite = true;
    EXPECT_NE(item, favourite);
    // Comparing whole items covers the exact threshold as well, so 0.1 must survive being written
    // and read again.
    EXPECT_EQ(WatchlistItem::fromJson(item.toJson()), item) << "the JSON form reads back";
}

// Built from top to bottom: the client needs the server's address and the clock, and the
// repository needs the client. Destruction runs the other way, so the server outlives both of its
// users.
struct Fixture {
    test::ScriptedHttpServer server;
    test::FakeClock clock;
    RestClient client {{server.baseUrl()}, clock};
    WatchlistRepository repository {client};

    // Needs at least one request on record, since last() on an empty list is not allowed. The
    // target is kept in its encoded form, which is what the path checks compare.
    QByteArray lastTarget() const { return server.requests().last().target; }
    QByteArray lastMethod() const { return server.requests().last().method; }
    QJsonObject lastBody() const { return QJsonDocument::fromJson(server.requests().last().body).object(); }
};

// Turns a call's outcome into text, so tables can list failures and successes side by side. Only
// AppException is caught; anything else goes through to the test.
QString failureOf(QCoro::Task<> &&task)
{
    try {
        test::waitFor(std::move(task));
    } catch (const AppException &e) {
        return e.message();
    }
    return QStringLiteral("(succeeded)");
}

TEST(WatchlistRepository, Writes_SendTheirPathsAndBodies_WithIdsAndSymbolsAsOneSegment)
{
    Fixture f;
    // Answers the paths without a script of their own, so the writes below succeed without queuing
    // a reply for each.
    f.server.setFallback(test::ScriptedResponse::json(200, R"({})"));
    const QByteArray item = R"({"item":{"watchlistId":"w 1","symbol":"A/B"}})";
    // Queued under the encoded path, "w%201" for the id "w 1". An id sent without encoding would
    // miss this answer and get the empty fallback, which has no item to return.
    f.server.enqueue("/api/watchlists/w%201/items", test::ScriptedResponse::json(201, item));

    WatchlistItem added = WatchlistItem::of(QStringLiteral("w 1"), QStringLiteral("A/B"), QString());
    EXPECT_EQ(test::waitFor(f.repository.addWatchlistItem(added)).symbol, "A/B");
    EXPECT_EQ(f.lastTarget(), "/api/watchlists/w%201/items");
    EXPECT_EQ(f.lastBody(), object(R"({"symbol":"A/B","stockName":"","isFavorite":false})"))
        << "no sector key without a sector";

    // Ids and symbols must each stay a single path segment. The slash in "../x" becomes %2F, so it
    // cannot lead to another path, and the question mark in "A?B" becomes %3F, so it does not
    // start a query. A null body means the request must carry none.
    const struct {
        std::function<QCoro::Task<>()> call;
        QByteArray method;
        QByteArray target;
        const char *body;
    } writes[] = {
        {[&] { return f.repository.updateWatchlist("w1", QStringLiteral("Banks"), std::nullopt); }, "PATCH",
            "/api/watchlists/w1", R"({"name":"Banks"})"},
        {[&] { return f.repository.updateWatchlist("w1", std::nullopt, true); }, "PATCH", "/api/watchlists/w1",
            R"({"isDefault":true})"},
        {[&] { return f.repository.deleteWatchlist("../x"); }, "DELETE", "/api/watchlists/..%2Fx", nullptr},
        {[&] { return f.repository.toggleFavorite("w1", "NABIL", true); }, "POST", "/api/watchlists/w1/items",
            R"({"symbol":"NABIL","isFavorite":true})"},
        {[&] { return f.repository.deleteWatchlistItem("w1", "A/B C"); }, "DELETE",
            "/api/watchlists/w1/items/A%2FB%20C", nullptr},
        {[&] {
             // An alert is PUT only when it is enabled and has a real type. The two rows after
             // this one show that switching it off, or enabling it with type none, sends a DELETE
             // to the same path instead.
             return f.repository.updateAlertSettings(
                 "w1", "A?B", true, AlertType::priceAbove, Decimal::fromString(u"512.25"));
         },
            "PUT", "/api/watchlists/w1/items/A%3FB/alert", R"({"alertType":"priceAbove","alertValue":512.25})"},
        {[&] { return f.repository.updateAlertSettings("w1", "NABIL", false, AlertType::priceAbove, std::nullopt); },
            "DELETE", "/api/watchlists/w1/items/NABIL/alert", nullptr},
        {[&] { return f.repository.updateAlertSettings("w1", "NABIL", true, AlertType::none, std::nullopt); }, "DELETE",
            "/api/watchlists/w1/items/NABIL/alert", nullptr},
    };
    for (const auto &w : writes) {
        test::waitFor(w.call());
        EXPECT_EQ(f.lastMethod(), w.method) << w.target.constData();
        EXPECT_EQ(f.lastTarget(), w.target);
        // An absent body is checked on the raw bytes, because lastBody() would give an empty
        // object both for no body and for "{}".
        if (w.body)
            EXPECT_EQ(f.lastBody(), object(w.body)) << w.target.constData();
        else
            EXPECT_TRUE(f.server.requests().last().body.isEmpty()) << w.target.constData();
    }

    // Counted just before the two calls that must stay local. The update with neither name nor
    // flag succeeds quietly, while the alert without a value fails; neither may add a request.
    const qsizetype sent = f.server.requests().size();
    test::waitFor(f.repository.updateWatchlist("w1", std::nullopt, std::nullopt));
    EXPECT_EQ(failureOf(f.repository.updateAlertSettings("w1", "A", true, AlertType::priceBelow, std::nullopt)),
        "alertValue is required to enable an alert");
    EXPECT_EQ(f.server.requests().size(), sent) << "an empty rename and an alert without a value send nothing";
}

TEST(WatchlistRepository, RefusedReplies_FailWithTheOperationsSentenceAndTheBody)
{
    Fixture f;
    // Each message is the operation's own sentence followed by the reply's body. A 200 without the
    // expected fields has a sentence of its own. Deleting something that is already gone, a 404,
    // counts as done, while renaming it is a failure.
    const struct {
        const char *path;
        int status;
        const char *body;
        std::function<QCoro::Task<>()> call;
        const char *message;
    } cases[] = {
        {"/api/watchlists", 400, R"({"error":"invalid_name"})",
            [&]() -> QCoro::Task<> { co_await f.repository.createWatchlist(QString(31, u'x')); },
            R"(Failed to create watchlist: {"error":"invalid_name"})"},
        {"/api/watchlists", 400, R"({"error":"limit_reached"})",
            [&]() -> QCoro::Task<> { co_await f.repository.createWatchlist("Eleventh"); },
            R"(Failed to create watchlist: {"error":"limit_reached"})"},
        {"/api/watchlists", 200, R"({})", [&]() -> QCoro::Task<> { co_await f.repository.createWatchlist("Banks"); },
            "Create watchlist: malformed response"},
        {"/api/watchlists/w1/items", 400, R"({"error":"unknown_symbol"})",
            [&]() -> QCoro::Task<> { co_await f.repository.addWatchlistItem(WatchlistItem::of("w1", "ZZZ", "")); },
            R"(Failed to add watchlist item: {"error":"unknown_symbol"})"},
        {"/api/watchlists/w1/items/A/alert", 400, R"({"error":"invalid_alert"})",
            [&] {
                return f.repository.updateAlertSettings("w1", "A", true, AlertType::priceAbove, Decimal::fromInt(-1));
            },
            R"(Failed to set alert: {"error":"invalid_alert"})"},
        {"/api/watchlists/w1/items/B/alert", 409, R"({"error":"busy"})",
            [&] { return f.repository.updateAlertSettings("w1", "B", false, AlertType::none, std::nullopt); },
            R"(Failed to disable alert: {"error":"busy"})"},
        {"/api/watchlists/w9/items", 404, R"({"error":"not_found"})",
            [&]() -> QCoro::Task<> { co_await f.repository.getWatchlistItems("w9"); },
            R"(Failed to fetch watchlist items: {"error":"not_found"})"},
        {"/api/watchlists/w9", 404, R"({"error":"not_found"})", [&] { return f.repository.deleteWatchlist("w9"); },
            "(succeeded)"},
        {"/api/watchlists/w9/items/A", 404, R"({"error":"not_found"})",
            [&] { return f.repository.deleteWatchlistItem("w9", "A"); }, "(succeeded)"},
        {"/api/watchlists/w9", 404, R"({"error":"not_found"})",
            [&] { return f.repository.updateWatchlist("w9", QStringLiteral("x"), std::nullopt); },
            R"(Failed to update watchlist: {"error":"not_found"})"},
    };
    // The server repeats a path's last answer, so the answers queue up first.
    for (const auto &c : cases)
        f.server.enqueue(c.path, test::ScriptedResponse::json(c.status, c.body));
    // Goes through the rows in the order they were queued, so the three calls to /api/watchlists
    // get 400, 400 and 200 in turn. This works as long as each call sends one request; a second
    // one would take the answer meant for a later row.
    for (const auto &c : cases)
        EXPECT_EQ(failureOf(c.call()), c.message) << c.path;

    // A gateway's error page is no body to quote: the sentence stands alone.
    Fixture gateway;
    // The star stands for any path, so this one answer serves both the create and the alert call
    // below.
    gateway.server.enqueue("*",
        test::ScriptedResponse::text(429,
            "<html><head><title>429 Too Many Requests</title></head><body><center><h1>429 Too Many "
            "Requests</h1></center></body></html>",
            "text/html"));
    // The lambda is a temporary, and its coroutine reaches gateway through the lambda's capture.
    // That holds because failureOf waits for the task within this statement, before the lambda is
    // destroyed.
    EXPECT_EQ(failureOf([&]() -> QCoro::Task<> { co_await gateway.repository.createWatchlist("Banks"); }()),
        "Failed to create watchlist: ");
    EXPECT_EQ(failureOf(gateway.repository.updateAlertSettings("w1", "A", false, AlertType::none, std::nullopt)),
        "Failed to disable alert: ");
}

TEST(WatchlistRepository, Lists_ReadTheirRows_SkipOnlyMalformedItems_AndA401IsTheSignInFailure)
{
    Fixture f;
    // Three answers wait on one path and are used up by the three getWatchlists calls in this
    // order, with the item read between them drawing on a queue of its own. A null "items" reads
    // as no lists.
    f.server.enqueue("/api/watchlists", test::ScriptedResponse::json(200, R"({"items":null})"));
    f.server.enqueue("/api/watchlists", test::ScriptedResponse::json(200, R"({"items":[{"id":"w1"}]})"));
    f.server.enqueue("/api/watchlists", test::ScriptedResponse::json(401, R"({"error":"unauthorized"})"));
    EXPECT_TRUE(test::waitFor(f.repository.getWatchlists()).isEmpty());
    try {
        test::waitFor(f.repository.getWatchlists());
        ADD_FAILURE() << "a row without a name fails the list";
    } catch (const AppException &e) {
        EXPECT_TRUE(e.message().startsWith("Failed to fetch watchlists: ")) << e.message().toStdString();
    }

    // The second row lacks a symbol and the third is a bare number. Both are skipped and A and B
    // keep their order, whereas a single bad row in the list of watchlists fails the whole read.
    f.server.enqueue("/api/watchlists/w1/items",
        test::ScriptedResponse::json(200, R"({"items":[{"watchlistId":"w1","symbol":"A"},{"watchlistId":"w1"},3,
            {"watchlistId":"w1","symbol":"B"}]})"));
    const QList<WatchlistItem> items = test::waitFor(f.repository.getWatchlistItems("w1"));
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].symbol, "A");
    EXPECT_EQ(items[1].symbol, "B");

    try {
        test::waitFor(f.repository.getWatchlists());
        ADD_FAILURE() << "a 401 is no list";
    } catch (const AppException &e) {
        // Checked by kind and not by text, because callers must be able to tell a missing sign-in
        // from an ordinary failed fetch.
        EXPECT_EQ(e.kind(), AppExceptionKind::authentication);
    }
}

TEST(WatchlistRepository, StockAlerts_GatherEnabledAlertsOverAllLists_InListOrder)
{
    Fixture f;
    f.server.enqueue("/api/watchlists",
        test::ScriptedResponse::json(200, R"({"items":[{"id":"w1","name":"A"},{"id":"w2","name":"B"}]})"));
    // The flag alone decides: "OFF" is left out although it has a type and a value, and "NONE" in
    // the second list is kept although it has neither.
    f.server.enqueue("/api/watchlists/w1/items", test::ScriptedResponse::json(200, R"({"items":[
        {"watchlistId":"w1","symbol":"OFF","alertEnabled":false,"alertType":"priceAbove","alertValue":5},
        {"watchlistId":"w1","symbol":"ON","alertEnabled":true,"alertType":"priceBelow","alertValue":5}]})"));
    f.server.enqueue("/api/watchlists/w2/items", test::ScriptedResponse::json(200, R"({"items":[
        {"watchlistId":"w2","symbol":"NONE","alertEnabled":true}]})"));
    // Waits behind the good answer for the same path, so the first gathering succeeds and the
    // second meets the 404. The other two paths have one answer each and repeat it.
    f.server.enqueue("/api/watchlists/w2/items", test::ScriptedResponse::json(404, R"({"error":"gone"})"));
    const QList<WatchlistItem> alerts = test::waitFor(f.repository.getStockAlerts());
    ASSERT_EQ(alerts.size(), 2);
    EXPECT_EQ(alerts[0].key(), "w1_ON");
    EXPECT_EQ(alerts[1].key(), "w2_NONE");

    try {
        // The first list still answers with its alert, but a partial result is not returned: the
        // 404 for w2 fails the whole call, so a caller cannot mistake it for a complete list.
        test::waitFor(f.repository.getStockAlerts());
        ADD_FAILURE() << "one failed list fails the alerts";
    } catch (const AppException &e) {
        EXPECT_TRUE(e.message().startsWith("Failed to fetch stock alerts: ")) << e.message().toStdString();
    }
}

} // namespace
