/*
 * Tests target and stop-loss alerts at three depths: the HTTP routes with their per-user files,
 * the check itself on a store and prices made up by the test, and the service answering a tick of
 * the market. An alert goes in by POST, the check marks the levels the price has reached, and a
 * GET shows those marks. In the fixture the service's notifications land in `sent`; the direct
 * check gets a sink of its own. The service is built on the base fixture's backend and market, so
 * it is made after them and dropped before them.
 */
#include "closedmarketroutes.h"
#include "standin/alerts/targetalertroutes.h"
#include "standin/alerts/targetalertstore.h"
#include "standin/core/tokenverifier.h"
#include "standin/market/marketuniverse.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::standin;
using namespace tessaron::standin::harness;

namespace {

// One call of a sink: the user told and the notification.
struct Sent {
    QString uid;
    QJsonObject notification;
};

// Puts the target alert service on the base fixture's server and collects its notifications.
class TargetAlertRoutes : public ClosedMarketRoutes {
protected:
    void SetUp() override
    {
        ClosedMarketRoutes::SetUp();
        // Needs the backend and market, so the base's SetUp has to come first.
        service = std::make_unique<TargetAlertService>(backend->server(), *market, backend->verifier(),
            backend->dataDir(), clock, [this](const QString &uid, const QJsonObject &notification) {
                sent.append({uid, notification});
            });
    }
    void TearDown() override
    {
        // Dropped while the server and market it was built on are still there.
        service.reset();
        ClosedMarketRoutes::TearDown();
    }
    static QList<QPair<QByteArray, QByteArray>> bearer(const QString &token)
    {
        return {{"Authorization", "Bearer " + token.toUtf8()}, {"Content-Type", "application/json"}};
    }
    HttpReply post(const QString &token, const QJsonObject &body)
    {
        return send("POST", path, QJsonDocument(body).toJson(QJsonDocument::Compact), bearer(token));
    }
    // Does not check the status: a refused request reads as an empty list, so a test that expects
    // an empty list has to know that its token is good.
    QJsonArray listed(const QString &token) { return send("GET", path, {}, bearer(token)).json()[u"items"].toArray(); }
    QString symbol(int i) { return data().universe().securities()[i].symbol; }
    double lastPrice(int i) { return market->quote(i).ltp; }

