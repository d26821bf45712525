/*
 * Swaps the sectorwise broker notifier's repository for canned replies in QML tests. The
 * namespace-scope object at the end registers a callback that overrides the provider in a given
 * container, and the notifier built there loads its rows from the canned class.
 */
#include "core/firebase/firebaseproviders.h"
#include "features/sectorwise_brokers/sectorwisebrokers.h"
#include "qmltestoverrides.h"

namespace {

using namespace tessaron;

// Bought shares are priced at 412.5 and sold ones at 418, so 125000 bought gives 51,562,500. The
// two prices differ so that the sides' averages do too.
AccDistEntry sectorwiseRow(const char *symbol, const char *broker, const char *name, qint64 buyQty, qint64 sellQty)
{
    AccDistEntry entry;
    entry.symbol = QString::fromLatin1(symbol);
    entry.brokerId = QString::fromLatin1(broker);
    entry.brokerName = QString::fromLatin1(name);
    entry.buyQty = buyQty;
    entry.buyAmt = double(buyQty) * 412.5;
    entry.sellQty = sellQty;
    entry.sellAmt = double(sellQty) * 418;
    return entry;
}

// Two accumulating rows (one broker name holds markup) and a distributing one;
// the sector "broken" answers its accumulation side with a failure reply.
class CannedSectorwise final : public AccumulationDistributionRepository {
public:
    // The base gets a null first argument, which is enough only because both fetches used here are
    // overridden.
    explicit CannedSectorwise(Lazy<Firestore> store) : AccumulationDistributionRepository(nullptr, std::move(store)) { }
    QCoro::Task<AccDistResponse> fetchAccumulators(
        AccDistTimeframe, AccDistFilter filter, int, int, QList<AccDistEntry>) override
    {
        if (filter.sector == QLatin1String("broken"))
            co_return AccDistResponse::failure(QStringLiteral("1_day"), QStringLiteral("Network error: timed out"));
        co_return reply({sectorwiseRow("NABIL", "58", "<b>Bold</b> Securities", 125000, 20000),
            sectorwiseRow("UPPER", "7", "", 2600000, 400000)});
    }
    QCoro::Task<AccDistResponse> fetchDistributors(AccDistTimeframe, AccDistFilter, int, QList<AccDistEntry>) override
    {
        co_return reply({sectorwiseRow("HDL", "21", "Seller Markets", 500, 9000)});
    }

private:
    static AccDistResponse reply(QList<AccDistEntry> entries)
    {
        // The response is labelled "1_day" whatever period was asked for, and success is set
        // explicitly, which sets it apart from the failure reply above.
        AccDistResponse response = AccDistResponse::empty(QStringLiteral("1_day"));
        response.success = true;
        response.entries = std::move(entries);
        return response;
    }
};

const test::QmlTestOverride cannedSectorwise([](ProviderContainer &container) {
    container.overrideProvider(sectorwiseBrokerDataProvider, [](Ref &ref) {
        // Only the repository is replaced; broker houses still come through their usual provider.
        return std::make_shared<SectorwiseBrokerDataNotifier>(
            std::make_shared<CannedSectorwise>(ref.lazy(firestoreProvider)), ref.lazy(brokerHousesByIdProvider));
    });
});

} // namespace
