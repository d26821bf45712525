/*
 * Checks the scan, single-symbol, comparable and movers routes by working out the expected figures
 * again from the universe's securities and the quoted prices. Most tests take a snapshot of the
 * quotes, fetch a reply, map its rows back to securities and compare figure by figure. The
 * snapshot and the reply must belong to the same market mode and clock time, so tests that switch
 * the mode or advance the clock do so before fetching either. Figures are shown to two decimals,
 * which is why many comparisons allow about half of the last digit while others round the expected
 * value first.
 */
#include "closedmarketroutes.h"

#include "standin/market/marketservice.h"
#include "standin/market/marketuniverse.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

using namespace tessaron;
using namespace tessaron::standin;
using namespace tessaron::standin::harness;

namespace {

class FundamentalRoutes : public ClosedMarketRoutes {
protected:
    // Keys the stock list by symbol. The map is a copy taken at the moment of the call, so it has
    // to be fetched again after the mode or the clock changes. Callers look symbols up with at(),
    // which throws if a symbol is absent from the list.
    std::map<QString, QJsonObject> quotes()
    {
        std::map<QString, QJsonObject> out;
        for (const QJsonValue stock : getJson(QStringLiteral("/api/stocks"))[u"stocks"].toArray())
            out[stock[u"symbol"].toString()] = stock.toObject();
        return out;
    }
    // Leads from a reply's row to the record in the universe, so that expected figures are
    // computed from the source data and not from other fields of the same reply.
    const Security &security(const QJsonValue &row)
    {
        return data().universe().securities()[std::size_t(securityOf(row))];
    }
    int debenture()
    {
        const auto &all = data().universe().securities();
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (data().universe().sectorOf(all[i]).instrumentType == QLatin1String("Corporate Debenture"))
                return int(i);
        }
        return -1;
    }
};

} // namespace