    // GET and POST use this path as it is. DELETE adds a slash and the alert's id.
    const QString path = QStringLiteral("/api/alerts/target");
    std::unique_ptr<TargetAlertService> service;
    QList<Sent> sent;
};

// The levels carry a price and nothing else, as a client sends them. Whether a level is reached is
// the server's to keep.
QJsonObject alertBody(const QString &symbol, const char *type, QList<double> prices, bool enabled = true)
{
    QJsonArray levels;
    for (const double p : prices)
        levels.append(QJsonObject {{QStringLiteral("price"), p}});
    return {{QStringLiteral("symbol"), symbol}, {QStringLiteral("stockName"), symbol + QStringLiteral(" Ltd")},
        {QStringLiteral("alertType"), QLatin1String(type)}, {QStringLiteral("enabled"), enabled},
        {QStringLiteral("priceLevels"), levels}};
}

// Takes one target alert through its life: made, marked as reached, changed by a second POST and
// deleted, while a stop-loss of the same symbol and another user stand by.
TEST_F(TargetAlertRoutes, AlertsArePerUser_AndAPostReplacesTheOneOfItsSymbolAndType)
{
    const QString ana = signUp(QStringLiteral("ana@example.com"))[u"idToken"].toString();
    const QString bo = signUp(QStringLiteral("bo@example.com"))[u"idToken"].toString();
    // "{}" is no valid alert, so a 401 here, not a 400, shows that the token is looked at before
    // the body.
    for (const QByteArray method : {"GET", "POST"}) {
        EXPECT_EQ(send(method, path, "{}").status, 401) << method.toStdString();
        EXPECT_EQ(send(method, path, "{}", bearer(QStringLiteral("forged"))).status, 401);
    }
    EXPECT_EQ(send("DELETE", path + QStringLiteral("/x")).status, 401);
    EXPECT_EQ(listed(ana), QJsonArray());

    const HttpReply made = post(ana, alertBody(symbol(0).toLower(), "target", {500, 550.5}));
    ASSERT_EQ(made.status, 200) << made.body.toStdString();
    const QString id = made.json()[u"item"][u"id"].toString();
    EXPECT_FALSE(id.isEmpty());
    EXPECT_EQ(made.json()[u"item"][u"symbol"].toString(), symbol(0)) << "stored upper-cased";
    ASSERT_EQ(post(ana, alertBody(symbol(0), "stoploss", {400})).status, 200);
    EXPECT_EQ(listed(ana).size(), 2) << "one alert per symbol and type";
    EXPECT_EQ(listed(bo), QJsonArray()) << "another user's alerts stay theirs";
    // Another user's id gets the same 404 as an unknown one, so the reply does not tell that the
    // alert exists.
    EXPECT_EQ(send("DELETE", path + QStringLiteral("/") + id, {}, bearer(bo)).status, 404);

    // A reached level keeps its state when the levels change around it.
    QJsonArray alerts = service->store().read(backend->verifier().verify(ana)->uid);
    QJsonObject first = alerts[0].toObject();
    QJsonArray levels = first[u"priceLevels"].toArray();
    QJsonObject reached = levels[1].toObject();
    reached.insert(QStringLiteral("triggered"), true);
    reached.insert(QStringLiteral("triggeredAt"), QStringLiteral("2025-01-05T06:00:00.000Z"));
    levels[1] = reached;
    first.insert(QStringLiteral("priceLevels"), levels);
    alerts[0] = first;
    service->store().write(backend->verifier().verify(ana)->uid, alerts);

    // The reached level moves from second place to first, 500 goes and 600 is new. The mark must
    // therefore be matched by price: by position it would be lost, or land on 600.
    const HttpReply changed = post(ana, alertBody(symbol(0), "target", {550.50, 600}, false));
    ASSERT_EQ(changed.status, 200);
    EXPECT_EQ(changed.json()[u"item"][u"id"].toString(), id) << "the same alert";
    const QJsonArray now = changed.json()[u"item"][u"priceLevels"].toArray();
    ASSERT_EQ(now.size(), 2);
    EXPECT_TRUE(now[0][u"triggered"].toBool()) << "550.50 is the reached 550.5";
    EXPECT_EQ(now[0][u"triggeredAt"].toString(), "2025-01-05T06:00:00.000Z");
    EXPECT_FALSE(now[1][u"triggered"].toBool());
    EXPECT_FALSE(changed.json()[u"item"][u"enabled"].toBool());
    EXPECT_EQ(listed(ana).size(), 2);

    // The file is its owner's alone.
    const QStringList files = QDir(backend->dataDir().path(QStringLiteral("alerts/target"))).entryList(QDir::Files);
    // One file, though two users signed up: the second never posted an alert.
    ASSERT_EQ(files.size(), 1);
    const QString file = backend->dataDir().path(QStringLiteral("alerts/target/") + files.front());
    // On Unix, Qt also reports the current user's own rights in the User flags. They are masked
    // out, and what is left must be read and write for the owner, with nothing for group or
    // others.
    EXPECT_EQ(QFile::permissions(file) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    EXPECT_EQ(send("DELETE", path + QStringLiteral("/") + id, {}, bearer(ana)).status, 200);
    EXPECT_EQ(send("DELETE", path + QStringLiteral("/") + id, {}, bearer(ana)).status, 404);
    // The stop-loss is left, as deleting the target does not touch the symbol's other alert.
    EXPECT_EQ(listed(ana).size(), 1);
}

// Sends bodies that must be refused while one good alert is stored, then checks that alert.
TEST_F(TargetAlertRoutes, BadInputIsRefusedAndNothingIsLost)
{
    const QString token = signUp(QStringLiteral("cy@example.com"))[u"idToken"].toString();
    ASSERT_EQ(post(token, alertBody(symbol(1), "target", {100})).status, 200);
    const QString s = symbol(1);
    // The raw strings are there for what alertBody cannot write: a missing symbol, a price in text
    // and an "enabled" that is no bool. 10 and 10.0 are the same number, so that body repeats a
    // level. A symbol the market does not have gets a code of its own.
    const struct {
        QByteArray body;
        const char *code;
    } cases[] = {
        {"not json", "invalid_alert"},
        {"[1]", "invalid_alert"},
        {R"({"alertType":"target","priceLevels":[{"price":1}]})", "invalid_alert"},
        {QJsonDocument(alertBody(s, "TARGET", {1})).toJson(), "invalid_alert"},
        {QJsonDocument(alertBody(s, "target", {})).toJson(), "invalid_alert"},
        {QJsonDocument(alertBody(s, "target", {0})).toJson(), "invalid_alert"},
        {QJsonDocument(alertBody(s, "target", {-5})).toJson(), "invalid_alert"},
        {QJsonDocument(alertBody(s, "target", {10, 10.0})).toJson(), "invalid_alert"},
        {QJsonDocument(alertBody(s, "target", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})).toJson(), "invalid_alert"},
        {QByteArray(R"({"symbol":")") + s.toUtf8() + R"(","alertType":"target","priceLevels":[{"price":"12"}]})",
            "invalid_alert"},
        {QByteArray(R"({"symbol":")") + s.toUtf8()
                + R"(","alertType":"target","enabled":"yes","priceLevels":[{"price":12}]})",
            "invalid_alert"},
        {QJsonDocument(alertBody(QStringLiteral("NOSUCH"), "target", {1})).toJson(), "unknown_symbol"},
    };
    for (const auto &c : cases) {
        const HttpReply reply = send("POST", path, c.body, bearer(token));
        EXPECT_EQ(reply.status, 400) << c.body.toStdString();
        EXPECT_EQ(reply.json()[u"error"].toString(), QLatin1String(c.code)) << c.body.toStdString();
    }
    // The stored alert is a target on the same symbol as most of the bad bodies. Had one of those
    // been taken, it would have replaced the level of 100.
    const QJsonArray kept = listed(token);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0][u"priceLevels"][0][u"price"].toDouble(), 100);
}

