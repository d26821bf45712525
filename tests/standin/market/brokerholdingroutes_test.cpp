/*
 * Checks the get_broker_holdings function, which gives eight broker lists per stock, against the
 * broker analysis routes that serve the same flows as rows. The test rebuilds each list from the
 * rows by splitting them by sign, sorting and cutting to ten, and then compares. Other tests
 * narrow the reply by sector and call the function over HTTP, where arguments and result are
 * wrapped. Both sources read the one market service, so they must agree.
 */
#include "backendfixture.h"

#include "standin/core/functionregistry.h"
#include "standin/market/brokerholdingroutes.h"
#include "standin/market/marketservice.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <algorithm>

using namespace tessaron;
using namespace tessaron::standin;
using namespace tessaron::standin::harness;

namespace {

class BrokerHoldingRoutes : public BackendFixture {
protected:
    void SetUp() override
    {
        BackendFixture::SetUp();
        // Fixes the days behind each period; the function and the routes are then asked about the
        // same windows.
        clock.setNow(QDateTime(QDate(2025, 1, 5), QTime(6, 15), Qt::UTC));
        market = std::make_unique<MarketService>(backend->server(), backend->market(), clock);
        // Comes after the service is made, as the functions are registered against that very
        // market.
        addBrokerHoldingFunctions(backend->functions(), *market);
    }
    // The market goes before the base teardown, because it was built on the backend's server and
    // market.
    void TearDown() override
    {
        market.reset();
        BackendFixture::TearDown();
    }
    // Calls the function directly, with no signed-in caller, and returns the whole reply so that
    // refusals can be looked at too.
    QJsonObject holdings(const QJsonValue &args = QJsonObject())
    {
        return backend->functions().call(QStringLiteral("get_broker_holdings"), args, std::nullopt).toObject();
    }
    // For calls that should succeed: a refusal is reported with its message, and the caller then
    // gets an empty object.
    QJsonObject data(const QJsonValue &args = QJsonObject())
    {
        const QJsonObject reply = holdings(args);
        EXPECT_TRUE(reply[u"success"].toBool()) << reply[u"message"].toString().toStdString();
        return reply[u"data"].toObject();
    }
    QJsonArray rows(const QString &path)
    {
        const HttpReply reply = send("GET", path);
        EXPECT_EQ(reply.status, 200) << path.toStdString() << " " << reply.body.left(300).toStdString();
        return reply.json().value(QStringLiteral("content")).toArray();
    }

    std::unique_ptr<MarketService> market;
};

// Ties a duration as the routes spell it to the two member names the function uses for it. rising
// is the net buyers' list and falling, the one ending in "_asc", the net sellers'.
struct PeriodKeys {
    const char *duration;
    const char *rising;
    const char *falling;
};

const PeriodKeys kPeriods[] = {{"1D", "one_day", "one_day_asc"}, {"1W", "one_week", "one_week_asc"},
    {"1M", "one_month", "one_month_asc"}, {"6M", "six_month", "six_month_asc"}};

// Turns a list into pairs of broker and value, the same shape the test builds from the rows, so
// the two can be compared and searched directly.
QList<std::pair<QString, qint64>> entries(const QJsonArray &list)
{
    QList<std::pair<QString, qint64>> out;
    for (const QJsonValue &entry : list)
        out.append({entry[u"broker"].toString(), entry[u"value"].toInteger()});
    return out;
}

} // namespace

TEST_F(BrokerHoldingRoutes, EachPeriodsListsAreTheStocksLargestNetChangesOfTheAccumulationRows)
{
    const QJsonObject all = data();
    // With more than 50 stocks, the first, middle and last keys are three different ones.
    ASSERT_GT(all.size(), 50);
    for (const QString &symbol : {all.keys().first(), all.keys()[all.size() / 2], all.keys().last()}) {
        ASSERT_TRUE(all.contains(symbol)) << symbol.toStdString();
        const QJsonObject member = all[symbol].toObject();
        for (const PeriodKeys &period : kPeriods) {
            SCOPED_TRACE(symbol.toStdString() + " " + period.duration);
            // Asked for one stock, the accumulation rows are every broker that traded it.
            QList<std::pair<QString, qint64>> gains, losses;
            for (const QJsonValue &row :
                rows(QStringLiteral("/api/broker-analysis/accumulation?symbol=%1&duration=%2&size=500")
                         .arg(symbol, QLatin1String(period.duration)))) {
                // A broker whose net is zero goes on neither list.
                const qint64 net = row[u"netQuantity"].toInteger();
                if (net > 0)
                    gains.append({row[u"brokerId"].toString(), net});
                else if (net < 0)
                    losses.append({row[u"brokerId"].toString(), net});
            }
            // Largest gain first, and below it the largest loss first, so -500 comes before -200.
            std::stable_sort(gains.begin(), gains.end(), [](auto &a, auto &b) { return a.second > b.second; });
            std::stable_sort(losses.begin(), losses.end(), [](auto &a, auto &b) { return a.second < b.second; });
            const auto rising = entries(member[QLatin1String(period.rising)].toArray());
            const auto falling = entries(member[QLatin1String(period.falling)].toArray());
            // Each list is cut at ten: 14 gaining brokers give ten entries, three give three. It
            // must be an ASSERT, since the loops below index both lists by the same position.
            ASSERT_EQ(rising.size(), std::min<qsizetype>(gains.size(), 10));
            ASSERT_EQ(falling.size(), std::min<qsizetype>(losses.size(), 10));
            // Ties may fall in either order between the two routes: compare the values, then each broker's own.
            for (qsizetype i = 0; i < rising.size(); ++i) {
                // Checks the value by position and then that this broker really has this value
                // anywhere in the full list, so a tie at the cut may name either broker.
                EXPECT_EQ(rising[i].second, gains[i].second) << i;
                EXPECT_TRUE(gains.contains(rising[i])) << rising[i].first.toStdString();
            }
            for (qsizetype i = 0; i < falling.size(); ++i) {
                EXPECT_EQ(falling[i].second, losses[i].second) << i;
                EXPECT_TRUE(losses.contains(falling[i])) << falling[i].first.toStdString();
            }
        }
    }
}

