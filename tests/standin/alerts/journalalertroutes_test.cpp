/*
 * Drives the journal alert routes end to end: a test signs a user up, puts sets over HTTP with
 * that user's token, moves the price with stepAt and checks what came of it. State is read back in
 * two ways. The stored sets come from a GET hook that takes a uid, and the notifications come from
 * `told`, which the sink given to the service fills in the order of telling. The service is built
 * on the base fixture's backend and market, so it is made after them and dropped before them.
 */
#include "closedmarketroutes.h"
#include "standin/alerts/journalalertroutes.h"
#include "standin/alerts/targetalertstore.h"
#include "standin/core/tokenverifier.h"
#include "standin/market/marketuniverse.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <cmath>

using namespace tessaron;
using namespace tessaron::standin;
using namespace tessaron::standin::harness;

namespace {

// One call of the service's sink: whom it was for and what it said.
struct Told {
    QString uid;
    QJsonObject notification;
};

// A level as the PUT route reads it. The key is what ties a level to its earlier self when a set
// is put again. level("entry-a", 480, "above") gives key "entry-a", label "Entry 1", price 480 and
// direction "above".
QJsonObject level(const char *key, double price, const char *direction, const char *label = "Entry 1")
{
    return {{QStringLiteral("key"), QLatin1String(key)}, {QStringLiteral("label"), QLatin1String(label)},
        {QStringLiteral("price"), price}, {QStringLiteral("direction"), QLatin1String(direction)}};
}

// Without a gap the member is left out, which is allowed. A gap of 0 is written and then refused,
// so the test of `gap` must ask whether it holds a value, not whether the value is non-zero.
QJsonObject alertBody(const QString &symbol, QJsonArray levels, std::optional<double> gap = std::nullopt)
{
    QJsonObject body {{QStringLiteral("symbol"), symbol},
        {QStringLiteral("stockName"), symbol + QStringLiteral(" Ltd")}, {QStringLiteral("levels"), levels}};
    if (gap)
        body.insert(QStringLiteral("trailingGap"), *gap);
    return body;
}

// Puts the journal alert service on the base fixture's server and keeps its notifications instead
// of delivering them.
class JournalAlertRoutes : public ClosedMarketRoutes {
protected:
    void SetUp() override
    {
        ClosedMarketRoutes::SetUp();
        // The base's SetUp comes first because its backend and market are used here.
        service = std::make_unique<JournalAlertService>(backend->server(), *market, backend->verifier(),
            backend->dataDir(), clock, [this](const QString &uid, const QJsonObject &notification) {
                told.append({uid, notification});
            });
    }
    void TearDown() override
    {
        // Goes before the base's TearDown, as the service works on that fixture's server and
        // market.
        service.reset();
        ClosedMarketRoutes::TearDown();
    }
    static QList<QPair<QByteArray, QByteArray>> bearer(const QString &token)
    {
        return {{"Authorization", "Bearer " + token.toUtf8()}, {"Content-Type", "application/json"}};
    }
    // Encodes the whole id, slashes too, so that it stays one segment of the path: "plan/1 ü"
    // becomes "plan%2F1%20%C3%BC".
    static QString pathOf(const QString &journalId)
    {
        return QStringLiteral("/api/alerts/journal/") + QString::fromLatin1(QUrl::toPercentEncoding(journalId));
    }
    // Takes raw bytes so that a test can send a body that is not JSON at all. The overload for
    // objects ends here too.
    HttpReply put(const QString &token, const QString &journalId, const QByteArray &body)
    {
        return send("PUT", pathOf(journalId), body, bearer(token));
    }
    HttpReply put(const QString &token, const QString &journalId, const QJsonObject &body)
    {
        return put(token, journalId, QJsonDocument(body).toJson(QJsonDocument::Compact));
    }
    HttpReply remove(const QString &token, const QString &journalId)
    {
        return send("DELETE", pathOf(journalId), {}, bearer(token));
    }
    // The token must be one that verifies, such as signUp gives: the result is dereferenced
    // without a check.
    QString uidOf(const QString &token) { return backend->verifier().verify(token)->uid; }
    // The hook's answer: the user's sets.
    QJsonArray sets(const QString &uid)
    {
        const HttpReply reply = send("GET", QStringLiteral("/__standin/alerts/journal?uid=") + uid);
        // EXPECT, since gtest's ASSERT macros need a function that returns void. After a failure
        // the caller goes on with whatever items the reply held.
        EXPECT_EQ(reply.status, 200) << reply.body.toStdString();
        return reply.json()[u"items"].toArray();
    }
    // The index is the security's place in the universe. The same number picks it in
    // market->quote() and stepAt().
    QString symbol(int i) { return data().universe().securities()[i].symbol; }
    // Holds the security's price at `rupees` and runs one live step.
    void stepAt(int security, double rupees)
    {
        // The pin is in tenths of a rupee: 503.1 rupees go in as 5031. It is rounded, not cut,
        // because a product that lands a hair under the whole number would otherwise lose a tenth
        // and miss a level the test stands on.
        market->pinPrice(security, std::int32_t(std::lround(rupees * 10)));
        // The tests read `told` right after this returns, so the service has to handle the signal
        // within the emit.
        Q_EMIT market->ticked();
    }
    // The keys in the order they were told, for all users together.
    QStringList toldKeys() const
    {
        QStringList keys;
        for (const Told &t : told)
            keys.append(t.notification[u"data"][u"key"].toString());
        return keys;
    }

