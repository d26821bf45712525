#include "../offscreenbenchmain.h"
#include "../offscreenframe.h"
#include "core/ui/appfonts.h"
#include "features/bulk_deals/bulkanalytics.h"
#include "features/bulk_deals/bulkdaynotifier.h"
#include "market/repositories/bulktransactionsrepository.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

// A full day of bulk deals (2,000): its rollups and summary built at once
// (goal: under 2 ms), and the deals tab scrolled from top to bottom with each
// card's hints, one drawn frame per step (goal: every frame within 16 ms; the
// counters give the slowest, the 99th percentile and the mean frame of a pass
// after a warming one, and how many frames took longer).
namespace {

using namespace tessaron;

// The machine is shared: the fastest repetition is the steadiest figure.
double fastest(const std::vector<double> &times)
{
    return *std::min_element(times.begin(), times.end());
}

// 2,000 deals over 150 stocks and 90 brokers, some with one broker on both
// sides, a few without a symbol.
QList<BulkTransactionModel> dayOfDeals(int count)
{
    QList<BulkTransactionModel> deals;
    deals.reserve(count);
    for (int i = 0; i < count; ++i) {
        BulkTransactionModel d;
        d.contractId = i;
        d.symbol = i % 97 == 0 ? QString() : QStringLiteral("S%1").arg((i * 7919) % 150);
        d.companyName = d.symbol + QStringLiteral(" Limited");
        d.quantity = 10000 + (i * 104729) % 90000;
        d.rate = 200 + (i * 31) % 900;
        d.amount = d.quantity * d.rate;
        d.buyerBrokerId = QString::number(1 + (i * 13) % 90);
        d.buyerBrokerName = QStringLiteral("Broker %1 Securities Pvt. Ltd.").arg(d.buyerBrokerId);
        d.sellerBrokerId = i % 11 == 0 ? d.buyerBrokerId : QString::number(1 + (i * 29) % 90);
        d.sellerBrokerName = QStringLiteral("Broker %1 Capital Limited").arg(d.sellerBrokerId);
        d.tradedTime = QDateTime(QDate(2026, 5, 12), QTime(5, 15), QTimeZone::utc()).addSecs(i * 7);
        deals.append(d);
    }
    return deals;
}

void BM_BulkDay_RollupsAndSummary(benchmark::State &state)
{
    const QList<BulkTransactionModel> deals = dayOfDeals(int(state.range(0)));
    for (auto _ : state) {
        BulkDay day(QStringLiteral("2026-05-12"), deals, BulkDayTotals {1e10, 1000000, 2000});
        benchmark::DoNotOptimize(day.summary().medianAmount);
    }
}
BENCHMARK(BM_BulkDay_RollupsAndSummary)->Arg(2000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

// The whole day at once, as the server's pages would give it.
class OnePageDay : public BulkTransactionsRepository {
public:
    explicit OnePageDay(int count) : BulkTransactionsRepository(nullptr), m_deals(dayOfDeals(count)) { }
    QCoro::Task<BulkTransactionsResult> fetchBulkTransactions(int, int, QString, QString) override
    {
        BulkTransactionsResult result;
        result.date = QStringLiteral("2026-05-12");
        result.items = m_deals;
        co_return result;
    }

private:
    QList<BulkTransactionModel> m_deals;
};

// The deals tab in a phone-sized tab page, today's prices given.
class ScrollingDeals {
public:
    explicit ScrollingDeals(int count) : m_repository(count), m_notifier(m_repository)
    {
        QVariantMap prices;
        for (int s = 0; s < 150; ++s)
            prices.insert(QStringLiteral("S%1").arg(s), 200 + s * 5);
        m_notifier.setPrices(prices);
        m_frame.show(R"(
            import QtQuick
            import Tessaron.Theme
            import Tessaron.BulkDeals
            Rectangle {
                property alias notifier: tab.notifier
                property alias flick: flick
                color: AppColors.background
                Flickable {
                    id: flick
                    anchors.fill: parent
                    contentHeight: tab.y + tab.implicitHeight
                    BulkDealsTab { id: tab; y: 280; width: flick.width }
                }
            })",
            "ScrollingDeals.qml", QSize(412, 915),
            {{QStringLiteral("notifier"), QVariant::fromValue(static_cast<QObject *>(&m_notifier))}});
        frame();
        m_flick = m_frame.root()->property("flick").value<QQuickItem *>();
    }

    // A frame as the application's event loop gives it: first what the last
    // one let go (cards and chips the list released are deleted later; never
    // deleted, they would stay in the script heap and every collection would
    // mark them all), then the drawing.
    void frame() { m_frame.draw(); }
    QQuickItem *flick() const { return m_flick; }

private:
    OnePageDay m_repository;
    BulkDayNotifier m_notifier;
    bench::OffscreenFrame m_frame;
    QQuickItem *m_flick = nullptr;
};

// One pass from the top to the bottom in steps of a wheel notch.
void BM_DealsTab_ScrollAllDeals(benchmark::State &state)
{
    ScrollingDeals page(int(state.range(0)));
    QQuickItem *flick = page.flick();
    // A first pass makes the types, glyphs and caches that any later pass finds.
    for (qreal y = 0; y < flick->property("contentHeight").toReal(); y += 2400) {
        flick->setProperty("contentY", y);
        page.frame();
    }
    std::vector<double> times;
    for (auto _ : state) {
        flick->setProperty("contentY", 0);
        page.frame();
        // The tab's height is refined as cards are made: read the end anew.
        for (qreal y = 120;; y += 120) {
            const qreal end = flick->property("contentHeight").toReal() - flick->height();
            QElapsedTimer timer;
            timer.start();
            flick->setProperty("contentY", std::min(y, end));
            page.frame();
            times.push_back(timer.nsecsElapsed() / 1e6);
            if (y >= end)
                break;
        }
    }
    if (times.empty())
        return;
    std::sort(times.begin(), times.end());
    const auto frames = double(times.size());
    state.counters["slowest_frame_ms"] = times.back();
    state.counters["p99_frame_ms"] = times[std::min(times.size() - 1, std::size_t(frames * 0.99))];
    state.counters["mean_frame_ms"] = std::accumulate(times.begin(), times.end(), 0.0) / frames;
    state.counters["frames"] = frames;
    state.counters["frames_over_16ms"] = double(times.end() - std::upper_bound(times.begin(), times.end(), 16.0));
    state.counters[bench::OverDisplayFrame]
        = double(times.end() - std::upper_bound(times.begin(), times.end(), bench::DisplayFrameMs));
}
BENCHMARK(BM_DealsTab_ScrollAllDeals)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv, loadAppFonts);
}
