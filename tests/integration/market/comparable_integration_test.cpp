#include "core/di/providercontainer.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/storageproviders.h"
#include "features/comparable_stock/comparablerepository.h"

#include "asynctesting.h"
#include "standintest.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace tessaron;

// Peers and movers read through the application's repository: peers are the
// picked company's sector with a similarity made of the six figures; movers
// are the day's biggest changes of the market, as its own bars show them.
namespace {

class ClosedMarketComparableTest : public test::StandinTest {
public:
    static void SetUpTestSuite()
    {
        test::StandinProcess::Options options;
        options.extraArguments = {QStringLiteral("--market"), QStringLiteral("closed")};
        if (startStandin(options))
            standin().applyToEnvironment();
    }

protected:
    ClosedMarketComparableTest()
    {
        // The override is registered before anything is read from the container, so a provider
        // that asks for the store while being built gets the in-memory one.
        container.overrideWithValue(secureStoreProvider, std::shared_ptr<SecureStore>(new InMemorySecureStore));
    }

    ComparableRepository &repository() { return *container.read(comparableRepositoryProvider); }

    // Every symbol of the daily board, with its day's change and whether it traded.
    static QJsonArray board()
    {
        // The movers test treats this reply as the whole market, so the limit has to stay above
        // the number of listed symbols.
        const test::StandinProcess::Reply reply = standin().request(
            "GET", QStringLiteral("/api/ema/scan?indicator=ema&fast=9&slow=30&timeframe=1D&limit=1000"));
        EXPECT_EQ(reply.status, 200);
        return reply.json().value(QStringLiteral("results")).toArray();
    }

    // The change of the last bar on the one before, in percent.
    static double changeOfLastBar(const QString &symbol)
    {
        const test::StandinProcess::Reply reply
            = standin().request("GET", QStringLiteral("/api/stocks/%1/chart").arg(symbol));
        EXPECT_EQ(reply.status, 200) << symbol.toStdString();
        const QJsonArray points = reply.json().value(QStringLiteral("points")).toArray();
        // One bar has no day before it. NaN fails any EXPECT_NEAR, so a missing chart shows up as
        // a failure instead of passing as a change of 0 percent.
        if (points.size() < 2)
            return std::nan("");
        const double last = points.at(points.size() - 1).toObject().value(QStringLiteral("close")).toDouble();
        const double before = points.at(points.size() - 2).toObject().value(QStringLiteral("close")).toDouble();
        // Closes of 200 and then 210 give (210 - 200) / 200 * 100 = 5.
        return (last - before) / before * 100;
    }

