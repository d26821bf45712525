#include "core/di/clockprovider.h"
#include "market/notifiers/brokeranalysisproviders.h"
#include "qmltestoverrides.h"

namespace {

using namespace tessaron;

BrokerStockEntry brokerRow(const char *name, const char *number, qint64 buyQty, qint64 sellQty)
{
    BrokerStockEntry entry;
    entry.symbol = QString::fromLatin1(name);
    entry.sector = QString::fromLatin1(number);
    entry.buyQty = buyQty;
    entry.sellQty = sellQty;
    entry.buyAmt = double(buyQty) * 520;
    entry.sellAmt = double(sellQty) * 515;
    entry.qty = buyQty - sellQty;
    entry.amount = entry.buyAmt;
    entry.avgRate = 520;
    return entry;
}

// Two buyers (one name holds markup, one without a broker number), one
// holder and no sellers, for every stock and period; past one day the first
// buyer bought twice as much, a read that changes its row in place.
class CannedStockBrokers final : public BrokerAnalysisRepository {
public:
    CannedStockBrokers(Lazy<BrokerHousesByIdNotifier> houses, Clock &clock)
        : BrokerAnalysisRepository(nullptr, std::move(houses), clock)
    {
    }
    QCoro::Task<BrokerAnalysisResponse> fetchStockBrokerAnalysis(QString, AccDistTimeframe timeframe) override
    {
        BrokerAnalysisResponse response;
        response.success = true;
        response.timeframe = accdisttimeframe::key(timeframe);
        const qint64 bought = timeframe == accdisttimeframe::apiSupported().first() ? 12000 : 24000;
        response.topBuyStocks
            = {brokerRow("<b>Bold</b> Securities Pvt. Ltd.", "58", bought, 2000), brokerRow("Broker", "", 3000, 0)};
        response.topHoldingStocks = {brokerRow("<b>Bold</b> Securities Pvt. Ltd.", "58", 12000, 2000)};
        co_return response;
    }
};

const test::QmlTestOverride cannedStockBrokers([](ProviderContainer &container) {
    container.overrideFamily(stockBrokerAnalysisProvider, [](Ref &ref, const QString &symbol) {
        auto clock = ref.watch(clockProvider);
        auto repository = std::make_shared<CannedStockBrokers>(ref.lazy(brokerHousesByIdProvider), *clock);
        return std::shared_ptr<StockBrokerAnalysisNotifier>(
            new StockBrokerAnalysisNotifier(symbol, repository), [clock](StockBrokerAnalysisNotifier *n) { delete n; });
    });
});

} // namespace
