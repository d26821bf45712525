/*
 * Sends HTTP requests to a WatchlistService registered on the fixture's backend and checks the
 * replies, the permissions of the stored file and the notifications that alerts produce. Requests
 * go through call(), which adds the bearer token, and two signed-up users let the tests show that
 * one cannot reach the other's lists. Alerts are evaluated when a test calls checkAlerts(); what
 * fires arrives through the service's callback in inbox, which the tests read straight after that
 * call. Expected prices are read from the same market object the service was built on.
 */
#include "closedmarketroutes.h"
#include "standin/watchlists/watchlistservice.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::standin;
using namespace tessaron::standin::harness;

namespace {

// A notification as the service handed it to its callback, kept with the uid it was addressed to,
// so that a test can check the recipient as well as the content.
struct Delivered {
    QString uid;
    QJsonObject notification;
};

class WatchlistRoutes : public ClosedMarketRoutes {
protected:
    void SetUp() override
    {
        // The service below is built from the base fixture's market, backend and clock, so the
        // base has to be set up first.
        ClosedMarketRoutes::SetUp();
        service = std::make_unique<WatchlistService>(
            *market, backend->dataDir(), clock, [this](const QString &uid, const QJsonObject &n) {
                // The callback writes into this fixture, so the service must be gone before inbox
                // is.
                inbox.push_back({uid, n});
            });
        service->registerRoutes(backend->server(), backend->verifier());
        const QJsonObject ana = signUp(QStringLiteral("ana@example.com"));
        // The idToken goes into the Authorization header; the localId is the uid by which the
        // service names the user's file and addresses notifications.
        anaToken = ana[u"idToken"].toString();
        anaUid = ana[u"localId"].toString();
        boToken = signUp(QStringLiteral("bo@example.com"))[u"idToken"].toString();
        symbol = data().universe().securities()[5].symbol;
    }
    void TearDown() override
    {
        // Released before the base takes down the market and backend it was built on. It also
        // cannot wait for the destructor: members die in reverse order, so inbox would go before
        // the service whose callback fills it.
        service.reset();
        ClosedMarketRoutes::TearDown();
    }
    HttpReply call(const QByteArray &method, const QString &path, const QString &token, const QByteArray &body = {})
    {
        QList<QPair<QByteArray, QByteArray>> headers {{"Content-Type", "application/json"}};
        // An empty token sends no Authorization header at all, which is a different case from a
        // header with a token that does not verify.
        if (!token.isEmpty())
            headers.append({"Authorization", "Bearer " + token.toUtf8()});
        return send(method, path, body, headers);
    }
    QString createList(const QString &token, const QString &name)
    {
        // The name is pasted into the JSON without escaping, so it must hold no quote or
        // backslash.
        const HttpReply reply = call("POST", "/api/watchlists", token, R"({"name":")" + name.toUtf8() + R"("})");
        EXPECT_EQ(reply.status, 200) << reply.body.toStdString();
        return reply.json()[u"item"][u"id"].toString();
    }
    // An error reply without items gives an empty array too, since Qt reads a missing value as
    // one; an empty result alone does not show that the list exists.
    QJsonArray itemsOf(const QString &token, const QString &id)
    {
        return call("GET", "/api/watchlists/" + id + "/items", token).json()[u"items"].toArray();
    }
    double ltpOf(const QString &sym) { return market->quote(data().universe().indexOfSymbol(sym)).ltp; }

