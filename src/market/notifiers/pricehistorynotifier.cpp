/*
 * Fetches price history page by page, following the cursor each reply brings. load() resets the
 * list and asks without a cursor; loadNextPage() asks with the stored one and appends. Both go
 * through the same m_call, so a refresh supersedes a pending next page, and both publish their
 * outcome through land().
 */
#include "market/notifiers/pricehistorynotifier.h"

#include "core/base/errortext.h"

namespace tessaron {

namespace {

// Keeps the repository: the notifier may be gone when the page comes.
QCoro::Task<PriceHistoryResult> fetchPage(
    std::shared_ptr<StockRepository> repository, std::optional<QString> symbol, std::optional<int> cursor)
{
    QCoro::Task<PriceHistoryResult> call = repository->fetchPriceHistory(std::move(symbol), cursor);
    PriceHistoryResult page = co_await std::move(call);
    co_return page;
}

} // namespace

PriceHistoryNotifier::PriceHistoryNotifier(QString symbol, std::shared_ptr<StockRepository> repository)
    : PriceHistoryNotifier(std::optional<QString>(std::move(symbol)), std::move(repository))
{
}

PriceHistoryNotifier::PriceHistoryNotifier(std::optional<QString> symbol, std::shared_ptr<StockRepository> repository)
    : m_repository(std::move(repository)), m_symbol(std::move(symbol))
{
    // Repository and symbol are already initialised here, as the load needs both.
    reload();
}

PriceHistoryNotifier::~PriceHistoryNotifier() = default;

AllPriceHistoryNotifier::AllPriceHistoryNotifier(std::shared_ptr<StockRepository> repository)
    : PriceHistoryNotifier(std::nullopt, std::move(repository))
{
}

AllPriceHistoryNotifier::~AllPriceHistoryNotifier() = default;

template <typename T> void PriceHistoryNotifier::land(PriceHistoryState next, const CallResult<T> &result)
{
    // Only a failure overwrites m_failure. A later good page leaves it, so the sentence is still
    // there while the state carries the error.
    if (!result.ok())
        m_failure = result.error();
    m_state = std::move(next);
    m_items.setRows(m_state.items);
    finishWith(m_state.error ? m_failure : QString());
}

QCoro::Task<> PriceHistoryNotifier::load()
{
    // State and rows are emptied together before the request, so no old rows show under a new
    // list.
    m_state = PriceHistoryState {};
    m_items.clear();
    notify();
    QCoro::Task<PriceHistoryResult> fetch = fetchPage(m_repository, m_symbol, std::nullopt);
    auto page = co_await m_call.run(this, std::move(fetch));
    // No page means the reply is outdated or the notifier is gone; m_state must stay untouched.
    if (!page)
        co_return;
    PriceHistoryState next;
    next.isLoading = false;
    if (page->ok()) {
        next.items = std::move(page->value().rows);
        next.hasMore = page->value().hasMore;
        next.nextCursor = page->value().nextCursor;
    } else {
        next.error = errorText(page->failure());
    }
    land(std::move(next), *page);
}

QCoro::QmlTask PriceHistoryNotifier::loadMore()
{
    return loadNextPage();
}

QCoro::Task<> PriceHistoryNotifier::loadNextPage()
{
    // Repeated calls, such as from a list scrolled to its end, thus can't request the same cursor
    // twice at once.
    if (m_state.isLoadingMore || !m_state.hasMore || m_state.isLoading)
        co_return;
    m_state = m_state.copyWith(true, {});
    notify();
    QCoro::Task<PriceHistoryResult> fetch = fetchPage(m_repository, m_symbol, m_state.nextCursor);
    auto page = co_await m_call.run(this, std::move(fetch));
    if (!page)
        co_return;
    if (!page->ok()) {
        // The cursor isn't changed here, so the next loadMore() asks for the same page again.
        land(m_state.copyWith(false, {.error = errorText(page->failure())}), *page);
        co_return;
    }
    // Appends to a copy: 30 rows shown plus 30 received makes 60, handed over in one step.
    QList<PriceHistoryModel> rows = m_state.items;
    rows.append(page->value().rows);
    // A reply without a cursor sets clearCursor, so the used cursor isn't kept for another
    // request.
    land(m_state.copyWith(false,
             {.items = std::move(rows),
                 .hasMore = page->value().hasMore,
                 .nextCursor = page->value().nextCursor,
                 .clearCursor = !page->value().nextCursor.has_value()}),
        *page);
}

} // namespace tessaron

#include "moc_pricehistorynotifier.cpp"
