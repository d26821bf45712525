/*
 * Loads floor-sheet pages and turns each user action into a new load. Paging, filter, sort and
 * refresh calls build the next state, publish it as loading through begin(), then await
 * loadPage(), which reads filters and sort back from that state. Every load runs through the
 * shared m_call, so an outdated reply comes back empty and changes nothing. Filter, sort and
 * refresh restart at page 1, while page turns keep both.
 */
#include "market/notifiers/floorsheetnotifier.h"

#include "core/base/detached.h"
#include "core/base/errortext.h"
#include "market/notifiers/finishedtask.h"

#include <QQmlInfo>

namespace tessaron {

namespace {

// Keeps the repository: the notifier may be gone when the page comes.
QCoro::Task<FloorSheetResult> fetchPage(
    std::shared_ptr<FloorSheetRepository> repository, int page, FloorSheetRequest request)
{
    // The shared_ptr parameter lives in the coroutine frame, so the repository outlasts the
    // awaited call.
    QCoro::Task<FloorSheetResult> call = repository->fetchFloorSheet(page, std::move(request));
    FloorSheetResult result = co_await std::move(call);
    co_return result;
}

// Maps empty text to no value; loadPage() maps it back to an empty string for the request.
std::optional<QString> given(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

FloorSheetNotifier::FloorSheetNotifier(std::shared_ptr<FloorSheetRepository> repository, QObject *parent)
    : FloorSheetNotifier(std::move(repository), QString(), parent)
{
}

FloorSheetNotifier::FloorSheetNotifier(
    std::shared_ptr<FloorSheetRepository> repository, QString symbol, QObject *parent)
    : StateNotifier(parent), m_repository(std::move(repository)), m_symbol(std::move(symbol))
{
    // Brings the base class's loading flag in line with the initial state before anything is
    // bound.
    setLoading(m_state.isLoading);
    // With this as context, Qt drops the queued call if the notifier is destroyed before the event
    // loop runs.
    QMetaObject::invokeMethod(
        this, [this] { startDetached(loadPage(1)); }, Qt::QueuedConnection);
}

FloorSheetNotifier::~FloorSheetNotifier() = default;

SymbolFloorSheetNotifier::SymbolFloorSheetNotifier(QString symbol, std::shared_ptr<FloorSheetRepository> repository)
    : FloorSheetNotifier(std::move(repository), std::move(symbol), nullptr)
{
}

SymbolFloorSheetNotifier::~SymbolFloorSheetNotifier() = default;

void FloorSheetNotifier::begin(FloorSheetState next)
{
    // The state is replaced before notify(), so listeners already read the new filters, sort and
    // loading flag.
    m_state = std::move(next);
    setLoading(true);
    notify();
}

QCoro::Task<> FloorSheetNotifier::loadPage(int page)
{
    // Filters and sort are copied before the wait, so the finished state records exactly what was
    // requested.
    const FloorSheetFiltersState filters = m_state.filters;
    const std::optional<FloorSheetSort> sort = m_state.sort;
    FloorSheetRequest request {filters.buyerMemberId.value_or(QString()), filters.date.value_or(QString()),
        filters.sellerMemberId.value_or(QString()), sort, m_symbol};
    QCoro::Task<FloorSheetResult> fetch = fetchPage(m_repository, page, std::move(request));
    auto result = co_await m_call.run(this, std::move(fetch));
    // An empty result means the load was superseded or the notifier is gone, so no member may be
    // touched from here on.
    if (!result)
        co_return;
    if (!result->ok()) {
        // copyWith() starts from the current state, so the trades and rows of the last good page
        // remain.
        m_state = m_state.copyWith(false, {.error = errorText(result->failure()), .currentPage = page});
        finish(*result);
        co_return;
    }
    FloorSheetState next;
    next.items = std::move(result->value().items);
    next.summary = result->value().summary;
    next.pagination = result->value().pagination;
    next.filters = filters;
    next.sort = sort;
    next.isLoading = false;
    next.currentPage = page;
    m_state = std::move(next);
    m_items.setRows(m_state.items);
    finish(*result);
}

QCoro::Task<> FloorSheetNotifier::load()
{
    // The error stays until the load ends.
    begin(m_state.copyWith(true, {.filters = FloorSheetFiltersState::none(), .clearSort = true}));
    QCoro::Task<> run = loadPage(1);
    co_await std::move(run);
}

QCoro::QmlTask FloorSheetNotifier::goToPage(int page)
{
    return turnTo(page);
}

QCoro::Task<> FloorSheetNotifier::turnTo(int page)
{
    // With no pagination known yet, only the lower bound is checked.
    if (m_state.isLoading || page < 1 || (m_state.pagination && page > m_state.pagination->totalPages))
        co_return;
    begin(m_state.copyWith(true, {.clearError = true}));
    QCoro::Task<> run = loadPage(page);
    co_await std::move(run);
}

QCoro::QmlTask FloorSheetNotifier::nextPage()
{
    return turnBy(1);
}

QCoro::QmlTask FloorSheetNotifier::previousPage()
{
    return turnBy(-1);
}

QCoro::Task<> FloorSheetNotifier::turnBy(int step)
{
    // Going forward needs a known page count: on page 3 of 3, or without pagination, nothing
    // happens. Going back only needs a current page above 1.
    if (step > 0 && (!m_state.pagination || m_state.currentPage >= m_state.pagination->totalPages))
        co_return;
    if (step < 0 && m_state.currentPage <= 1)
        co_return;
    QCoro::Task<> run = turnTo(static_cast<int>(m_state.currentPage + step));
    co_await std::move(run);
}

QCoro::QmlTask FloorSheetNotifier::applyFilters(
    const QString &buyerMemberId, const QString &date, const QString &sellerMemberId)
{
    // The filter struct takes buyer, seller, date, unlike this method's buyer, date, seller;
    // swapping them would still compile.
    return filter(FloorSheetFiltersState {given(buyerMemberId), given(sellerMemberId), given(date)});
}

QCoro::Task<> FloorSheetNotifier::filter(FloorSheetFiltersState filters)
{
    begin(m_state.copyWith(true, {.filters = std::move(filters), .clearError = true}));
    QCoro::Task<> run = loadPage(1);
    co_await std::move(run);
}

QCoro::QmlTask FloorSheetNotifier::setSort(int field, bool descending)
{
    // NoSort is -1, so it must be handled before the range check, which refuses negative numbers.
    if (field == NoSort)
        return sortBy(std::nullopt);
    if (field < 0 || field > static_cast<int>(FloorSheetSortField::amount)) {
        qmlWarning(this) << "no floor-sheet column" << field;
        return finishedTask();
    }
    return sortBy(FloorSheetSort {static_cast<FloorSheetSortField>(field), descending});
}

QCoro::Task<> FloorSheetNotifier::sortBy(std::optional<FloorSheetSort> sort)
{
    if (sort == m_state.sort)
        co_return;
    // clearSort is true only when no sort is asked for, and so carries the removal of the old one.
    begin(m_state.copyWith(true, {.sort = sort, .clearError = true, .clearSort = !sort.has_value()}));
    QCoro::Task<> run = loadPage(1);
    co_await std::move(run);
}

} // namespace tessaron

#include "moc_floorsheetnotifier.cpp"
