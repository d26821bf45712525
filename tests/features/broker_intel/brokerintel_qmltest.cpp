/*
 * Gives the broker_intel QML tests fixed rows, pairs, holdings and stocks through two container
 * overrides; the sector or threshold a screen asks for picks the reply. The accumulator fetch
 * first passes a gate in the shared fixture, which a test can close to see the screen while
 * loading and open again to let the waiting reads go on; the other fetches here answer at once.
 * The .moc include at the end must stay, since the Q_OBJECT class is declared in this .cpp.
 */
#include "../../qml/livestockfakes.h"
#include "features/broker_intel/brokerintelrepository.h"
#include "heldcalls.h"
#include "market/repositories/stockrepository.h"
#include "market/repositories/stockrepositoryproviders.h"
#include "qmltestoverrides.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtQml/qqml.h>

namespace {

using namespace tessaron;

// Holds the share screens' reads while a test looks at what waits on them:
//   import Tessaron.BrokerIntelTesting
//   BrokerIntelFixture.hold(); BrokerIntelFixture.waiting; BrokerIntelFixture.release()
class BrokerIntelFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(int waiting READ waiting)
public:
    // QML and CannedIntel must reach the same object, or a hold set by a test would not stop the
    // reads. A hold lasts until release() is called, so a test that holds has to release as well.
    static BrokerIntelFixture &instance()
    {
        static BrokerIntelFixture fixture;
        return fixture;
    }

    Q_INVOKABLE void hold() { m_holding = true; }
    Q_INVOKABLE void release()
    {
        // Cleared first, so that a read started by one of the resumed ones passes the gate instead
        // of joining the queue this loop is emptying.
        m_holding = false;
        // Answers from the oldest: with 3 reads made and 2 still waiting, the index is 3 - 2 = 1,
        // the first one open. This holds because reads are answered in the order they came.
        while (m_reads.waiting() > 0)
            m_reads.answer(m_reads.count() - m_reads.waiting());
    }
    // The property has no notify signal, so a test must read it again rather than bind to it.
    int waiting() const { return m_reads.waiting(); }

    QCoro::Task<> gate()
    {
        // The flag is looked at once, on entry; with no hold the task finishes without waiting.
        if (m_holding)
            co_await m_reads.call();
    }

private:
    bool m_holding = false;
    test::HeldCalls<void> m_reads;
};