TEST_F(BrokerHoldingRoutes, APeriodsListsDifferAndEverySymbolHasAllEightLists)
{
    const QJsonObject all = data();
    int differing = 0;
    for (auto it = all.begin(); it != all.end(); ++it) {
        const QJsonObject member = it->toObject();
        for (const PeriodKeys &period : kPeriods) {
            EXPECT_TRUE(member[QLatin1String(period.rising)].isArray()) << it.key().toStdString() << period.rising;
            EXPECT_TRUE(member[QLatin1String(period.falling)].isArray()) << it.key().toStdString() << period.falling;
        }
        // The comparison adds 0 or 1, which counts the stocks whose day list is not their
        // half-year list.
        differing += member[u"one_day"] != member[u"six_month"];
    }
    // Asks for more than half and not all, because a thinly traded stock could have the same list
    // in both windows.
    EXPECT_GT(differing, all.size() / 2) << "a day and half a year are different windows";
}

TEST_F(BrokerHoldingRoutes, ASectorNarrowsTheSymbols_AnUnknownOneIsRefused)
{
    const QJsonObject all = data();
    const QJsonObject trading = data(QJsonObject {{QStringLiteral("sector"), QStringLiteral("trading")}});
    // The stocks of the sector as the routes see them: both sides over 6M, the longest of the four
    // periods, so a stock seen only in an older part of the window is included.
    QSet<QString> traded;
    for (const char *side : {"accumulation", "distribution"}) {
        for (const QJsonValue &row :
            rows(
                QStringLiteral("/api/broker-analysis/%1?sector=trading&duration=6M&size=500").arg(QLatin1String(side))))
            traded.insert(row[u"symbol"].toString());
    }
    ASSERT_FALSE(traded.isEmpty());
    const QStringList symbols = trading.keys();
    EXPECT_EQ(QSet<QString>(symbols.begin(), symbols.end()), traded);
    // Narrowing must only drop stocks; those that remain have the same lists as in the full reply.
    for (const QString &symbol : symbols)
        EXPECT_EQ(trading[symbol], all[symbol]) << symbol.toStdString();

    struct Case {
        QJsonValue args;
        bool success;
    };
    // An empty sector and null arguments both mean the whole market. Slugs match by exact case, so
    // "Trading" is as unknown as "nosuch".
    const Case cases[] = {
        {QJsonObject {{QStringLiteral("sector"), QStringLiteral("")}}, true},
        {QJsonValue(QJsonValue::Null), true},
        {QJsonObject {{QStringLiteral("sector"), QStringLiteral("nosuch")}}, false},
        {QJsonObject {{QStringLiteral("sector"), QStringLiteral("Trading")}}, false},
    };
    for (const Case &c : cases) {
        const QJsonObject reply = holdings(c.args);
        // Wrapped in an object because a QJsonDocument holds only an object or an array, and one
        // of the cases is null.
        EXPECT_EQ(reply[u"success"].toBool(), c.success)
            << QJsonDocument(QJsonObject {{"a", c.args}}).toJson().constData();
        if (c.success) {
            EXPECT_EQ(reply[u"data"].toObject(), all);
        } else {
            EXPECT_FALSE(reply[u"message"].toString().isEmpty());
            // A refusal leaves the member out altogether, so it cannot be mistaken for a market
            // without holdings.
            EXPECT_FALSE(reply.contains(QStringLiteral("data")));
        }
    }
}

TEST_F(BrokerHoldingRoutes, IsCalledOverTheCallableEndpoint)
{
    // The path is project, region and function name. Arguments travel under "data" and the answer
    // comes back under "result", unlike the direct call in holdings().
    const HttpReply reply = postJson(QStringLiteral("/%1/us-central1/get_broker_holdings").arg(backend->projectId()),
        QJsonObject {{QStringLiteral("data"), QJsonObject {{QStringLiteral("sector"), QStringLiteral("trading")}}}});
    ASSERT_EQ(reply.status, 200) << reply.body.left(300).toStdString();
    const QJsonObject result = reply.json()[u"result"].toObject();
    EXPECT_TRUE(result[u"success"].toBool());
    EXPECT_FALSE(result[u"data"].toObject().isEmpty());
}
