#include "features/trading_journal/journalalerts.h"

#include "asynctesting.h"
#include "core/network/rest/restclient.h"
#include "fakeclock.h"
#include "scriptedhttpserver.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include "journaltestvalues.h"

using namespace tessaron;
using tessaron::test::d;

namespace {

BuyingEntry alertedEntry(const char *price, bool alert = true)
{
    BuyingEntry e;
    e.units = d("10");
    e.price = d(price);
    e.alert = alert;
    return e;
}

SellingTarget alertedTarget(const char *price)
{
    SellingTarget t;
    t.units = d("10");
    t.price = d(price);
    t.alert = true;
    return t;
}

TradingJournalModel active(const QString &id = QStringLiteral("j1"))
{
    TradingJournalModel j;
    j.id = id;
    j.stockSymbol = "NABIL";
    j.stockName = "Nabil Bank";
    j.status = JournalStatus::Active;
    return j;
}

} // namespace

TEST(JournalAlertRepository, Levels_KeysLabelsAndDirections)
{
    TradingJournalModel j = active();
    j.buyingEntries = {alertedEntry("400", false), alertedEntry("480")};
    j.sellingTargets = {alertedTarget("300")};
    j.stopLoss = d("95");
    j.stopLossAlert = true;

    const QList<JournalAlertLevel> rising = JournalAlertRepository::levelsFor(j, d("450"));
    ASSERT_EQ(rising.size(), 3);
    EXPECT_EQ(rising[0], (JournalAlertLevel {"entry2", "Entry 2", d("480"), "above"}))
        << "positions count the entries without an alert";
    EXPECT_EQ(rising[1], (JournalAlertLevel {"target1", "Target 1", d("300"), "above"}))
        << "a target is reached from below, even under the live price";
    EXPECT_EQ(rising[2], (JournalAlertLevel {"stoploss", "Stop loss", d("95"), "below"}));

    struct Case {
        const char *live;
        const char *direction;
    };
    for (const Case &c : {Case {"0", "below"}, Case {"480", "below"}, Case {"500", "below"}, Case {"479.99", "above"}})
        EXPECT_EQ(JournalAlertRepository::levelsFor(j, d(c.live))[0].direction, c.direction) << "live " << c.live;

    j.buyingEntries[1].alertDirection = "below";
    EXPECT_EQ(JournalAlertRepository::levelsFor(j, d("450"))[0].direction, "below") << "a fixed direction stays";
}

TEST(JournalAlertRepository, StableIds_AreGivenOnce_AndFollowTheLevelWhereverItMoves)
{
    TradingJournalModel j = active();
    j.buyingEntries = {alertedEntry("400", false), alertedEntry("480")};
    j.sellingTargets = {alertedTarget("600")};
    int made = 0;
    const auto keys = [&made] { return QStringLiteral("k%1").arg(++made); };

    const TradingJournalModel fixed = JournalAlertRepository::withStableAlertIds(j, keys, d("450"));
    EXPECT_EQ(fixed.buyingEntries[0].alertKey, QString()) << "an entry without an alert gets nothing";
    EXPECT_EQ(fixed.buyingEntries[1].alertKey, "k1");
    EXPECT_EQ(fixed.buyingEntries[1].alertDirection, "above");
    EXPECT_EQ(fixed.sellingTargets[0].alertKey, "k2");
    EXPECT_EQ(JournalAlertRepository::withStableAlertIds(fixed, keys, d("900")), fixed) << "nothing set changes";

    TradingJournalModel moved = fixed;
    moved.buyingEntries.removeFirst();
    EXPECT_EQ(JournalAlertRepository::levelsFor(moved, d("450"))[0].key, "entry-k1");
}

TEST(JournalAlertRepository, Document_TrailingStopTravelsOnlyAsTheGap)
{
    TradingJournalModel stopOnly = active();
    stopOnly.stopLoss = d("95");
    stopOnly.stopLossAlert = true;
    const QJsonObject a = JournalAlertRepository::alertDocument(stopOnly, Decimal());
    EXPECT_EQ(a.value("levels").toArray().size(), 1);
    EXPECT_FALSE(a.contains("trailingGap"));

    TradingJournalModel trailing = active();
    trailing.trailingStopLoss = d("12");
    trailing.trailingStopLossAlert = true;
    const QJsonObject b = JournalAlertRepository::alertDocument(trailing, Decimal());
    EXPECT_TRUE(b.value("levels").toArray().isEmpty());
    EXPECT_EQ(b.value("trailingGap").toDouble(), 12);
    EXPECT_EQ(b.value("symbol").toString(), "NABIL");

    TradingJournalModel zeroEntry = active();
    zeroEntry.buyingEntries = {alertedEntry("0")};
    EXPECT_TRUE(JournalAlertRepository::shouldWatch(zeroEntry)) << "it has alerts, so an empty set is sent";
    EXPECT_TRUE(JournalAlertRepository::levelsFor(zeroEntry, Decimal()).isEmpty());
}

TEST(JournalAlertRepository, SyncAndRemove_OnTheServer)
{
    test::ScriptedHttpServer server;
    test::FakeClock clock;
    RestClient client {{server.baseUrl()}, clock};
    JournalAlertRepository alerts {client};
    const QByteArray path = "/api/alerts/journal/a%2Fb%3Fc";

    TradingJournalModel j = active("a/b?c");
    j.stopLoss = d("95");
    j.stopLossAlert = true;
    // Answered in this order.
    server.enqueue(path, test::ScriptedResponse::json(200, "{}"));
    server.enqueue(path, test::ScriptedResponse::json(400, R"({"error":"invalid_alert"})"));
    server.enqueue(path, test::ScriptedResponse::json(503, "{}"));
    server.enqueue(path, test::ScriptedResponse::json(404, R"({"error":"not_found"})"));
    server.enqueue(path, test::ScriptedResponse::json(400, "{}"));
    EXPECT_TRUE(test::waitFor(alerts.sync(j, Decimal())));
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].method, "PUT");
    EXPECT_EQ(server.requests()[0].path(), path) << "the id is one percent-encoded segment";
    EXPECT_EQ(QJsonDocument::fromJson(server.requests()[0].body).object().value("levels").toArray().size(), 1);

    EXPECT_FALSE(test::waitFor(alerts.sync(j, Decimal())));
    EXPECT_FALSE(test::waitFor(alerts.sync(j, Decimal()))) << "a server failure answers false, never throws";

    j.status = JournalStatus::Draft;
    EXPECT_TRUE(test::waitFor(alerts.sync(j, Decimal()))) << "a draft's alerts are removed; none there is fine";
    EXPECT_EQ(server.requests().last().method, "DELETE");
    EXPECT_FALSE(test::waitFor(alerts.remove("a/b?c")));
}
