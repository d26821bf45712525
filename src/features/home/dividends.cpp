/*
 * Loads the dividend leaderboard and a single stock's dividends, and reprices the leaderboard from
 * the stock list. A choice of sort or year is stored first, then a load reads both back and sends
 * them to the service. The answer is kept as served in m_served, and the rows shown are derived
 * from it, again at each change of the stock list, so live prices need no new request. Loads go
 * through m_call, which drops the answer of a superseded one.
 */
#include "features/home/dividends.h"

#include "core/base/applogger.h"
#include "core/base/decimal.h"
#include "core/errors/appexception.h"
#include "core/network/rest/restclient.h"
#include "market/notifiers/stocknotifier.h"
#include "market/utils/jsonreaders.h"

#include <QHash>
#include <QJsonArray>
#include <QUrl>

namespace tessaron {

namespace {

// Service, sort and year are taken by value: they live in the coroutine's frame, so the request
// can finish even when the notifier that began it is gone.
QCoro::Task<DividendLeaderboardResult> leaderboardFrom(
    std::shared_ptr<DividendService> service, QString sort, std::optional<QString> year)
{
    QCoro::Task<DividendLeaderboardResult> call = service->getLeaderboard(sort, year);
    DividendLeaderboardResult result = co_await std::move(call);
    co_return result;
}

QCoro::Task<QList<DividendEntry>> dividendsFrom(std::shared_ptr<DividendService> service, QString symbol)
{
    QCoro::Task<QList<DividendEntry>> call = service->getRecentDividends(symbol);
    QList<DividendEntry> entries = co_await std::move(call);
    co_return entries;
}

} // namespace

namespace dividends {

// Works on a copy, so the served figures stay untouched. For a total of 15 percent and a live
// price of 500 the yield is 15 / 500 * 100 = 3.00.
QList<DividendLeaderboardEntry> withLivePrices(
    const QList<DividendLeaderboardEntry> &served, const QList<StockModel> &stocks)
{
    QHash<QString, double> prices;
    for (const StockModel &stock : stocks)
        prices.insert(stock.symbol, stock.ltp);
    QList<DividendLeaderboardEntry> priced = served;
    for (DividendLeaderboardEntry &entry : priced) {
        // A symbol the stock list lacks reads as 0 and is skipped below, as is a NaN price,
        // because the test is written as !(ltp > 0).
        const double ltp = prices.value(entry.symbol, 0);
        const std::optional<Decimal> price = Decimal::fromDouble(ltp);
        const std::optional<Decimal> total = Decimal::fromDouble(entry.totalDividendPct);
        if (!(ltp > 0) || !price || !total)
            continue;
        entry.currentPrice = ltp;
        entry.dividendYield = (*total / *price * Decimal::fromInt(100)).rounded(2).toDouble();
    }
    return priced;
}

} // namespace dividends

DividendLeaderboardNotifier::DividendLeaderboardNotifier(std::shared_ptr<DividendService> service, QObject *parent)
    : StateNotifier(parent), m_service(std::move(service))
{
    reload();
}

DividendLeaderboardNotifier::DividendLeaderboardNotifier(
    std::shared_ptr<DividendService> service, StockNotifier &stocks, QObject *parent)
    : StateNotifier(parent), m_service(std::move(service)), m_stocks(&stocks)
{
    // Before the first answer, or after an empty one, there is nothing to reprice.
    connect(&stocks, &StateNotifier::stateChanged, this, [this] {
        if (!m_served.isEmpty())
            showEntries();
    });
    reload();
}

void DividendLeaderboardNotifier::showEntries()
{
    // Starts from m_served, not from the rows on show, so a stock that loses its live price
    // returns to the server's figures.
    m_entries.setRows(m_stocks ? dividends::withLivePrices(m_served, m_stocks->stocks()) : m_served);
}

DividendLeaderboardNotifier::~DividendLeaderboardNotifier() = default;

QVariant DividendLeaderboardNotifier::requestedFiscalYearValue() const
{
    return m_requestedFiscalYear ? QVariant(*m_requestedFiscalYear) : QVariant();
}

QCoro::Task<> DividendLeaderboardNotifier::load()
{
    return loadWith(m_sort, m_requestedFiscalYear);
}

QCoro::Task<> DividendLeaderboardNotifier::loadWith(QString sort, std::optional<QString> year)
{
    auto result = co_await m_call.run(this, leaderboardFrom(m_service, sort, year));
    if (!result)
        co_return; // a newer command's load runs, or the notifier is gone
    if (result->ok()) {
        DividendLeaderboardResult &board = result->value();
        // Set before showEntries(), which builds the rows from it.
        m_served = board.entries;
        showEntries();
        m_fiscalYear = board.fiscalYear;
        m_requestedFiscalYear = year;
        // The server may name the sort it used; when it names none, the one asked for stands.
        m_sort = board.sort.isEmpty() ? sort : board.sort;
    } else {
        m_sort = sort;
    }
    finish(*result);
}

QCoro::Task<> DividendLeaderboardNotifier::restart()
{
    setLoading(true);
    co_await load();
}

QCoro::Task<> DividendLeaderboardNotifier::setSort(QString sort)
{
    // Choosing the current sort again does nothing while its rows are shown. With an empty list,
    // such as after a failed first load, or during a load, it loads again.
    if (sort == m_sort && !isEmpty() && !loading())
        co_return;
    m_sort = sort;
    co_await restart();
}

QCoro::Task<> DividendLeaderboardNotifier::setFiscalYear(std::optional<QString> year)
{
    if (year == m_requestedFiscalYear && !isEmpty() && !loading())
        co_return;
    // Stored before restart(), since load() takes the year from this field.
    m_requestedFiscalYear = year;
    co_await restart();
}

QCoro::QmlTask DividendLeaderboardNotifier::chooseSort(const QString &sort)
{
    // setSort() takes its own copy, so the caller's string need not outlive this call.
    return setSort(sort);
}

QCoro::QmlTask DividendLeaderboardNotifier::chooseFiscalYear(const QVariant &year)
{
    return setFiscalYear(year.isValid() && !year.isNull() ? std::optional<QString>(year.toString()) : std::nullopt);
}

SymbolDividendsNotifier::SymbolDividendsNotifier(
    QString symbol, std::shared_ptr<DividendService> service, QObject *parent)
    : ResultNotifier(parent), m_symbol(std::move(symbol)), m_service(std::move(service))
{
    reload();
}

SymbolDividendsNotifier::~SymbolDividendsNotifier() = default;

QCoro::Task<QList<DividendEntry>> SymbolDividendsNotifier::fetch()
{
    return dividendsFrom(m_service, m_symbol);
}

} // namespace tessaron

#include "moc_dividends.cpp"
