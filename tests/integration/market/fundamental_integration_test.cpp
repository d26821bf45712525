#include "core/di/providercontainer.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/storageproviders.h"
#include "features/fundamental_scanner/fundamentalrepository.h"

#include "asynctesting.h"
#include "standintest.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>

using namespace tessaron;

// The fundamental scans read through the application's repository: each row's
// ratios are its price over its filing's per-share figures, the price is the
// last daily close, and sector and range scans keep exactly the companies of
// the full ranking that fit them.
namespace {

class ClosedMarketFundamentalTest : public test::StandinTest {
public:
    static void SetUpTestSuite()
    {
        test::StandinProcess::Options options;
        options.extraArguments = {QStringLiteral("--market"), QStringLiteral("closed")};
        if (startStandin(options))
            standin().applyToEnvironment();
    }

protected:
    ClosedMarketFundamentalTest()
    {
        container.overrideWithValue(secureStoreProvider, std::shared_ptr<SecureStore>(new InMemorySecureStore));
    }

    FundamentalScannerRepository &fund() { return *container.read(fundamentalScannerRepositoryProvider); }

    FundamentalScanResponse scan(const FundamentalDiscovery &discovery, const FundamentalScanQuery &query)
    {
        return test::waitFor(fund().scan(discovery, query));
    }

    // An empty chart gives 0, which then fails the comparison with the price of the row.
    static double lastClose(const QString &symbol)
    {
        const auto reply = standin().request("GET", QStringLiteral("/api/stocks/%1/chart").arg(symbol));
        EXPECT_EQ(reply.status, 200) << symbol.toStdString();
        const QJsonArray points = reply.json().value(QStringLiteral("points")).toArray();
        return points.isEmpty() ? 0 : points.last().toObject().value(QStringLiteral("close")).toDouble();
    }

    ProviderContainer container;
};

// Tells whether a company fits each range of the query. Both ends are inclusive and either may be
// open; a company lacking the figure is out even then. With no ranges everything fits. The sector
// is not looked at here, so the caller has to test it.
bool fundWithin(const FundamentalStock &stock, const FundamentalScanQuery &query)
{
    for (const auto &[metric, range] : query.ranges) {
        const auto value = stock.valueFor(metric);
        if (!value || (range.min && *value < *range.min) || (range.max && *value > *range.max))
            return false;
    }
    return true;
}

// Keeps the order of the rows, so comparing two of these lists checks the ranking as well as the
// membership.
QStringList fundSymbols(const QList<FundamentalStock> &rows)
{
    QStringList symbols;
    for (const FundamentalStock &row : rows)
        symbols << row.symbol;
    return symbols;
}

} // namespace

TEST_F(ClosedMarketFundamentalTest, Rows_AreThePriceOverTheFilingsPerShareFigures)
{
    const FundamentalDiscovery discovery
        = FundamentalDiscovery::mergedWithFallback(test::waitFor(fund().fetchDiscovery()));
    FundamentalScanQuery query = FundamentalScanQuery().fittedTo(discovery);
    // The total is expected to be above this limit, so the scan has to cut the list and still
    // report the full number.
    query.limit = 40;
    const FundamentalScanResponse response = scan(discovery, query);
    ASSERT_EQ(response.results.size(), 40);
    EXPECT_GT(response.total, 40);
    EXPECT_GT(response.hiddenNoFiling, 0) << "debentures file no figures";
    std::optional<double> previous;
    for (const FundamentalStock &row : response.results) {
        SCOPED_TRACE(row.symbol.toStdString());
        // Each of these optionals is dereferenced below, so a missing one has to stop the test
        // here.
        ASSERT_TRUE(row.ltp && row.eps && row.bvps && row.mcap && row.listedShares && row.floatedShares);
        EXPECT_DOUBLE_EQ(*row.ltp, lastClose(row.symbol));
        // The tolerance is relative because market values are large: at 1e10 it allows a
        // difference of 1e4.
        EXPECT_NEAR(*row.mcap, *row.ltp * *row.listedShares, 1e-6 * *row.mcap);
        EXPECT_LE(*row.floatedShares, *row.listedShares);
        // The margin is a fixed 0.01 plus a thousandth of the ratio, so a P/E of 25 may be off by
        // 0.035. Earnings of zero or less must leave the ratio empty.
        if (*row.eps > 0) {
            ASSERT_TRUE(row.pe);
            EXPECT_NEAR(*row.pe, *row.ltp / *row.eps, 0.01 + 1e-3 * *row.pe);
        } else {
            EXPECT_FALSE(row.pe) << "no P/E without earnings";
        }
        if (*row.bvps > 0) {
            ASSERT_TRUE(row.pb);
            EXPECT_NEAR(*row.pb, *row.ltp / *row.bvps, 0.01 + 1e-3 * *row.pb);
        }
        EXPECT_TRUE(row.epsFiscalYear && row.epsQuarter);
        if (previous) {
            EXPECT_LE(*row.mcap, *previous) << "ranked by market capitalisation, highest first";
        }
        previous = row.mcap;
    }

    const FundamentalStock &first = response.results.first();
    // Asked for in lower case, the company has to come back equal to its whole row, not only with
    // the same symbol.
    const FundamentalStock snapshot = test::waitFor(fund().fetchSymbol(first.symbol.toLower()));
    EXPECT_EQ(snapshot, first) << "the company's own reply is its row";
}

