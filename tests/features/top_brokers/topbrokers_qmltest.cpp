/*
 * Feeds the QML tests fixed top-brokers answers in place of the network. A namespace-scope object
 * hands the test harness an override, which builds a real notifier for a key over a canned
 * repository, so the notifier's own code runs and just the fetch is faked.
 */
#include "core/firebase/firebaseproviders.h"
#include "features/top_brokers/topbrokers.h"
#include "qmltestoverrides.h"

namespace {

using namespace tessaron;

// Seven buyers (one name holds markup) and three sellers for every period
// but a year, which the server fails.
class CannedTopBrokers final : public AccumulationDistributionRepository {
public:
    // The base receives null for its first argument, which the fetch below does not use.
    explicit CannedTopBrokers(Lazy<Firestore> store) : AccumulationDistributionRepository(nullptr, std::move(store)) { }
    QCoro::Task<TopBrokersResponse> fetchTopBrokers(int, AccDistTimeframe timeframe) override
    {
        TopBrokersResponse response;
        if (timeframe == AccDistTimeframe::oneYear) {
            response.error = QStringLiteral("Failed to fetch top brokers: status=500");
            co_return response;
        }
        response.success = true;
        response.dateRange = QStringLiteral("2025-12-04 to 2025-12-04");
        response.buyers = {{QStringLiteral("58"), QStringLiteral("<b>Bold</b> Capital"), 123'400'000},
            {QStringLiteral("12"), QStringLiteral("Twelve Securities"), 250'000}};
        // Ids 30 to 34 have no name and amounts from 4560 down to 4556, so the list outgrows a
        // first view of five rows and includes brokers known by id alone.
        for (int i = 0; i < 5; ++i)
            response.buyers.append({QString::number(30 + i), QString(), 4'560.0 - i});
        response.sellers = {{QStringLiteral("7"), QStringLiteral("Seven Markets"), 99'999},
            {QStringLiteral("21"), QString(), 999}, {QStringLiteral("44"), QString(), 1'000}};
        co_return response;
    }
};

const test::QmlTestOverride cannedTopBrokers([](ProviderContainer &container) {
    container.overrideFamily(topBrokersProvider, [](Ref &ref, const TopBrokersKey &key) {
        return std::make_shared<TopBrokersNotifier>(
            key, std::make_shared<CannedTopBrokers>(ref.lazy(firestoreProvider)));
    });
});

} // namespace
