/*
 * Fetches the recent declared dividends of each open symbol and matches them against the open
 * holdings and the dividend cash already recorded. A holdings signal leads through onHoldings to a
 * plain rematch or to a new run, while a transactions signal only rematches. Runs share one
 * counter with the object, so a run whose number is out of date ends without storing its entries.
 */
#include "market/portfolio/portfoliov3dividends.h"

#include "core/base/applogger.h"
#include "core/errors/appexception.h"
#include "market/portfolio/holding.h"
#include "market/portfolio/portfoliov3state.h"
#include "market/repositories/dividendservice.h"

#include <QPointer>

namespace tessaron {

PortfolioV3Dividends::PortfolioV3Dividends(
    PortfolioV3Holdings &holdings, ActiveTransactionsNotifier &transactions, DividendService &service, QObject *parent)
    : QObject(parent), m_holdings(holdings), m_transactions(transactions), m_service(service)
{
    connect(&m_holdings, &PortfolioV3Holdings::changed, this, &PortfolioV3Dividends::onHoldings);
    connect(&m_transactions, &ActiveTransactionsNotifier::changed, this, &PortfolioV3Dividends::rematch);
    onHoldings();
}

PortfolioV3Dividends::~PortfolioV3Dividends()
{
    ++*m_generation;
}

void PortfolioV3Dividends::onHoldings()
{
    QStringList symbols;
    for (const Holding &holding : m_holdings.openHoldings())
        symbols.append(holding.symbol);
    // m_fetched lets the first call through even when nothing is open: two empty lists would
    // compare equal, and m_loading would stay true.
    if (m_fetched && symbols == m_symbols) {
        rematch();
        return;
    }
    m_symbols = symbols;
    m_fetched = true;
    const quint64 generation = ++*m_generation;
    if (symbols.isEmpty()) {
        m_entries.clear();
        m_loading = false;
        rematch();
        return;
    }
    m_loading = true;
    Q_EMIT changed();
    run(generation, symbols);
}

void PortfolioV3Dividends::rematch()
{
    m_summary = DividendMatcher::match(
        m_entries, m_holdings.openHoldings(), DividendMatcher::recordedDividendCash(m_transactions.transactions()));
    Q_EMIT changed();
}

QCoro::Task<> PortfolioV3Dividends::run(quint64 generation, QStringList symbols)
{
    // Held by the coroutine itself, so the number can still be read once the object is destroyed;
    // the destructor's increment then ends the run.
    const std::shared_ptr<quint64> current = m_generation;
    QPointer<PortfolioV3Dividends> self(this);
    QHash<QString, QList<DividendEntry>> entries;
    for (const QString &symbol : symbols) {
        try {
            QCoro::Task<QList<DividendEntry>> call = m_service.getRecentDividends(symbol, RecentLimit);
            entries.insert(symbol, co_await std::move(call));
        } catch (...) {
            AppLogger::w(QStringLiteral("PortfolioV3Dividends: no dividends for ") + symbol,
                AppException::fromError(std::current_exception()).message());
        }
        if (*current != generation || !self)
            co_return; // a newer run, or the state is gone
    }
    // Stored in one piece after the last symbol; until then rematch works with the entries of the
    // run before.
    m_entries = entries;
    m_loading = false;
    rematch();
}

} // namespace tessaron

#include "moc_portfoliov3dividends.cpp"
