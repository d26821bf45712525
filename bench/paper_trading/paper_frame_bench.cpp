#include "../offscreenbenchmain.h"
#include "../offscreenframe.h"
#include "core/base/clock.h"
#include "core/di/providercontainer.h"
#include "core/firebase/firebaseproviders.h"
#include "core/firebase/testing/fakefirebaseauth.h"
#include "core/storage/preferences.h"
#include "core/storage/storageproviders.h"
#include "core/ui/appfonts.h"
#include "features/paper_trading/papertradingproviders.h"
#include "market/models/commissionutils.h"
#include "market/models/stockmodel.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

// Each paper trading page over a store of a busy run, scrolled from the top
// to the bottom while the market is open, one drawn frame per wheel notch
// (goal: every frame within 16 ms). The terminal's three tabs, the home page,
// the portfolio and holdings (60 holdings), the history (2,000 orders), the
// pending settlements (300 over the next days) and the board (6 pages of 10,
// loaded as the list nears its end). The counters give the slowest and the
// mean frame of a pass after a warming one, and the frames over 16 ms;
// BENCH_SLOW_FRAMES=1 prints where each of those was.
namespace {

using namespace tessaron;

constexpr int HoldingCount = 60;
constexpr int TransactionCount = 2000;
constexpr int PendingCount = 300;
constexpr int LeaderCount = 60;

Decimal hundredths(qint64 value)
{
    return Decimal::fromInt(value) / Decimal::fromInt(100);
}

QString symbolOf(int i)
{
    return QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0'));
}

// A year of orders on the 300 listed stocks, newest first; one in four a sale.
QList<StockTransaction> yearOfOrders(const QString &portfolioId, const QDateTime &now)
{
    QList<StockTransaction> orders;
    orders.reserve(TransactionCount);
    for (int i = 0; i < TransactionCount; ++i) {
        StockTransaction t;
        t.id = QStringLiteral("order%1").arg(i, 4, 10, QLatin1Char('0'));
        t.symbol = symbolOf((i * 37) % 300);
        t.portfolioId = portfolioId;
        t.type = i % 4 ? TransactionType::Buy : TransactionType::Sell;
        t.units = Decimal::fromInt(10 + (i * 7) % 90);
        t.price = hundredths(20'000 + (i * 7919) % 100'000);
        t.date = now.addSecs(-qint64(i) * 15'000);
        t.commission = hundredths(250 + (i * 13) % 5'000);
        t.reason = QStringLiteral("T+2 Settlement");
        orders.append(t);
    }
    return orders;
}

// The store of one signed-in trader's run, answering at once.
class BusyRun final : public PaperTradingRepository {
public:
    explicit BusyRun(const QDateTime &now) : m_orders(yearOfOrders(QStringLiteral("paper-bench"), now))
    {
        m_portfolio.id = QStringLiteral("paper-bench");
        m_portfolio.name = QStringLiteral("Paper Trading");
        m_portfolio.type = PortfolioType::Paper;
        m_portfolio.createdAt = now.addYears(-1);
        m_portfolio.virtualCapital = Decimal::fromInt(1'000'000);
        m_portfolio.virtualBalance = hundredths(41'234'567);
        for (int i = 0; i < HoldingCount; ++i) {
            PortfolioItem item;
            item.symbol = symbolOf(i * 5);
            item.name = item.symbol + QStringLiteral(" Limited");
            item.portfolioId = m_portfolio.id;
            item.currentUnits = Decimal::fromInt(10 + (i * 37) % 500);
            item.wacc = hundredths(20'000 + (i * 7919) % 80'000);
            item.investment = item.currentUnits * item.wacc;
            m_holdings.append(item);
        }
        for (int i = 0; i < PendingCount; ++i) {
            PendingSettlement s;
            s.id = QStringLiteral("pending%1").arg(i, 3, 10, QLatin1Char('0'));
            s.portfolioId = m_portfolio.id;
            s.symbol = symbolOf((i * 11) % 300);
            s.stockName = s.symbol + QStringLiteral(" Limited");
            s.type = i % 3 ? TransactionType::Buy : TransactionType::Sell;
            s.units = Decimal::fromInt(10 + (i * 7) % 90);
            s.price = hundredths(20'000 + (i * 7919) % 100'000);
            s.tradeDate = now.addSecs(-qint64(i % 3) * 86'400 - i * 60);
            s.settlementDate = now.addDays(1 + i % 4);
            s.wacc = s.type == TransactionType::Sell ? s.price - hundredths(1'000) : Decimal();
            const CommissionBreakdown fees
                = s.type == TransactionType::Buy ? buyCharges(s.price, s.units) : sellCharges(s.price, s.units, s.wacc);
            s.brokerage = fees.brokerage;
            s.sebonFee = fees.sebonFee;
            s.dpCharge = fees.dpCharge;
            s.capitalGainsTax = fees.cgt;
            s.totalFees = fees.total;
            s.netAmount = fees.netAmount();
            m_pending.append(s);
        }
        for (int i = 0; i < LeaderCount; ++i) {
            LeaderboardEntry e;
            e.userId = QStringLiteral("trader%1").arg(i);
            e.displayName = i % 5 ? QStringLiteral("Trader <b>%1</b>").arg(i) : anonymousName;
            e.totalProfit = hundredths(30'000'000 - qint64(i / 2) * 1'000'000);
            e.initialCapital = Decimal::fromInt(1'000'000);
            e.currentWorth = e.initialCapital + e.totalProfit;
            e.profitPercentage = e.totalProfit / e.initialCapital * Decimal::fromInt(100);
            e.totalTrades = 5 + (i * 13) % 200;
            e.updatedAt = now;
            m_leaders.append(e);
        }
    }

    QCoro::Task<std::optional<Portfolio>> getPaperPortfolio() override { co_return m_portfolio; }
    QCoro::Task<Portfolio> createPaperPortfolio(Decimal) override { co_return m_portfolio; }
    QCoro::Task<QList<PortfolioItem>> getPaperHoldings(QString) override { co_return m_holdings; }
    QCoro::Task<QList<StockTransaction>> getPaperTransactions(QString) override { co_return m_orders; }
    QCoro::Task<TransactionPage> getPaperTransactionsPaginated(
        QString, std::optional<DocumentSnapshot> startAfter) override
    {
        co_return page(m_orders, startAfter, TransactionPageSize);
    }
    QCoro::Task<QList<PaperWatchlistItem>> getPaperWatchlist() override { co_return {}; }
    QCoro::Task<Decimal> getSellableUnits(QString, QString) override { co_return Decimal::fromInt(10); }
    QCoro::Task<QList<PendingSettlement>> getPendingSettlements(QString) override { co_return m_pending; }
    QCoro::Task<int> processMaturedSettlements(QString) override { co_return 0; }
    QCoro::Task<LeaderboardPage> getLeaderboard(std::optional<DocumentSnapshot> startAfter) override
    {
        co_return page(m_leaders, startAfter, LeaderboardPageSize);
    }
    QCoro::Task<std::optional<int>> getCurrentUserRank() override { co_return 7; }
    QCoro::Task<bool> getLeaderboardVisibility() override { co_return true; }

private:
    // The rows after the cursor (a document named by its index).
    template <typename Row>
    static PagedRows<Row, DocumentSnapshot> page(
        const QList<Row> &all, const std::optional<DocumentSnapshot> &after, int size)
    {
        const int first = after ? after->id().toInt() + 1 : 0;
        PagedRows<Row, DocumentSnapshot> result;
        result.rows = all.mid(first, size);
        const int last = first + int(result.rows.size()) - 1;
        if (!result.rows.isEmpty())
            result.lastDoc = DocumentSnapshot(QStringLiteral("rows/%1").arg(last), true, {});
        result.hasMore = last + 1 < all.size();
        return result;
    }

    Portfolio m_portfolio;
    QList<PortfolioItem> m_holdings;
    QList<StockTransaction> m_orders;
    QList<PendingSettlement> m_pending;
    QList<LeaderboardEntry> m_leaders;
};

struct PageCase {
    const char *page;
    int tab; // the terminal's tab, else -1
};
// Each route's page: "/torva-paper-trading" (TRADE, ORDER BOOK, PORTFOLIO),
// "/paper-trading", "/paper-portfolio", "/paper-holdings", "/paper-history",
// "/pending-settlements", "/paper-leaderboard".
const PageCase pageCases[] = {{"TorvaPaperTradingPage", 0}, {"TorvaPaperTradingPage", 1}, {"TorvaPaperTradingPage", 2},
    {"PaperTradingPage", -1}, {"PaperPortfolioPage", -1}, {"PaperHoldingsPage", -1}, {"PaperHistoryPage", -1},
    {"PendingSettlementsPage", -1}, {"PaperLeaderboardPage", -1}};

class ScrollingPage {
public:
    ScrollingPage(const PageCase &which, bool desktop)
    {
        m_market.install(m_container);
        bench::OpenMarket::refuseApiCalls(m_container);
        m_container.overrideWithValue<Preferences>(
            preferencesProvider, std::make_shared<Preferences>(m_folder.filePath(QStringLiteral("preferences.ini"))));
        m_auth->signInAs(QStringLiteral("trader6"));
        m_container.overrideWithValue<FirebaseAuth>(firebaseAuthProvider, m_auth);
        m_container.overrideWithValue<PaperTradingRepository>(
            paperTradingRepositoryProvider, std::make_shared<BusyRun>(m_clock.now()));

        const QByteArray qml = QByteArray("import QtQuick\nimport Tessaron.PaperTrading\n") + which.page + " {}\n";
        m_frame.show(qml.constData(), "ScrollingPage.qml", desktop ? QSize(1440, 900) : QSize(412, 915));
        if (which.tab >= 0) {
            m_frame.root()->setProperty("currentTab", which.tab);
            // A picked stock: its quote, book and day figures lengthen the form.
            const StockModel picked = bench::marketSnapshot(300, 0).at(5);
            const QVariant stock = QVariantMap {{QStringLiteral("symbol"), picked.symbol},
                {QStringLiteral("companyName"), picked.companyName}, {QStringLiteral("ltp"), picked.ltp},
                {QStringLiteral("change"), picked.change}, {QStringLiteral("changePercent"), picked.changePercent}};
            QMetaObject::invokeMethod(m_frame.root(), "onStockSelected", Q_ARG(QVariant, stock));
        }
        // The lists and the first live prices arrive through the event loop.
        for (int i = 0; i < 20; ++i) {
            m_market.publish(bench::marketSnapshot(300, 0));
            QCoreApplication::processEvents();
            frame();
        }
        QQuickItem *under = m_frame.root();
        if (which.tab >= 0)
            under = m_frame.find(QStringLiteral("torvaTabPages"))->property("currentItem").value<QQuickItem *>();
        m_flick = longestFlickable(under);
    }

    // A frame as the event loop gives it: what was posted (the next page of
    // a list), then the drawing.
    void frame()
    {
        QCoreApplication::sendPostedEvents();
        m_frame.draw();
    }
    // None when the page fits its window.
    QQuickItem *flick() const { return m_flick; }

private:
    // The visible flickable that scrolls furthest.
    static QQuickItem *longestFlickable(QQuickItem *under)
    {
        QQuickItem *best = nullptr;
        qreal bestRange = 0;
        QList<QQuickItem *> level {under};
        while (!level.isEmpty()) {
            QList<QQuickItem *> next;
            for (QQuickItem *item : std::as_const(level)) {
                if (!item->isVisible())
                    continue;
                if (item->inherits("QQuickFlickable")) {
                    const qreal range = item->property("contentHeight").toReal() - item->height();
                    if (range > bestRange) {
                        best = item;
                        bestRange = range;
                    }
                }
                next += item->childItems();
            }
            level = std::move(next);
        }
        return best;
    }

    SystemClock m_clock;
    QTemporaryDir m_folder;
    std::shared_ptr<FakeFirebaseAuth> m_auth = std::make_shared<FakeFirebaseAuth>(m_clock);
    bench::OpenMarket m_market {bench::marketSnapshot(300, 0)};
    ProviderContainer m_container;
    bench::OffscreenFrame m_frame {&m_container};
    QQuickItem *m_flick = nullptr;
};

// From the top to the end, a notch a frame; the end is read anew each step,
// as delegates refine the list's height and pages arrive.
void scrollOnce(ScrollingPage &page, bench::FrameTimes *frames)
{
    QQuickItem *flick = page.flick();
    const auto top = [flick] { return flick->property("originY").toReal(); };
    flick->setProperty("contentY", top());
    page.frame();
    for (qreal y = top() + 120;; y += 120) {
        const qreal end = top() + flick->property("contentHeight").toReal() - flick->height();
        const auto step = [&] {
            flick->setProperty("contentY", std::min(y, end));
            page.frame();
        };
        if (!frames) {
            step();
        } else if (const double ms = frames->time(step); ms > 16 && qEnvironmentVariableIsSet("BENCH_SLOW_FRAMES")) {
            qInfo("frame at %.0f of %.0f: %.1f ms", y, end, ms);
        }
        if (y >= end)
            break;
    }
}

void BM_PaperPage_Scroll(benchmark::State &state)
{
    const PageCase &which = pageCases[state.range(0)];
    ScrollingPage page(which, state.range(1) != 0);
    if (!page.flick()) {
        state.SkipWithError("the page fits its window: nothing scrolls");
        return;
    }
    // A first pass makes the types, glyphs, caches and pages any later pass finds.
    scrollOnce(page, nullptr);
    bench::FrameTimes frames;
    for (auto _ : state)
        scrollOnce(page, &frames);
    frames.report(state);
    state.counters["frames"] = frames.count();
    state.SetLabel(which.tab < 0 ? which.page : std::string(which.page) + " tab " + std::to_string(which.tab));
}
// First: the page of pageCases; second: 0 a phone, 1 the desktop window.
BENCHMARK(BM_PaperPage_Scroll)
    ->ArgsProduct({benchmark::CreateDenseRange(0, int(std::size(pageCases)) - 1, 1), {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv, loadAppFonts);
}