    std::unique_ptr<JournalAlertService> service;
    // Nothing clears it between steps, so the sizes the tests expect are running totals. gtest
    // makes a new fixture for each test, which starts it empty.
    QList<Told> told;
};

// Stores one good set, sends bodies that each break a rule to the same id, then checks that the
// good set still stands.
TEST_F(JournalAlertRoutes, BadBodiesAreRefused_AndTheStoredSetIsKept)
{
    const QString token = signUp(QStringLiteral("ana@example.com"))[u"idToken"].toString();
    const QString s = symbol(1);
    const QJsonObject good = alertBody(s, {level("entry-k1", 480, "above")});
    // With no token, or one that does not verify, even a good body gets 401.
    EXPECT_EQ(send("PUT", pathOf(QStringLiteral("j1")), QJsonDocument(good).toJson()).status, 401);
    EXPECT_EQ(put(QStringLiteral("forged"), QStringLiteral("j1"), good).status, 401);
    EXPECT_EQ(send("DELETE", pathOf(QStringLiteral("j1"))).status, 401);
    ASSERT_EQ(put(token, QStringLiteral("j1"), good).status, 200);

    QJsonArray twentyOne;
    // One level over the limit. The temporary key lives until the end of the statement, and
    // level() has copied it into the JSON by then.
    for (int i = 0; i < 21; ++i)
        twentyOne.append(level(QByteArray("k" + QByteArray::number(i)).constData(), 100 + i, "above"));
    const auto without = [&](const char *key) {
        QJsonObject body = good;
        body.remove(QLatin1String(key));
        return body;
    };
    const auto with = [&](const char *key, const QJsonValue &value) {
        QJsonObject body = good;
        body.insert(QLatin1String(key), value);
        return body;
    };
    // Undefined means "leave the member out", so one helper makes both the levels that lack a
    // member and those with a wrong value.
    const auto levelWith = [&](const char *key, const QJsonValue &value) {
        QJsonObject l = level("entry-k1", 480, "above");
        if (value.isUndefined())
            l.remove(QLatin1String(key));
        else
            l.insert(QLatin1String(key), value);
        return alertBody(s, {l});
    };
    // The object bodies differ from a good one in a single point, so a case that is not refused
    // names the rule that gave way. Note that a null trailing gap is refused although a missing
    // one is fine.
    const struct {
        const char *why;
        QByteArray body;
    } cases[] = {
        {"not json", "not json"},
        {"not an object", "[1]"},
        {"no symbol", QJsonDocument(without("symbol")).toJson()},
        {"an empty symbol", QJsonDocument(with("symbol", QStringLiteral("  "))).toJson()},
        {"a symbol that is no text", QJsonDocument(with("symbol", 5)).toJson()},
        {"no stock name", QJsonDocument(without("stockName")).toJson()},
        {"no levels", QJsonDocument(without("levels")).toJson()},
        {"levels that are no list", QJsonDocument(with("levels", QJsonObject())).toJson()},
        {"21 levels", QJsonDocument(alertBody(s, twentyOne)).toJson()},
        {"a level that is no object", QJsonDocument(alertBody(s, {QJsonValue(3)})).toJson()},
        {"no key", QJsonDocument(levelWith("key", QJsonValue::Undefined)).toJson()},
        {"an empty key", QJsonDocument(levelWith("key", QString())).toJson()},
        {"a repeated key", QJsonDocument(alertBody(s, {level("k", 480, "above"), level("k", 490, "below")})).toJson()},
        {"no label", QJsonDocument(levelWith("label", QJsonValue::Undefined)).toJson()},
        {"a price of 0", QJsonDocument(levelWith("price", 0)).toJson()},
        {"a negative price", QJsonDocument(levelWith("price", -5)).toJson()},
        {"a price in text", QJsonDocument(levelWith("price", QStringLiteral("480"))).toJson()},
        {"another direction", QJsonDocument(levelWith("direction", QStringLiteral("up"))).toJson()},
        {"a direction in capitals", QJsonDocument(levelWith("direction", QStringLiteral("ABOVE"))).toJson()},
        {"a trailing gap of 0", QJsonDocument(with("trailingGap", 0)).toJson()},
        {"a negative trailing gap", QJsonDocument(with("trailingGap", -2)).toJson()},
        {"a trailing gap in text", QJsonDocument(with("trailingGap", QStringLiteral("5"))).toJson()},
        {"a null trailing gap", QJsonDocument(with("trailingGap", QJsonValue::Null)).toJson()},
    };
    for (const auto &c : cases) {
        const HttpReply reply = put(token, QStringLiteral("j1"), c.body);
        EXPECT_EQ(reply.status, 400) << c.why;
        EXPECT_EQ(reply.json()[u"error"].toString(), "invalid_alert") << c.why;
    }
    // The bad bodies all went to j1, where the good set is, so a body taken by mistake would have
    // replaced its level or price.
    const QJsonArray kept = sets(uidOf(token));
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0][u"levels"][0][u"price"].toDouble(), 480);

    // The edges that are allowed: no level beside a trailing gap, twenty levels.
    EXPECT_EQ(put(token, QStringLiteral("j2"), alertBody(s, {}, 12)).status, 200);
    // Without the last one the keys k0 to k19 remain, at prices 100 to 119: exactly the limit.
    twentyOne.removeLast();
    EXPECT_EQ(put(token, QStringLiteral("j3"), alertBody(s, twentyOne)).status, 200);
    // The good set of j1 and the two just put.
    EXPECT_EQ(sets(uidOf(token)).size(), 3);
    EXPECT_EQ(send("GET", QStringLiteral("/__standin/alerts/journal")).status, 400) << "the hook needs a uid";
}

