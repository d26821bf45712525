#include "core/base/clock.h"
#include "core/firebase/testing/fakefirebaseauth.h"
#include "features/paper_trading/papertradingproviders.h"
#include "qmltestoverrides.h"

namespace {

using namespace tessaron;

Decimal num(const char *text)
{
    return Decimal::fromString(QString::fromLatin1(text)).value();
}

// The paper store of the QML tests, answering at once: no portfolio until
// one is created, then 10 NABIL held at 500 of which 7 can be sold (3 wait
// in a pending sale). Orders are not placed here.
class CannedPaperStore : public PaperTradingRepository {
public:
    QCoro::Task<std::optional<Portfolio>> getPaperPortfolio() override { co_return m_portfolio; }
    QCoro::Task<Portfolio> createPaperPortfolio(Decimal capital) override
    {
        Portfolio portfolio;
        portfolio.id = QStringLiteral("paper1");
        portfolio.name = QStringLiteral("Paper Trading");
        portfolio.type = PortfolioType::Paper;
        portfolio.virtualCapital = capital;
        portfolio.virtualBalance = capital;
        m_portfolio = portfolio;
        co_return portfolio;
    }
    QCoro::Task<QList<PortfolioItem>> getPaperHoldings(QString) override
    {
        if (!m_portfolio)
            co_return {};
        PortfolioItem nabil;
        nabil.symbol = QStringLiteral("NABIL");
        nabil.name = QStringLiteral("Nabil Bank Limited");
        nabil.portfolioId = m_portfolio->id;
        nabil.currentUnits = num("10");
        nabil.wacc = num("500");
        nabil.investment = num("5000");
        co_return QList<PortfolioItem> {nabil};
    }
    QCoro::Task<QList<StockTransaction>> getPaperTransactions(QString) override { co_return {}; }
    QCoro::Task<TransactionPage> getPaperTransactionsPaginated(QString, std::optional<DocumentSnapshot>) override
    {
        co_return {};
    }
    QCoro::Task<QList<PaperWatchlistItem>> getPaperWatchlist() override { co_return {}; }
    QCoro::Task<Decimal> getSellableUnits(QString, QString) override { co_return num("7"); }
    QCoro::Task<QList<PendingSettlement>> getPendingSettlements(QString) override { co_return {}; }
    QCoro::Task<int> processMaturedSettlements(QString) override { co_return 0; }
    QCoro::Task<LeaderboardPage> getLeaderboard(std::optional<DocumentSnapshot>) override { co_return {}; }
    QCoro::Task<std::optional<int>> getCurrentUserRank() override { co_return std::nullopt; }
    QCoro::Task<bool> getLeaderboardVisibility() override { co_return true; }

private:
    std::optional<Portfolio> m_portfolio;
};

// The QML tests configure no authentication client; the board, which asks
// it who is signed in, gets a fake one with nobody signed in.
const test::QmlTestOverride cannedPaperStore([](ProviderContainer &container) {
    container.overrideWithValue<PaperTradingRepository>(
        paperTradingRepositoryProvider, std::make_shared<CannedPaperStore>());
    container.overrideProvider(paperLeaderboardProvider, [](Ref &ref) {
        static SystemClock clock;
        auto repository = ref.watch(paperTradingRepositoryProvider);
        auto auth = std::make_shared<FakeFirebaseAuth>(clock);
        return std::shared_ptr<PaperLeaderboardNotifier>(new PaperLeaderboardNotifier(*repository, *auth),
            [repository, auth](PaperLeaderboardNotifier *notifier) { delete notifier; });
    });
});

} // namespace
