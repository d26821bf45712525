#pragma once

#include "core/state/gadgetlist.h"
#include "core/state/statenotifier.h"
#include "market/models/floorsheetstate.h"
#include "market/repositories/floorsheetrepository.h"

#include <memory>

#include <qcorotask.h>

namespace tessaron {

// The market-wide floor sheet, one page of 100 trades at a time, with
// filters, a server-side sort and paging. Page 1 loads on the event-loop turn
// after creation. Only the newest load sets the state: a page that arrives
// after a later filter, sort or refresh was asked for is dropped. A failed
// load keeps the trades of the last good one; refresh() drops filters and
// sort and loads page 1.
class FloorSheetNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from its watch")
    Q_PROPERTY(tessaron::GadgetListModel *items READ items CONSTANT)
    Q_PROPERTY(bool hasSummary READ hasSummary NOTIFY stateChanged)
    Q_PROPERTY(tessaron::FloorSheetSummary summary READ summary NOTIFY stateChanged)
    Q_PROPERTY(bool hasPagination READ hasPagination NOTIFY stateChanged)
    Q_PROPERTY(tessaron::FloorSheetPagination pagination READ pagination NOTIFY stateChanged)
    Q_PROPERTY(qint64 currentPage READ currentPage NOTIFY stateChanged)
    Q_PROPERTY(QString buyerFilter READ buyerFilter NOTIFY stateChanged)
    Q_PROPERTY(QString sellerFilter READ sellerFilter NOTIFY stateChanged)
    Q_PROPERTY(QString dateFilter READ dateFilter NOTIFY stateChanged)
public:
    // setSort()'s field for no sort.
    static constexpr int NoSort = -1;

    explicit FloorSheetNotifier(std::shared_ptr<FloorSheetRepository> repository, QObject *parent = nullptr);
    ~FloorSheetNotifier() override;

    const FloorSheetState &state() const { return m_state; }

    GadgetListModel *items() { return &m_items; }
    bool isEmpty() const override { return m_state.items.isEmpty(); }
    bool hasSummary() const { return m_state.hasSummary(); }
    FloorSheetSummary summary() const { return m_state.summaryOrEmpty(); }
    bool hasPagination() const { return m_state.hasPagination(); }
    FloorSheetPagination pagination() const { return m_state.paginationOrDefault(); }
    qint64 currentPage() const { return m_state.currentPage; }
    QString buyerFilter() const { return m_state.buyerFilter(); }
    QString sellerFilter() const { return m_state.sellerFilter(); }
    QString dateFilter() const { return m_state.dateFilter(); }

    // Ignored while loading, for n < 1 and beyond the last page.
    Q_INVOKABLE QCoro::QmlTask goToPage(int page);
    Q_INVOKABLE QCoro::QmlTask nextPage();
    Q_INVOKABLE QCoro::QmlTask previousPage();
    // Empty texts are no filter.
    Q_INVOKABLE QCoro::QmlTask applyFilters(
        const QString &buyerMemberId, const QString &date, const QString &sellerMemberId);
    // field: a FloorSheetSortField by its number, or NoSort. Ignored when
    // equal to the current sort; a field that names no column is refused.
    Q_INVOKABLE QCoro::QmlTask setSort(int field, bool descending);

protected:
    FloorSheetNotifier(std::shared_ptr<FloorSheetRepository> repository, QString symbol, QObject *parent);
    QCoro::Task<> load() override;

private:
    QCoro::Task<> turnTo(int page);
    QCoro::Task<> turnBy(int step);
    QCoro::Task<> filter(FloorSheetFiltersState filters);
    QCoro::Task<> sortBy(std::optional<FloorSheetSort> sort);
    QCoro::Task<> loadPage(int page);
    // A load starts: the state shows it at once.
    void begin(FloorSheetState next);

    std::shared_ptr<FloorSheetRepository> m_repository;
    QString m_symbol; // empty: the whole market
    FloorSheetState m_state;
    GadgetList<FloorSheetItem> m_items {&FloorSheetItem::contractId};
    LatestCall m_call;
};

// The floor sheet of one stock.
class SymbolFloorSheetNotifier : public FloorSheetNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from its watch")
public:
    SymbolFloorSheetNotifier(QString symbol, std::shared_ptr<FloorSheetRepository> repository);
    ~SymbolFloorSheetNotifier() override;
};

} // namespace tessaron
