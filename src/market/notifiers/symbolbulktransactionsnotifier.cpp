/*
 * Loads one stock's bulk trades page by page and publishes each outcome. A full load empties the
 * state and asks for page 1, while loading more builds on a copy of the current state. Both run
 * their request through m_call and hand the result to land, which updates the state, the rows and
 * the load's outcome together.
 */
#include "market/notifiers/symbolbulktransactionsnotifier.h"

#include "core/base/errortext.h"

namespace tessaron {

namespace {

// Keeps the repository: the notifier may be gone when the page comes.
QCoro::Task<BulkTransactionsResult> fetchPage(
    std::shared_ptr<BulkTransactionsRepository> repository, int page, QString symbol)
{
    QCoro::Task<BulkTransactionsResult> call
        = repository->fetchBulkTransactions(page, SymbolBulkTransactionsNotifier::PageSize, {}, std::move(symbol));
    BulkTransactionsResult result = co_await std::move(call);
    co_return result;
}

} // namespace

SymbolBulkTransactionsNotifier::SymbolBulkTransactionsNotifier(
    QString symbol, std::shared_ptr<BulkTransactionsRepository> repository)
    : m_repository(std::move(repository)), m_symbol(std::move(symbol))
{
    reload();
}

SymbolBulkTransactionsNotifier::~SymbolBulkTransactionsNotifier() = default;

template <typename T>
void SymbolBulkTransactionsNotifier::land(SymbolBulkTransactionsState next, const CallResult<T> &result)
{
    // A failed first page leaves an empty list. A failed later page keeps the rows and hasMore
    // from the copied state, so loadMore can ask for the same page again.
    if (!result.ok()) {
        next.error = errorText(result.failure());
        m_failure = result.error();
    }
    m_state = std::move(next);
    m_transactions.setRows(m_state.transactions);
    // An error carried over in the copied state counts too, so a later page that succeeds still
    // finishes with the earlier sentence.
    finishWith(m_state.error ? m_failure : QString());
}

QCoro::Task<> SymbolBulkTransactionsNotifier::load()
{
    m_state = SymbolBulkTransactionsState {};
    m_transactions.clear();
    notify();
    QCoro::Task<BulkTransactionsResult> fetch = fetchPage(m_repository, 1, m_symbol);
    auto page = co_await m_call.run(this, std::move(fetch));
    // No page means the reply was dropped, perhaps because the notifier is gone, so no member may
    // be touched from here on.
    if (!page)
        co_return;
    SymbolBulkTransactionsState next;
    next.isLoading = false;
    if (page->ok()) {
        next.transactions = std::move(page->value().items);
        next.hasMore = page->value().hasMore;
        next.currentPage = page->value().currentPage;
        next.totalPages = page->value().totalPages;
        next.totalItems = page->value().totalItems;
    }
    land(std::move(next), *page);
}

QCoro::QmlTask SymbolBulkTransactionsNotifier::loadMore()
{
    return loadNextPage();
}

QCoro::Task<> SymbolBulkTransactionsNotifier::loadNextPage()
{
    if (m_state.isLoadingMore || !m_state.hasMore || m_state.isLoading)
        co_return;
    m_state.isLoadingMore = true;
    notify();
    // With currentPage at 2 this asks for page 3; currentPage moves only when a page succeeds.
    const int number = static_cast<int>(m_state.currentPage + 1);
    // A refresh meanwhile starts a new list: this page then belongs to the old one.
    QCoro::Task<BulkTransactionsResult> fetch = fetchPage(m_repository, number, m_symbol);
    auto page = co_await m_call.run(this, std::move(fetch));
    if (!page)
        co_return;
    // Copied after the wait, not before, so the page is appended to the state as it is now.
    SymbolBulkTransactionsState next = m_state;
    next.isLoadingMore = false;
    if (page->ok()) {
        next.transactions.append(page->value().items);
        next.hasMore = page->value().hasMore;
        next.currentPage = page->value().currentPage;
        next.totalPages = page->value().totalPages;
        next.totalItems = page->value().totalItems;
    }
    land(std::move(next), *page);
}

} // namespace tessaron

#include "moc_symbolbulktransactionsnotifier.cpp"
