/*
 * Holds the chain of notifiers behind the classic portfolio screens, each turning store reads into
 * rows for QML. Control runs downwards: a published portfolio list leads to a default selection, a
 * changed selection makes the holdings and transactions load again, and changed holdings drive the
 * summary and sector views. Price ticks enter at the holdings, which are valued again from a
 * cached store answer without a new read. Writes go to the repository first and the affected lists
 * are read back afterwards, so rows come from stored data. The task methods throw on failure,
 * while their QML counterparts turn the failure into text.
 */
#include "market/portfolio_state/classicportfolio.h"

#include "core/base/detached.h"
#include "market/portfolio_state/stockpricefeed.h"
#include "market/repositories/portfolioexception.h"
#include "market/repositories/portfoliorepository.h"

#include <QPointer>
#include <QTimer>
#include <QVariantMap>

#include <exception>
#include <utility>

namespace tessaron {
namespace {

// A QML command: the failure's sentence, or empty. The store's own
// refusals are written for users and shown as they are.
QCoro::Task<QString> sentenceOf(QCoro::Task<> task)
{
    // Awaiting inside the try covers failures at any point of the task, not only those before its
    // first suspension. An empty sentence means success, so QML needs no separate flag.
    try {
        co_await std::move(task);
    } catch (const PortfolioException &error) {
        co_return error.toString();
    } catch (...) {
        co_return safeErrorMessage(std::current_exception());
    }
    co_return QString();
}

// A store write awaited to its own end: its failure, or none. Each write
// reports its own outcome, also one overtaken by a later write (a second tap
// while the first waits), so a failure never passes as a success.
struct WriteOutcome {
    std::exception_ptr failure; // a task cannot carry an exception_ptr itself
};

// Returns the failure as a value instead of throwing it, so the caller can first clear its busy
// state and then rethrow. The caller must look at the failure field, as nothing else reports it.
QCoro::Task<WriteOutcome> outcomeOf(QCoro::Task<> write)
{
    try {
        co_await std::move(write);
    } catch (...) {
        co_return WriteOutcome {std::current_exception()};
    }
    co_return WriteOutcome {};
}

QList<ClassicTransactionRow> transactionRows(const QList<StockTransaction> &transactions)
{
    QList<ClassicTransactionRow> rows;
    rows.reserve(transactions.size());
    for (const StockTransaction &transaction : transactions)
        rows.append(ClassicTransactionRow::of(transaction));
    return rows;
}

} // namespace

// --- PortfoliosNotifier ---

PortfoliosNotifier::PortfoliosNotifier(PortfolioRepository &repository, QObject *parent)
    : StateNotifier(parent), m_repository(repository)
{
    reload();
}

QCoro::Task<> PortfoliosNotifier::load()
{
    // An empty result ends the load with nothing published and the state untouched; only an
    // answer, good or failed, goes on.
    auto result = co_await m_call.run(this, m_repository.getPortfolios());
    if (!result)
        co_return;
    if (result->ok()) {
        // Only real portfolios pass, so the default selection and the lookup of the selected
        // portfolio never see another type.
        QList<Portfolio> real;
        for (const Portfolio &portfolio : result->value()) {
            if (portfolio.type == PortfolioType::Real)
                real.append(portfolio);
        }
        QList<ClassicPortfolioRow> rows;
        for (const Portfolio &portfolio : real)
            rows.append(ClassicPortfolioRow::of(portfolio));
        m_portfolios = std::move(real);
        m_rows.setRows(rows);
    } else {
        // No list at all marks a failed read, which readers can tell from an empty list, the
        // answer when there are no real portfolios.
        m_portfolios.reset();
        m_rows.setRows({});
    }
    finish(*result);
    // Emitted after finish(), so that listeners meet the settled state, and only when there is a
    // list; a failed read therefore never triggers a default selection.
    if (m_portfolios)
        Q_EMIT listPublished();
}

QCoro::Task<> PortfoliosNotifier::reloadAfterWrite()
{
    setLoading(true);
    co_await load();
}

QCoro::Task<Portfolio> PortfoliosNotifier::createPortfolio(QString name, quint32 colorValue)
{
    // The notifier may be destroyed while the store works. The guard then skips the reload, yet
    // the caller still gets the created portfolio, because the write itself succeeded.
    QPointer<PortfoliosNotifier> self(this);
    Portfolio created = co_await m_repository.createPortfolio(std::move(name), colorValue);
    if (self)
        co_await reloadAfterWrite();
    co_return created;
}

QCoro::Task<> PortfoliosNotifier::updatePortfolio(QString portfolioId, QString name)
{
    QPointer<PortfoliosNotifier> self(this);
    co_await m_repository.updatePortfolio(std::move(portfolioId), std::move(name));
    if (self)
        co_await reloadAfterWrite();
}

QCoro::Task<> PortfoliosNotifier::deletePortfolio(QString portfolioId)
{
    // Same guard as in createPortfolio(): a failed write throws at the await, so the list is read
    // again only after a success.
    QPointer<PortfoliosNotifier> self(this);
    co_await m_repository.deletePortfolio(std::move(portfolioId));
    if (self)
        co_await reloadAfterWrite();
}

QCoro::Task<> PortfoliosNotifier::updatePortfolioColor(QString portfolioId, quint32 colorValue)
{
    QPointer<PortfoliosNotifier> self(this);
    co_await m_repository.updatePortfolioColor(std::move(portfolioId), colorValue);
    if (self)
        co_await reloadAfterWrite();
}

QCoro::QmlTask PortfoliosNotifier::create(const QString &name, quint32 colorValue)
{
    // The lambda captures nothing and takes everything as parameters, because parameters are
    // copied into the coroutine frame, while captures would die with the temporary lambda at the
    // first suspension.
    return [](PortfoliosNotifier *self, QString name, quint32 colorValue) -> QCoro::Task<QVariantMap> {
        try {
            const Portfolio created = co_await self->createPortfolio(std::move(name), colorValue);
            // Both keys are present in every answer: success gives an id and an empty error,
            // failure an empty id and the sentence.
            co_return QVariantMap {{QStringLiteral("id"), created.id}, {QStringLiteral("error"), QString()}};
        } catch (const PortfolioException &error) {
            co_return QVariantMap {{QStringLiteral("id"), QString()}, {QStringLiteral("error"), error.toString()}};
        } catch (...) {
            co_return QVariantMap {{QStringLiteral("id"), QString()},
                {QStringLiteral("error"), safeErrorMessage(std::current_exception())}};
        }
    }(this, name, colorValue);
}

QCoro::QmlTask PortfoliosNotifier::rename(const QString &portfolioId, const QString &name)
{
    // updatePortfolio() takes its strings by value, so the references passed in from QML need not
    // outlive this call.
    return sentenceOf(updatePortfolio(portfolioId, name));
}

QCoro::QmlTask PortfoliosNotifier::remove(const QString &portfolioId)
{
    return sentenceOf(deletePortfolio(portfolioId));
}

QCoro::QmlTask PortfoliosNotifier::recolor(const QString &portfolioId, quint32 colorValue)
{
    return sentenceOf(updatePortfolioColor(portfolioId, colorValue));
}

// --- SelectedPortfolioIdNotifier ---

SelectedPortfolioIdNotifier::SelectedPortfolioIdNotifier(PortfoliosNotifier &portfolios, QObject *parent)
    : QObject(parent), m_portfolios(portfolios)
{
    // Connected before the direct call below, so a list published later is not missed either.
    connect(&m_portfolios, &PortfoliosNotifier::listPublished, this, &SelectedPortfolioIdNotifier::onListPublished);
    // A list that came before this notifier (a read answered at once) counts
    // as published now.
    onListPublished();
}

void SelectedPortfolioIdNotifier::select(const QString &portfolioId)
{
    // An empty id from QML means no selection and is stored as none, so hasSelection-style checks
    // need no second test for empty text. Selecting the current id again emits nothing and thus
    // causes no reload.
    std::optional<QString> id = portfolioId.isEmpty() ? std::nullopt : std::optional<QString>(portfolioId);
    if (id == m_id)
        return;
    m_id = std::move(id);
    Q_EMIT changed();
}

void SelectedPortfolioIdNotifier::clear()
{
    // The selection stays empty until select() is called or the next list is published, which
    // picks a default again.
    select(QString());
}

void SelectedPortfolioIdNotifier::onListPublished()
{
    const auto &list = m_portfolios.portfolios();
    if (m_id || !list || list->isEmpty())
        return;
    // The default is chosen on a later turn of the event loop, after the current signal has been
    // handled, and the conditions are tested again there. If the list is A, B and the user selects
    // B before the timer fires, m_id is set and A is not forced on them. With this object as
    // context, the timer is dropped if the notifier is destroyed.
    QTimer::singleShot(0, this, [this] {
        const auto &now = m_portfolios.portfolios();
        if (!m_id && now && !now->isEmpty())
            select(now->first().id);
    });
}

// --- SelectedPortfolio ---

SelectedPortfolio::SelectedPortfolio(
    PortfoliosNotifier &portfolios, SelectedPortfolioIdNotifier &selection, QObject *parent)
    : QObject(parent), m_portfolios(portfolios), m_selection(selection)
{
    connect(&m_portfolios, &StateNotifier::stateChanged, this, &SelectedPortfolio::update);
    connect(&m_selection, &SelectedPortfolioIdNotifier::changed, this, &SelectedPortfolio::update);
    update();
}

void SelectedPortfolio::update()
{
    const auto &list = m_portfolios.portfolios();
    std::optional<Portfolio> value;
    // A list that stands beside an error gives no portfolio, as does a missing list.
    if (list && m_portfolios.error().isEmpty())
        value = ClassicValuation::selectedPortfolio(*list, m_selection.selectedId());
    // The portfolio list signals for loading changes too; comparing values keeps those from
    // reaching the listeners of this object.
    if (value == m_value)
        return;
    m_value = std::move(value);
    Q_EMIT changed();
}

// --- PortfolioNotifier ---

PortfolioNotifier::PortfolioNotifier(
    PortfolioRepository &repository, SelectedPortfolioIdNotifier &selection, StockPriceFeed &stocks, QObject *parent)
    : StateNotifier(parent), m_repository(repository), m_selection(selection), m_stocks(stocks)
{
    // Taken before the connections and the first load, so that stocks() has an answer from the
    // start.
    m_lastStocks = m_stocks.current();
    connect(&m_selection, &SelectedPortfolioIdNotifier::changed, this, &PortfolioNotifier::onSelectionChanged);
    connect(&m_stocks, &StockPriceFeed::published, this, &PortfolioNotifier::onStocksPublished);
    // Nothing selected, the holdings follow the list: its failure, or its answer.
    connect(&m_selection.portfolios(), &StateNotifier::stateChanged, this, [this] {
        if (!m_selection.hasSelection())
            reload();
    });
    reload();
}

QList<StockModel> PortfolioNotifier::stocks() const
{
    return m_lastStocks.value_or(QList<StockModel>());
}

void PortfolioNotifier::updatePreview()
{
    QList<ClassicHoldingRow> held;
    QList<ClassicHoldingRow> soldOut;
    // Held stocks come first, sold-out ones after, each group in its given order. With units A 0,
    // B 5, C 3 the sequence is B, C, A, and the preview shows B and C. A shorter list simply gives
    // fewer rows.
    for (const PortfolioItem &item : m_items.value_or(QList<PortfolioItem>()))
        (item.currentUnits > Decimal() ? held : soldOut).append(ClassicHoldingRow::of(item));
    held.append(soldOut);
    // Keyed rows: a live tick updates the shown rows in place.
    m_preview.setRows(held.mid(0, 2));
}

void PortfolioNotifier::onSelectionChanged()
{
    // Another portfolio's holdings are not shown while this one's load.
    m_items.reset();
    m_rows.setRows({});
    updatePreview();
    // Lets the next load use the cache. Going from A to B and back before B has answered finds the
    // cache still holding A, so A appears without a store read.
    m_keepCache = true;
    reload();
}

void PortfolioNotifier::refreshHoldings()
{
    // The stored holdings may have changed, so the flag is cleared and load() drops the cache and
    // asks the store.
    m_keepCache = false;
    reload();
}

QCoro::Task<> PortfolioNotifier::load()
{
    // The flag counts for one load only: exchange() resets it, so a plain reload() reads the store
    // unless a selection change asked otherwise.
    const bool keepCache = std::exchange(m_keepCache, false);
    if (!keepCache) {
        m_cache.reset();
        m_cachedFor.reset();
    }
    const std::optional<QString> id = m_selection.selectedId();
    if (!id) {
        // The call for an earlier selection is cancelled first, so that its answer does not
        // replace what is set here. With nothing selected, a failed portfolio list passes its
        // error on; otherwise the holdings are an empty list, which still counts as a value.
        m_call.cancel();
        const PortfoliosNotifier &portfolios = m_selection.portfolios();
        if (portfolios.phase() == LoadPhase::failed) {
            m_items.reset();
            m_rows.setRows({});
            updatePreview();
            finishWith(portfolios.error());
            co_return;
        }
        publish({});
        finishWith(QString());
        co_return;
    }
    // The cache serves only the portfolio it was read for. publish() values it afresh, so cached
    // holdings still get current prices.
    if (m_cache && m_cachedFor == id) {
        m_call.cancel();
        publish(*m_cache);
        finishWith(QString());
        co_return;
    }
    auto result = co_await m_call.run(this, m_repository.getPortfolioItems(*id));
    if (!result)
        co_return;
    if (result->ok()) {
        // The cache keeps the items as stored, before prices are merged in. Each later valuation
        // thus starts from the stored figures and not from an earlier valuation. A failed read
        // leaves the cache and its id as they were.
        m_cache = result->value();
        m_cachedFor = id;
        publish(*m_cache);
    } else {
        m_items.reset();
        m_rows.setRows({});
        updatePreview();
    }
    finish(*result);
}

// Values the stored items with the current prices and replaces items, rows and preview together.
// It signals no state change itself: callers follow it with finishWith(), finish() or notify().
void PortfolioNotifier::publish(const QList<PortfolioItem> &stored)
{
    m_lastStocks = m_stocks.current();
    QList<PortfolioItem> valued = stored.isEmpty()
        ? stored
        : ClassicValuation::mergeWithStockData(stored, m_lastStocks.value_or(QList<StockModel>()));
    QList<ClassicHoldingRow> rows;
    rows.reserve(valued.size());
    for (const PortfolioItem &item : valued)
        rows.append(ClassicHoldingRow::of(item));
    // Must come before updatePreview(), which reads m_items.
    m_items = std::move(valued);
    m_rows.setRows(rows);
    updatePreview();
}

void PortfolioNotifier::onStocksPublished()
{
    std::optional<QList<StockModel>> list = m_stocks.current();
    // Exchanged before the early returns, so the remembered list follows the feed even when
    // nothing is selected or no holdings are cached.
    std::optional<QList<StockModel>> previous = std::exchange(m_lastStocks, list);
    if (!list)
        return;
    // A cheap identity test, not a comparison of contents: an equal but separate copy still leads
    // to a new valuation. It also skips a list that publish() has already used.
    if (previous && previous->isSharedWith(*list))
        return; // the very same list: nothing moved
    // Holdings still loading for a new selection are left alone; the cache may belong to the
    // previous portfolio, and load() will value the new ones itself.
    if (!m_selection.selectedId() || !m_cache || m_cache->isEmpty() || m_cachedFor != m_selection.selectedId())
        return;
    publish(*m_cache);
    notify();
}

void PortfolioNotifier::afterWrite(bool failed)
{
    if (failed)
        finishWith(QString()); // the shown holdings stay; only the busy state goes
    else
        refreshHoldings();
}

QCoro::Task<> PortfolioNotifier::deletePortfolioItem(QString portfolioId, QString symbol)
{
    setLoading(true);
    QPointer<PortfolioNotifier> self(this);
    // The failure comes back as a value, so afterWrite() can end the busy state before the rethrow
    // hands it to the caller. If the notifier is gone by then, the caller still learns the
    // outcome.
    QCoro::Task<WriteOutcome> written
        = outcomeOf(m_repository.deletePortfolioItem(std::move(portfolioId), std::move(symbol)));
    const std::exception_ptr failure = (co_await std::move(written)).failure;
    if (self)
        self->afterWrite(failure != nullptr);
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<> PortfolioNotifier::recalculateAllHoldings()
{
    // With nothing selected no write is made and the task ends normally, which recalculate()
    // reports as an empty sentence. The id is copied here, so a selection change during the write
    // does not redirect it.
    const std::optional<QString> id = m_selection.selectedId();
    if (!id)
        co_return;
    setLoading(true);
    QPointer<PortfolioNotifier> self(this);
    QCoro::Task<WriteOutcome> written = outcomeOf(m_repository.recalculateAllHoldings(*id));
    const std::exception_ptr failure = (co_await std::move(written)).failure;
    if (self)
        self->afterWrite(failure != nullptr);
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::QmlTask PortfolioNotifier::removeHolding(const QString &portfolioId, const QString &symbol)
{
    return sentenceOf(deletePortfolioItem(portfolioId, symbol));
}

QCoro::QmlTask PortfolioNotifier::recalculate()
{
    return sentenceOf(recalculateAllHoldings());
}

// --- PortfolioSummaryView ---

PortfolioSummaryView::PortfolioSummaryView(PortfolioNotifier &holdings, QObject *parent)
    : QObject(parent), m_holdings(holdings)
{
    // The view stores no figures; it passes the signal on, and summary() and figures() compute
    // from the holdings whenever they are asked.
    connect(&m_holdings, &StateNotifier::stateChanged, this, &PortfolioSummaryView::changed);
}

std::optional<PortfolioSummary> PortfolioSummaryView::summary() const
{
    if (!m_holdings.hasValue())
        return std::nullopt;
    return ClassicValuation::summaryFromItems(*m_holdings.items());
}

ClassicSummaryFigures PortfolioSummaryView::figures() const
{
    const auto sum = summary();
    if (!sum)
        return {};
    // Sold-out items enter the summary but not this count: units of 10, 0 and 5 give a held count
    // of 2.
    int held = 0;
    for (const PortfolioItem &item : *m_holdings.items())
        held += item.currentUnits > Decimal() ? 1 : 0;
    return ClassicSummaryFigures::of(*sum, held);
}

// --- SectorAllocationView ---

SectorAllocationView::SectorAllocationView(PortfolioNotifier &holdings, StockPriceFeed &stocks, QObject *parent)
    : QObject(parent), m_holdings(holdings), m_stocks(stocks)
{
    // Both sources matter, since the allocation is computed from the items and the stock list
    // together. One price tick can arrive through both signals; the comparison in update() keeps
    // the second silent when the sectors are equal.
    connect(&m_holdings, &StateNotifier::stateChanged, this, &SectorAllocationView::update);
    connect(&m_stocks, &StockPriceFeed::published, this, &SectorAllocationView::update);
    update();
}

void SectorAllocationView::update()
{
    // Holdings without a value count as empty, so the sectors of a failed or cleared portfolio do
    // not linger.
    const QList<PortfolioItem> items = m_holdings.hasValue() ? *m_holdings.items() : QList<PortfolioItem>();
    const QList<StockModel> stocks = m_stocks.current().value_or(QList<StockModel>());
    QList<SectorAllocation> sectors = ClassicValuation::sectorAllocation(items, stocks);
    if (sectors == m_sectors)
        return;
    m_sectors = std::move(sectors);
    QList<ClassicSectorRow> rows;
    for (const SectorAllocation &share : m_sectors)
        rows.append(ClassicSectorRow::of(share));
    m_rows.setRows(rows);
    Q_EMIT changed();
}

// --- TransactionsNotifier ---

TransactionsNotifier::TransactionsNotifier(QString symbol, PortfolioRepository &repository,
    SelectedPortfolioIdNotifier &selection, PortfolioNotifier &holdings, QObject *parent)
    : StateNotifier(parent),
      m_symbol(std::move(symbol)),
      m_repository(repository),
      m_selection(selection),
      m_holdings(holdings)
{
    connect(&m_selection, &SelectedPortfolioIdNotifier::changed, this, [this] { reload(); });
    reload();
}

QCoro::Task<> TransactionsNotifier::load()
{
    const std::optional<QString> id = m_selection.selectedId();
    if (!id) {
        // Cancelled before the empty list is shown, so that a read begun for the previous
        // selection does not fill it again.
        m_call.cancel();
        show({});
        finishWith(QString());
        co_return;
    }
    co_await readFor(*id);
}

// Takes the portfolio as a parameter instead of asking the selection, because write() reads back
// the portfolio it wrote to.
QCoro::Task<> TransactionsNotifier::readFor(QString portfolioId)
{
    auto result = co_await m_call.run(this, m_repository.getTransactions(std::move(portfolioId), m_symbol));
    if (!result)
        co_return;
    // A failed read empties the list before finish() reports the error, so old rows never stand
    // beside it.
    show(result->ok() ? result->value() : QList<StockTransaction>());
    finish(*result);
}

void TransactionsNotifier::show(QList<StockTransaction> transactions)
{
    // The rows are built before the move, which leaves the parameter without its contents.
    m_rows.setRows(transactionRows(transactions));
    m_transactions = std::move(transactions);
}

// Common path of add, update and delete: write, read the transactions again, then refresh the
// holdings that depend on them. The order matters, since the store must have the change before
// either read.
QCoro::Task<> TransactionsNotifier::write(Write kind, StockTransaction transaction)
{
    setLoading(true);
    const QString portfolioId = transaction.portfolioId;
    QCoro::Task<> task = kind == Write::Add ? m_repository.addTransaction(transaction)
        : kind == Write::Update             ? m_repository.updateTransaction(transaction)
                                : m_repository.deleteTransaction(transaction.id, portfolioId, transaction.symbol);
    QPointer<TransactionsNotifier> self(this);
    QCoro::Task<WriteOutcome> written = outcomeOf(std::move(task));
    const std::exception_ptr failure = (co_await std::move(written)).failure;
    // After a failed write nothing is read again: the shown transactions stay, the busy state ends
    // and the caller gets the exception.
    if (failure) {
        if (self)
            finishWith(QString());
        std::rethrow_exception(failure);
    }
    if (!self)
        co_return;
    // The written transaction's own portfolio, whatever is selected now.
    co_await readFor(portfolioId);
    // Tested again because readFor() suspends too, and the notifier may have been destroyed in the
    // meantime.
    if (self)
        m_holdings.refreshHoldings();
}

QCoro::Task<> TransactionsNotifier::addTransaction(StockTransaction transaction)
{
    return write(Write::Add, std::move(transaction));
}

QCoro::Task<> TransactionsNotifier::updateTransaction(StockTransaction transaction)
{
    return write(Write::Update, std::move(transaction));
}

QCoro::Task<> TransactionsNotifier::deleteTransaction(StockTransaction transaction)
{
    return write(Write::Delete, std::move(transaction));
}

QCoro::QmlTask TransactionsNotifier::remove(const QString &transactionId)
{
    // QML passes only an id, but the delete also needs the portfolio and symbol, so the
    // transaction is looked up among those shown. It is passed on by value, so replacing
    // m_transactions during the write does no harm.
    for (const StockTransaction &transaction : std::as_const(m_transactions)) {
        if (transaction.id == transactionId)
            return sentenceOf(deleteTransaction(transaction));
    }
    // An id that is not in the list starts no write; a task that is already finished yields the
    // empty sentence.
    return sentenceOf([]() -> QCoro::Task<> { co_return; }());
}

// --- AllPortfolioTransactions ---

AllPortfolioTransactions::AllPortfolioTransactions(
    PortfolioRepository &repository, SelectedPortfolioIdNotifier &selection, QObject *parent)
    : StateNotifier(parent), m_repository(repository), m_selection(selection)
{
    connect(&m_selection, &SelectedPortfolioIdNotifier::changed, this, [this] { reload(); });
    reload();
}

// Reads the selected portfolio's transactions for every stock, where TransactionsNotifier asks for
// one symbol.
QCoro::Task<> AllPortfolioTransactions::load()
{
    const std::optional<QString> id = m_selection.selectedId();
    if (!id) {
        m_call.cancel();
        m_transactions.clear();
        m_rows.setRows({});
        finishWith(QString());
        co_return;
    }
    auto result = co_await m_call.run(this, m_repository.getAllTransactions(*id));
    if (!result)
        co_return;
    // The rows are built from the member just set, so list and rows match, and both are empty
    // after a failure.
    m_transactions = result->ok() ? result->value() : QList<StockTransaction>();
    m_rows.setRows(transactionRows(m_transactions));
    finish(*result);
}

} // namespace tessaron

#include "moc_classicportfolio.cpp"
