/*
 * Supplies fixed data for the QML tests of the trending stocks folder. Two repositories answer
 * straight from constants, and a test override puts them in the place of the real providers in the
 * container that the pages read from. The answers depend only on the query, never on a network or
 * a clock, so a page shows the same rows on each run.
 */
#include "features/trending_stocks/trendingrepository.h"
#include "market/repositories/marketrecordsproviders.h"
#include "qmltestoverrides.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace tessaron;

// The built-in discovery; four stocks (one of them named in markup, which
// must show as typed), none for a one-day window, and only the earning ones
// under a P/E bound.
class CannedTrending : public TrendingRepository {
public:
    QCoro::Task<TrendingDiscovery> fetchDiscovery() override { co_return TrendingDiscovery::builtIn(); }
    QCoro::Task<TrendingResponse> fetchTrending(TrendingQuery query) override
    {
        // Without a "stocks" key the answer holds no rows, which lets a test reach the empty page
        // by choosing the one-day window.
        if (query.windowDays == 1)
            co_return TrendingResponse::fromJson(QJsonObject {{QStringLiteral("windowDays"), 1}});
        // The rows differ in what they lack: HBL has no company name, sector or earnings, NLIC has
        // an EPS but no P/E, and UPPER has a P/E of 0. The 30 matches exceed the four rows, as
        // with a limited list.
        TrendingResponse all = TrendingResponse::fromJson(QJsonDocument::fromJson(R"({
            "windowDays": 10, "matched": 30, "stocks": [
              {"rank": 1, "symbol": "NABIL", "companyName": "Nabil Bank Limited", "sector": "Commercial Banks",
               "ltp": 512.3, "changePct": 1.234, "score": 72.5,
               "components": {"turnover": 100, "volume": 60, "transactions": 70, "movement": 40},
               "turnover": 1234567890, "volume": 2400000, "transactions": 18000,
               "marketCap": 138500000000, "paidUpCapital": 27050000000, "eps": 30.12, "pe": 17.01, "pb": 2.1,
               "profit": 8120000000},
              {"rank": 2, "symbol": "UPPER", "companyName": "<b>Upper</b> Tamakoshi", "sector": "Hydro Power",
               "ltp": 215, "changePct": -1.234, "score": 45,
               "components": {"turnover": 40, "volume": 90, "transactions": 50, "movement": 20},
               "turnover": 450000000, "volume": 3100000, "transactions": 9000, "eps": -2.5, "pe": 0},
              {"rank": 3, "symbol": "HBL", "companyName": "", "sector": "", "ltp": 198, "changePct": 0, "score": 30,
               "components": {"turnover": 20, "volume": 25, "transactions": 30, "movement": 35},
               "turnover": 90000000, "volume": 400000, "transactions": 2100},
              {"rank": 4, "symbol": "NLIC", "companyName": "Nepal Life Insurance", "sector": "Life Insurance",
               "ltp": 720, "changePct": 2.5, "score": 12,
               "components": {"turnover": 10, "volume": 5, "transactions": 12, "movement": 30},
               "turnover": 60000000, "volume": 80000, "transactions": 1500, "eps": 15}
            ]})")
                                                              .object());
        // The literal says 10 days; the window asked for replaces it so that the answer agrees
        // with the query.
        all.windowDays = query.windowDays;
        // Only the presence of the bound counts, not its value: NABIL with 17.01 stays even for a
        // peMax of 12.
        if (query.filters.contains(QStringLiteral("peMax"))) {
            // A missing P/E is ruled out before it is read. UPPER's 0 and the two missing ones go,
            // which leaves one row, and the matches are then counted anew.
            all.stocks.removeIf([](const TrendingStock &s) { return !(s.pe && *s.pe > 0); });
            all.matched = int(all.stocks.size());
        }
        co_return all;
    }
};

// Twelve of the day's most transacted stocks, each sector alike.
class CannedRankings : public RankingsRepository {
public:
    CannedRankings() : RankingsRepository(nullptr) { }
    QCoro::Task<QList<RankingEntry>> hotTrendingRankings(TopTradersSector) override
    {
        QList<RankingEntry> entries;
        // The changes repeat every three entries and the volumes every five, so the twelve rows
        // combine them differently. The volumes include values exactly at and just below 10000000
        // and 100000.
        const double changes[] = {0, -1.234, 2.5};
        const qint64 volumes[] = {10000000, 9999999, 100000, 99999, 999};
        for (int i = 0; i < 12; ++i) {
            RankingEntry entry;
            entry.symbol = QStringLiteral("HOT%1").arg(i + 1);
            entry.percentChange = changes[i % 3];
            entry.volume = volumes[i % 5];
            // Falls from 5000 to 3900, so the entries are already in descending order of
            // transactions.
            entry.transactions = 5000 - i * 100;
            entries.append(entry);
        }
        co_return entries;
    }
};

const test::QmlTestOverride cannedTrending("features/trending_stocks", [](ProviderContainer &container) {
    container.overrideWithValue<TrendingRepository>(trendingRepositoryProvider, std::make_shared<CannedTrending>());
    container.overrideWithValue<RankingsRepository>(rankingsRepositoryProvider, std::make_shared<CannedRankings>());
});

} // namespace