// Calls the check directly, with a fixed time and made-up prices, so that each comparison is known
// to the tenth.
TEST_F(TargetAlertRoutes, TheCheckMarksReachedLevelsOnceAndTellsTheirOwner)
{
    // A folder apart from the one the routes use, so the service's own alerts stay out of the
    // counts.
    TargetAlertStore store(backend->dataDir().path(QStringLiteral("alerts/check")));
    const QDateTime at(QDate(2025, 1, 5), QTime(6, 30), Qt::UTC);
    // Levels as the store keeps them, with the reached state that alertBody leaves out.
    const auto levels = [](QList<double> prices) {
        QJsonArray out;
        for (const double p : prices)
            out.append(QJsonObject {{QStringLiteral("price"), p}, {QStringLiteral("triggered"), false},
                {QStringLiteral("triggeredAt"), QJsonValue::Null}});
        return out;
    };
    const auto alert = [&](const char *id, const char *symbol, const char *type, QList<double> prices, bool on) {
        return QJsonObject {{QStringLiteral("id"), QLatin1String(id)},
            {QStringLiteral("symbol"), QLatin1String(symbol)}, {QStringLiteral("alertType"), QLatin1String(type)},
            {QStringLiteral("priceLevels"), levels(prices)}, {QStringLiteral("enabled"), on}};
    };
    // At 500.1 the target reaches its first level but not 500.2 or 600. The stop-loss reaches
    // 500.1 but not 500 or 400, which lie below the price. The target of 1 would be reached if it
    // were switched on.
    store.write(QStringLiteral("uid-a"),
        {alert("t", "NABIL", "target", {500.1, 500.2, 600}, true),
            alert("s", "NABIL", "stoploss", {500.1, 500, 400}, true), alert("off", "NABIL", "target", {1}, false)});
    store.write(QStringLiteral("uid-b"), {alert("b", "HBL", "stoploss", {300}, true)});
    // The price stands exactly on the first levels of both kinds.
    const LastPriceOf price = [](const QString &symbol) -> std::optional<double> {
        // Symbols match exactly here. A symbol with no price gives nullopt, though the alerts of
        // this test do not lead there.
        if (symbol == u"NABIL")
            return 500.1;
        if (symbol == u"HBL")
            return 300.5;
        return std::nullopt;
    };
    QList<Sent> told;
    const InboxSink sink = [&told](const QString &uid, const QJsonObject &n) { told.append({uid, n}); };
    // Two levels are newly reached, one in each of the first two alerts of uid-a.
    EXPECT_EQ(checkTargetAlerts(store, price, at, sink), 2);
    const QJsonArray a = store.read(QStringLiteral("uid-a"));
    // The reached marks of an alert in the order of its levels, so that a whole alert compares in
    // one line.
    const auto reached = [](const QJsonValue &alert) {
        QList<bool> out;
        for (const QJsonValue &level : alert[u"priceLevels"].toArray())
            out.append(level[u"triggered"].toBool());
        return out;
    };
    EXPECT_EQ(reached(a[0]), (QList<bool> {true, false, false})) << "a target at or above its level";
    EXPECT_EQ(reached(a[1]), (QList<bool> {true, false, false})) << "a stop-loss at or below its level";
    EXPECT_EQ(reached(a[2]), (QList<bool> {false})) << "a switched-off alert is not checked";
    EXPECT_EQ(a[0][u"priceLevels"][0][u"triggeredAt"].toString(), "2025-01-05T06:30:00.000Z");
    // The price of 300.5 is still above the stop-loss of 300, so the other user is not told.
    EXPECT_EQ(reached(store.read(QStringLiteral("uid-b"))[0]), (QList<bool> {false}));
    ASSERT_EQ(told.size(), 2);
    for (const Sent &s : told) {
        EXPECT_EQ(s.uid, "uid-a");
        EXPECT_EQ(s.notification[u"type"].toString(), "target_alert");
        EXPECT_EQ(s.notification[u"data"][u"symbol"].toString(), "NABIL");
        EXPECT_EQ(s.notification[u"data"][u"price"].toDouble(), 500.1);
    }
    // A minute later at the same prices: the marks written by the first check keep those levels
    // from counting or being told again.
    EXPECT_EQ(checkTargetAlerts(store, price, at.addSecs(60), sink), 0) << "a reached level is told once";
    EXPECT_EQ(told.size(), 2);
}