    ProviderContainer container;
};

// Turns the outcome of a task into text that can be compared. A task that succeeds gives the
// marker at the end, which matches no expected message; exceptions of other types pass through to
// the test.
QString comparableFailureOf(QCoro::Task<ComparableResult> task)
{
    try {
        test::waitFor(std::move(task));
    } catch (const ComparableException &e) {
        return e.message();
    }
    return QStringLiteral("(no failure)");
}

TEST_F(ClosedMarketComparableTest, Peers_AreOfTheTargetsSector_AndScoredByTheSixFigures)
{
    // The first few companies of the market that have a filing.
    const test::StandinProcess::Reply scan
        = standin().request("GET", QStringLiteral("/api/fundamental/scan?sort=mcap&direction=desc&limit=3"));
    ASSERT_EQ(scan.status, 200);
    const QJsonArray companies = scan.json().value(QStringLiteral("results")).toArray();
    ASSERT_FALSE(companies.isEmpty());
    for (const QJsonValue &company : companies) {
        const QString symbol = company.toObject().value(QStringLiteral("symbol")).toString();
        SCOPED_TRACE(symbol.toStdString());
        // The symbol goes in as lower case and has to come back in its listed spelling.
        const ComparableResult result = test::waitFor(repository().fetchComparable(symbol.toLower()));
        EXPECT_EQ(result.target.symbol(), symbol);
        EXPECT_FALSE(result.sector.isEmpty());
        ASSERT_FALSE(result.peers.isEmpty());
        EXPECT_LE(result.peers.size(), 10) << "the limit the repository asks";
        // Similarity is a mean of closeness values times 100, and closeness is at most 1, so 101
        // lets the first peer pass the order check.
        double previous = 101;
        for (const ComparablePeer &peer : result.peers) {
            SCOPED_TRACE(peer.symbol().toStdString());
            EXPECT_NE(peer.symbol(), symbol);
            EXPECT_EQ(peer.sector(), result.sector);
            EXPECT_LE(peer.similarity(), previous) << "closest first";
            previous = peer.similarity();
            double sum = 0;
            int compared = 0;
            for (const QString &key : comparableMetricKeys()) {
                const std::optional<double> mine = result.target.metric(key);
                const std::optional<double> theirs = peer.metric(key);
                const std::optional<ComparableMetric> metric = peer.metricFor(key);
                ASSERT_TRUE(metric) << key.toStdString();
                // A figure missing on either side still has its entry, marked as not comparable.
                // It is left out of both the sum and the count, so it does not pull the similarity
                // down.
                if (!mine || !theirs) {
                    EXPECT_EQ(metric->direction(), u"na") << key.toStdString();
                    EXPECT_FALSE(metric->caption());
                    continue;
                }
                // Equality is tested first, which also keeps two zeros from becoming 0 / 0.
                // Opposite signs score 0; otherwise the smaller magnitude is divided by the
                // larger. So 20 against 25 gives 0.8, -4 against -5 also gives 0.8, and -4 against
                // 5 gives 0.
                const double expected = *mine == *theirs ? 1
                    : (*mine < 0) != (*theirs < 0)
                    ? 0
                    : std::min(std::abs(*mine), std::abs(*theirs)) / std::max(std::abs(*mine), std::abs(*theirs));
                EXPECT_NEAR(metric->closeness(), expected, 1e-4) << key.toStdString();
                // The direction is that of the peer seen from the target, by signed value: a peer
                // at -4 is "higher" than a target at -5.
                const char *direction = *theirs > *mine ? "higher" : *theirs < *mine ? "lower" : "equal";
                EXPECT_EQ(metric->direction(), QLatin1String(direction)) << key.toStdString();
                // Adds the closeness the peer reports, not the expected one, so the mean below is
                // checked against the peer's own parts. Closeness values of 1, 0.8 and 0.6 make
                // 2.4 / 3 * 100 = 80.
                sum += metric->closeness();
                ++compared;
            }
            EXPECT_EQ(peer.metricsCompared(), compared);
            // Guards the division below when no figure could be compared.
            ASSERT_GT(compared, 0);
            EXPECT_NEAR(peer.similarity(), sum / compared * 100, 0.02);
        }
    }
}

TEST_F(ClosedMarketComparableTest, ACompanyWithoutAFiling_ReadsTheNoDataSentence)
{
    QString unfiled;
    const QJsonArray stocks
        = standin().request("GET", QStringLiteral("/api/stocks")).json().value(QStringLiteral("stocks")).toArray();
    // Asks for one comparison after another until a listed symbol answers 404, so the test depends
    // on no particular security.
    for (const QJsonValue &row : stocks) {
        const QString symbol = row.toObject().value(QStringLiteral("symbol")).toString();
        if (standin().request("GET", QStringLiteral("/api/comparable/") + symbol).status == 404) {
            unfiled = symbol;
            break;
        }
    }
    ASSERT_FALSE(unfiled.isEmpty()) << "the market has a security without a filing";
    // The two failures differ: a listed symbol gets a readable sentence, an unlisted one the bare
    // code.
    EXPECT_EQ(comparableFailureOf(repository().fetchComparable(unfiled)), "No comparison data for this stock yet.");
    EXPECT_EQ(comparableFailureOf(repository().fetchComparable(QStringLiteral("NOSUCHCO"))), "not_found")
        << "an unknown symbol's code is shown as the server wrote it";
}

TEST_F(ClosedMarketComparableTest, Movers_AreTheDaysBiggestChanges_RankedAndReadFromTheirBars)
{
    const MoversResult result = test::waitFor(repository().fetchMovers());
    // The count is per side, as both lists are required to hold ten movers.
    EXPECT_EQ(result.count, 10);
    EXPECT_FALSE(result.asOfDate.isEmpty());
    for (const bool gainers : {true, false}) {
        SCOPED_TRACE(gainers ? "gainers" : "losers");
        const MoversSide &side = gainers ? result.gainers : result.losers;
        ASSERT_EQ(side.movers.size(), 10);
        // Filled while the movers are checked, then used twice below: to place pattern stocks and
        // to skip listed ones in the market sweep.
        QStringList symbols;
        for (qsizetype i = 0; i < side.movers.size(); ++i) {
            const Mover &mover = side.movers[i];
            SCOPED_TRACE(mover.symbol().toStdString());
            symbols << mover.symbol();
            EXPECT_EQ(mover.rank(), i + 1);
            // A change of exactly 0 counts as not positive, so it is refused among the gainers.
            EXPECT_EQ(mover.changePct() > 0, gainers);
            if (i > 0) {
                const double before = side.movers[i - 1].changePct();
                EXPECT_TRUE(gainers ? before >= mover.changePct() : before <= mover.changePct()) << "ranked by change";
            }
            EXPECT_NEAR(mover.changePct(), changeOfLastBar(mover.symbol()), 0.01) << "the day's change of its bars";
            EXPECT_GT(mover.ltp(), 0);
            EXPECT_TRUE(mover.volume() && *mover.volume() > 0);
            EXPECT_TRUE(mover.listingAgeDays());
        }
        // A pattern's total is the size of its side, and its matched count is the number of
        // symbols it names.
        for (const MoverPattern &pattern : side.patterns) {
            SCOPED_TRACE(pattern.key().toStdString());
            EXPECT_EQ(pattern.total(), side.movers.size());
            EXPECT_EQ(pattern.matched(), pattern.symbols().size());
            for (const QString &symbol : pattern.symbols())
                EXPECT_TRUE(symbols.contains(symbol)) << "a pattern's stocks are of its side";
        }
        // No traded stock outside the list moved further.
        const double edge = side.movers.last().changePct();
        const QJsonArray market = board();
        // Both lists together name twenty movers, so a larger board leaves stocks outside them to
        // compare.
        ASSERT_GT(market.size(), 20);
        for (const QJsonValue &value : market) {
            const QJsonObject row = value.toObject();
            const QString symbol = row.value(QStringLiteral("symbol")).toString();
            // A stale row did not trade on the day, so its change is no rival to the movers.
            if (row.value(QStringLiteral("stale")).toBool() || symbols.contains(symbol))
                continue;
            const double change = row.value(QStringLiteral("dayChangePct")).toDouble();
            // The last mover has the smallest move on its side. With a last gainer at 4.20, an
            // outside stock at 4.205 passes within the tolerance and one at 4.30 fails.
            EXPECT_TRUE(gainers ? change <= edge + 0.01 : change >= edge - 0.01)
                << symbol.toStdString() << " " << change;
        }
    }
}

} // namespace
