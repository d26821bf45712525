/*
 * Loads the floor sheet a page at a time, with optional filters and a sort, and publishes it as
 * one state. The paging, filter, sort and refresh methods first write their change and the loading
 * flag into m_state, then call loadPage, which builds the request from that state. Each loadPage
 * raises m_generation, so a reply that a later load has overtaken is dropped.
 * SymbolFloorSheetNotifier adds nothing but a fixed symbol.
 */
#include "features/notifiers/floorsheetnotifier.h"

#include "core/base/detached.h"
#include "core/base/errortext.h"

#include <QPointer>

namespace tessaron {

FloorSheetNotifier::FloorSheetNotifier(std::shared_ptr<FloorSheetRepository> repository, QObject *parent)
    : FloorSheetNotifier(std::move(repository), QString(), parent)
{
}

FloorSheetNotifier::FloorSheetNotifier(
    std::shared_ptr<FloorSheetRepository> repository, QString symbol, QObject *parent)
    : QObject(parent), m_repository(std::move(repository)), m_symbol(std::move(symbol))
{
    // Queued, so the first page is asked for from the event loop, after the constructor has
    // finished and callers can connect. With this as context, the call is dropped if the notifier
    // is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { startDetached(loadPage(1)); }, Qt::QueuedConnection);
}

FloorSheetNotifier::~FloorSheetNotifier() = default;

SymbolFloorSheetNotifier::SymbolFloorSheetNotifier(
    std::shared_ptr<FloorSheetRepository> repository, QString symbol, QObject *parent)
    : FloorSheetNotifier(std::move(repository), std::move(symbol), parent)
{
}

SymbolFloorSheetNotifier::~SymbolFloorSheetNotifier() = default;

void FloorSheetNotifier::setState(FloorSheetState state)
{
    if (state == m_state)
        return;
    m_state = std::move(state);
    Q_EMIT stateChanged();
}

QCoro::Task<> FloorSheetNotifier::loadPage(int page)
{
    const quint64 generation = ++m_generation;
    // Filters and sort are copied before the await, so the published state names the ones the rows
    // were fetched with.
    const FloorSheetFiltersState filters = m_state.filters;
    const std::optional<FloorSheetSort> sort = m_state.sort;
    // The order here is buyer, date, seller, while FloorSheetFiltersState takes buyer, seller,
    // date; all are strings, so a swap would compile.
    FloorSheetRequest request {filters.buyerMemberId.value_or(QString()), filters.date.value_or(QString()),
        filters.sellerMemberId.value_or(QString()), sort, m_symbol};
    QPointer<FloorSheetNotifier> self(this);
    const std::shared_ptr<FloorSheetRepository> repository = m_repository;
    std::optional<FloorSheetResult> result;
    QString failure;
    try {
        QCoro::Task<FloorSheetResult> fetch = repository->fetchFloorSheet(page, std::move(request));
        result = co_await std::move(fetch);
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    // Disposed, or a later load was asked for: this page is no longer wanted.
    if (!self || generation != m_generation)
        co_return;
    if (!result) {
        // currentPage moves to the page that failed: if page 4 fails, nextPage then aims for 5.
        setState(m_state.copyWith(false, {.error = failure, .currentPage = page}));
        co_return;
    }
    // Built from a default state, so an old error is not carried over.
    FloorSheetState next;
    next.items = std::move(result->items);
    next.summary = result->summary;
    next.pagination = result->pagination;
    next.filters = filters;
    next.sort = sort;
    next.isLoading = false;
    next.currentPage = page;
    setState(std::move(next));
}

QCoro::Task<> FloorSheetNotifier::goToPage(int page)
{
    // Refused while loading, unlike filters and sort, which overtake a running load. With 5 total
    // pages, 6 is refused; before any pagination is known there is no upper limit.
    if (m_state.isLoading || page < 1 || (m_state.pagination && page > m_state.pagination->totalPages))
        co_return;
    setState(m_state.copyWith(true, {.clearError = true}));
    QCoro::Task<> load = loadPage(page);
    co_await std::move(load);
}

QCoro::Task<> FloorSheetNotifier::nextPage()
{
    if (!m_state.pagination || m_state.currentPage >= m_state.pagination->totalPages)
        co_return;
    QCoro::Task<> go = goToPage(static_cast<int>(m_state.currentPage + 1));
    co_await std::move(go);
}

QCoro::Task<> FloorSheetNotifier::previousPage()
{
    if (m_state.currentPage <= 1)
        co_return;
    QCoro::Task<> go = goToPage(static_cast<int>(m_state.currentPage - 1));
    co_await std::move(go);
}

QCoro::Task<> FloorSheetNotifier::applyFilters(
    std::optional<QString> buyerMemberId, std::optional<QString> date, std::optional<QString> sellerMemberId)
{
    const FloorSheetFiltersState filters {std::move(buyerMemberId), std::move(sellerMemberId), std::move(date)};
    setState(m_state.copyWith(true, {.filters = filters, .clearError = true}));
    QCoro::Task<> load = loadPage(1);
    co_await std::move(load);
}

QCoro::Task<> FloorSheetNotifier::setSort(std::optional<FloorSheetSort> sort)
{
    if (sort == m_state.sort)
        co_return;
    setState(m_state.copyWith(true, {.sort = sort, .clearError = true, .clearSort = !sort.has_value()}));
    QCoro::Task<> load = loadPage(1);
    co_await std::move(load);
}

QCoro::Task<> FloorSheetNotifier::refresh()
{
    // Drops filters and sort and returns to page 1; it does not reload the current page as it
    // stands.
    setState(m_state.copyWith(true, {.filters = FloorSheetFiltersState::none(), .clearSort = true}));
    QCoro::Task<> load = loadPage(1);
    co_await std::move(load);
}

void FloorSheetNotifier::requestFilters(
    const QString &buyerMemberId, const QString &date, const QString &sellerMemberId)
{
    const auto given = [](const QString &text) { return text.isEmpty() ? std::nullopt : std::optional<QString>(text); };
    startDetached(applyFilters(given(buyerMemberId), given(date), given(sellerMemberId)));
}

void FloorSheetNotifier::requestSort(int field, bool descending)
{
    // Any number outside 0 to amount, such as -1, clears the sort; an enumerator placed after
    // amount would be taken as clearing too.
    if (field < 0 || field > static_cast<int>(FloorSheetSortField::amount)) {
        startDetached(setSort(std::nullopt));
        return;
    }
    startDetached(setSort(FloorSheetSort {static_cast<FloorSheetSortField>(field), descending}));
}

} // namespace tessaron
