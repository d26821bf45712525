/*
 * Applies a changed trending query through the notifier and checks the resulting table twice:
 * against the limits that were set, and against the server's own answer. The test copies the
 * notifier's query as a map, edits it as the filter pane would and hands it back to be applied. It
 * then sends the same query by hand and compares count and symbols. The values are written out
 * separately in the map and in the URL, so a change to one needs the same change in the other.
 */
#include "core/di/providercontainer.h"
#include "features/trending_stocks/trendingdesk.h"
#include "features/trending_stocks/trendingnotifier.h"

#include "asynctesting.h"
#include "standintest.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace tessaron;

namespace {

// The desktop discovery pages' notifiers over the application's providers,
// against the stand-in with its market closed: an open session moves the
// trending scores between the table's read and the test's own.
class DeskDiscoveryIntegrationTest : public test::StandinTest {
public:
    static void SetUpTestSuite()
    {
        test::StandinProcess::Options options;
        options.extraArguments = {QStringLiteral("--market"), QStringLiteral("closed")};
        if (startStandin(options))
            standin().applyToEnvironment();
    }

protected:
    // Made anew for each test, so a query applied in one does not carry over into another.
    ProviderContainer container;
};

QStringList symbolsOf(const QList<TrendingStock> &stocks)
{
    // Keeps the order of the stocks, so that comparing two such lists compares the ranking too.
    QStringList symbols;
    for (const TrendingStock &s : stocks)
        symbols << s.symbol;
    return symbols;
}

} // namespace

TEST_F(DeskDiscoveryIntegrationTest, TrendingQueryApplied_TheTableHoldsWhatTheServerMatchesForIt)
{
    const std::shared_ptr<TrendingNotifier> notifier = container.read(trendingNotifierProvider);
    // A notifier that is not loading may also be one that has not begun, so a response is required
    // as well.
    test::waitOrFail([&] { return notifier->hasResponse() && !notifier->loading(); }, 10s);
    ASSERT_TRUE(notifier->hasDiscovery()) << "the stand-in's discovery, not the built-in one";
    // A copy, so it still holds the old query after the apply.
    const TrendingQuery before = notifier->query();

    // The pane's pending query as "Show results" applies it: the top 10 earning
    // stocks at 25 times profit or less, with no turnover or trades gate.
    QVariantMap pending = TrendingNotifier::mapOfQuery(before);
    // Keys that are not replaced, such as the window, keep their applied values. The filters are
    // replaced as a whole, so any set before are dropped.
    pending.insert(QStringLiteral("limit"), 10);
    pending.insert(QStringLiteral("minTurnover"), 0);
    pending.insert(QStringLiteral("minTxns"), 0);
    pending.insert(
        QStringLiteral("filters"), QVariantMap {{QStringLiteral("epsMin"), 0.01}, {QStringLiteral("peMax"), 25}});
    // If the edit changed nothing, the checks after the apply would pass without proving anything.
    ASSERT_FALSE(TrendingDesk::sameOptions(pending, TrendingNotifier::mapOfQuery(before))) << "the pane is dirty";

    auto applied = notifier->applyQueryMap(pending);
    test::waitOrFail([&] { return !notifier->loading(); }, 10s);
    // The wait watches only the loading flag, and the end of loading does not tell success from
    // failure, so the error text is checked before the results.
    ASSERT_TRUE(notifier->error().isEmpty()) << notifier->error().toStdString();
    EXPECT_EQ(notifier->query().windowDays, before.windowDays) << "the window stays the applied one";
    EXPECT_TRUE(TrendingDesk::sameOptions(pending, TrendingNotifier::mapOfQuery(notifier->query())))
        << "nothing is pending after the apply";

    const TrendingResponse &response = *notifier->response();
    ASSERT_FALSE(response.stocks.isEmpty());
    EXPECT_LE(response.stocks.size(), 10);
    for (const TrendingStock &stock : response.stocks) {
        // Stops the test before the value is read: a stock without a ratio must not pass a filter
        // on it.
        ASSERT_TRUE(stock.pe.has_value()) << stock.symbol.toStdString();
        EXPECT_LE(*stock.pe, 25) << stock.symbol.toStdString();
        // A missing figure counts as 0 and fails, as the query asks for at least 0.01.
        EXPECT_GT(stock.eps.value_or(0), 0) << stock.symbol.toStdString();
    }

    // The server answers the same query with the same stocks and count.
    QUrlQuery asked;
    // Taken from the old query, since the edit left the window alone.
    asked.addQueryItem(QStringLiteral("windowDays"), QString::number(before.windowDays));
    asked.addQueryItem(QStringLiteral("minTurnover"), QStringLiteral("0"));
    asked.addQueryItem(QStringLiteral("minTxns"), QStringLiteral("0"));
    asked.addQueryItem(QStringLiteral("limit"), QStringLiteral("10"));
    asked.addQueryItem(QStringLiteral("epsMin"), QStringLiteral("0.01"));
    asked.addQueryItem(QStringLiteral("peMax"), QStringLiteral("25"));
    const QJsonObject served
        = standin().request("GET", QStringLiteral("/api/trending?") + asked.toString(QUrl::FullyEncoded)).json();
    // Compared apart from the symbols, because the list is held to 10 stocks however many match.
    EXPECT_EQ(response.matched, served.value(QStringLiteral("matched")).toInt());
    QStringList servedSymbols;
    for (const QJsonValue &stock : served.value(QStringLiteral("stocks")).toArray())
        servedSymbols << stock.toObject().value(QStringLiteral("symbol")).toString();
    EXPECT_EQ(symbolsOf(response.stocks), servedSymbols);
}
