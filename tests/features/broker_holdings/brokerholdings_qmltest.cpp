/*
 * Feeds the QML tests canned broker holdings in place of the real repository. The constant at the
 * bottom hands the override a lambda that puts a fresh CannedHoldings into the container; after
 * that the sector a screen asks for picks the reply.
 */
#include "features/broker_holdings/brokerholdings.h"
#include "qmltestoverrides.h"

namespace {

using namespace tessaron;

QList<BrokerHoldingEntry> brokerList(std::initializer_list<std::pair<const char *, qint64>> entries)
{
    QList<BrokerHoldingEntry> out;
    for (const auto &[broker, value] : entries)
        out.append({QString::fromLatin1(broker), value});
    return out;
}

// All sectors: NABIL with seven rising brokers a day (one named with markup),
// ADBL falling only, QUIET without brokers a day. "finance" has one symbol,
// "trading" none; "others" is refused.
class CannedHoldings : public BrokerHoldingRepository {
public:
    QCoro::Task<BrokerHoldingsResult> fetchBrokerHoldings(std::optional<QString> sector) override
    {
        BrokerHoldingsResult result;
        // The throw is inside a coroutine, so the exception is stored in the task and reaches the
        // caller at co_await, not at the call.
        if (sector == QStringLiteral("others"))
            throw BrokerHoldingsException(QStringLiteral("Sector <b>others</b> not found"));
        if (sector == QStringLiteral("trading"))
            co_return result;
        if (sector == QStringLiteral("finance")) {
            SymbolBrokerHolding finco;
            finco.symbol = QStringLiteral("FINCO");
            // The value grows by 1000 with each load (1000, then 2000), so a test can tell a
            // reload from rows that were kept.
            finco.oneDay = {{QStringLiteral("21"), 1000 * ++financeLoads}};
            result.holdings.append(finco);
            co_return result;
        }
        SymbolBrokerHolding adbl;
        adbl.symbol = QStringLiteral("ADBL");
        adbl.oneDayAsc = brokerList({{"34", -12345}, {"17", 8}});
        SymbolBrokerHolding nabil;
        nabil.symbol = QStringLiteral("NABIL");
        // Not sorted by value: -250 stands second, ahead of 300.
        nabil.oneDay = brokerList(
            {{"58", 1234567}, {"<b>44</b>", -250}, {"3", 300}, {"4", 200}, {"5", 100}, {"6", 50}, {"7", 10}});
        nabil.oneDayAsc = brokerList({{"9", -900}});
        nabil.oneWeek = brokerList({{"11", 77000}});
        SymbolBrokerHolding quiet;
        quiet.symbol = QStringLiteral("QUIET");
        // With just a week list filled, both one-day lists stay empty.
        quiet.oneWeekAsc = brokerList({{"12", -5}});
        result.holdings = {adbl, nabil, quiet};
        co_return result;
    }

private:
    qint64 financeLoads = 0;
};

const test::QmlTestOverride cannedHoldings(
    {"features/broker_holdings", "desktop/shell"}, [](ProviderContainer &container) {
        container.overrideWithValue<BrokerHoldingRepository>(
            brokerHoldingRepositoryProvider, std::make_shared<CannedHoldings>());
    });

} // namespace
