#include "features/broker_intel/brokerintelrepository.h"
#include "qmltestoverrides.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace tessaron;

// Rows for every screen; one broker's name holds markup, which must show as
// typed. The sector "empty" has no rows at all.
class CannedIntel : public BrokerIntelApiRepository {
public:
    QCoro::Task<BrokerIntelRows<AggressiveAccumulator>> fetchAggressiveAccumulators(
        std::optional<QString> sector, AccDistTimeframe) override
    {
        BrokerIntelRows<AggressiveAccumulator> out;
        out.dateRange = QStringLiteral("2025-01-01 to 2025-01-05");
        if (sector == QStringLiteral("empty"))
            co_return out;
        const QList<std::tuple<const char *, const char *, const char *, qint64, double>> rows {
            {"NABIL", "58", "<b>Bold</b> Securities", 250000, 27.5}, {"UPPER", "34", "Vision Securities", 90000, 12.0},
            {"NICA", "21", "Dakshinkali", 12000, 6.0}, {"HIDCL", "45", "Imperial", 8000, 5.5}};
        for (const auto &[symbol, id, name, qty, share] : rows) {
            out.rows.append(*AggressiveAccumulator::fromJson(QJsonObject {{"symbol", symbol}, {"brokerId", id},
                {"brokerName", name}, {"brokerBuyQty", qty}, {"totalVolume", qty * 100 / share}, {"pctShare", share}}));
        }
        co_return out;
    }
    QCoro::Task<std::optional<QString>> fetchAggressiveAccumulatorsDateRange(
        std::optional<QString>, AccDistTimeframe) override
    {
        co_return QStringLiteral("2025-01-01 to 2025-01-05");
    }
    QCoro::Task<BrokerIntelRows<DistributionLeader>> fetchDistributionLeaders(
        std::optional<QString> sector, AccDistTimeframe) override
    {
        BrokerIntelRows<DistributionLeader> out;
        out.dateRange = QStringLiteral("2025-01-05 to 2025-01-05");
        if (sector == QStringLiteral("empty"))
            co_return out;
        const QList<std::tuple<const char *, const char *, qint64, double>> rows {
            {"SHIVM", "<i>Italic</i> Capital", 300000, 14.0}, {"API", "Sunrise", 40000, 6.5},
            {"NLIC", "Online", 9000, 2.5}};
        int id = 1;
        for (const auto &[symbol, name, qty, share] : rows) {
            out.rows.append(
                *DistributionLeader::fromJson(QJsonObject {{"symbol", symbol}, {"brokerId", id++}, {"brokerName", name},
                    {"brokerSellQty", qty}, {"totalVolume", qty * 100 / share}, {"pctShare", share}}));
        }
        co_return out;
    }
    QCoro::Task<std::optional<QString>> fetchDistributionLeadersDateRange(
        std::optional<QString>, AccDistTimeframe) override
    {
        co_return QStringLiteral("2025-01-05 to 2025-01-05");
    }
    QCoro::Task<QList<AggressiveHolding>> fetchAggressiveHolding(HoldingSort, HoldingThreshold threshold) override
    {
        QList<AggressiveHolding> out;
        if (threshold == HoldingThreshold::tenLakh)
            co_return out;
        out.append(*AggressiveHolding::fromJson(QJsonObject {{"symbol", "NABIL"}, {"accUnits", 1250000}, {"pbv", 0},
            {"eps", 32.15}, {"floatedShares", 2.7e8}, {"ltp", 512}, {"marketCap", 1.3e11}}));
        out.append(*AggressiveHolding::fromJson(
            QJsonObject {{"symbol", "<b>X</b>"}, {"accUnits", 640000}, {"pbv", 1.84}, {"eps", -2.5}}));
        co_return out;
    }
    QCoro::Task<QList<MatchingPair>> fetchMatchingPairs(std::optional<QString>, qint64) override
    {
        QList<MatchingPair> out;
        const QList<std::tuple<const char *, const char *, const char *, qint64, double>> rows {
            {"NABIL", "58", "<b>Bold</b> Securities", 30000, 15'000'000}, {"UPPER", "34", "Vision", 12000, 2'400'000},
            {"NICA", "21", "Dakshinkali", 5000, 950}};
        for (const auto &[symbol, buyer, name, units, value] : rows) {
            out.append(*MatchingPair::fromJson(QJsonObject {{"symbol", symbol}, {"buyBrokerId", buyer},
                {"buyBrokerName", name}, {"sellBrokerId", "17"}, {"sellBrokerName", "Sellers & Co"},
                {"matchedUnits", units}, {"valueRs", value}, {"tolerancePct", 4.2}, {"avgPrice", value / units}}));
        }
        co_return out;
    }
};

const test::QmlTestOverride cannedIntel("features/broker_intel", [](ProviderContainer &container) {
    container.overrideWithValue<BrokerIntelApiRepository>(
        brokerIntelApiRepositoryProvider, std::make_shared<CannedIntel>());
});

} // namespace