TEST_F(ClosedMarketFundamentalTest, SectorAndRangeScans_KeepExactlyTheRankedCompaniesThatFit)
{
    const FundamentalDiscovery discovery
        = FundamentalDiscovery::mergedWithFallback(test::waitFor(fund().fetchDiscovery()));
    ASSERT_FALSE(discovery.sectors.isEmpty());
    FundamentalScanQuery all;
    all.sort = QStringLiteral("pe");
    all.direction = QStringLiteral("asc");
    all.limit = 500;
    const FundamentalScanResponse everyone = scan(discovery, all);
    // Shows that the limit did not cut the ranking. The expected lists below are filtered from it,
    // so a missing company would make a correct scan look wrong.
    ASSERT_EQ(everyone.results.size(), everyone.total);

    struct Case {
        const char *name;
        std::optional<QString> sector;
        FundamentalRanges ranges;
    };
    // A sector has two spellings: the query sends the slug, while the rows carry the metadata
    // name.
    const FundamentalSector &sector = discovery.sectors.first();
    // Amounts are in single units, with 1 Cr being 1e7: 1e10 is 1,000 Cr and 1e8 is 10 Cr. As
    // limits are inclusive, the loss-makers case also takes in a company whose EPS is exactly 0.
    const QList<Case> cases {
        {"sector", sector.slug, {}},
        {"pe 10 to 20", std::nullopt, {{QStringLiteral("pe"), {10.0, 20.0}}}},
        {"eps at least 20, mcap from 1,000 Cr", std::nullopt,
            {{QStringLiteral("eps"), {20.0, std::nullopt}}, {QStringLiteral("mcap"), {1e10, std::nullopt}}}},
        {"loss-makers", std::nullopt, {{QStringLiteral("eps"), {std::nullopt, 0.0}}}},
        {"net profit from 10 Cr in the sector", sector.slug,
            {{QStringLiteral("netProfitAnnual"), {1e8, std::nullopt}}}},
        {"pb at most 2.5", std::nullopt, {{QStringLiteral("pb"), {std::nullopt, 2.5}}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Copying the full query keeps its sort, direction and limit. The filtered ranking is then
        // in the same order as the reply.
        FundamentalScanQuery query = all;
        query.sector = c.sector;
        query.ranges = c.ranges;
        QList<FundamentalStock> expected;
        for (const FundamentalStock &row : everyone.results) {
            if ((!c.sector || row.sector == sector.metadataSector) && fundWithin(row, query))
                expected.append(row);
        }
        const FundamentalScanResponse response = scan(discovery, query);
        EXPECT_EQ(fundSymbols(response.results), fundSymbols(expected));
        EXPECT_EQ(response.total, expected.size());
        // Only the sector cases must find companies; a pure range case may match nothing on both
        // sides.
        if (c.sector) {
            EXPECT_FALSE(expected.isEmpty()) << "the sector has filed companies";
        }
    }
}

TEST_F(ClosedMarketFundamentalTest, ServerCodes_BecomeTheirSentences)
{
    // The built-in discovery does not list what the server offers at the moment, and no request is
    // needed to get it.
    FundamentalDiscovery discovery = FundamentalDiscovery::builtIn();
    FundamentalScanQuery query;
    query.sector = QStringLiteral("no_such_sector");
    try {
        test::waitFor(fund().scan(discovery, query));
        // Reached only if the scan returns normally, so a refusal that stops being thrown cannot
        // pass unnoticed.
        ADD_FAILURE() << "an unknown sector is refused";
    } catch (const FundamentalScannerException &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Please choose a valid sector."));
    }
    try {
        test::waitFor(fund().fetchSymbol(QStringLiteral("NOSUCH")));
        ADD_FAILURE() << "an unknown symbol is refused";
    } catch (const FundamentalScannerException &e) {
        EXPECT_FALSE(e.message().isEmpty());
    }
}