// Two users hold a set under the same id throughout, so a mix-up of owners would show in each
// step.
TEST_F(JournalAlertRoutes, SetsArePerUser_APutReplacesTheIdsSet_AndADeleteClearsIt)
{
    const QString ana = signUp(QStringLiteral("ana@example.com"))[u"idToken"].toString();
    const QString bo = signUp(QStringLiteral("bo@example.com"))[u"idToken"].toString();
    const QString id = QStringLiteral("plan/1 ü"); // one segment, whatever it holds
    const QString s = symbol(1);

    // Sent in lower case, with two levels and a gap, to see what is normalised and what the later
    // put removes.
    const HttpReply made = put(ana, id,
        alertBody(s.toLower(), {level("entry-a", 480, "above"), level("target-b", 560, "above", "Target 1")}, 12.5));
    ASSERT_EQ(made.status, 200) << made.body.toStdString();
    EXPECT_EQ(made.json()[u"item"][u"symbol"].toString(), s) << "kept upper-cased";
    ASSERT_EQ(put(bo, id, alertBody(s, {level("stoploss", 400, "below", "Stop loss")})).status, 200);

    const QJsonArray anas = sets(uidOf(ana));
    ASSERT_EQ(anas.size(), 1);
    EXPECT_EQ(anas[0][u"journalId"].toString(), id);
    EXPECT_EQ(anas[0][u"levels"].toArray().size(), 2);
    EXPECT_EQ(anas[0][u"trailingGap"].toDouble(), 12.5);
    ASSERT_EQ(sets(uidOf(bo)).size(), 1);
    EXPECT_EQ(sets(uidOf(bo))[0][u"levels"][0][u"key"].toString(), "stoploss") << "each user's own set";

    // The whole set is replaced: the old levels and the gap go.
    ASSERT_EQ(put(ana, id, alertBody(s, {level("target-b", 570, "above", "Target 1")})).status, 200);
    const QJsonArray replaced = sets(uidOf(ana));
    ASSERT_EQ(replaced.size(), 1);
    ASSERT_EQ(replaced[0][u"levels"].toArray().size(), 1);
    EXPECT_EQ(replaced[0][u"levels"][0][u"price"].toDouble(), 570);
    // isNull() is false for a member that is missing, so the hook has to give an explicit null
    // when there is no gap.
    EXPECT_TRUE(replaced[0][u"trailingGap"].isNull());

    EXPECT_EQ(remove(bo, QStringLiteral("other")).status, 404);
    EXPECT_EQ(remove(ana, id).status, 200);
    EXPECT_EQ(remove(ana, id).status, 404) << "none left";
    EXPECT_TRUE(sets(uidOf(ana)).isEmpty());
    EXPECT_EQ(sets(uidOf(bo)).size(), 1) << "another user's set with the same id stays";

    // Seeding registers once and never replaces.
    const QJsonObject first = alertBody(s, {level("entry-a", 480, "above")});
    // The seed writes to the data folder without going through the service, and the hook below
    // still finds the set. The second call also returns true although it changes nothing: 480
    // stays, not 999. False is for a body that breaks the rules, here a gap of 0.
    ASSERT_TRUE(
        seedJournalAlertSet(backend->dataDir(), QStringLiteral("demo"), QStringLiteral("j"), first, clock.now()));
    ASSERT_TRUE(seedJournalAlertSet(backend->dataDir(), QStringLiteral("demo"), QStringLiteral("j"),
        alertBody(s, {level("entry-a", 999, "above")}), clock.now()));
    EXPECT_EQ(sets(QStringLiteral("demo"))[0][u"levels"][0][u"price"].toDouble(), 480);
    EXPECT_FALSE(seedJournalAlertSet(
        backend->dataDir(), QStringLiteral("demo"), QStringLiteral("bad"), alertBody(s, {}, 0), clock.now()));
}

