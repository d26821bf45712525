#include "../offscreenbenchmain.h"
#include "../offscreenframe.h"
#include "core/base/clock.h"
#include "core/di/providercontainer.h"
#include "core/firebase/firebaseproviders.h"
#include "core/firebase/testing/fakefirestore.h"
#include "core/ui/appfonts.h"
#include "market/models/stockmodel.h"

#include <QCoreApplication>
#include <QQuickItem>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

// "/stocks-near-support" with 20 published setups while the market is open:
// each live list of the 400 stocks, from its publication to the drawn page,
// re-measures every card's levels against the new prices (goal: every tick
// within one 16 ms frame; the counters give the slowest and the mean of 120
// ticks after 16 warming ones).
namespace {

using namespace tessaron;

QList<StockModel> stocksAt(int tick)
{
    QList<StockModel> stocks;
    stocks.reserve(400);
    for (int i = 0; i < 400; ++i) {
        StockModel s;
        s.symbol = QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0'));
        s.securityName = s.symbol + QStringLiteral(" Limited");
        s.ltp = 400 + std::sin(i * 0.7 + tick) * 15;
        s.change = std::sin(i * 1.3 + tick) * 8;
        s.changePercent = s.change / s.ltp * 100;
        stocks.append(s);
    }
    return stocks;
}

// Twenty support setups on every twentieth stock, each with an entry price.
std::shared_ptr<FakeFirestore> twentySetups(Clock &clock)
{
    auto db = std::make_shared<FakeFirestore>(clock);
    for (int i = 0; i < 20; ++i) {
        const QVariant at = QVariant::fromValue(
            Timestamp::fromDateTime(QDateTime(QDate(2025, 3, 1).addDays(i), QTime(9, 15), Qt::UTC)));
        db->putDocument(QStringLiteral("premium_content/stocks_near_support/items/s%1").arg(i),
            {{"date", at}, {"createdAt", at},
                {"stockSymbol", QStringLiteral("S%1").arg(i * 20, 3, 10, QLatin1Char('0'))},
                {"stockName", "Stock Limited"}, {"immediateSupport", 395.0}, {"majorSupport", 380.0},
                {"nextSupport", 365.0}, {"immediateResistance", 410.0}, {"majorResistance", 425.0},
                {"nextResistance", 440.0}, {"supportType", "Swing Low Support"}, {"trendDirection", "Uptrend"},
                {"entryPrice", 400.0}, {"remarks", "Buyers defended the zone."}, {"isPublished", true},
                {"createdBy", "research"}});
    }
    return db;
}

class LiveSetups {
public:
    LiveSetups()
    {
        m_market.install(m_container);
        m_container.overrideWithValue<Firestore>(firestoreProvider, twentySetups(m_clock));
        m_frame.show(R"(
            import QtQuick
            import Tessaron.PremiumContent
            StocksNearSupportPage { })",
            "LiveSetups.qml", QSize(412, 915));
        for (int i = 0; i < 50; ++i) {
            m_market.publish(stocksAt(i));
            QCoreApplication::processEvents();
            m_frame.draw();
        }
    }

    void tick(const QList<StockModel> &stocks)
    {
        m_market.publish(stocks);
        QCoreApplication::sendPostedEvents();
        m_frame.draw();
    }
    // The cards the list holds: its delegates are no QObject children of the page.
    int cards() const
    {
        const auto *list = m_frame.root()->findChild<QObject *>(QStringLiteral("researchList"));
        return list ? list->property("count").toInt() : 0;
    }

private:
    SystemClock m_clock;
    bench::OpenMarket m_market {stocksAt(0)};
    ProviderContainer m_container;
    bench::OffscreenFrame m_frame {&m_container};
};

void BM_SupportSetups_LiveTickFrame(benchmark::State &state)
{
    LiveSetups page;
    std::vector<QList<StockModel>> ticks;
    for (int t = 0; t < 16; ++t)
        ticks.push_back(stocksAt(100 + t));
    for (const auto &stocks : ticks)
        page.tick(stocks);
    bench::FrameTimes frames;
    for (auto _ : state) {
        for (int t = 0; t < 120; ++t)
            frames.time([&] { page.tick(ticks[std::size_t(t) % ticks.size()]); });
    }
    state.counters["cards_made"] = page.cards();
    frames.report(state);
}
BENCHMARK(BM_SupportSetups_LiveTickFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv, loadAppFonts);
}