    std::unique_ptr<WatchlistService> service;
    std::vector<Delivered> inbox;
    QString anaToken, anaUid, boToken, symbol;
};

// The steps build on each other: the first refusals need the symbol to be absent from the list,
// the invalid alerts further down need it to be there.
TEST_F(WatchlistRoutes, ListsAndItems_AreTheOwnersOnly_AndRefuseBadInput)
{
    for (const QByteArray method : {"GET", "POST"})
        EXPECT_EQ(call(method, "/api/watchlists", QString(), "{}").status, 401) << method.toStdString();
    EXPECT_EQ(call("GET", "/api/watchlists", "forged").status, 401);

    const QString id = createList(anaToken, "Banks");
    EXPECT_EQ(call("GET", "/api/watchlists", anaToken).json()[u"items"][0][u"isDefault"].toBool(), true)
        << "the first list is the default";
    EXPECT_TRUE(call("GET", "/api/watchlists", boToken).json()[u"items"].toArray().isEmpty());
    // The token is valid but belongs to the other user. The refused DELETE must leave the list in
    // place, as the steps below go on using it.
    for (const auto &[method, path] : {std::pair<QByteArray, QString> {"GET", "/items"}, {"PATCH", ""}, {"DELETE", ""},
             {"DELETE", "/items/" + symbol}})
        EXPECT_EQ(call(method, "/api/watchlists/" + id + path, boToken, R"({"name":"Mine"})").status, 404)
            << method.toStdString() << path.toStdString() << ": another user's list is not found";

    // The owner sends these, so each refusal comes from the body or the symbol, not from
    // ownership. The long name has 31 characters. The last row carries a well-formed alert, but
    // its symbol is not on the list yet, hence not_found.
    const struct {
        QByteArray method;
        QString path;
        QByteArray body;
        const char *error;
    } refusals[] = {
        {"POST", "/api/watchlists", R"({"name":"   "})", "invalid_name"},
        {"POST", "/api/watchlists", R"({"name":"1234567890123456789012345678901"})", "invalid_name"},
        {"POST", "/api/watchlists", R"({})", "invalid_name"},
        {"PATCH", "/api/watchlists/" + id, R"({"name":""})", "invalid_name"},
        {"POST", "/api/watchlists/" + id + "/items", R"({"symbol":"NOSUCH"})", "unknown_symbol"},
        {"PUT", "/api/watchlists/" + id + "/items/" + symbol + "/alert", R"({"alertType":"priceAbove","alertValue":5})",
            "not_found"},
    };
    for (const auto &r : refusals) {
        const HttpReply reply = call(r.method, r.path, anaToken, r.body);
        EXPECT_EQ(reply.json()[u"error"].toString(), QLatin1String(r.error)) << r.body.toStdString();
    }

    // A symbol posted again updates its item, as the favourite toggle relies on.
    const QString items = "/api/watchlists/" + id + "/items";
    // Posted in lower case first and as the universe spells it second; the single row below shows
    // that both name the same item.
    ASSERT_EQ(call("POST", items, anaToken, R"({"symbol":")" + symbol.toLower().toUtf8() + R"("})").status, 200);
    ASSERT_EQ(
        call("POST", items, anaToken, R"({"symbol":")" + symbol.toUtf8() + R"(","isFavorite":true})").status, 200);
    const QJsonArray rows = itemsOf(anaToken, id);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0][u"isFavorite"].toBool());
    EXPECT_EQ(rows[0][u"lastTradedPrice"].toDouble(), ltpOf(symbol)) << "rows carry the live quote";

    // The item exists by now, so not_found cannot hide the fault in the body: a type that is no
    // alert kind, a missing value, a negative value, and a kind in the wrong letter case.
    for (const QByteArray &body : {QByteArray(R"({"alertType":"none","alertValue":5})"),
             QByteArray(R"({"alertType":"priceAbove"})"), QByteArray(R"({"alertType":"priceAbove","alertValue":-1})"),
             QByteArray(R"({"alertType":"PriceAbove","alertValue":5})")})
        EXPECT_EQ(
            call("PUT", items + "/" + symbol + "/alert", anaToken, body).json()[u"error"].toString(), "invalid_alert")
            << body.toStdString();

    // The file is its owner's alone.
    const QString file = service->fileOf(anaUid);
    // Qt reports the current user's rights next to the owner's, so the user's read and write bits
    // are masked off first. What is left must be exactly the owner's read and write: a single
    // group or other bit fails the comparison.
    EXPECT_EQ(QFile::permissions(file) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(call("DELETE", items + "/" + symbol, anaToken).status, 200);
    EXPECT_EQ(call("DELETE", items + "/" + symbol, anaToken).status, 404);
}

TEST_F(WatchlistRoutes, TheEleventhListIsRefused)
{
    // The loop follows MaxLists and createList() expects a 200 each time, so filling up to the
    // limit is allowed and the next list is the first one over it.
    for (int i = 0; i < WatchlistService::MaxLists; ++i)
        createList(anaToken, "L" + QString::number(i));
    const HttpReply eleventh = call("POST", "/api/watchlists", anaToken, R"({"name":"One more"})");
    EXPECT_EQ(eleventh.status, 400);
    EXPECT_EQ(eleventh.json()[u"error"].toString(), "limit_reached");
    EXPECT_EQ(createList(boToken, "Theirs").isEmpty(), false) << "the limit is per user";
}