// Walks the price through three levels, at the last price, 10 below it and 10 above it, and counts
// what is told after each step.
TEST_F(JournalAlertRoutes, ALevelTheSessionReachesIsToldOncePerKey)
{
    const QString token = signUp(QStringLiteral("cy@example.com"))[u"idToken"].toString();
    const double ltp = market->quote(2).ltp;
    const QJsonObject body = alertBody(symbol(2),
        {level("entry-up", ltp, "above"), level("entry-down", ltp - 10, "below", "Entry 2"),
            level("target-t", ltp + 10, "above", "Target 1")});
    ASSERT_EQ(put(token, QStringLiteral("j"), body).status, 200);

    stepAt(2, ltp);
    EXPECT_EQ(toldKeys(), QStringList {"entry-up"}) << "a level at the price itself is reached";
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].uid, uidOf(token));
    EXPECT_EQ(told[0].notification[u"type"].toString(), "journal_alert");
    EXPECT_EQ(told[0].notification[u"data"][u"journalId"].toString(), "j");
    EXPECT_EQ(told[0].notification[u"data"][u"price"].toDouble(), ltp);
    stepAt(2, ltp);
    EXPECT_EQ(told.size(), 1) << "told once";

    // Saving the plan again with that level unchanged does not tell it again.
    ASSERT_EQ(put(token, QStringLiteral("j"), body).status, 200);
    // "entry-up" lies below this price as well, but it was told before the set was saved again, so
    // "target-t" is the one new key.
    stepAt(2, ltp + 10);
    EXPECT_EQ(toldKeys(), (QStringList {"entry-up", "target-t"}));
    stepAt(2, ltp - 10.5);
    EXPECT_EQ(toldKeys(), (QStringList {"entry-up", "target-t", "entry-down"})) << "a step past a level reaches it";
    // Past both upper levels once more, with all three told: the count stays at 3.
    stepAt(2, ltp + 20);
    EXPECT_EQ(told.size(), 3);

    // A moved level is watched anew.
    ASSERT_EQ(
        put(token, QStringLiteral("j"), alertBody(symbol(2), {level("target-t", ltp + 20, "above")})).status, 200);
    // The market already stood at this price before the put. The moved level is told because it is
    // new, not because the price crossed it, and the entry levels went with the old set.
    stepAt(2, ltp + 20);
    EXPECT_EQ(toldKeys().last(), "target-t");
    EXPECT_EQ(told.size(), 4);
    EXPECT_TRUE(sets(uidOf(token))[0][u"levels"][0][u"reached"].toBool());
}

