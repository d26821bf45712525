/*
 * Checks the watchlist scan, its single-symbol and discovery routes, and the scoring function
 * behind them. Route tests read JSON through scan() or getJson() and compare it with figures
 * worked out again from the market's own daily bars. The accumulation, open-session and RSI tests
 * call scoreWatchlistUniverse() directly, since they need raw readings or tags row by row. The
 * helpers feed one another: closes() gives the price series, momentumBySymbol() turns it into
 * returns, and percentile() ranks those. The fixture starts with a closed market; the open-session
 * test alone moves the clock and opens it.
 */
#include "closedmarketroutes.h"

#include "standin/market/signalseries.h"
#include "standin/market/watchlistscoring.h"

#include <QJsonArray>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <map>

using namespace tessaron;
using namespace tessaron::standin;
using namespace tessaron::standin::harness;

namespace {

class WatchlistRoutes : public ClosedMarketRoutes {
protected:
    // The query is joined on unescaped, so a caller passes it without the question mark and
    // already encoded. The status goes to getJson() as the one the reply must have, which lets the
    // refusal tests share this helper.
    QJsonObject scan(const QString &query, int status = 200)
    {
        return getJson(QStringLiteral("/api/watchlist/scan?") + query, status);
    }
    // A security's finished closes in rupees, oldest first.
    std::vector<double> closes(int security)
    {
        std::vector<double> out;
        // Bars hold closes in tenths of a rupee: 4125 becomes 412.5. A bar without a positive
        // close is skipped, so a position in the result counts closes, not calendar or bar
        // positions.
        for (const DailyBar &bar : market->barsAsOf(security).bars)
            if (bar.close > 0)
                out.push_back(bar.close / 10.0);
        return out;
    }
    // The percentile the scoring gives within members: others below, ties half.
    static int percentile(double mine, const std::vector<double> &all)
    {
        // For 2 within {1, 2, 2, 5}: one value is below, one other is tied, so 100 * (1 + 0.5) / 3
        // gives 50. The best of a group without ties gets 100 and the worst 0.
        const double below = double(std::count_if(all.begin(), all.end(), [&](double v) { return v < mine; }));
        // The minus one takes the stock itself out of its ties, so mine must be one of the values,
        // bit for bit. The division by size minus one likewise needs at least two members.
        const double tied = double(std::count(all.begin(), all.end(), mine)) - 1;
        return int(std::lround(100 * (below + 0.5 * tied) / double(all.size() - 1)));
    }
    std::map<QString, double> momentumBySymbol(const QJsonArray &universeRows)
    {
        std::map<QString, double> out;
        for (const QJsonValue &row : universeRows) {
            const std::vector<double> c = closes(securityOf(row));
            // The last close is at size - 1, so size - 64 lies 63 closes earlier, and at least 64
            // closes are needed. A rise from 400 to 500 gives 25. Rounding comes before ranking,
            // so returns that agree to two decimals count as ties.
            out[row[u"symbol"].toString()] = round2dp((c.back() / c[c.size() - 64] - 1) * 100);
        }
        return out;
    }
};

TEST_F(WatchlistRoutes, Discovery_ListsFourPresetsWeighingToOne_TheEquitySectors_AndTheDefaults)
{
    const QJsonObject list = getJson(QStringLiteral("/api/watchlist/list"));
    QStringList keys;
    for (const QJsonValue &preset : list[u"presets"].toArray()) {
        keys << preset[u"key"].toString();
        double sum = 0;
        // Walks the known factor keys rather than those in the reply: a factor missing from a
        // preset reads as 0 and pulls the sum below one.
        for (const char *factor : kWatchlistFactorKeys)
            sum += preset[u"weights"][QLatin1String(factor)].toDouble();
        EXPECT_NEAR(sum, 1, 1e-9) << preset[u"key"].toString().toStdString();
    }
    EXPECT_EQ(keys, (QStringList {"swing", "invest", "hold", "momentum"}));
    QStringList slugs;
    for (const QJsonValue &sector : list[u"sectors"].toArray())
        slugs << sector[u"slug"].toString();
    EXPECT_TRUE(slugs.contains(u"banking"));
    EXPECT_FALSE(slugs.contains(u"mutual_fund")) << "funds have no earnings to rank";
    // Whole objects are compared, so an added, dropped or retyped default fails here too.
    EXPECT_EQ(list[u"defaults"].toObject(),
        (QJsonObject {{"preset", "swing"}, {"guard", true}, {"minPrice", 20}, {"minTurnover", 500000}}));
    EXPECT_EQ(list[u"bounds"][u"limit"].toObject(), (QJsonObject {{"min", 1}, {"max", 50}}));
}

TEST_F(WatchlistRoutes, Scan_RanksByTheWeightedPercentiles_PlusBonuses_BestFirst)
{
    // The guard is off so that enough stocks remain to fill a page of 50, the largest limit
    // accepted.
    const QJsonObject all = scan(QStringLiteral("preset=momentum&guard=false&limit=50"));
    const QJsonArray rows = all[u"results"].toArray();
    ASSERT_EQ(rows.size(), 50);
    EXPECT_EQ(all[u"meta"][u"returned"].toInt(), 50);
    EXPECT_EQ(all[u"meta"][u"asOfDate"].toString(), u"2025-01-05") << "the market day, closed, is finished";
    const std::array<double, kWatchlistFactors> weights = *watchlistWeights(QStringLiteral("momentum"));
    // Scores are clamped to 100, so 101 lets the first row pass whatever its score is.
    int previous = 101;
    for (const QJsonValue &row : rows) {
        SCOPED_TRACE(row[u"symbol"].toString().toStdString());
        double sum = 0;
        // One index serves both the weights and the key names, so the two arrays have to keep the
        // same factor order.
        for (std::size_t f = 0; f < kWatchlistFactors; ++f)
            sum += weights[f] * row[u"breakdown"][QLatin1String(kWatchlistFactorKeys[f])][u"score"].toInt();
        EXPECT_EQ(row[u"baseScore"].toInt(), int(std::lround(sum)));
        const double bonus = row[u"bonuses"][u"structure"].toDouble() + row[u"bonuses"][u"accumulation"].toDouble();
        // The base is rounded before the bonus is added, and the clamp comes last: a base of 98
        // with 5 gives 100 rather than 103, and a base of 3 with -5 gives 0.
        EXPECT_EQ(row[u"score"].toInt(), std::clamp(int(std::lround(row[u"baseScore"].toInt() + bonus)), 0, 100));
        EXPECT_LE(row[u"score"].toInt(), previous);
        previous = row[u"score"].toInt();
        EXPECT_EQ(row[u"preset"].toString(), u"momentum");
    }
}

TEST_F(WatchlistRoutes, Momentum_IsThe63DayReturnsPercentile_OverTheUniverse_OrWithinTheSector)
{
    // A percentile depends on who is compared, so each pass gathers its own members and ranks
    // within them.
    for (const char *sector : {"", "banking"}) {
        SCOPED_TRACE(sector);
        QString query = QStringLiteral("guard=false&limit=50");
        if (*sector)
            query += QStringLiteral("&sector=") + QLatin1String(sector);
        // The universe is every scored stock: walk it page by page.
        QJsonArray universe;
        // A page shorter than 50 ends the walk: 120 stocks come as 50, 50 and 20. With an exact
        // multiple of 50, one more request returns an empty page and ends it.
        for (int offset = 0;; offset += 50) {
            const QJsonArray page = scan(query + QStringLiteral("&offset=%1").arg(offset))[u"results"].toArray();
            for (const QJsonValue &row : page)
                universe.append(row);
            if (page.size() < 50)
                break;
        }
        // With the guard off nothing is filtered out, so the rows collected over the pages must
        // add up to the universe the route reports.
        EXPECT_EQ(universe.size(), scan(query)[u"meta"][u"universe"].toInt());
        const std::map<QString, double> momentum = momentumBySymbol(universe);
        std::vector<double> all;
        for (const auto &[symbol, value] : momentum)
            all.push_back(value);
        for (const QJsonValue &row : universe) {
            const QString symbol = row[u"symbol"].toString();
            if (*sector) {
                EXPECT_EQ(row[u"sector"].toString(), u"Commercial Banks") << symbol.toStdString();
            }
            // The doubles are compared exactly, which works as long as momentumBySymbol() divides
            // and rounds just as the scoring does.
            EXPECT_EQ(row[u"breakdown"][u"momentum"][u"raw"].toDouble(), momentum.at(symbol)) << symbol.toStdString();
            EXPECT_EQ(row[u"breakdown"][u"momentum"][u"score"].toInt(), percentile(momentum.at(symbol), all))
                << symbol.toStdString();
        }
    }
}

TEST_F(WatchlistRoutes, Guard_KeepsPricesAndTurnoverAtOrAboveTheMinimums)
{
    const QJsonObject open = scan(QStringLiteral("guard=false&limit=50"));
    const QJsonObject guarded = scan(QStringLiteral("guard=true&minPrice=400&minTurnover=2000000&limit=50"));
    // Shows that these minimums do remove stocks; otherwise the checks below could pass with a
    // guard that does nothing.
    EXPECT_LT(guarded[u"meta"][u"afterGuard"].toInt(), open[u"meta"][u"afterGuard"].toInt());
    EXPECT_EQ(open[u"meta"][u"afterGuard"].toInt(), open[u"meta"][u"universe"].toInt());
    for (const QJsonValue &row : guarded[u"results"].toArray()) {
        EXPECT_GE(row[u"ltp"].toDouble(), 400) << row[u"symbol"].toString().toStdString();
        const std::vector<DailyBar> bars = market->barsAsOf(securityOf(row)).bars;
        double turnover = 0;
        // Sums the last 20 bars. The subtraction is unsigned, so a stock with fewer than 20 bars
        // would wrap round to a huge start index.
        for (std::size_t i = bars.size() - 20; i < bars.size(); ++i)
            turnover += bars[i].turnover();
        // The minimum applies to the daily average: 40,000,000 over 20 days is just enough. The
        // 0.01 allows for rounding in the floating-point sum.
        EXPECT_GE(turnover / 20, 2000000 - 0.01) << row[u"symbol"].toString().toStdString();
    }
}

TEST_F(WatchlistRoutes, Accumulation_IsFivePoints_WhenOneBrokerBoughtAThirdOfTenDays)
{
    // From last - 9 to last is ten market days, counting both ends.
    const int last = data().lastDayIndex();
    std::map<int, std::map<int, qint64>> bought;
    for (const BrokerFlow &flow : market->flows(last - 9, last))
        bought[flow.security][flow.broker] += flow.buyQuantity;
    const std::vector<WatchlistScored> rows = scoreWatchlistUniverse(*market, -1);
    int accumulating = 0;
    for (const WatchlistScored &row : rows) {
        qint64 total = 0, top = 0;
        // Indexing the map adds an empty entry for a stock nobody bought, leaving total at 0 and
        // therefore no lead.
        for (const auto &[broker, quantity] : bought[row.security]) {
            total += quantity;
            top = std::max(top, quantity);
        }
        // The bar is 30 percent of all units bought, and meeting it is enough: 300 of 1000 counts,
        // 299 does not. The test for a positive total keeps 0 >= 0 from counting as a lead.
        const bool lead = total > 0 && double(top) >= 0.3 * double(total);
        EXPECT_EQ(row.accumulation, lead ? 5 : 0) << row.symbol.toStdString();
        EXPECT_EQ(row.tags.contains(QStringLiteral("Broker accumulation")), lead) << row.symbol.toStdString();
        accumulating += lead ? 1 : 0;
        EXPECT_TRUE(row.structure == 0 || std::abs(row.structure) == 5) << row.symbol.toStdString();
    }
    EXPECT_GT(accumulating, 0) << "the seeded market has lead buyers";
}

TEST_F(WatchlistRoutes, BadInput_Is400WithItsCode_AndAnUnknownSymbol404)
{
    const struct {
        const char *query;
        const char *code;
    } cases[] = {{"preset=bogus", "invalid_preset"}, {"sector=nowhere", "invalid_sector"},
        {"sector=mutual_fund", "invalid_sector"}, {"limit=0", "invalid_limit"}, {"limit=51", "invalid_limit"},
        {"limit=2.5", "invalid_limit"}, {"limit=five", "invalid_limit"}, {"guard=maybe", "invalid_guard"},
        {"minPrice=-1", "invalid_minPrice"}, {"minTurnover=lots", "invalid_minTurnover"}};
    for (const auto &c : cases)
        EXPECT_EQ(scan(QLatin1String(c.query), 400), (QJsonObject {{"error", QLatin1String(c.code)}})) << c.query;
    EXPECT_EQ(getJson(QStringLiteral("/api/watchlist/symbol/NOSUCH"), 404), (QJsonObject {{"error", "not_found"}}));
    // A bad preset is refused before the symbol is looked up, so this gives 400 although the
    // symbol is unknown as well.
    EXPECT_EQ(getJson(QStringLiteral("/api/watchlist/symbol/NOSUCH?preset=bogus"), 400)[u"error"].toString(),
        u"invalid_preset");
}

TEST_F(WatchlistRoutes, Symbol_IsTheScansRowForThePreset_FromOneEncodedSegment)
{
    const QJsonObject best = scan(QStringLiteral("preset=hold&guard=false&limit=1"))[u"results"][0].toObject();
    const QString symbol = best[u"symbol"].toString();
    // The lower-cased symbol must find the same row, so the lookup ignores case. Encoding keeps
    // characters with a meaning in URLs inside the path segment.
    const QJsonObject one = getJson(QStringLiteral("/api/watchlist/symbol/")
        + QString::fromLatin1(QUrl::toPercentEncoding(symbol.toLower())) + QStringLiteral("?preset=hold"));
    EXPECT_EQ(one[u"result"].toObject(), best);
    EXPECT_EQ(getJson(QStringLiteral("/api/watchlist/symbol/A%2FB"), 404)[u"error"].toString(), u"not_found")
        << "an encoded slash stays inside the one segment";
}

TEST_F(WatchlistRoutes, AnOpenSession_IsScoredOnTheDaysBefore_AndItsProgressChangesNoScore)
{
    clock.setNow(QDateTime(QDate(2025, 1, 5), QTime(4, 15), Qt::UTC)); // 10:00 Nepal, before the session
    const std::vector<WatchlistScored> before = scoreWatchlistUniverse(*market, -1);
    // 5 January 2025 is a Sunday, and the last finished session before it is Thursday the 2nd.
    EXPECT_EQ(watchlistScoreDay(*market), QDate(2025, 1, 2));
    // 06:15 UTC is 12:00 in Nepal, within the session. The clock is moved there before the market
    // is opened and ticked.
    clock.setNow(QDateTime(QDate(2025, 1, 5), QTime(6, 15), Qt::UTC));
    market->setMode(MarketMode::Open);
    for (int step = 0; step < 3; ++step) {
        market->tick();
        EXPECT_EQ(watchlistScoreDay(*market), QDate(2025, 1, 2)) << "the session so far is no finished day";
        const std::vector<WatchlistScored> open = scoreWatchlistUniverse(*market, -1);
        // Fatal on a mismatch, because the loop below indexes both lists with the same position.
        ASSERT_EQ(open.size(), before.size());
        for (std::size_t i = 0; i < open.size(); ++i) {
            SCOPED_TRACE(open[i].symbol.toStdString() + " step " + std::to_string(step));
            EXPECT_EQ(open[i].symbol, before[i].symbol);
            EXPECT_EQ(open[i].score, before[i].score);
            EXPECT_EQ(open[i].raw, before[i].raw);
            EXPECT_EQ(open[i].ltp, before[i].ltp);
            EXPECT_EQ(open[i].tags, before[i].tags);
        }
    }
}

TEST_F(WatchlistRoutes, Rsi_RanksEachStockByItsOwnReading)
{
    const std::vector<WatchlistScored> rows = scoreWatchlistUniverse(*market, -1);
    ASSERT_GT(rows.size(), 20u);
    // Closer to the best entry reading (47.5) scores at least as well on either
    // side of it, and better when it is closer by two points or more.
    const std::size_t rsi = 3;
    // The position is fixed by hand above; this stops the test if the factors are reordered,
    // before another factor's readings are judged as RSI.
    ASSERT_STREQ(kWatchlistFactorKeys[rsi], "rsi");
    for (const WatchlistScored &a : rows) {
        ASSERT_TRUE(a.raw[rsi].has_value()) << a.symbol.toStdString();
        for (const WatchlistScored &b : rows) {
            const double da = std::abs(*a.raw[rsi] - 47.5), db = std::abs(*b.raw[rsi] - 47.5);
            // Keeps pairs on the same side of 47.5 where a is strictly closer. 50 and 56 are
            // compared (2.5 against 8.5 away); 50 and 45 are not, being on opposite sides. A stock
            // paired with itself drops out as equally close.
            if ((*a.raw[rsi] - 47.5) * (*b.raw[rsi] - 47.5) < 0 || da >= db)
                continue;
            // 50 against 56 is 6 points closer, so it must score strictly higher. 50 against 51 is
            // 1 point closer, and rounding may give both the same score.
            if (db - da >= 2 && *b.raw[rsi] < 80) { // past 80 every reading scores 0
                EXPECT_GT(a.score[rsi], b.score[rsi]) << a.symbol.toStdString() << " " << b.symbol.toStdString();
            } else {
                EXPECT_GE(a.score[rsi], b.score[rsi]) << a.symbol.toStdString() << " " << b.symbol.toStdString();
            }
        }
    }
    // So the picks show their own figures.
    for (const char *preset : {"swing", "invest", "hold", "momentum"}) {
        QSet<int> shown;
        for (const QJsonValue &row :
            scan(QStringLiteral("preset=%1&limit=5").arg(QLatin1String(preset)))[u"results"].toArray())
            shown.insert(row[u"breakdown"][u"rsi"][u"score"].toInt());
        // One shared score among the five picks would mean the factor no longer tells them apart.
        EXPECT_GT(shown.size(), 1) << preset;
    }
}

} // namespace