TEST_F(WatchlistRoutes, APinnedPriceTriggersTheAlertOnce_IntoTheOwnersInbox)
{
    const QString id = createList(anaToken, "Banks");
    const QString items = "/api/watchlists/" + id + "/items";
    ASSERT_EQ(call("POST", items, anaToken, R"({"symbol":")" + symbol.toUtf8() + R"("})").status, 200);
    const double ltp = ltpOf(symbol);
    // The level is text with one decimal, and the pin below takes the same text back to a double.
    // Both sides therefore come from the same digits, and rounding cannot part them: an ltp of
    // 250.3 gives "260.3" for both.
    const QByteArray above
        = QByteArray(R"({"alertType":"priceAbove","alertValue":)") + QByteArray::number(ltp + 10, 'f', 1) + "}";
    ASSERT_EQ(call("PUT", items + "/" + symbol + "/alert", anaToken, above).status, 200);

    // Run before the price is pinned, so the notification found later can only come from the price
    // reaching the level.
    service->checkAlerts();
    EXPECT_TRUE(inbox.empty()) << "below the level";
    EXPECT_FALSE(itemsOf(anaToken, id)[0][u"alertTriggered"].toBool());

    // Exactly at the level counts: the comparison is exact.
    const HttpReply pinned = postJson("/__standin/market/price",
        {{QStringLiteral("symbol"), symbol}, {QStringLiteral("ltp"), QString::number(ltp + 10, 'f', 1).toDouble()}});
    ASSERT_EQ(pinned.status, 200) << pinned.body.toStdString();
    EXPECT_EQ(ltpOf(symbol), QString::number(ltp + 10, 'f', 1).toDouble()) << "every route sees the pin";
    // The price does not change between the two runs, so the second one meets the same condition
    // and has to be held back by the triggered flag.
    service->checkAlerts();
    service->checkAlerts();
    ASSERT_EQ(inbox.size(), 1u) << "a triggered alert fires once";
    EXPECT_EQ(inbox[0].uid, anaUid);
    EXPECT_EQ(inbox[0].notification[u"type"].toString(), "watchlist_alert");
    EXPECT_EQ(inbox[0].notification[u"data"][u"symbol"].toString(), symbol);
    const QJsonObject item = itemsOf(anaToken, id)[0].toObject();
    EXPECT_TRUE(item[u"alertTriggered"].toBool());
    EXPECT_FALSE(item[u"lastTriggeredAt"].toString().isEmpty());

    // Setting the alert again re-arms it; a cleared pin gives the market back.
    ASSERT_EQ(call("PUT", items + "/" + symbol + "/alert", anaToken, above).status, 200);
    // Read before another checkAlerts(), because the price is still pinned at the level and would
    // meet the re-armed alert at once.
    EXPECT_FALSE(itemsOf(anaToken, id)[0][u"alertTriggered"].toBool());
    ASSERT_EQ(
        postJson("/__standin/market/price", {{QStringLiteral("symbol"), symbol}, {QStringLiteral("ltp"), QJsonValue()}})
            .status,
        200);
    // A null ltp removed the pin. Equality with the first reading holds only while the market does
    // not move by itself during the test.
    EXPECT_EQ(ltpOf(symbol), ltp);
    EXPECT_EQ(
        postJson("/__standin/market/price", {{QStringLiteral("symbol"), "NOSUCH"}, {QStringLiteral("ltp"), 5}}).status,
        400);
}

TEST_F(WatchlistRoutes, EachAlertKind_FiresOnItsOwnCondition)
{
    const QString id = createList(anaToken, "Kinds");
    const QString items = "/api/watchlists/" + id + "/items";
    ASSERT_EQ(call("POST", items, anaToken, R"({"symbol":")" + symbol.toUtf8() + R"("})").status, 200);
    // The levels in the table derive from this one reading, so the quote must stay the same
    // through the whole loop.
    const Quote quote = market->quote(data().universe().indexOfSymbol(symbol));
    // Taken without its sign, as a fall has to count like a rise of the same size.
    const double movePercent = std::abs(quote.percentChange());
    // Each kind gets a value that is just met and one that is just missed. The percentage is
    // floored to two decimals so that it never exceeds the real move: 2.3789 becomes 2.37 and
    // fires, while 3.3789 does not. A volume of 1000 fires at 1000 but not at 1001.
    const struct {
        const char *type;
        double value;
        bool fires;
    } cases[] = {
        {"priceAbove", quote.ltp, true},
        {"priceAbove", quote.ltp + 0.1, false},
        {"priceBelow", quote.ltp, true},
        {"priceBelow", quote.ltp - 0.1, false},
        {"percentageChange", std::floor(movePercent * 100) / 100, true},
        {"percentageChange", movePercent + 1, false},
        {"volumeChange", double(quote.volume), true},
        {"volumeChange", double(quote.volume + 1), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.value);
        // The cases share one item and one inbox. Clearing drops the previous case's notification,
        // and the PUT below replaces the alert and re-arms it, so a case that fired does not
        // silence the next.
        inbox.clear();
        const QJsonObject body {{QStringLiteral("alertType"), c.type}, {QStringLiteral("alertValue"), c.value}};
        ASSERT_EQ(call("PUT", items + "/" + symbol + "/alert", anaToken, QJsonDocument(body).toJson()).status, 200);
        service->checkAlerts();
        EXPECT_EQ(inbox.size(), c.fires ? 1u : 0u);
    }
    // The /alert ending removes the alert alone; the same verb without it removes the item.
    ASSERT_EQ(call("DELETE", items + "/" + symbol + "/alert", anaToken).status, 200);
    inbox.clear();
    service->checkAlerts();
    EXPECT_TRUE(inbox.empty()) << "a removed alert checks nothing";
}

} // namespace
