#include "core/di/providercontainer.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/storageproviders.h"
#include "features/broker_heatmap/brokerheatmapnotifier.h"
#include "features/broker_heatmap/heatmapfigures.h"
#include "features/broker_heatmap/heatmapsectorrows.h"

#include "asynctesting.h"
#include "standintest.h"

#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>

using namespace std::chrono_literals;
using namespace tessaron;

namespace {

// The broker heatmap's sector detail and inspectors over the page's own
// notifier, against the stand-in's seeded accumulation and distribution.
class DeskBrokerHeatmapIntegrationTest : public test::StandinTest {
public:
    static void SetUpTestSuite()
    {
        if (startStandin(seededOptions()))
            standin().applyToEnvironment();
    }

protected:
    DeskBrokerHeatmapIntegrationTest()
    {
        container.overrideWithValue(secureStoreProvider, std::shared_ptr<SecureStore>(new InMemorySecureStore));
    }

    ProviderContainer container;
};

qint64 sumOf(const QList<HeatmapStockRow> &rows, double HeatmapStockRow::*field)
{
    double sum = 0;
    for (const HeatmapStockRow &row : rows)
        sum += row.*field;
    return qint64(sum);
}

} // namespace

TEST_F(DeskBrokerHeatmapIntegrationTest, ASectorsDetailAndInspectorsAddUpToItsRows)
{
    auto page = container.subscribe(brokerHeatmapProvider);
    page->refresh();
    test::waitOrFail([&] { return !page->loading() && page->sectorCount() > 0; }, 20s);
    const QList<SectorBrokerAggregation> &sectors = page->sectorData();
    for (qsizetype i = 1; i < sectors.size(); ++i)
        EXPECT_GE(sectors[i - 1].turnover(), sectors[i].turnover()) << "ordered by turnover";

    // The sector with the most rows, as the side pane opens it.
    const auto busiest = std::max_element(sectors.begin(), sectors.end(),
        [](const auto &a, const auto &b) { return a.entries.size() < b.entries.size(); });
    ASSERT_GT(busiest->entries.size(), 1);
    page->selectSector(int(busiest->sectorId));
    ASSERT_TRUE(page->selected().has_value());
    const SectorBrokerAggregation sector = *page->selected();

    HeatmapSectorRows detail;
    detail.setSector(page->selectedSector());
    const auto &stocks = static_cast<GadgetList<HeatmapStockRow> *>(detail.stocks())->rows();
    ASSERT_FALSE(stocks.isEmpty());
    // The stock table sums to the sector's own rows, largest net buy first.
    qint64 bought = 0;
    qint64 sold = 0;
    for (const AccDistEntry &e : sector.entries) {
        bought += e.buyQty;
        sold += e.sellQty;
    }
    EXPECT_EQ(sumOf(stocks, &HeatmapStockRow::boughtQty), bought);
    EXPECT_EQ(sumOf(stocks, &HeatmapStockRow::soldQty), sold);
    for (qsizetype i = 1; i < stocks.size(); ++i)
        EXPECT_GE(stocks[i - 1].netAmount, stocks[i].netAmount);
    EXPECT_EQ(detail.firstSymbol(), stocks.first().symbol);

    // Each broker panel: at most eight, ranked from 1, of its side only.
    for (bool buying : {true, false}) {
        const auto &brokers
            = static_cast<GadgetList<HeatmapBrokerRow> *>(buying ? detail.buyers() : detail.sellers())->rows();
        EXPECT_LE(brokers.size(), 8);
        for (qsizetype i = 0; i < brokers.size(); ++i) {
            EXPECT_EQ(brokers[i].rank, i + 1);
            EXPECT_EQ(brokers[i].netAmount > 0 || brokers[i].netAmount < 0, true);
            if (i > 0) {
                EXPECT_TRUE(buying ? brokers[i - 1].netAmount >= brokers[i].netAmount
                                   : brokers[i - 1].netAmount <= brokers[i].netAmount);
            }
        }
    }

    // The first stock's inspector lists who bought and sold it in the sector.
    const QString symbol = stocks.first().symbol;
    const QVariantMap stock = HeatmapFigures::stockIn(page->selectedSector(), symbol);
    EXPECT_DOUBLE_EQ(stock.value("netAmount").toDouble(), stocks.first().netAmount);
    EXPECT_EQ(stock.value("brokers").toInt(), stocks.first().brokers);
    const QVariantList buyers = stock.value("buyers").toList();
    const QVariantList sellers = stock.value("sellers").toList();
    EXPECT_LE(buyers.size(), 5);
    EXPECT_LE(sellers.size(), 5);
    ASSERT_FALSE(buyers.isEmpty() && sellers.isEmpty());
    for (const QVariant &b : buyers)
        EXPECT_GT(b.toMap().value("netUnits").toDouble(), 0);
    for (const QVariant &s : sellers)
        EXPECT_LT(s.toMap().value("netUnits").toDouble(), 0);

    // A broker picked there: its position over the whole sector, and the
    // stock it came from among its stocks, which leads back.
    const QString brokerId = (buyers.isEmpty() ? sellers : buyers).first().toMap().value("brokerId").toString();
    const QVariantMap broker = HeatmapFigures::brokerIn(page->selectedSector(), brokerId);
    EXPECT_EQ(broker.value("brokerId").toString(), brokerId);
    QSet<QString> itsStocks;
    double net = 0;
    for (const QVariant &row : broker.value("rows").toList()) {
        itsStocks.insert(row.toMap().value("symbol").toString());
        net += row.toMap().value("netAmount").toDouble();
    }
    EXPECT_TRUE(itsStocks.contains(symbol));
    EXPECT_EQ(broker.value("stocks").toInt(), itsStocks.size());
    EXPECT_NEAR(broker.value("netAmount").toDouble(), net, 1e-6 * std::max(1.0, std::abs(net)));
    const QVariantMap back = HeatmapFigures::stockIn(page->selectedSector(), symbol);
    EXPECT_EQ(back, stock);

    // A broker with nothing in the sector reads as empty.
    const QVariantMap none = HeatmapFigures::brokerIn(page->selectedSector(), QStringLiteral("no-such-broker"));
    EXPECT_EQ(none.value("stocks").toInt(), 0);
    EXPECT_TRUE(none.value("rows").toList().isEmpty());

    // Another sector clears what was open; all sectors shows none.
    page->selectSector(0);
    EXPECT_FALSE(page->selected().has_value());
}
