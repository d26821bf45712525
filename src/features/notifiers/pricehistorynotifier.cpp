/*
 * Loads a price history page by page and publishes it as one state value, for one symbol or, with
 * no symbol, for all securities. The constructor and refresh run loadFirstPage, which replaces the
 * list; loadMore appends the page at the stored cursor. Both share m_generation: loadFirstPage
 * raises it and loadMore only reads it, so a restart outdates every earlier reply while loading
 * more outdates none.
 */
#include "features/notifiers/pricehistorynotifier.h"

#include "core/base/detached.h"
#include "core/base/errortext.h"

#include <QPointer>

namespace tessaron {

PriceHistoryNotifier::PriceHistoryNotifier(std::shared_ptr<StockRepository> repository, QString symbol, QObject *parent)
    : PriceHistoryNotifier(std::move(repository), std::optional<QString>(std::move(symbol)), parent, 0)
{
}

// The unused int sets this overload apart from the public one, since a QString also converts to an
// optional QString.
PriceHistoryNotifier::PriceHistoryNotifier(
    std::shared_ptr<StockRepository> repository, std::optional<QString> symbol, QObject *parent, int)
    : QObject(parent), m_repository(std::move(repository)), m_symbol(std::move(symbol))
{
    startDetached(loadFirstPage());
}

PriceHistoryNotifier::~PriceHistoryNotifier() = default;

AllPriceHistoryNotifier::AllPriceHistoryNotifier(std::shared_ptr<StockRepository> repository, QObject *parent)
    : PriceHistoryNotifier(std::move(repository), std::nullopt, parent, 0)
{
}

AllPriceHistoryNotifier::~AllPriceHistoryNotifier() = default;

// An equal state is dropped without a signal, so bindings are not run again for nothing.
void PriceHistoryNotifier::setState(PriceHistoryState state)
{
    if (state == m_state)
        return;
    m_state = std::move(state);
    Q_EMIT stateChanged();
}

QCoro::Task<> PriceHistoryNotifier::loadFirstPage()
{
    const quint64 generation = ++m_generation;
    // The notifier can be destroyed while the reply is awaited, so self is tested before any
    // member is touched. The local repository pointer keeps the repository alive until then.
    QPointer<PriceHistoryNotifier> self(this);
    const std::shared_ptr<StockRepository> repository = m_repository;
    std::optional<PriceHistoryResult> page;
    QString failure;
    try {
        QCoro::Task<PriceHistoryResult> fetch = repository->fetchPriceHistory(m_symbol, std::nullopt);
        page = co_await std::move(fetch);
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    // If refresh runs during the first load, the generation goes from 1 to 2 and the reply that
    // carries 1 stops here.
    if (!self || generation != m_generation)
        co_return;
    PriceHistoryState next;
    next.isLoading = false;
    if (page) {
        next.items = std::move(page->rows);
        next.hasMore = page->hasMore;
        next.nextCursor = page->nextCursor;
    } else {
        next.error = failure;
    }
    setState(std::move(next));
}

QCoro::Task<> PriceHistoryNotifier::loadMore()
{
    if (m_state.isLoadingMore || !m_state.hasMore || m_state.isLoading)
        co_return;
    const quint64 generation = m_generation;
    // Marking the state before the fetch makes a second loadMore return at the guard above, so a
    // page is not appended twice.
    setState(m_state.copyWith(true, {}));
    QPointer<PriceHistoryNotifier> self(this);
    const std::shared_ptr<StockRepository> repository = m_repository;
    std::optional<PriceHistoryResult> page;
    QString failure;
    try {
        QCoro::Task<PriceHistoryResult> fetch = repository->fetchPriceHistory(m_symbol, m_state.nextCursor);
        page = co_await std::move(fetch);
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    if (!self || generation != m_generation)
        co_return;
    if (!page) {
        // Rows and cursor are left as they were, so the next loadMore asks for the same page.
        setState(m_state.copyWith(false, {.error = failure}));
        co_return;
    }
    QList<PriceHistoryModel> rows = m_state.items;
    rows.append(page->rows);
    // On the last page the reply has no cursor, and clearCursor makes sure the old one is not
    // carried over.
    setState(m_state.copyWith(false,
        {.items = std::move(rows),
            .hasMore = page->hasMore,
            .nextCursor = page->nextCursor,
            .clearCursor = !page->nextCursor.has_value()}));
}

QCoro::Task<> PriceHistoryNotifier::refresh()
{
    setState(PriceHistoryState {});
    QCoro::Task<> load = loadFirstPage();
    co_await std::move(load);
}

} // namespace tessaron
