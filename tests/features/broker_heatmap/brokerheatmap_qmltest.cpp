/*
 * Supplies the broker heatmap QML tests with a fixed buying and selling side, the sector of each
 * stock and the sector names. The three overrides belong together: a row carries only its stock's
 * symbol, the map turns that into a sector id, and the list turns the id into a name. A symbol
 * added to the rows therefore needs an entry in the map as well.
 */
#include "core/firebase/firebaseproviders.h"
#include "market/notifiers/accdistproviders.h"
#include "market/repositories/marketrecordsproviders.h"
#include "qmltestoverrides.h"

namespace {

using namespace tessaron;

// Buying is priced at 512 and selling at 505, so the two amounts differ even for equal quantities.
AccDistEntry heatRow(const char *symbol, const char *broker, const char *name, qint64 buyQty, qint64 sellQty)
{
    AccDistEntry entry;
    entry.symbol = QString::fromLatin1(symbol);
    entry.brokerId = QString::fromLatin1(broker);
    entry.brokerName = QString::fromLatin1(name);
    entry.buyQty = buyQty;
    entry.buyAmt = double(buyQty) * 512;
    entry.sellQty = sellQty;
    entry.sellAmt = double(sellQty) * 505;
    return entry;
}

// A period's two sides; one broker's name holds markup.
class CannedHeatmapLists final : public AccumulationDistributionRepository {
public:
    explicit CannedHeatmapLists(Lazy<Firestore> store) : AccumulationDistributionRepository(nullptr, std::move(store))
    {
    }
    // Filter, page and size are ignored, so another page would bring the same rows again.
    QCoro::Task<AccDistResponse> fetchAccumulators(
        AccDistTimeframe timeframe, AccDistFilter, int, int, QList<AccDistEntry>) override
    {
        AccDistResponse response = day(timeframe);
        // Broker 58 has two stocks of sector 5, so its rows there can be added up; UPPER and NHPC
        // share sector 9.
        response.entries = {heatRow("NABIL", "58", "<b>Bold</b> Securities", 125000, 20000),
            heatRow("NICA", "58", "<b>Bold</b> Securities", 40000, 1000),
            heatRow("UPPER", "12", "Twelve Capital", 90000, 4000), heatRow("NHPC", "21", "Sunrise", 8400, 1200)};
        co_return response;
    }
    QCoro::Task<AccDistResponse> fetchDistributors(
        AccDistTimeframe timeframe, AccDistFilter, int, QList<AccDistEntry>) override
    {
        AccDistResponse response = day(timeframe);
        // UPPER and NABIL are also on the buying side, and broker 21 stands on both sides with
        // different stocks.
        response.entries
            = {heatRow("UPPER", "7", "Seller Markets", 500, 61000), heatRow("NABIL", "21", "Sunrise", 100, 3000)};
        co_return response;
    }

private:
    // Both sides take their success flag and date range from here, so they describe the same day.
    // The range is the same for every timeframe; only the key changes.
    static AccDistResponse day(AccDistTimeframe timeframe)
    {
        AccDistResponse response = AccDistResponse::empty(accdisttimeframe::key(timeframe));
        response.success = true;
        response.dateRange = QStringLiteral("2025-12-04 to 2025-12-04");
        return response;
    }
};

const test::QmlTestOverride cannedHeatmap("features/broker_heatmap", [](ProviderContainer &container) {
    container.overrideProvider<AccumulationDistributionRepository>(accumulationDistributionRepositoryProvider,
        [](Ref &ref) { return std::make_shared<CannedHeatmapLists>(ref.lazy(firestoreProvider)); });
    // The stock list's sector ids and the sector names, as if loaded.
    container.overrideWithValue<ComputedValue<QHash<QString, qint64>>>(
        symbolToSubIndexMapProvider, std::make_shared<ComputedValue<QHash<QString, qint64>>>([] {
            // Must cover the symbols used in the rows above; the ids have to match those of the
            // sector list below.
            return QHash<QString, qint64> {{QStringLiteral("NABIL"), 5}, {QStringLiteral("NICA"), 5},
                {QStringLiteral("UPPER"), 9}, {QStringLiteral("NHPC"), 9}};
        }));
    container.overrideWithValue<ComputedValue<QList<MarketIndexModel>>>(
        accDistAvailableSubIndicesProvider, std::make_shared<ComputedValue<QList<MarketIndexModel>>>([] {
            QList<MarketIndexModel> list;
            // Sector 12 has a name but no stock in the map, so it is a known sector without rows.
            // The name of sector 9 holds markup, like the broker's.
            for (const auto &[id, name] : {std::pair {5, "Banking SubIndex"}, std::pair {9, "Hydro <i>Power</i> Index"},
                     std::pair {12, "Hotels And Tourism"}}) {
                MarketIndexModel model;
                model.id = id;
                model.index = QString::fromLatin1(name);
                list.append(model);
            }
            return list;
        }));
});

} // namespace
