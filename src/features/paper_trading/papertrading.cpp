/*
 * Holds the state behind the paper trading screens and places their orders. The portfolio is read
 * first; holdings, transactions, order book, pending settlements and sellable units follow its
 * signals and read again whenever it publishes. Stored holdings are then joined with stock prices,
 * and portfolio, holdings and pending settlements are combined into the summary. An order runs
 * alone, waits for the portfolio to settle, and on success invalidates the portfolio and the
 * leaderboard, which brings the rest up to date. Calls from QML answer with a map holding "ok" and
 * "error" rather than throwing.
 */
#include "features/paper_trading/papertrading.h"

#include "core/base/clock.h"
#include "core/firebase/firebaseauth.h"
#include "core/firebase/firebaseexception.h"
#include "market/paper/workingdayutils.h"
#include "market/portfolio_state/stockpricefeed.h"
#include "market/repositories/marketsummarystream.h"
#include "market/utils/marketindexutils.h"

#include <QHash>
#include <QSet>
#include <QVariantMap>

#include <algorithm>

#include <stdexcept>

#include <qcorosignal.h>

namespace tessaron {

namespace {

const QString kOk = QStringLiteral("ok");
const QString kError = QStringLiteral("error");

// The text a screen shows after its own prefix: "Exception: " and the
// refusal, or "Bad state: " for the one-order guard.
QString failureText(const std::exception_ptr &failure)
{
    // The exception is rethrown only to find its type, so `failure` must not be null; outcome()
    // checks that first. A second order placed while one runs reads "Bad state: An order is
    // already being placed. Please wait." Other std::logic_error types get the same prefix, and
    // unknown types go through safeErrorMessage.
    try {
        std::rethrow_exception(failure);
    } catch (const std::logic_error &error) {
        return QStringLiteral("Bad state: ") + QString::fromUtf8(error.what());
    } catch (const PaperTradingException &error) {
        return QStringLiteral("Exception: ") + QString::fromUtf8(error.what());
    } catch (const FirebaseException &error) {
        return QStringLiteral("Exception: ") + error.message();
    } catch (...) {
        return QStringLiteral("Exception: ") + safeErrorMessage(failure);
    }
}

// Both keys are present in either case, so QML can read "error" without testing for it; it is
// empty on success.
QVariantMap outcome(const std::exception_ptr &failure)
{
    if (!failure)
        return {{kOk, true}, {kError, QString()}};
    return {{kOk, false}, {kError, failureText(failure)}};
}

// An amount from QML: a number read through its shortest text, or a typed
// text (commas allowed).
std::optional<Decimal> amountOf(const QVariant &value)
{
    // QML hands over a number as an int or a double depending on its value, so both are taken. A
    // typed "1,235" loses its comma and is read as 1235. Other types, such as a bool, null or
    // undefined, give no amount instead of passing as 0.
    switch (value.metaType().id()) {
    case QMetaType::QString: {
        QString text = value.toString();
        text.remove(u',');
        return Decimal::fromString(text);
    }
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt: return Decimal::fromInt(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: return Decimal::fromDouble(value.toDouble());
    default: return std::nullopt;
    }
}

// Turns an unreadable amount into the same exception type as a refused order, so callers handle
// both in one catch. `refusal` is the sentence the user sees after "Exception: ".
Decimal requireAmount(const QVariant &value, const char *refusal)
{
    const auto amount = amountOf(value);
    if (!amount)
        throw PaperTradingException(refusal);
    return *amount;
}

} // namespace

// Portfolio.

PaperPortfolioNotifier::PaperPortfolioNotifier(PaperTradingRepository &repository, QObject *parent)
    : StateNotifier(parent), m_repository(repository)
{
    reload();
}

bool PaperPortfolioNotifier::isDemo() const
{
    // By its id alone: one read while signed out stays the demonstration
    // after a sign-in, until the next read, and no write starts from it.
    const auto p = portfolio();
    return p && p->id == QLatin1String(PaperDemo::PortfolioId);
}

PaperPortfolioRow PaperPortfolioNotifier::row() const
{
    const auto p = portfolio();
    return p ? PaperPortfolioRow::of(*p) : PaperPortfolioRow {};
}

QCoro::Task<> PaperPortfolioNotifier::settled()
{
    // Checked again after every signal, because another read may have started by the time this
    // coroutine resumes. When nothing is being read it returns at once without waiting for a
    // signal.
    while (loading())
        co_await qCoro(this, &PaperPortfolioNotifier::published);
}

// A failed read drops the portfolio held before, unlike the lists below, which can keep theirs.
// Followers hear reloading() before the read starts, so they already show as loading while their
// own reads have yet to begin.
QCoro::Task<> PaperPortfolioNotifier::load()
{
    Q_EMIT reloading();
    auto result = co_await m_call.run(this, m_repository.getPaperPortfolio());
    if (!result)
        co_return;
    if (result->ok())
        m_value = result->value();
    else
        m_value.reset();
    // Must come before published(): the followers reload on that signal, and their load() returns
    // at once while this notifier is still loading.
    finish(*result);
    Q_EMIT published();
}

QCoro::Task<Portfolio> PaperPortfolioNotifier::createPortfolio(Decimal capital)
{
    // This object may be destroyed while the repository works, so its members are touched after
    // the await only if the pointer still holds. The created portfolio is returned either way.
    QPointer<PaperPortfolioNotifier> self(this);
    const Portfolio created = co_await m_repository.createPaperPortfolio(capital);
    if (self) {
        // A read begun before the creation could answer with the state from before it, so it is
        // cancelled and the created portfolio is published directly, without another read.
        m_call.cancel();
        m_value = std::optional<Portfolio>(created);
        finishWith({});
        Q_EMIT published();
    }
    co_return created;
}

// Nothing changes here until the repository has stored the new capital; if it throws, neither the
// reload nor the signal happens. runReset() makes holdings and transactions reload on top of their
// usual reload on published().
QCoro::Task<> PaperPortfolioNotifier::resetCapital(QString portfolioId, Decimal capital)
{
    QPointer<PaperPortfolioNotifier> self(this);
    co_await m_repository.updateVirtualCapital(portfolioId, capital);
    if (self) {
        reload();
        Q_EMIT runReset();
    }
}

QCoro::QmlTask PaperPortfolioNotifier::create(const QVariant &capital)
{
    // The lambda captures nothing and takes its values as parameters on purpose. A coroutine
    // copies its parameters into its own frame, while captures live in the lambda object, which is
    // gone once this statement ends. The QML tasks below are built the same way.
    return [](QPointer<PaperPortfolioNotifier> self, QVariant capital) -> QCoro::Task<QVariantMap> {
        std::exception_ptr failure;
        QString id;
        try {
            const Decimal amount = requireAmount(capital, "Enter a valid amount");
            if (!self)
                co_return outcome(nullptr);
            const Portfolio created = co_await self->createPortfolio(amount);
            id = created.id;
        } catch (...) {
            failure = std::current_exception();
        }
        QVariantMap result = outcome(failure);
        // Present on failure too, as an empty text.
        result.insert(QStringLiteral("id"), id);
        co_return result;
    }(this, capital);
}

QCoro::QmlTask PaperPortfolioNotifier::reset(const QVariant &capital)
{
    return [](QPointer<PaperPortfolioNotifier> self, QVariant capital) -> QCoro::Task<QVariantMap> {
        std::exception_ptr failure;
        try {
            const Decimal amount = requireAmount(capital, "Enter a valid amount");
            const auto portfolio = self ? self->portfolio() : std::nullopt;
            // With `self` gone `portfolio` is empty, so the first test ends the condition and
            // isDemo() is not called on a null pointer. The demonstration portfolio is refused
            // like a missing one.
            if (!portfolio || self->isDemo())
                throw PaperTradingException("Paper trading not initialized. Please set your capital first.");
            co_await self->resetCapital(portfolio->id, amount);
        } catch (...) {
            failure = std::current_exception();
        }
        co_return outcome(failure);
    }(this, capital);
}

// The lists that follow the portfolio.

PaperPortfolioListBase::PaperPortfolioListBase(PaperPortfolioNotifier &portfolio, QObject *parent)
    : StateNotifier(parent), m_portfolio(portfolio)
{
}

// Called by the derived constructors rather than the base one, because it can start load(), which
// belongs to the derived class and uses its members. If the portfolio is still being read only the
// loading state is set, and published() starts the first real read.
void PaperPortfolioListBase::follow()
{
    connect(&m_portfolio, &PaperPortfolioNotifier::reloading, this, [this] { setLoading(true); });
    connect(&m_portfolio, &PaperPortfolioNotifier::published, this, [this] { reload(); });
    if (m_portfolio.loading())
        setLoading(true);
    else
        reload();
}

PaperHoldingsNotifier::PaperHoldingsNotifier(
    PaperTradingRepository &repository, PaperPortfolioNotifier &portfolio, QObject *parent)
    : PaperPortfolioListBase(portfolio, parent), m_repository(repository)
{
    connect(&portfolio, &PaperPortfolioNotifier::runReset, this, [this] { reload(); });
    follow();
}

// Reads the stored holdings only; every row here is marked unpriced, and PaperPricedHoldings adds
// the prices. m_readFor remembers whose holdings are kept, which decides what a failed read may
// leave on screen.
QCoro::Task<> PaperHoldingsNotifier::load()
{
    if (m_portfolio.loading())
        co_return; // the portfolio's read ends with another load
    const auto portfolio = m_portfolio.portfolio();
    if (!portfolio) {
        m_call.cancel();
        // An empty list means it is known that nothing is held; no value means it is not known,
        // because the portfolio read failed. The summary and the priced view depend on that
        // difference.
        m_items = m_portfolio.loaded() ? std::optional<QList<PortfolioItem>>(QList<PortfolioItem>()) : std::nullopt;
        m_readFor.clear();
        m_rows.clear();
        finishWith(m_portfolio.error());
        Q_EMIT published();
        co_return;
    }
    auto result = co_await m_call.run(this, m_repository.getPaperHoldings(portfolio->id));
    if (!result)
        co_return;
    // A failed read keeps the holdings read before for this portfolio, with
    // the error beside them; none of another (or of none) stand in for them.
    if (result->ok()) {
        m_items = result->value();
        m_readFor = portfolio->id;
        QList<PaperHoldingRow> rows;
        for (const PortfolioItem &item : std::as_const(*m_items))
            rows.append(PaperHoldingRow::of(item, false));
        m_rows.setRows(rows);
    } else if (m_readFor != portfolio->id) {
        m_items.reset();
        m_rows.clear();
    }
    finish(*result);
    Q_EMIT published();
}

PaperTransactionsNotifier::PaperTransactionsNotifier(
    PaperTradingRepository &repository, PaperPortfolioNotifier &portfolio, QObject *parent)
    : PaperPortfolioListBase(portfolio, parent), m_repository(repository)
{
    connect(&portfolio, &PaperPortfolioNotifier::runReset, this, [this] { reload(); });
    follow();
}

int PaperTransactionsNotifier::buyCount() const
{
    return int(std::count_if(m_transactions.begin(), m_transactions.end(),
        [](const StockTransaction &t) { return t.type == TransactionType::Buy; }));
}

int PaperTransactionsNotifier::sellCount() const
{
    return int(std::count_if(m_transactions.begin(), m_transactions.end(),
        [](const StockTransaction &t) { return t.type == TransactionType::Sell; }));
}

// Without a portfolio the list is emptied and the portfolio's own error is passed on. A failed
// read of the transactions leaves the list as it was and reports the error beside it.
QCoro::Task<> PaperTransactionsNotifier::load()
{
    if (m_portfolio.loading())
        co_return;
    const auto portfolio = m_portfolio.portfolio();
    if (!portfolio) {
        m_call.cancel();
        setTransactions({});
        finishWith(m_portfolio.error());
        co_return;
    }
    auto result = co_await m_call.run(this, m_repository.getPaperTransactions(portfolio->id));
    if (!result)
        co_return;
    if (result->ok())
        setTransactions(result->value());
    finish(*result);
}

// Replaces the orders, their rows, the day headers and the key index together. m_dayAt holds
// positions in m_days, so the two must be rebuilt from the same list or day() would return the
// wrong header.
void PaperTransactionsNotifier::setTransactions(QList<StockTransaction> transactions)
{
    m_transactions = std::move(transactions);
    QList<PaperTransactionRow> rows;
    rows.reserve(m_transactions.size());
    for (const StockTransaction &t : std::as_const(m_transactions))
        rows.append(PaperTransactionRow::of(t));
    const QList<PaperTransactionDayRow> days = PaperTransactionDayRow::listOf(m_transactions);
    // Compared before setRows() below replaces the old days.
    const bool daysChanged = days != m_days.rows();
    m_dayAt.clear();
    for (qsizetype i = 0; i < days.size(); ++i)
        m_dayAt.insert(days[i].dayKey, i);
    // Days first: a header drawn for a new row finds its day.
    m_days.setRows(days);
    // Written with `this->` because the local bool of the same name hides the signal. It is sent
    // after the index and the days are in place, so a listener calling day() gets the new header.
    if (daysChanged)
        Q_EMIT this->daysChanged();
    m_rows.setRows(rows);
}

// An unknown key gives an invalid QVariant, which QML sees as undefined, so a header must allow
// for that.
QVariant PaperTransactionsNotifier::day(const QString &dayKey) const
{
    const auto found = m_dayAt.constFind(dayKey);
    return found == m_dayAt.constEnd() ? QVariant() : QVariant::fromValue(m_days.rows().at(*found));
}

PaperOrderBookNotifier::PaperOrderBookNotifier(
    PaperTradingRepository &repository, PaperPortfolioNotifier &portfolio, QObject *parent)
    : PaperPortfolioListBase(portfolio, parent), m_repository(repository)
{
    follow();
}

QCoro::Task<> PaperOrderBookNotifier::load()
{
    if (m_portfolio.loading())
        co_return;
    // nextPage() returns without clearing this flag when its run gives no result, so each load
    // clears it here; otherwise no further page could be asked for.
    m_loadingMore = false;
    m_moreError.clear();
    const auto portfolio = m_portfolio.portfolio();
    if (!portfolio) {
        m_call.cancel();
        m_loaded.clear();
        m_cursor.reset();
        m_hasMore = false;
        m_rows.clear();
        finishWith(m_portfolio.error());
        co_return;
    }
    // Called without a cursor, this reads the first page, and on success it replaces every page
    // loaded so far. On failure the rows stay, but paging stops.
    auto result = co_await m_call.run(this, m_repository.getPaperTransactionsPaginated(portfolio->id));
    if (!result)
        co_return;
    if (result->ok()) {
        m_loaded = result->value().rows;
        m_cursor = result->value().lastDoc;
        m_hasMore = result->value().hasMore;
        QList<PaperTransactionRow> rows;
        for (const StockTransaction &t : std::as_const(m_loaded))
            rows.append(PaperTransactionRow::of(t));
        m_rows.setRows(rows);
    } else {
        m_hasMore = false;
    }
    finish(*result);
}

// Adds one page after m_cursor. It does nothing without a portfolio, at the end of the list, or
// while a page or a full load is running, so repeated calls from a scrolling view do not append
// the same page twice.
QCoro::Task<> PaperOrderBookNotifier::nextPage()
{
    const auto portfolio = m_portfolio.portfolio();
    if (!portfolio || !m_hasMore || m_loadingMore || loading())
        co_return;
    m_loadingMore = true;
    notify();
    auto result = co_await m_call.run(this, m_repository.getPaperTransactionsPaginated(portfolio->id, m_cursor));
    if (!result)
        co_return;
    m_loadingMore = false;
    if (result->ok()) {
        // The new rows join those already loaded and the row list is rebuilt from all of them: 3
        // orders shown and a page of 2 give 5 rows. The cursor moves only on success, so a failed
        // page can be asked for again from the same place.
        m_loaded += result->value().rows;
        m_cursor = result->value().lastDoc;
        m_hasMore = result->value().hasMore;
        QList<PaperTransactionRow> rows;
        for (const StockTransaction &t : std::as_const(m_loaded))
            rows.append(PaperTransactionRow::of(t));
        m_rows.setRows(rows);
    } else {
        // What is shown stays; the page is said to have failed, never the
        // end of the list, and is asked again by retryMore().
        m_hasMore = false;
        m_moreError = result->error();
    }
    notify();
}

QCoro::QmlTask PaperOrderBookNotifier::loadMore()
{
    return nextPage();
}

// A failed page turned m_hasMore off, which keeps loadMore() from asking again by itself. Here it
// is turned back on and the unchanged cursor fetches the same page. With no error stored this does
// the same as loadMore().
QCoro::QmlTask PaperOrderBookNotifier::retryMore()
{
    if (!m_moreError.isEmpty()) {
        m_moreError.clear();
        m_hasMore = true;
    }
    return nextPage();
}

PaperWatchlistNotifier::PaperWatchlistNotifier(PaperTradingRepository &repository, QObject *parent)
    : StateNotifier(parent), m_repository(repository)
{
    reload();
}

QCoro::Task<> PaperWatchlistNotifier::load()
{
    auto result = co_await m_call.run(this, m_repository.getPaperWatchlist());
    if (!result)
        co_return;
    // A failed read keeps the rows shown before and only adds the error.
    if (result->ok()) {
        QList<PaperWatchlistRow> rows;
        for (const PaperWatchlistItem &item : std::as_const(result->value()))
            rows.append(PaperWatchlistRow {item.id, item.symbol, item.addedAt});
        m_rows.setRows(rows);
    }
    finish(*result);
}

// Pending settlements.

PendingSettlementsNotifier::PendingSettlementsNotifier(
    PaperTradingRepository &repository, PaperPortfolioNotifier &portfolio, Clock &clock, QObject *parent)
    : PaperPortfolioListBase(portfolio, parent), m_repository(repository), m_clock(clock)
{
    follow();
}

namespace {

struct SettleThenList {
    int settled = 0;
    QList<PendingSettlement> pending;
};

// Settles first and lists second, so that what has just matured is not listed as pending. If
// settling throws, the list is not asked for and the whole load counts as failed. The portfolio id
// is taken by value because it must outlive the first await.
QCoro::Task<SettleThenList> settleThenList(PaperTradingRepository &repository, QString portfolioId)
{
    SettleThenList answer;
    answer.settled = co_await repository.processMaturedSettlements(portfolioId);
    answer.pending = co_await repository.getPendingSettlements(portfolioId);
    co_return answer;
}

} // namespace

QCoro::Task<> PendingSettlementsNotifier::load()
{
    if (m_portfolio.loading())
        co_return;
    const auto portfolio = m_portfolio.portfolio();
    // The demonstration portfolio is handled like none at all, since the read below starts by
    // settling, which is a write.
    if (!portfolio || m_portfolio.isDemo()) {
        m_call.cancel();
        m_settlements
            = m_portfolio.loaded() ? std::optional<QList<PendingSettlement>>(QList<PendingSettlement>()) : std::nullopt;
        m_readFor.clear();
        m_rows.clear();
        m_days.clear();
        finishWith(m_portfolio.error());
        Q_EMIT published();
        co_return;
    }
    auto result = co_await m_call.run(this, settleThenList(m_repository, portfolio->id));
    if (!result)
        co_return;
    if (result->ok() && result->value().settled > 0) {
        // What settled changed the wallet and the holdings: this list shows
        // with them once they are read again (the next run finds nothing
        // more to settle), never beside the holdings of before.
        m_portfolio.invalidate();
        co_return;
    }
    if (result->ok()) {
        m_settlements = result->value().pending;
        m_readFor = portfolio->id;
        // One `now` serves both the rows and the day groups, so their countdowns cannot disagree
        // if midnight passes between the two calls.
        const QDateTime now = m_clock.now();
        m_rows.setRows(PendingSettlementRow::listOf(*m_settlements, now));
        m_days.setRows(groupByDay(*m_settlements, now));
    } else if (m_readFor != portfolio->id) {
        // Only this portfolio's list is kept through a failure.
        m_settlements.reset();
        m_rows.clear();
        m_days.clear();
    }
    finish(*result);
    Q_EMIT published();
}

// Groups by Nepal settlement day in one pass. `at` gives a day's index, which is the same in
// `days` and `sums`, so the two must grow together. Two buys of net 100 and 50 and a sale of net
// 30 on one day give a row with count 3, buyAmount 150 and sellAmount 30.
QList<SettlementDayRow> PendingSettlementsNotifier::groupByDay(
    const QList<PendingSettlement> &settlements, const QDateTime &now)
{
    SettlementDays facts(now);
    QList<SettlementDayRow> days;
    QHash<QString, qsizetype> at;
    QList<std::pair<Decimal, Decimal>> sums;
    for (const PendingSettlement &s : settlements) {
        // Used only within this turn of the loop, because the next of() may insert a day and move
        // what it refers to.
        const SettlementDays::Day &day = facts.of(s.settlementDate);
        auto found = at.constFind(day.dayKey);
        if (found == at.constEnd()) {
            SettlementDayRow row;
            row.dayKey = day.dayKey;
            row.dayLabel = day.dayLabel;
            row.settlementDate = day.start;
            row.daysLeft = day.daysLeft;
            row.countdownText = day.countdownText;
            found = at.insert(day.dayKey, days.size());
            days.append(row);
            sums.append(std::pair<Decimal, Decimal> {});
        }
        // Taken after the append above, which may move the rows in memory.
        SettlementDayRow &row = days[*found];
        ++row.count;
        if (s.type == TransactionType::Buy)
            sums[*found].first += s.netAmount;
        else
            sums[*found].second += s.netAmount;
    }
    // The sums stay exact until here and are converted once, so adding many settlements does not
    // pile up rounding errors. This must run before the sort, which reorders `days` but not
    // `sums`.
    for (qsizetype i = 0; i < days.size(); ++i) {
        days[i].buyAmount = sums[i].first.toDouble();
        days[i].sellAmount = sums[i].second.toDouble();
    }
    // Keys of the form "yyyy-MM-dd" sort as text in calendar order, so the earliest settlement day
    // comes first whatever order the list arrived in.
    std::stable_sort(days.begin(), days.end(),
        [](const SettlementDayRow &a, const SettlementDayRow &b) { return a.dayKey < b.dayKey; });
    return days;
}

int PendingSettlementsNotifier::buyCount() const
{
    if (!m_settlements)
        return 0;
    return int(std::count_if(m_settlements->begin(), m_settlements->end(),
        [](const PendingSettlement &s) { return s.type == TransactionType::Buy; }));
}

// Whatever is not a buy counts as a sale, as in sellAmount() and groupByDay(): 5 settlements with
// 2 buys give 3.
int PendingSettlementsNotifier::sellCount() const
{
    return m_settlements ? int(m_settlements->size()) - buyCount() : 0;
}

double PendingSettlementsNotifier::buyAmount() const
{
    // Added up exactly and converted once; a list not yet read counts as empty and gives 0.
    Decimal sum;
    for (const PendingSettlement &s : m_settlements.value_or(QList<PendingSettlement>()))
        if (s.type == TransactionType::Buy)
            sum += s.netAmount;
    return sum.toDouble();
}

double PendingSettlementsNotifier::sellAmount() const
{
    Decimal sum;
    for (const PendingSettlement &s : m_settlements.value_or(QList<PendingSettlement>()))
        if (s.type != TransactionType::Buy)
            sum += s.netAmount;
    return sum.toDouble();
}

// Priced holdings and the summary.

PaperPricedHoldings::PaperPricedHoldings(PaperHoldingsNotifier &holdings, StockPriceFeed &stocks, QObject *parent)
    : QObject(parent), m_holdings(holdings), m_stocks(stocks)
{
    // Prices are worked out again when either side publishes. Other changes of the holdings'
    // state, such as loading or an error, change no price and are only passed on through
    // changed().
    connect(&holdings, &PaperHoldingsNotifier::published, this, &PaperPricedHoldings::update);
    connect(&holdings, &StateNotifier::stateChanged, this, &PaperPricedHoldings::changed);
    connect(&stocks, &StockPriceFeed::published, this, &PaperPricedHoldings::update);
    update();
}

bool PaperPricedHoldings::reading() const
{
    // A read that has ended but is not priced yet is still being read here.
    return m_holdings.loading() || m_holdings.items() != m_pricedFrom;
}

bool PaperPricedHoldings::loading() const
{
    // Only the time before the first answer counts as loading; a later refresh with items on
    // screen does not.
    return !m_items && m_holdings.error().isEmpty();
}

QString PaperPricedHoldings::error() const
{
    return m_holdings.error();
}

QString PaperPricedHoldings::phaseName() const
{
    return loadPhaseName(loadPhase(!isEmpty(), !error().isEmpty(), m_items.has_value() && !m_holdings.loading()));
}

QCoro::QmlTask PaperPricedHoldings::refresh()
{
    return m_holdings.refresh();
}

// Rebuilds everything from the stored holdings rather than from the last priced ones, so a price
// from an earlier stock list cannot linger. m_pricedFrom records which holdings were used; it and
// m_items are set or empty together by the time changed() is sent.
void PaperPricedHoldings::update()
{
    const auto &stored = m_holdings.items();
    m_pricedFrom = stored;
    if (!stored) {
        m_items.reset();
        m_rows.clear();
        Q_EMIT changed();
        return;
    }
    const std::optional<QList<StockModel>> stocks = m_stocks.current();
    QList<PaperHoldingRow> rows;
    rows.reserve(stored->size());
    if (stocks) {
        m_items = priceHoldings(*stored, *stocks);
        // Decides the `priced` flag: with only A in the stock list, holdings of A and B give A
        // true and B false. A set keeps this to one lookup per holding.
        QSet<QString> listed;
        for (const StockModel &stock : *stocks)
            listed.insert(stock.symbol);
        for (const PortfolioItem &item : std::as_const(*m_items))
            rows.append(PaperHoldingRow::of(item, listed.contains(item.symbol)));
    } else {
        // With no stock list yet the holdings are still shown as stored, each marked unpriced,
        // instead of waiting for prices.
        m_items = *stored;
        for (const PortfolioItem &item : *stored)
            rows.append(PaperHoldingRow::of(item, false));
    }
    m_rows.setRows(rows);
    Q_EMIT changed();
}

PaperSummaryView::PaperSummaryView(PaperPortfolioNotifier &portfolio, PaperPricedHoldings &holdings,
    PendingSettlementsNotifier &pending, QObject *parent)
    : QObject(parent), m_portfolio(portfolio), m_holdings(holdings), m_pending(pending)
{
    connect(&portfolio, &StateNotifier::stateChanged, this, &PaperSummaryView::update);
    connect(&holdings, &PaperPricedHoldings::changed, this, &PaperSummaryView::update);
    connect(&pending, &StateNotifier::stateChanged, this, &PaperSummaryView::update);
    update();
}

bool PaperSummaryView::loading() const
{
    return !m_summary && error().isEmpty();
}

QString PaperSummaryView::phaseName() const
{
    return loadPhaseName(loadPhase(m_summary.has_value(), !error().isEmpty(), false));
}

QString PaperSummaryView::error() const
{
    // The portfolio's error comes first because the lists repeat it when they have no portfolio;
    // theirs matter only once the portfolio itself was read.
    if (!m_portfolio.error().isEmpty())
        return m_portfolio.error();
    if (!m_holdings.error().isEmpty())
        return m_holdings.error();
    return m_pending.error();
}

PaperSummaryRow PaperSummaryView::row() const
{
    return PaperSummaryRow::of(m_summary.value_or(PaperTradingSummary {}));
}

// Three cases: a portfolio known to be absent gives an all-zero summary; all three parts present
// may give a new one; anything else leaves the last summary alone. changed() is sent in each case,
// since the error or the loading state may differ even when the figures do not.
void PaperSummaryView::update()
{
    // A failed read changes no figure: what was shown stays, with the error.
    if (m_portfolio.loaded() && !m_portfolio.present()) {
        m_summary = PaperTradingSummary {};
        m_inputs.reset();
    } else if (m_portfolio.present() && m_holdings.items() && m_pending.settlements()) {
        // Keeps the holdings as stored, not as priced. A new price therefore leaves `inputs` equal
        // to m_inputs and the summary follows it even during a read, while an order or a
        // settlement makes them differ and has to wait for the reads to end.
        Inputs inputs {*m_portfolio.portfolio(), *m_holdings.pricedFrom(), *m_pending.settlements()};
        const bool reading = m_portfolio.loading() || m_holdings.reading() || m_pending.loading();
        // A settlement or an order changes the three; until all are read
        // again the last figures stay, unless only the prices moved.
        if (!reading || inputs == m_inputs) {
            m_summary = computeSummary(m_portfolio.portfolio(), *m_holdings.items(), *m_pending.settlements());
            m_inputs = std::move(inputs);
        }
    }
    Q_EMIT changed();
}

// Sellable units.

PaperSellableUnits::PaperSellableUnits(
    QString symbol, PaperTradingRepository &repository, PaperPortfolioNotifier &portfolio, QObject *parent)
    : PaperPortfolioListBase(portfolio, parent), m_symbol(std::move(symbol)), m_repository(repository)
{
    follow();
}

// Ends in one of three states: a number read for this portfolio, 0 when there is known to be no
// portfolio, or no value when the answer is unknown. A failed read keeps the earlier number only
// if it was read for the same portfolio.
QCoro::Task<> PaperSellableUnits::load()
{
    if (m_portfolio.loading())
        co_return;
    const auto portfolio = m_portfolio.portfolio();
    if (!portfolio) {
        m_call.cancel();
        // Without a portfolio nothing can be sold; a failed portfolio read
        // says nothing of the units.
        if (m_portfolio.loaded())
            m_units = Decimal();
        else
            m_units.reset();
        m_readFor.clear();
        finishWith(m_portfolio.error());
        co_return;
    }
    auto result = co_await m_call.run(this, m_repository.getSellableUnits(portfolio->id, m_symbol));
    if (!result)
        co_return;
    if (result->ok()) {
        m_units = result->value();
        m_readFor = portfolio->id;
    } else if (m_readFor != portfolio->id) {
        m_units.reset(); // the 0 of no portfolio is no number of this one
    }
    finish(*result);
}

// Orders.

const QString PaperTradingActions::busyMessage = QStringLiteral("An order is already being placed. Please wait.");

PaperTradingActions::PaperTradingActions(PaperPortfolioNotifier &portfolio, PaperHoldingsNotifier &holdings,
    PaperTransactionsNotifier &transactions, PendingSettlementsNotifier &pending, PaperLeaderboardNotifier &leaderboard,
    PaperTradingRepository &repository, QObject *parent)
    : QObject(parent),
      m_portfolio(portfolio),
      m_holdings(holdings),
      m_transactions(transactions),
      m_pending(pending),
      m_leaderboard(leaderboard),
      m_repository(repository)
{
}

// Runs one order at a time. `order` is taken by value because its own coroutine reads its captures
// from the lambda object, which has to live in this frame until the order ends. The result or the
// exception reaches the caller in any case; the members are updated only if this object still
// exists.
template <typename Order> QCoro::Task<PendingSettlement> PaperTradingActions::guarded(Order order)
{
    if (m_busy)
        throw std::logic_error(busyMessage.toStdString());
    m_busy = true;
    m_error.clear();
    Q_EMIT changed();
    QPointer<PaperTradingActions> self(this);
    // Kept aside and rethrown at the end, so that the busy flag is cleared and the error stored on
    // failure as well.
    std::exception_ptr failure;
    PendingSettlement placed;
    try {
        // An order started during a portfolio read waits for it, so `order` sees the portfolio
        // that read ended with and not the one before.
        co_await m_portfolio.settled();
        placed = co_await order();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) {
        if (failure)
            std::rethrow_exception(failure);
        co_return placed;
    }
    // Cleared before changed() is sent, so a listener that reacts to the signal already finds the
    // next order allowed. m_error gets the same text that QML receives in the "error" key.
    m_busy = false;
    m_error = failure ? failureText(failure) : QString();
    // A failed order triggers no new reads; the lists stay as they are.
    if (!failure)
        afterOrder();
    Q_EMIT changed();
    if (failure)
        std::rethrow_exception(failure);
    co_return placed;
}

void PaperTradingActions::afterOrder()
{
    // The portfolio's new read is followed by the holdings, transactions and
    // pending settlements.
    m_portfolio.invalidate();
    m_leaderboard.invalidate();
}

QCoro::Task<PendingSettlement> PaperTradingActions::executeBuy(
    QString stockName, QString symbol, Decimal price, Decimal units)
{
    return guarded([this, stockName, symbol, price, units]() -> QCoro::Task<PendingSettlement> {
        // Looked up inside the lambda, and so after guarded() has waited for the portfolio, not
        // when the button was pressed. A missing or demonstration portfolio is refused here,
        // before anything is written.
        const auto portfolio = m_portfolio.portfolio();
        if (!portfolio || m_portfolio.isDemo())
            throw PaperTradingException("Paper trading not initialized. Please set your capital first.");
        co_return co_await m_repository.createBuySettlement(portfolio->id, stockName, symbol, price, units);
    });
}

QCoro::Task<PendingSettlement> PaperTradingActions::executeSell(
    QString stockName, QString symbol, Decimal price, Decimal units, Decimal wacc)
{
    return guarded([this, stockName, symbol, price, units, wacc]() -> QCoro::Task<PendingSettlement> {
        const auto portfolio = m_portfolio.portfolio();
        if (!portfolio || m_portfolio.isDemo())
            throw PaperTradingException("Paper trading not initialized");
        co_return co_await m_repository.createSellSettlement(portfolio->id, stockName, symbol, price, units, wacc);
    });
}

namespace {

// Adds the placed order to the usual "ok" and "error". A buy of 10 units of ABC reads "Buy order
// placed for 10 units of ABC. Settlement in T+2." The extra keys are missing when no order was
// placed, so QML should test "ok" first.
QVariantMap orderOutcome(const std::exception_ptr &failure, const std::optional<PendingSettlement> &placed)
{
    QVariantMap result = outcome(failure);
    if (placed) {
        const bool buy = placed->type == TransactionType::Buy;
        result.insert(QStringLiteral("message"),
            (buy ? QStringLiteral("Buy") : QStringLiteral("Sell")) + QStringLiteral(" order placed for ")
                + placed->units.toFixed(0) + QStringLiteral(" units of ") + placed->symbol
                + QStringLiteral(". Settlement in T+2."));
        result.insert(QStringLiteral("settlementId"), placed->id);
        result.insert(QStringLiteral("netAmount"), placed->netAmount.toDouble());
    }
    return result;
}

} // namespace

QCoro::QmlTask PaperTradingActions::buy(
    const QString &stockName, const QString &symbol, const QVariant &price, const QVariant &units)
{
    return [](QPointer<PaperTradingActions> self, QString stockName, QString symbol, QVariant price,
               QVariant units) -> QCoro::Task<QVariantMap> {
        std::exception_ptr failure;
        std::optional<PendingSettlement> placed;
        try {
            // Both amounts are checked before the order starts, so an unreadable one does not set
            // the busy state. If both are unreadable the price is the one reported.
            const Decimal p = requireAmount(price, "Please enter a valid price");
            const Decimal u = requireAmount(units, "Please enter a valid quantity");
            if (self)
                placed = co_await self->executeBuy(stockName, symbol, p, u);
        } catch (...) {
            failure = std::current_exception();
        }
        co_return orderOutcome(failure, placed);
    }(this, stockName, symbol, price, units);
}

QCoro::QmlTask PaperTradingActions::sell(
    const QString &stockName, const QString &symbol, const QVariant &price, const QVariant &units, const QVariant &wacc)
{
    return [](QPointer<PaperTradingActions> self, QString stockName, QString symbol, QVariant price, QVariant units,
               QVariant wacc) -> QCoro::Task<QVariantMap> {
        std::exception_ptr failure;
        std::optional<PendingSettlement> placed;
        try {
            const Decimal p = requireAmount(price, "Please enter a valid price");
            const Decimal u = requireAmount(units, "Please enter a valid quantity");
            // Unlike price and units, an unreadable cost per unit does not stop the sale; it is
            // passed on as 0.
            const Decimal w = amountOf(wacc).value_or(Decimal());
            if (self)
                placed = co_await self->executeSell(stockName, symbol, p, u, w);
        } catch (...) {
            failure = std::current_exception();
        }
        co_return orderOutcome(failure, placed);
    }(this, stockName, symbol, price, units, wacc);
}

// A preview for the order form that places nothing. An empty map means there is nothing to show:
// an amount is unreadable, the order would be refused, or the charges are out of range. Any type
// other than "sell" is charged as a buy, and a missing wacc counts as 0.
QVariantMap PaperTradingActions::charges(
    const QString &type, const QVariant &price, const QVariant &units, const QVariant &wacc) const
{
    const auto p = amountOf(price);
    const auto u = amountOf(units);
    if (!p || !u || !PaperTradingRepository::orderInputError(*p, *u).isEmpty())
        return {};
    const auto charges = PaperTradingRepository::chargesIfInRange(
        type == QLatin1String("sell") ? TransactionType::Sell : TransactionType::Buy, *p, *u,
        amountOf(wacc).value_or(Decimal()));
    if (!charges)
        return {};
    const CommissionBreakdown &c = *charges;
    return {{QStringLiteral("amount"), c.amount.toDouble()}, {QStringLiteral("brokerage"), c.brokerage.toDouble()},
        {QStringLiteral("sebonFee"), c.sebonFee.toDouble()}, {QStringLiteral("dpCharge"), c.dpCharge.toDouble()},
        {QStringLiteral("capitalGainsTax"), c.cgt.toDouble()}, {QStringLiteral("totalFees"), c.total.toDouble()},
        {QStringLiteral("netAmount"), c.netAmount().toDouble()}};
}

// The quantity is checked before the price, so with both fields unreadable the user is asked for
// the quantity. Amounts that can be read go on to the repository's own rule; an empty text means
// no error.
QString PaperTradingActions::orderInputError(const QVariant &price, const QVariant &units) const
{
    const auto u = amountOf(units);
    if (!u)
        return QStringLiteral("Please enter a valid quantity");
    const auto p = amountOf(price);
    if (!p)
        return QStringLiteral("Please enter a valid price");
    return PaperTradingRepository::orderInputError(*p, *u);
}

// Leaderboard.

PaperLeaderboardNotifier::PaperLeaderboardNotifier(
    PaperTradingRepository &repository, FirebaseAuth &auth, QObject *parent)
    : StateNotifier(parent), m_repository(repository), m_auth(auth)
{
    reload();
}

// Rebuilds every row from all entries loaded so far, not just the newest page, so that places are
// counted from the top and a tie across two pages still shares one place.
void PaperLeaderboardNotifier::show()
{
    const auto user = m_auth.currentUser();
    const QString me = user ? user->uid : QString();
    const QList<int> places = leaderboardPlaces(m_entries);
    QList<LeaderboardRow> rows;
    rows.reserve(m_entries.size());
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const LeaderboardEntry &e = m_entries[i];
        rows.append(LeaderboardRow {e.userId, e.displayName, e.totalProfit.toDouble(), e.profitPercentage.toDouble(),
            e.totalTrades, e.initialCapital.toDouble(), e.currentWorth.toDouble(), e.updatedAt, places[i],
            !me.isEmpty() && e.userId == me});
    }
    m_rows.setRows(rows);
}

QCoro::Task<> PaperLeaderboardNotifier::load()
{
    // As in the order book, a page that got no result leaves this set, so a fresh load has to
    // clear it.
    m_loadingMore = false;
    m_moreError.clear();
    auto result = co_await m_call.run(this, m_repository.getLeaderboard());
    if (!result)
        co_return;
    if (result->ok()) {
        m_entries = result->value().rows;
        m_cursor = result->value().lastDoc;
        m_hasMore = result->value().hasMore;
        show();
    } else {
        m_hasMore = false;
    }
    finish(*result);
}

// Works like the order book's paging, except that no portfolio is needed. Entries already shown
// stay when a page fails, and the unchanged cursor lets retryMore() ask for that page again.
QCoro::Task<> PaperLeaderboardNotifier::nextPage()
{
    if (!m_hasMore || m_loadingMore || loading())
        co_return;
    m_loadingMore = true;
    notify();
    auto result = co_await m_call.run(this, m_repository.getLeaderboard(m_cursor));
    if (!result)
        co_return;
    m_loadingMore = false;
    if (result->ok()) {
        m_entries += result->value().rows;
        m_cursor = result->value().lastDoc;
        m_hasMore = result->value().hasMore;
        show();
    } else {
        m_hasMore = false;
        m_moreError = result->error();
    }
    notify();
}

QCoro::QmlTask PaperLeaderboardNotifier::loadMore()
{
    return nextPage();
}

QCoro::QmlTask PaperLeaderboardNotifier::retryMore()
{
    if (!m_moreError.isEmpty()) {
        m_moreError.clear();
        m_hasMore = true;
    }
    return nextPage();
}

PaperCurrentUserRank::PaperCurrentUserRank(PaperTradingRepository &repository, QObject *parent)
    : StateNotifier(parent), m_repository(repository)
{
    reload();
}

QCoro::Task<> PaperCurrentUserRank::load()
{
    auto result = co_await m_call.run(this, m_repository.getCurrentUserRank());
    if (!result)
        co_return;
    // After a failed read the last known rank stays, with the error beside it.
    if (result->ok())
        m_rank = result->value();
    finish(*result);
}

PaperShowNameChoice::PaperShowNameChoice(
    PaperTradingRepository &repository, PaperLeaderboardNotifier &leaderboard, QObject *parent)
    : StateNotifier(parent), m_repository(repository), m_leaderboard(leaderboard)
{
    reload();
}

QCoro::Task<> PaperShowNameChoice::load()
{
    auto result = co_await m_call.run(this, m_repository.getLeaderboardVisibility());
    if (!result)
        co_return;
    if (result->ok())
        m_showName = result->value();
    finish(*result);
}

// The choice is stored first and shown only once that has succeeded, so a failure leaves the old
// value in place. The leaderboard is then invalidated because its loaded entries still carry the
// names from before the change.
QCoro::QmlTask PaperShowNameChoice::setShowName(bool showName)
{
    return [](QPointer<PaperShowNameChoice> self, bool showName) -> QCoro::Task<QVariantMap> {
        std::exception_ptr failure;
        try {
            if (self) {
                co_await self->m_repository.updateLeaderboardVisibility(showName);
                // Tested again because the object may have gone during the await.
                if (self) {
                    self->m_showName = showName;
                    self->notify();
                    self->m_leaderboard.invalidate();
                }
            }
        } catch (...) {
            failure = std::current_exception();
        }
        co_return outcome(failure);
    }(this, showName);
}

// The market-open rule.

PaperMarketOpen::PaperMarketOpen(MarketSummaryStream &stream, Clock &clock, QObject *parent)
    : QObject(parent), m_stream(stream), m_clock(clock)
{
    connect(&stream, &MarketSummaryStream::summaryChanged, this, &PaperMarketOpen::tick);
    connect(&stream, &MarketSummaryStream::ended, this, &PaperMarketOpen::tick);
    // Without a usable summary the answer depends on the time alone, and no signal marks the
    // opening or closing hour. This timer notices it within about 30 seconds.
    m_timer = clock.repeating(std::chrono::seconds(30), [this] { tick(); });
    m_open = isOpen();
}

PaperMarketOpen::~PaperMarketOpen() = default;

// The summary's status wins over the clock whenever there is one. Only the exact text "open"
// counts as open: "closed" gives false even during trading hours, and so would "Open". Without a
// status the result comes from `now`.
bool PaperMarketOpen::isOpen(const std::optional<QString> &summaryStatus, const QDateTime &now)
{
    if (summaryStatus)
        return *summaryStatus == QLatin1String("open");
    return MarketIndexUtils::getMarketStatus(now) == QLatin1String("Market Open");
}

bool PaperMarketOpen::isOpen() const
{
    const auto &latest = m_stream.latest();
    // A failed stream falls back on the clock, as before the first summary.
    const bool useSummary = latest && !m_stream.isEnded();
    return isOpen(useSummary ? std::optional<QString>(latest->marketStatus) : std::nullopt, m_clock.now());
}

// Chooses its source by the same test as isOpen(), so the message and the open state come from the
// same place.
QString PaperMarketOpen::statusMessage() const
{
    const auto &latest = m_stream.latest();
    if (latest && !m_stream.isEnded())
        return latest->marketStatusMessage;
    return MarketIndexUtils::getMarketStatus(m_clock.now());
}

void PaperMarketOpen::tick()
{
    const bool open = isOpen();
    if (open != m_open) {
        m_open = open;
    }
    // Sent on every tick, even when m_open is unchanged, because the status message can change
    // while the market stays open or closed.
    Q_EMIT changed();
}

} // namespace tessaron

#include "moc_papertrading.cpp"
