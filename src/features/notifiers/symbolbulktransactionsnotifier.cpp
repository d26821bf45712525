/*
 * Fetches one symbol's bulk trades page by page and publishes them as a single state value. The
 * constructor and refresh load page 1 under a new generation number, while loadMore keeps the
 * current number and appends to the shown rows. After its wait, each load checks that the notifier
 * still lives and that its number is still current before it touches the state.
 */
#include "features/notifiers/symbolbulktransactionsnotifier.h"

#include "core/base/detached.h"
#include "core/base/errortext.h"

#include <QPointer>

namespace tessaron {

SymbolBulkTransactionsNotifier::SymbolBulkTransactionsNotifier(
    std::shared_ptr<BulkTransactionsRepository> repository, QString symbol, QObject *parent)
    : QObject(parent), m_repository(std::move(repository)), m_symbol(std::move(symbol))
{
    // A QCoro task runs at once up to its first wait, so the request starts inside the
    // constructor.
    startDetached(loadFirstPage());
}

SymbolBulkTransactionsNotifier::~SymbolBulkTransactionsNotifier() = default;

void SymbolBulkTransactionsNotifier::setState(SymbolBulkTransactionsState state)
{
    if (state == m_state)
        return;
    m_state = std::move(state);
    Q_EMIT stateChanged();
}

QCoro::Task<> SymbolBulkTransactionsNotifier::loadFirstPage()
{
    // Raising the number outdates every load still waiting: when refresh moves it from 1 to 2, a
    // reply requested under 1 is dropped.
    const quint64 generation = ++m_generation;
    QPointer<SymbolBulkTransactionsNotifier> self(this);
    // The coroutine's own share keeps the repository alive if the notifier is deleted during the
    // wait.
    const std::shared_ptr<BulkTransactionsRepository> repository = m_repository;
    std::optional<BulkTransactionsResult> page;
    QString failure;
    try {
        QCoro::Task<BulkTransactionsResult> fetch = repository->fetchBulkTransactions(1, PageSize, {}, m_symbol);
        page = co_await std::move(fetch);
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    // The order matters: m_generation may be read only once self shows that the notifier still
    // exists.
    if (!self || generation != m_generation)
        co_return;
    SymbolBulkTransactionsState next;
    next.isLoading = false;
    if (page) {
        next.transactions = std::move(page->items);
        next.hasMore = page->hasMore;
        next.currentPage = page->currentPage;
        next.totalPages = page->totalPages;
        next.totalItems = page->totalItems;
    } else {
        next.error = failure;
    }
    setState(std::move(next));
}

QCoro::Task<> SymbolBulkTransactionsNotifier::loadMore()
{
    // No wait lies between this check and setting isLoadingMore, so two quick calls cannot fetch
    // the same page twice.
    if (m_state.isLoadingMore || !m_state.hasMore || m_state.isLoading)
        co_return;
    const quint64 generation = m_generation;
    SymbolBulkTransactionsState loading = m_state;
    loading.isLoadingMore = true;
    setState(std::move(loading));

    QPointer<SymbolBulkTransactionsNotifier> self(this);
    const std::shared_ptr<BulkTransactionsRepository> repository = m_repository;
    // Counted from the last page received: with currentPage 2 this asks for page 3.
    const int page = static_cast<int>(m_state.currentPage + 1);
    std::optional<BulkTransactionsResult> result;
    QString failure;
    try {
        QCoro::Task<BulkTransactionsResult> fetch = repository->fetchBulkTransactions(page, PageSize, {}, m_symbol);
        result = co_await std::move(fetch);
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    // A refresh meanwhile started a new list: this page belongs to the old one.
    if (!self || generation != m_generation)
        co_return;
    SymbolBulkTransactionsState next = m_state;
    next.isLoadingMore = false;
    if (result) {
        next.transactions.append(result->items);
        next.hasMore = result->hasMore;
        next.currentPage = result->currentPage;
        next.totalPages = result->totalPages;
        next.totalItems = result->totalItems;
    } else {
        // The rows, hasMore and currentPage stay as they were, so the next call asks for the same
        // page again.
        next.error = failure;
    }
    setState(std::move(next));
}

QCoro::Task<> SymbolBulkTransactionsNotifier::refresh()
{
    // Clears the old rows before the request, so they are not shown while page 1 loads.
    setState(SymbolBulkTransactionsState {});
    QCoro::Task<> load = loadFirstPage();
    co_await std::move(load);
}

} // namespace tessaron
