/*
 * Replaces the providers behind the home leader sections with fixed data for the QML tests. Supply
 * and demand come from a canned service, the leader boards from real notifiers over boardStocks(),
 * and the rankings by sector from a canned repository that also has an empty and a failing sector.
 * The leaderFakes object at the end ties these to their providers in a given container. The
 * figures are constants, so what the tests see does not depend on a server.
 */
#include "core/errors/appexception.h"
#include "features/home/leaderboard.h"
#include "features/home/supplydemand.h"
#include "market/notifiers/rankingsproviders.h"
#include "market/repositories/marketsummarystream.h"
#include "qmltestoverrides.h"

namespace {

using namespace tessaron;

// The change is worked out from the price after the move: the previous close is ltp * 100 / (100 +
// percent). NABIL at 512.4 and 9.98% gives 512.4 * 9.98 / 109.98, about 46.50. A percent of -100
// would divide by 0.
StockModel stock(const char *symbol, double ltp, double percent, double turnover, qint64 volume, qint64 trades)
{
    StockModel s;
    s.symbol = QString::fromLatin1(symbol);
    s.ltp = ltp;
    s.changePercent = percent;
    s.change = ltp * percent / (100 + percent);
    s.totalTradeValue = turnover;
    s.totalTradeQuantity = volume;
    s.totalTrades = trades;
    return s;
}

// A day of the market as the leader boards show it.
QList<StockModel> boardStocks(LeaderboardKind kind)
{
    // EXTRA is the eleventh riser, one more than a board shows. Volume does not fall steadily down
    // the list, as API's 18848 is above SHIVM's 13524, so the volume board cannot simply keep this
    // order.
    static const QList<StockModel> rising {stock("NABIL", 512.4, 9.98, 81234567, 158900, 2104),
        stock("UPPER", 301.1, 7.25, 45123456, 149875, 1432), stock("HDHPC", 189.7, 5.5, 12987654, 68450, 980),
        stock("NIFRA", 242, 4.12, 9876543, 40811, 845), stock("SHIVM", 566, 3.1, 7654321, 13524, 611),
        stock("API", 288.2, 2.05, 5432109, 18848, 540), stock("CHCL", 410, 1.4, 4321098, 10539, 402),
        stock("NTC", 905, 0.8, 3210987, 3548, 311), stock("GBIME", 233.3, 0.42, 2109876, 9043, 220),
        stock("SBL", 356, 0.15, 998765, 2805, 120), stock("EXTRA", 100, 0.1, 500, 5, 1)};
    static const QList<StockModel> falling {stock("PRVU", 199.5, -9.98, 6543210, 32797, 701),
        stock("NICA", 845, -4.2, 5432100, 6428, 402), stock("ADBL", 290.6, -2.31, 1234567, 4248, 150)};
    // Losers get just three rows, a short board. Turnover, volume and traded share the first ten
    // risers, without EXTRA.
    switch (kind) {
    case LeaderboardKind::gainers: return rising;
    case LeaderboardKind::losers: return falling;
    default: return rising.mid(0, 10);
    }
}

// Supply and demand: three demand rows (one without a symbol) and two supply rows.
class CannedSupplyDemand final : public SupplyDemandService {
public:
    QCoro::Task<SupplyDemandResponse> getSupplyDemand() override
    {
        const auto item = [](const char *symbol, qint64 quantity, qint64 orders) {
            return SupplyDemandItem {QString::fromLatin1(symbol), QString(), quantity, orders};
        };
        // The first list holds the two supply rows and the second the three demand rows, the
        // reverse of the order in the comment above the class.
        co_return SupplyDemandResponse {{item("NICA", 99999, 42), item("ADBL", 1234567, 310)},
            {item("NABIL", 25000000, 1200), item("", 100000, 9), item("UPPER", 48210, 77)}};
    }
};

// Rankings by sector: every sector but two has twelve rows; "Others" fails
// and "Mutual Fund" is empty.
class CannedTopRankings final : public RankingsRepository {
public:
    CannedTopRankings() : RankingsRepository(nullptr) { }
    QCoro::Task<QList<RankingEntry>> topRankings(RankingType type, TopTradersRange, TopTradersSector sector) override
    {
        // Thrown inside a coroutine, the exception reaches the caller when the task is awaited, as
        // a failed request would.
        if (sector == TopTradersSector::others)
            throw AppException(AppExceptionKind::unknown, QStringLiteral("Server error. Please try again later."));
        QList<RankingEntry> entries;
        if (sector == TopTradersSector::mutualFund)
            co_return entries;
        const QStringList symbols {
            "NABIL", "UPPER", "HDHPC", "NIFRA", "SHIVM", "API", "CHCL", "NTC", "GBIME", "SBL", "PRVU", "NICA"};
        for (int i = 0; i < symbols.size(); ++i) {
            RankingEntry e;
            e.symbol = symbols.at(i);
            e.ltp = 200 + 37 * i;
            // Losers mirror the gainers: the size runs from 9.5 down to 1.8 in the twelfth row and
            // never reaches 0, so no row changes direction on the way.
            const double percent = type == RankingType::losers ? -(9.5 - 0.7 * i) : 9.5 - 0.7 * i;
            e.percentChange = percent;
            e.change = e.ltp * percent / 100;
            // Rows 3 to 5 get small turnovers so that the list holds figures of very different
            // size. The others run from 110000000 down to about 9166667.
            e.turnover = i == 3 ? 950 : i == 4 ? 1200 : i == 5 ? 340000 : 110000000.0 / (i + 1);
            // Whole-number division drops the remainder: the third row has 83333.
            e.volume = 250000 / (i + 1);
            e.transactions = 3000 / (i + 1);
            entries.append(e);
        }
        co_return keepMatchingDirection(type, entries);
    }
    QCoro::Task<QList<RankingEntry>> hotTrendingRankings(TopTradersSector) override { co_return {}; }
};

// An object at namespace scope, constructed with the program's other statics, so no test has to
// call anything here.
const test::QmlTestOverride leaderFakes("features/home", [](ProviderContainer &container) {
    container.overrideWithValue<SupplyDemandService>(
        supplyDemandServiceProvider, std::make_shared<CannedSupplyDemand>());
    container.overrideFamily(leaderboardProvider, [](Ref &, const LeaderboardKind &kind) {
        auto summaries = std::make_shared<MarketSummaryStream>();
        MarketSummary open;
        open.marketStatus = QStringLiteral("open");
        open.asOf = QStringLiteral("2025-01-06 13:45");
        // Delivered before the notifier is built, so the board finds an open market and its time
        // from the start. Each board has a stream of its own.
        summaries->deliver(open);
        return std::make_shared<LeaderboardNotifier>(
            kind,
            [kind] {
                // The lambda holds a copy of the kind because the notifier keeps it after the
                // factory's reference argument is gone.
                return LeaderboardNotifier::Source {boardStocks(kind), false};
            },
            summaries);
    });
    auto rankings = std::make_shared<CannedTopRankings>();
    // One repository serves all ranking types, kept alive by the captured pointer. The range and
    // sector in force go into the constructor, so each notifier belongs to one pair of choices.
    container.overrideFamily(topRankingsProvider, [rankings](Ref &ref, const RankingType &type) {
        auto range = ref.watch(topTradersRangeProvider);
        auto sector = ref.watch(topTradersSectorProvider);
        return std::make_shared<TopRankingsNotifier>(type, rankings, *range, *sector);
    });
});

} // namespace
