// The dashboard's rows over a market the test opens and a classic portfolio
// that holds one stock:
//   import Tessaron.HomeTesting
//   DashboardMarket.open()   // trading, with two gainers and a loser that traded
//   DashboardMarket.close()  // the market as it was, and the closed market's stock list
// The classic store answers only in the classic portfolio style, which the
// test chooses itself (PortfolioStyleWatch).
#include "../../market/portfolio_state/classicstatetesting.h"
#include "market/notifiers/stockproviders.h"
#include "market/repositories/marketrepositoryproviders.h"
#include "market/repositories/marketsummarystream.h"
#include "market/repositories/stockliststream.h"
#include "market/repositories/stockrepository.h"
#include "market/repositories/stockrepositoryproviders.h"
#include "qmltestoverrides.h"

#include <QtQml/qqml.h>

#include <utility>

namespace tessaron {
namespace {

StockModel dashboardStock(const char *symbol, double ltp, double percent, double turnover)
{
    StockModel stock = test::stock(
        QString::fromLatin1(symbol), ltp, ltp * percent / (100 + percent), percent, QStringLiteral("Commercial Banks"));
    stock.totalTradeValue = turnover;
    stock.totalTradeQuantity = qint64(turnover / ltp);
    stock.totalTrades = 100;
    return stock;
}

class DashboardMarket : public QObject {
    Q_OBJECT
public:
    static DashboardMarket &instance()
    {
        static DashboardMarket market;
        return market;
    }
    void attach(ProviderContainer &container) { m_container = &container; }

    Q_INVOKABLE void open()
    {
        auto summaries = m_container->read(marketSummaryStreamProvider);
        if (!std::exchange(m_opened, true))
            m_before = summaries->latest();
        MarketSummary trading;
        trading.marketStatus = QStringLiteral("open");
        trading.asOf = m_before ? m_before->asOf : std::nullopt;
        summaries->deliver(trading);
        stream()->publish({dashboardStock("UPPER", 301.1, 7.25, 45123456),
            dashboardStock("NABIL", 512.4, 2.1, 81234567), dashboardStock("NICA", 845, -4.2, 5432100)});
    }

    // A closing market keeps its last live list shown: the list is fetched
    // anew, as the tests after expect it.
    Q_INVOKABLE void close()
    {
        if (!std::exchange(m_opened, false))
            return;
        if (m_before)
            m_container->read(marketSummaryStreamProvider)->deliver(*m_before);
        const QCoro::QmlTask fetching = m_container->read(stockProvider)->refresh();
        Q_UNUSED(fetching);
    }

private:
    StockListStream *stream() const { return m_container->read(stockRepositoryProvider)->getAllStocksStream(); }

    ProviderContainer *m_container = nullptr;
    bool m_opened = false;
    std::optional<MarketSummary> m_before;
};

// One default portfolio holding ten NABIL.
class OneHolding final : public PortfolioRepository {
public:
    QCoro::Task<QList<Portfolio>> getPortfolios() override
    {
        Portfolio main = test::portfolio(QStringLiteral("main"));
        main.name = QStringLiteral("Long Term");
        main.isDefault = true;
        co_return QList<Portfolio> {main};
    }
    QCoro::Task<QList<PortfolioItem>> getPortfolioItems(QString portfolioId) override
    {
        co_return QList<PortfolioItem> {test::holding(QStringLiteral("NABIL"), "10", "1100", "11000", portfolioId)};
    }
    QCoro::Task<QList<StockTransaction>> getAllTransactions(QString) override { co_return QList<StockTransaction> {}; }
    QCoro::Task<int> syncHoldingsFromTransactions(QString) override { co_return 0; }
};

const test::QmlTestOverride dashboardRows("features/home", [](ProviderContainer &container) {
    DashboardMarket &market = DashboardMarket::instance();
    market.attach(container);
    container.overrideWithValue<PortfolioRepository>(portfolioRepositoryProvider, std::make_shared<OneHolding>());
    static const int registered
        = qmlRegisterSingletonInstance("Tessaron.HomeTesting", 1, 0, "DashboardMarket", &market);
    Q_UNUSED(registered);
});

} // namespace
} // namespace tessaron

#include "dashboardrows_qmltest.moc"