TEST_F(FundamentalRoutes, BadInput_IsRefusedWithTheCodesTheToolsMap)
{
    const QString bond = data().universe().securities()[std::size_t(debenture())].symbol;
    // The limits 0 and 501 stand just outside the range, as 500 is accepted by the tests below. A
    // range is refused both when a bound is not a number and when the lower bound exceeds the
    // upper. A debenture's symbol exists but has no peers to compare, and its code differs from
    // that of an unknown symbol.
    const struct {
        QString path;
        int status;
        const char *code;
    } cases[] = {
        {QStringLiteral("/api/fundamental/scan?sector=nowhere"), 400, "invalid_sector"},
        {QStringLiteral("/api/fundamental/scan?sort=price"), 400, "invalid_sort"},
        {QStringLiteral("/api/fundamental/scan?direction=up"), 400, "invalid_direction"},
        {QStringLiteral("/api/fundamental/scan?limit=0"), 400, "invalid_limit"},
        {QStringLiteral("/api/fundamental/scan?limit=501"), 400, "invalid_limit"},
        {QStringLiteral("/api/fundamental/scan?peMin=ten"), 400, "invalid_range"},
        {QStringLiteral("/api/fundamental/scan?peMin=20&peMax=10"), 400, "invalid_range"},
        {QStringLiteral("/api/fundamental/symbol/NOSUCH"), 404, "not_found"},
        {QStringLiteral("/api/comparable/NOSUCH"), 404, "not_found"},
        {QStringLiteral("/api/comparable/") + bond, 404, "symbol_not_found_or_no_data"},
        {QStringLiteral("/api/comparable/") + data().universe().securities()[0].symbol + QStringLiteral("?limit=0"),
            400, "invalid_limit"},
        {QStringLiteral("/api/movers?count=0"), 400, "invalid_count"},
        {QStringLiteral("/api/movers?count=many"), 400, "invalid_count"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const HttpReply reply = send("GET", c.path);
        EXPECT_EQ(reply.status, c.status);
        // The whole body is compared, so an extra field beside the error code fails as well.
        EXPECT_EQ(reply.json(), (QJsonObject {{QStringLiteral("error"), QLatin1String(c.code)}}))
            << reply.body.toStdString();
    }
}

TEST_F(FundamentalRoutes, FundamentalRows_AreEachCompanysFilingAtTheCurrentPrice)
{
    // One snapshot serves all the queries, since this test leaves the mode and the clock alone.
    const std::map<QString, QJsonObject> stocks = quotes();
    const struct {
        const char *query;
        const char *sort;
        bool descending;
        // The three bounds work as a group: peMax and pbMax are looked at only when peMin is above
        // 0, so a case that sets one of them must set peMin too.
        double peMin, peMax, pbMax; // 0: no bound
        // A position among the universe's sectors, matched by hand to the slug in the query:
        // banking is expected at 0.
        int sector; // -1: all
    } cases[] = {
        {"", "mcap", true, 0, 0, 0, -1},
        {"?sort=pe&direction=asc&peMin=10&peMax=20&pbMax=2.5&limit=500", "pe", false, 10, 20, 2.5, -1},
        {"?sector=banking&sort=eps&limit=500", "eps", true, 0, 0, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        const QJsonObject reply = getJson(QStringLiteral("/api/fundamental/scan") + QLatin1String(c.query));
        const QJsonArray rows = reply[u"results"].toArray();
        ASSERT_FALSE(rows.isEmpty());
        // A start value beyond any real figure lets the first row pass in either direction.
        double previous = c.descending ? 1e300 : -1e300;
        for (const QJsonValue row : rows) {
            const Security &info = security(row);
            SCOPED_TRACE(info.symbol.toStdString());
            const double ltp = stocks.at(info.symbol)[u"lastTradedPrice"].toDouble();
            EXPECT_DOUBLE_EQ(row[u"ltp"].toDouble(), ltp);
            // Half of the last shown decimal: earnings of 12.344 are shown as 12.34, which is
            // 0.004 off and within the margin.
            EXPECT_NEAR(row[u"eps"].toDouble(), info.eps, 0.005);
            EXPECT_NEAR(row[u"bvps"].toDouble(), info.bookValue, 0.005);
            if (info.eps > 0)
                EXPECT_NEAR(row[u"pe"].toDouble(), ltp / info.eps, 0.005);
            else
                EXPECT_TRUE(row[u"pe"].isNull()) << "no P/E without earnings";
            EXPECT_NEAR(row[u"pb"].toDouble(), ltp / info.bookValue, 0.005);
            EXPECT_NEAR(row[u"mcap"].toDouble(), ltp * double(info.listedShares), 0.005);
            EXPECT_NEAR(row[u"netProfitAnnual"].toDouble(), info.eps * double(info.listedShares), 0.005);
            EXPECT_DOUBLE_EQ(row[u"listedShares"].toDouble(), double(info.listedShares));
            EXPECT_FALSE(row[u"epsFiscalYear"].toString().isEmpty());
            if (c.peMin > 0) {
                EXPECT_GE(row[u"pe"].toDouble(), c.peMin - 0.005);
                EXPECT_LE(row[u"pe"].toDouble(), c.peMax + 0.005);
                EXPECT_LE(row[u"pb"].toDouble(), c.pbMax + 0.005);
            }
            if (c.sector >= 0) {
                EXPECT_EQ(info.sector, c.sector);
            }
            const double key = row[QLatin1String(c.sort)].toDouble();
            // Equal neighbours are accepted, since two companies may show the same figure.
            EXPECT_TRUE(c.descending ? key <= previous : key >= previous);
            previous = key;
        }
        // Every company in the filter is counted, the ones without a filing apart.
        int matching = 0, hidden = 0;
        for (const Security &info : data().universe().securities()) {
            if (c.sector >= 0 && info.sector != c.sector)
                continue;
            // Zero earnings together with zero book value mark a company without a filing. The
            // test stands after the sector filter but before the price bounds, so such companies
            // count as hidden whatever the P/E and P/B limits are. Zero earnings with a book value
            // still count as a filing.
            if (info.eps == 0 && info.bookValue == 0) {
                ++hidden;
                continue;
            }
            const double ltp = stocks.at(info.symbol)[u"lastTradedPrice"].toDouble();
            // The bounds hold on the figures as shown, to two decimals.
            const double pe = std::round(ltp / info.eps * 100) / 100, pb = std::round(ltp / info.bookValue * 100) / 100;
            if (c.peMin > 0 && (info.eps <= 0 || pe < c.peMin || pe > c.peMax || pb > c.pbMax))
                continue;
            ++matching;
        }
        EXPECT_EQ(reply[u"meta"][u"total"].toInt(), matching);
        EXPECT_EQ(reply[u"meta"][u"hiddenNoFiling"].toInt(), hidden);
        // The total counts all matches, while the rows stop at the limit. The empty query relies
        // on the default of 50; the other two ask for 500.
        EXPECT_EQ(rows.size(), std::min(matching, c.query[0] ? 500 : 50));
    }
    // Makes sure the universe holds companies without a filing, as the comparison of hidden counts
    // would otherwise prove little with zero on both sides.
    EXPECT_GT(getJson(QStringLiteral("/api/fundamental/scan"))[u"meta"][u"hiddenNoFiling"].toInt(), 0);
}

TEST_F(FundamentalRoutes, StockFiguresAgreeAcrossTheScanPeersAndSignalDocument)
{
    for (const MarketMode mode : {MarketMode::Closed, MarketMode::Open}) {
        market->setMode(mode);
        // The session needs time to run after opening; the quotes are fetched after this step so
        // that they carry the same prices as the replies that follow.
        if (mode == MarketMode::Open)
            clock.advance(std::chrono::minutes(30));
        const std::map<QString, QJsonObject> stocks = quotes();
        // Positions in the universe's list, which therefore has to hold at least 223 securities.
        for (const std::size_t index : {0, 41, 150, 222}) {
            const QString symbol = data().universe().securities()[index].symbol;
            SCOPED_TRACE(symbol.toStdString() + (mode == MarketMode::Open ? " open" : " closed"));
            const QJsonObject row = getJson(QStringLiteral("/api/fundamental/symbol/") + symbol);
            // While the session runs the figures follow the current price.
            EXPECT_DOUBLE_EQ(row[u"ltp"].toDouble(), stocks.at(symbol)[u"lastTradedPrice"].toDouble());
            const QJsonObject capitalization
                = getJson(QStringLiteral("/api/signals/") + symbol)[u"capitalization"].toObject();
            EXPECT_NEAR(row[u"mcap"].toDouble(), capitalization[u"marketCap"].toDouble(), 0.006);
            EXPECT_DOUBLE_EQ(row[u"floatedShares"].toDouble(), capitalization[u"floatedShares"].toDouble());
            const QJsonObject target = getJson(QStringLiteral("/api/comparable/") + symbol)[u"target"].toObject();
            // The peers route uses other names for some of the same figures, such as bv for bvps
            // and publicShares for floatedShares. JSON values are compared directly, so a P/E that
            // is null on both sides counts as equal, while null against 0 does not.
            EXPECT_EQ(target[u"eps"], row[u"eps"]);
            EXPECT_EQ(target[u"pe"], row[u"pe"]);
            EXPECT_EQ(target[u"bv"], row[u"bvps"]);
            EXPECT_EQ(target[u"pb"], row[u"pb"]);
            EXPECT_EQ(target[u"mcap"], row[u"mcap"]);
            EXPECT_EQ(target[u"publicShares"], row[u"floatedShares"]);
        }
    }
}

TEST_F(FundamentalRoutes, Peers_AreTheSectorsCompaniesScoredByHowCloseTheirSixFiguresAre)
{
    for (const std::size_t index : {0, 150}) {
        const Security &own = data().universe().securities()[index];
        SCOPED_TRACE(own.symbol.toStdString());
        const QJsonObject reply = getJson(QStringLiteral("/api/comparable/%1?limit=50").arg(own.symbol.toLower()));
        EXPECT_EQ(reply[u"sector"].toString(), data().universe().sectorOf(own).name);
        const QJsonObject target = reply[u"target"].toObject();
        std::set<QString> listed;
        // Similarity is a percentage of at most 100, so 101 lets the first peer pass.
        double previous = 101;
        for (const QJsonValue peer : reply[u"peers"].toArray()) {
            const Security &info = security(peer);
            SCOPED_TRACE(info.symbol.toStdString());
            listed.insert(info.symbol);
            EXPECT_EQ(info.sector, own.sector);
            double sum = 0;
            int compared = 0;
            for (const QJsonValue metric : peer[u"metrics"].toArray()) {
                const QString key = metric[u"key"].toString();
                if (target[key].isNull() || peer[key].isNull()) {
                    // A loss-maker has no P/E: that figure is left out of the score.
                    EXPECT_EQ(metric[u"direction"].toString(), "na") << key.toStdString();
                    EXPECT_EQ(metric[u"closeness"].toDouble(), 0) << key.toStdString();
                    continue;
                }
                const double a = target[key].toDouble(), b = peer[key].toDouble();
                // Closeness is the smaller size divided by the larger: 10 against 8 gives 0.8, and
                // -2 against -4 gives 0.5. Figures of opposite sign, such as -4 and 5, score 0,
                // because the ratio of their sizes would make a loss look close to a profit.
                const double close
                    = (a < 0) != (b < 0) ? 0 : std::min(std::abs(a), std::abs(b)) / std::max(std::abs(a), std::abs(b));
                EXPECT_NEAR(metric[u"closeness"].toDouble(), close, 0.0001) << key.toStdString();
                // The direction is the peer's, seen from the target: a peer at 12 against a target
                // at 10 is "higher".
                EXPECT_EQ(metric[u"direction"].toString(),
                    b > a       ? "higher"
                        : b < a ? "lower"
                                : "equal")
                    << key.toStdString();
                sum += close;
                ++compared;
            }
            // Of the six figures, at most one may be missing.
            EXPECT_GE(compared, 5);
            EXPECT_EQ(peer[u"metricsCompared"].toInt(), compared);
            // The mean is taken over the figures actually compared. Five closeness values that add
            // up to 4 give 80, where dividing by six would give about 66.7 and punish a peer for
            // having no P/E.
            EXPECT_NEAR(peer[u"similarity"].toDouble(), sum / compared * 100, 0.01);
            EXPECT_LE(peer[u"similarity"].toDouble(), previous);
            previous = peer[u"similarity"].toDouble();
        }
        // Every other filed company of the sector, up to the limit.
        std::set<QString> expected;
        for (const Security &info : data().universe().securities()) {
            if (info.sector == own.sector && info.symbol != own.symbol && (info.eps != 0 || info.bookValue != 0))
                expected.insert(info.symbol);
        }
        // Sets can be compared only when all candidates fit in the requested 50. In a larger
        // sector the reply holds just a part of them, and the order and scores checked above have
        // to do.
        if (expected.size() <= 50) {
            EXPECT_EQ(listed, expected);
        }
        // Without a limit the route returns ten peers, or fewer when the sector has fewer.
        EXPECT_EQ(getJson(QStringLiteral("/api/comparable/") + own.symbol)[u"peers"].toArray().size(),
            qsizetype(std::min<std::size_t>(10, expected.size())));
    }
}

TEST_F(FundamentalRoutes, Movers_AreTheDaysBiggestMovesAndTheirPatternsNameThem)
{
    for (const MarketMode mode : {MarketMode::Closed, MarketMode::Open}) {
        market->setMode(mode);
        if (mode == MarketMode::Open)
            clock.advance(std::chrono::minutes(45));
        SCOPED_TRACE(mode == MarketMode::Open ? "open" : "closed");
        const std::map<QString, QJsonObject> stocks = quotes();
        const QJsonObject reply = getJson(QStringLiteral("/api/movers?count=8"));
        EXPECT_EQ(reply[u"count"].toInt(), 8);
        EXPECT_EQ(reply[u"asOfDate"].toString(), data().days().back().toString(Qt::ISODate));
        // Volume confirmation comes from a different route and is kept by symbol, to be held
        // against the heavy_volume pattern further down.
        std::map<QString, bool> confirmed;
        for (const QJsonValue row : getJson(QStringLiteral("/api/pva/live/scan?limit=500"))[u"results"].toArray())
            confirmed[row[u"symbol"].toString()] = row[u"volumeConfirmed"].toBool();
        for (const bool gainers : {true, false}) {
            SCOPED_TRACE(gainers ? "gainers" : "losers");
            const QJsonObject side = reply[gainers ? u"gainers" : u"losers"].toObject();
            const QJsonArray movers = side[u"movers"].toArray();
            ASSERT_EQ(movers.size(), 8);
            // The moves by hand from the quotes of traded stocks.
            std::vector<std::pair<double, QString>> moves;
            for (const auto &[symbol, stock] : stocks) {
                const double change = (stock[u"lastTradedPrice"].toDouble() - stock[u"previousClose"].toDouble())
                    / stock[u"previousClose"].toDouble() * 100;
                // A stock without trades today is left out, as is one whose price has not moved,
                // so neither side can list it.
                if (stock[u"totalTradeQuantity"].toDouble() > 0 && (gainers ? change > 0 : change < 0))
                    moves.push_back({gainers ? -change : change, symbol});
            }
            std::sort(moves.begin(), moves.end());
            std::set<QString> symbols;
            for (qsizetype i = 0; i < movers.size(); ++i) {
                const QJsonValue mover = movers[i];
                const QString symbol = mover[u"symbol"].toString();
                symbols.insert(symbol);
                EXPECT_EQ(mover[u"rank"].toInt(), i + 1);
                // Sizes are compared because gains are stored negated. The place is checked by the
                // size of the move and not by symbol: this list sorts unrounded changes, so two
                // stocks that show the same percentage may stand the other way round here.
                EXPECT_NEAR(std::abs(mover[u"changePct"].toDouble()), std::abs(moves[std::size_t(i)].first), 0.006)
                    << symbol.toStdString();
                EXPECT_DOUBLE_EQ(mover[u"ltp"].toDouble(), stocks.at(symbol)[u"lastTradedPrice"].toDouble());
            }
            // Equal moves rank by symbol; the rank is the place in that order.
            const QJsonArray all = getJson(QStringLiteral("/api/movers?count=50"))[gainers ? u"gainers" : u"losers"]
                                       .toObject()[u"movers"]
                                       .toArray();
            for (qsizetype i = 0; i < all.size(); ++i) {
                EXPECT_EQ(all[i][u"rank"].toInt(), i + 1);
                // Equality is tested on the shown percentage, which is the figure that decides a
                // tie.
                if (i > 0 && all[i][u"changePct"].toDouble() == all[i - 1][u"changePct"].toDouble()) {
                    EXPECT_LT(all[i - 1][u"symbol"].toString(), all[i][u"symbol"].toString()) << i;
                }
            }
            for (const QJsonValue pattern : side[u"patterns"].toArray()) {
                const QJsonArray named = pattern[u"symbols"].toArray();
                SCOPED_TRACE(pattern[u"key"].toString().toStdString());
                EXPECT_EQ(pattern[u"matched"].toInt(), named.size());
                // The total is the number of movers requested, not the number of stocks on that
                // side of the market.
                EXPECT_EQ(pattern[u"total"].toInt(), 8);
                for (const QJsonValue symbol : named)
                    EXPECT_EQ(symbols.count(symbol.toString()), 1u);
                if (pattern[u"key"].toString() == QLatin1String("heavy_volume")) {
                    // The check goes through all movers of the side, not just the named ones, so
                    // it fails for a confirmed mover left out of the pattern as well as for an
                    // unconfirmed one included.
                    for (const QString &symbol : symbols) {
                        EXPECT_EQ(named.contains(symbol), confirmed.at(symbol)) << symbol.toStdString();
                    }
                }
            }
        }
    }
}

// Every sector's companies at the day's price, against what the exchange
// lists: paid-up capital and market value (Rs crore), and sane multiples.
// Banks are the giants; a microfinance or a small hydro is worth a few arba.
TEST_F(FundamentalRoutes, EverySectorsCompanies_StayWithinTheExchangesMagnitudes)
{
    // All four limits are in crore, while the routes reply in rupees; the checks divide by 1e7. A
    // market value of 30,000,000,000 is thus 3,000 crore, or 30 arba.
    struct Bounds {
        const char *slug;
        double paidUpLow, paidUpHigh, valueLow, valueHigh;
    };
    const Bounds bounds[] = {
        {"banking", 800, 5000, 1000, 50000},
        {"development_bank", 100, 1500, 100, 10000},
        {"finance", 50, 800, 60, 5000},
        {"microfinance", 5, 300, 30, 2000},
        {"life_insurance", 100, 1500, 300, 30000},
        {"non_life_insurance", 80, 500, 150, 8000},
        {"hydro_power", 10, 1200, 8, 6000}, // a few large projects
        {"manufacturing", 10, 800, 80, 15000},
        {"hotel_tourism", 80, 1000, 80, 10000},
        {"trading", 5, 200, 30, 5000},
        {"investment", 80, 3000, 80, 20000},
        {"others", 40, 2000, 80, 40000},
        {"mutual_fund", 40, 300, 25, 500},
    };
    constexpr double Crore = 1e7;
    const std::map<QString, QJsonObject> stocks = quotes();
    std::map<int, std::vector<double>> values; // sector -> market values
    std::map<int, std::pair<double, double>> paidUps; // sector -> smallest and largest
    for (const Bounds &b : bounds) {
        const int sector = data().universe().sectorBySlug(QLatin1String(b.slug));
        // A slug the universe does not know would give a negative sector, which must not become a
        // key of the maps below.
        ASSERT_GE(sector, 0) << b.slug;
        const QJsonArray rows
            = getJson(QStringLiteral("/api/fundamental/scan?limit=500&sector=") + QLatin1String(b.slug))[u"results"]
                  .toArray();
        ASSERT_FALSE(rows.isEmpty()) << b.slug;
        for (const QJsonValue row : rows) {
            const Security &info = security(row);
            SCOPED_TRACE(info.symbol.toStdString());
            const double ltp = stocks.at(info.symbol)[u"lastTradedPrice"].toDouble();
            const double shares = double(info.listedShares);
            // One figure everywhere: the scan's, the capitalization's and the filings'.
            EXPECT_DOUBLE_EQ(row[u"mcap"].toDouble(), std::round(shares * ltp * 100) / 100);
            EXPECT_DOUBLE_EQ(row[u"netProfitAnnual"].toDouble(), std::round(info.eps * shares * 100) / 100);
            const QJsonObject capitalization
                = getJson(QStringLiteral("/api/signals/") + info.symbol)[u"capitalization"].toObject();
            EXPECT_EQ(capitalization[u"marketCap"], row[u"mcap"]);
            EXPECT_EQ(capitalization[u"listedShares"], row[u"listedShares"]);
            const QJsonArray filings
                = getJson(QStringLiteral("/api/stocks/%1/financials").arg(info.symbol))[u"entries"].toArray();
            ASSERT_FALSE(filings.isEmpty());
            const double paidUp = filings[0][u"paidUpCapital"].toDouble();
            EXPECT_DOUBLE_EQ(paidUp, shares * info.faceValue);
            // Promoter shares still had to pass the consistency checks above. From here on they
            // are skipped, so they affect neither the magnitude limits nor the medians and paid-up
            // extremes collected for the sector.
            if (info.promoter)
                continue; // half the company's shares at a promoter's price
            EXPECT_GE(paidUp / Crore, b.paidUpLow);
            EXPECT_LE(paidUp / Crore, b.paidUpHigh);
            const double value = row[u"mcap"].toDouble();
            EXPECT_GE(value / Crore, b.valueLow);
            EXPECT_LE(value / Crore, b.valueHigh);
            values[sector].push_back(value);
            // The first company of a sector enters its paid-up capital as both smallest and
            // largest; for later ones try_emplace leaves the entry alone and returns it. The names
            // are bound to the map's own pair, so the two assignments below update the map.
            auto &[smallest, largest] = paidUps.try_emplace(sector, paidUp, paidUp).first->second;
            smallest = std::min(smallest, paidUp);
            largest = std::max(largest, paidUp);
            // Book worth a fraction to a few times the price, earnings a sane multiple.
            const double book = row[u"bvps"].toDouble(), pb = row[u"pb"].toDouble();
            EXPECT_GT(book, 0);
            EXPECT_GE(pb, 0.3);
            EXPECT_LE(pb, 20);
            if (info.eps > 0) {
                EXPECT_GE(row[u"pe"].toDouble(), 3);
                EXPECT_LE(row[u"pe"].toDouble(), 600);
            } else {
                EXPECT_TRUE(row[u"pe"].isNull());
                // With a face value of 100, earnings per share must stay above -20.
                EXPECT_GT(info.eps, -0.2 * info.faceValue) << "a loss of at most a fifth of face value";
            }
        }
    }
    // A typical commercial bank is worth many microfinance or hydropower companies, which are a few arba.
    const auto median = [&](const char *slug) {
        std::vector<double> v = values.at(data().universe().sectorBySlug(QLatin1String(slug)));
        std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    EXPECT_GE(median("banking"), 3000 * Crore);
    const int banks = data().universe().sectorBySlug(QStringLiteral("banking"));
    for (const char *small : {"microfinance", "hydro_power", "trading", "mutual_fund"}) {
        EXPECT_LE(median(small), 800 * Crore) << small;
        // The two limits above do not imply this ratio: medians of 3,000 and 800 crore would
        // satisfy both, yet differ by a factor of just 3.75.
        EXPECT_GT(median("banking"), 5 * median(small)) << small;
        const int sector = data().universe().sectorBySlug(QLatin1String(small));
        // The smallest bank has to exceed the largest company of the small sector. The table alone
        // does not ensure it, as hydropower may reach 1,200 crore while a bank may start at 800.
        EXPECT_GT(paidUps.at(banks).first, paidUps.at(sector).second) << small << ": paid-up capital";
    }
}

// A bound equal to a row's shown figure keeps the row, whichever side of the
// shown figure its unrounded ratio falls; sorting follows the shown figures too.
TEST_F(FundamentalRoutes, ABoundAtARowsShownFigure_KeepsThatRow)
{
    const std::map<QString, QJsonObject> stocks = quotes();
    const QJsonArray rows = getJson(QStringLiteral("/api/fundamental/scan?limit=500&sort=pe"))[u"results"].toArray();
    const QJsonObject *below = nullptr, *above = nullptr; // unrounded under or over the figure shown
    std::vector<QJsonObject> kept;
    for (const QJsonValue row : rows)
        kept.push_back(row.toObject());
    // Pointers into the vector are taken only after it has been filled, because a push_back may
    // move the rows and leave them dangling. For the same reason nothing may be added to it while
    // they are in use.
    for (const QJsonObject &row : kept) {
        const Security &info = security(row);
        const double exact = stocks.at(info.symbol)[u"lastTradedPrice"].toDouble() / info.bookValue;
        const double shown = row[u"pb"].toDouble();
        // A ratio of 1.504 shown as 1.50 belongs here, one of 1.496 shown as 1.50 below. The first
        // row of either kind is kept.
        if (!above && exact > shown)
            above = &row;
        if (!below && exact < shown)
            below = &row;
    }
    // Both kinds of row must exist, or the loop below would read through a null pointer.
    ASSERT_TRUE(above && below);
    // The first two pairs are the critical ones. A row at 1.504 would fail pbMax=1.50 if the raw
    // ratio were used, and a row at 1.496 would fail pbMin=1.50. The last two hold with either way
    // of comparing and guard the opposite side.
    for (const auto &[row, bound] :
        {std::pair(above, "pbMax"), std::pair(below, "pbMin"), std::pair(above, "pbMin"), std::pair(below, "pbMax")}) {
        const QString symbol = (*row)[u"symbol"].toString();
        SCOPED_TRACE(symbol.toStdString() + " " + bound);
        // Two fixed decimals put the shown figure into the query, so 1.5 is sent as 1.50 and no
        // stray binary digits shift the bound.
        const QString figure = QString::number((*row)[u"pb"].toDouble(), 'f', 2);
        bool found = false;
        for (const QJsonValue hit :
            getJson(QStringLiteral("/api/fundamental/scan?limit=500&%1=%2").arg(bound, figure))[u"results"].toArray())
            found = found || hit[u"symbol"].toString() == symbol;
        EXPECT_TRUE(found);
    }
    // Rows that show the same P/E stand in symbol order, whatever their unrounded ratios.
    for (std::size_t i = 1; i < kept.size(); ++i) {
        // Two null values compare equal in JSON, so rows without a P/E have to be excluded
        // explicitly.
        if (kept[i][u"pe"] == kept[i - 1][u"pe"] && !kept[i][u"pe"].isNull()) {
            EXPECT_GT(kept[i][u"symbol"].toString(), kept[i - 1][u"symbol"].toString());
        }
    }
}