// Follows a gap of 5 through a rise and a fall. The peak goes to start + 8, which puts the stop at
// start + 3, and the fall to start + 3 is told.
TEST_F(JournalAlertRoutes, TheTrailingStopFollowsThePeakByTheGap)
{
    const QString token = signUp(QStringLiteral("di@example.com"))[u"idToken"].toString();
    // A whole rupee, so that sums such as start + 8 and start - 5 are exact doubles and can be
    // compared for equality.
    const double start = std::round(market->quote(3).ltp);
    ASSERT_EQ(put(token, QStringLiteral("t"), alertBody(symbol(3), {}, 5)).status, 200);
    // Asks the hook anew at each call, so every use sees the state after the latest step.
    const auto trailing = [&] { return sets(uidOf(token))[0].toObject(); };

    stepAt(3, start);
    EXPECT_EQ(trailing()[u"peak"].toDouble(), start);
    EXPECT_EQ(trailing()[u"trailingStop"].toDouble(), start - 5);
    stepAt(3, start + 8);
    stepAt(3, start + 6);
    EXPECT_EQ(trailing()[u"peak"].toDouble(), start + 8) << "the peak never falls";
    EXPECT_EQ(trailing()[u"trailingStop"].toDouble(), start + 3);
    // A tenth above the stop, the smallest distance a pinned price can have.
    stepAt(3, start + 3.1);
    EXPECT_TRUE(told.isEmpty()) << "above the stop";
    stepAt(3, start + 3);
    ASSERT_EQ(toldKeys(), QStringList {"trailing"}) << "at the stop";
    EXPECT_EQ(told[0].notification[u"data"][u"price"].toDouble(), start + 3);
    EXPECT_TRUE(trailing()[u"trailingReached"].toBool());
    // Rising past the old peak does not arm the stop again, and the drop of 20 that follows stays
    // silent.
    stepAt(3, start + 20);
    stepAt(3, start);
    EXPECT_EQ(told.size(), 1) << "told once";

    // Saved again with the same gap it stays told; a new gap trails anew from the price.
    ASSERT_EQ(put(token, QStringLiteral("t"), alertBody(symbol(3), {}, 5)).status, 200);
    EXPECT_TRUE(trailing()[u"trailingReached"].toBool());
    ASSERT_EQ(put(token, QStringLiteral("t"), alertBody(symbol(3), {}, 2)).status, 200);
    EXPECT_TRUE(trailing()[u"peak"].isNull());
    // The peak begins again at start, not at the earlier start + 20. With the new gap of 2 the
    // stop is start - 2, where the next step lands.
    stepAt(3, start);
    stepAt(3, start - 2);
    EXPECT_EQ(told.size(), 2);
}

} // namespace