// Rows for every screen; one broker's name holds markup, which must show as
// typed. The sector "empty" has no rows at all.
class CannedIntel : public BrokerIntelApiRepository {
public:
    QCoro::Task<BrokerIntelRows<AggressiveAccumulator>> fetchAggressiveAccumulators(
        std::optional<QString> sector, AccDistTimeframe) override
    {
        QCoro::Task<> gate = BrokerIntelFixture::instance().gate();
        co_await std::move(gate);
        BrokerIntelRows<AggressiveAccumulator> out;
        // Set ahead of the sector check, so the empty reply has a date range too.
        out.dateRange = QStringLiteral("2025-01-01 to 2025-01-05");
        if (sector == QStringLiteral("empty"))
            co_return out;
        // One broker's big buys of one stock on two days, and of another
        // stock, not in order of quantity.
        if (sector == QStringLiteral("days")) {
            const QList<std::tuple<const char *, const char *, qint64, double, const char *>> days {
                {"NABIL", "58", 90000, 12.0, "2025-01-03"}, {"NABIL", "58", 250000, 27.5, "2025-01-02"},
                {"NABIL", "34", 12000, 6.0, "2025-01-03"}, {"ZZZ", "58", 8000, 5.5, "2025-01-03"}};
            for (const auto &[symbol, id, qty, share, date] : days) {
                // The total volume is worked back from the share, so the two agree: 90000 * 100 /
                // 12.0 = 750000. A share under 5 with no tier text would make fromJson return
                // nothing, and the dereference would then be undefined.
                out.rows.append(*AggressiveAccumulator::fromJson(QJsonObject {{"symbol", symbol}, {"brokerId", id},
                    {"brokerBuyQty", qty}, {"totalVolume", qty * 100 / share}, {"pctShare", share}, {"date", date}}));
            }
            co_return out;
        }
        // No tier text is sent, so the share decides: 27.5 is apex, 12.0 dominant, 6.0 and 5.5
        // aggressive.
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
        // One row for each seller tier: 14.0 peak, 6.5 high supply, 2.5 pressure.
        const QList<std::tuple<const char *, const char *, qint64, double>> rows {
            {"SHIVM", "<i>Italic</i> Capital", 300000, 14.0}, {"API", "Sunrise", 40000, 6.5},
            {"NLIC", "Online", 9000, 2.5}};
        // Broker ids go out as numbers here and as text in the accumulators; the reader takes
        // both.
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
        // NABIL and NICA have no price here but are in IntelMarket, ZZZ has none in either. Shares
        // of float are 120000 / 4000000 = 3% for HIDCL and 1% for NABIL; the middle PBVs 2.0 and
        // 3.4 give a median of 2.7.
        if (threshold == HoldingThreshold::sevenLakh) {
            // Share of float, the live price for a missing one, the median PBV.
            out.append(*AggressiveHolding::fromJson(QJsonObject {{"symbol", "HIDCL"}, {"accUnits", 120000},
                {"pbv", 1.2}, {"eps", -1.5}, {"floatedShares", 4000000}, {"ltp", 200}, {"marketCap", 5e9}}));
            out.append(*AggressiveHolding::fromJson(
                QJsonObject {{"symbol", "NABIL"}, {"accUnits", 90000}, {"pbv", 3.4}, {"floatedShares", 9000000}}));
            out.append(
                *AggressiveHolding::fromJson(QJsonObject {{"symbol", "NICA"}, {"accUnits", 60000}, {"pbv", 2.0}}));
            out.append(
                *AggressiveHolding::fromJson(QJsonObject {{"symbol", "ZZZ"}, {"accUnits", 30000}, {"pbv", 5.0}}));
            co_return out;
        }
        // A pbv of 0 is read as missing, so this row has no PBV although the key is there.
        out.append(*AggressiveHolding::fromJson(QJsonObject {{"symbol", "NABIL"}, {"accUnits", 1250000}, {"pbv", 0},
            {"eps", 32.15}, {"floatedShares", 2.7e8}, {"ltp", 512}, {"marketCap", 1.3e11}}));
        out.append(*AggressiveHolding::fromJson(
            QJsonObject {{"symbol", "<b>X</b>"}, {"accUnits", 640000}, {"pbv", 1.84}, {"eps", -2.5}}));
        co_return out;
    }
    QCoro::Task<QList<MatchingPair>> fetchMatchingPairs(std::optional<QString> sector, qint64) override
    {
        // The requested threshold has no effect on the reply, so any cut by units has to come from
        // the caller.
        QList<MatchingPair> out;
        if (sector == QStringLiteral("pairs")) {
            // Two identical pairs, a buyer without a name, one without a name
            // or a number, dated and undated pairs, in no order of units.
            const QList<
                std::tuple<const char *, const char *, const char *, const char *, qint64, double, const char *>>
                rows {{"NABIL", "58", "", "17", 4000, 2'000'000, "2026-03-02"},
                    {"NABIL", "58", "", "17", 4000, 2'000'000, "2026-03-02"},
                    {"NABIL", "34", "Vision", "58", 9000, 2'000'000, "2026-03-04"},
                    {"UPPER", "58", "", "21", 6000, 900'000, ""}, {"NICA", "", "", "17", 5000, 500'000, ""}};
            for (const auto &[symbol, buyer, name, seller, units, value, date] : rows) {
                QJsonObject json {{"symbol", symbol}, {"buyBrokerId", buyer}, {"buyBrokerName", name},
                    {"sellBrokerId", seller}, {"sellBrokerName", ""}, {"matchedUnits", units}, {"valueRs", value},
                    {"tolerancePct", 1.25}};
                // An empty text leaves the key out, which makes the pair undated.
                if (*date)
                    json.insert("date", date);
                out.append(*MatchingPair::fromJson(json));
            }
            co_return out;
        }
        // One pair for each band of units: 30000 is high, 12000 mid and 5000 small.
        const QList<std::tuple<const char *, const char *, const char *, qint64, double>> rows {
            {"NABIL", "58", "<b>Bold</b> Securities", 30000, 15'000'000}, {"UPPER", "34", "Vision", 12000, 2'400'000},
            {"NICA", "21", "Dakshinkali", 5000, 950}};
        for (const auto &[symbol, buyer, name, units, value] : rows) {
            // value is a double, so the average keeps its fraction: 950 / 5000 = 0.19.
            out.append(*MatchingPair::fromJson(QJsonObject {{"symbol", symbol}, {"buyBrokerId", buyer},
                {"buyBrokerName", name}, {"sellBrokerId", "17"}, {"sellBrokerName", "Sellers & Co"},
                {"matchedUnits", units}, {"valueRs", value}, {"tolerancePct", 4.2}, {"avgPrice", value / units}}));
        }
        co_return out;
    }
};

// The live list: two banks by name, NICA without a price of its own in the
// holdings; ZZZ is not listed.
class IntelMarket final : public test::FixedListMarket {
public:
    QCoro::Task<QList<StockModel>> fetchAllStocks() override
    {
        QList<StockModel> stocks;
        // HIDCL is 201 here but 200 in the holdings, so a test can tell which price is drawn.
        const QList<std::tuple<const char *, const char *, double>> rows {{"NABIL", "Nabil Bank Limited", 512},
            {"NICA", "NIC Asia Bank Limited", 640.5}, {"HIDCL", "Hydroelectricity Investment", 201},
            {"UPPER", "Upper Tamakoshi Hydropower", 180}};
        for (const auto &[symbol, name, ltp] : rows) {
            StockModel stock;
            stock.symbol = QString::fromLatin1(symbol);
            stock.companyName = QString::fromLatin1(name);
            stock.ltp = ltp;
            stock.changePercent = 1.5;
            stocks.append(stock);
        }
        co_return stocks;
    }
};

const test::QmlTestOverride cannedIntel("features/broker_intel", [](ProviderContainer &container) {
    container.overrideWithValue<BrokerIntelApiRepository>(
        brokerIntelApiRepositoryProvider, std::make_shared<CannedIntel>());
    container.overrideWithValue<StockRepository>(stockRepositoryProvider, std::make_shared<IntelMarket>());
    // The static makes the registration run once, however many containers are set up.
    static const int registered = qmlRegisterSingletonInstance(
        "Tessaron.BrokerIntelTesting", 1, 0, "BrokerIntelFixture", &BrokerIntelFixture::instance());
    Q_UNUSED(registered);
});

} // namespace

#include "brokerintel_qmltest.moc"