// The same check through the running service, with alerts posted over HTTP and the market's own
// quotes.
TEST_F(TargetAlertRoutes, EachStepOfTheSessionChecksTheQuotes)
{
    const QString token = signUp(QStringLiteral("di@example.com"))[u"idToken"].toString();
    const double ltp = lastPrice(2);
    ASSERT_EQ(post(token, alertBody(symbol(2), "target", {ltp, ltp + 50})).status, 200);
    ASSERT_EQ(post(token, alertBody(symbol(2), "stoploss", {ltp - 50})).status, 200);
    // No price is pinned, so the check sees the quote the levels were built from: the target at
    // ltp is reached, ltp + 50 and the stop-loss at ltp - 50 are not.
    Q_EMIT market->ticked();
    ASSERT_EQ(sent.size(), 1) << "the level at the price itself";
    EXPECT_EQ(sent[0].uid, backend->verifier().verify(token)->uid);
    // The list keeps the order of posting: the target first, then the stop-loss.
    const QJsonArray items = listed(token);
    EXPECT_TRUE(items[0][u"priceLevels"][0][u"triggered"].toBool());
    EXPECT_FALSE(items[0][u"priceLevels"][1][u"triggered"].toBool());
    EXPECT_FALSE(items[1][u"priceLevels"][0][u"triggered"].toBool());
}

// Seeds a demo user twice and reads the result from the store, without the routes.
TEST_F(TargetAlertRoutes, TheDemoUserGetsBothKinds)
{
    ASSERT_TRUE(seedDemoTargetAlerts(backend->dataDir(), QStringLiteral("demo-uid"), data(), clock.now()));
    // The folder the routes keep their files in, so a seeded user's alerts are found there.
    TargetAlertStore store(backend->dataDir().path(QStringLiteral("alerts/target")));
    const QJsonArray alerts = store.read(QStringLiteral("demo-uid"));
    ASSERT_EQ(alerts.size(), 4);
    EXPECT_EQ(alerts[0][u"alertType"].toString(), "target");
    EXPECT_EQ(alerts[1][u"alertType"].toString(), "stoploss");
    EXPECT_TRUE(alerts[0][u"priceLevels"][0][u"triggered"].toBool());
    EXPECT_TRUE(
        alerts[2][u"priceLevels"][0][u"triggered"].toBool() && alerts[2][u"priceLevels"][1][u"triggered"].toBool())
        << "a target with every level reached";
    EXPECT_FALSE(alerts[3][u"enabled"].toBool()) << "and one switched off";
    // Returns true again although the alerts exist. Had it added its four once more, the count
    // would be 8.
    ASSERT_TRUE(seedDemoTargetAlerts(backend->dataDir(), QStringLiteral("demo-uid"), data(), clock.now()));
    EXPECT_EQ(store.read(QStringLiteral("demo-uid")).size(), 4) << "a second seed keeps what is there";
}

} // namespace
