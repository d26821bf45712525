#pragma once

#include "core/base/detached.h"
#include "features/models/floorsheetstate.h"
#include "features/repositories/floorsheetrepository.h"

#include <QObject>

#include <memory>
#include <optional>

#include <qcorotask.h>

namespace tessaron {

// The market-wide floor sheet, one page of 100 trades at a time, with
// filters, a server-side sort and paging. Page 1 loads on the event-loop turn
// after creation. Only the newest load sets the state: a page that arrives
// after a later filter, sort or refresh was asked for is dropped.
class FloorSheetNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(tessaron::FloorSheetState state READ state NOTIFY stateChanged)
public:
    explicit FloorSheetNotifier(std::shared_ptr<FloorSheetRepository> repository, QObject *parent = nullptr);
    ~FloorSheetNotifier() override;

    const FloorSheetState &state() const { return m_state; }

    // Ignored while loading, for n < 1 and beyond the last page.
    QCoro::Task<> goToPage(int page);
    QCoro::Task<> nextPage();
    QCoro::Task<> previousPage();
    QCoro::Task<> applyFilters(
        std::optional<QString> buyerMemberId, std::optional<QString> date, std::optional<QString> sellerMemberId);
    // Ignored when equal to the current sort; nothing clears it.
    QCoro::Task<> setSort(std::optional<FloorSheetSort> sort);
    // Drops filters and sort and reloads page 1.
    QCoro::Task<> refresh();

    Q_INVOKABLE void requestPage(int page) { startDetached(goToPage(page)); }
    Q_INVOKABLE void requestNextPage() { startDetached(nextPage()); }
    Q_INVOKABLE void requestPreviousPage() { startDetached(previousPage()); }
    Q_INVOKABLE void requestFilters(const QString &buyerMemberId, const QString &date, const QString &sellerMemberId);
    // field: index of FloorSheetSortField; a negative field clears the sort.
    Q_INVOKABLE void requestSort(int field, bool descending);
    Q_INVOKABLE void requestRefresh() { startDetached(refresh()); }

Q_SIGNALS:
    void stateChanged();

protected:
    FloorSheetNotifier(std::shared_ptr<FloorSheetRepository> repository, QString symbol, QObject *parent);

private:
    QCoro::Task<> loadPage(int page);
    void setState(FloorSheetState state);

    std::shared_ptr<FloorSheetRepository> m_repository;
    QString m_symbol; // empty: the whole market
    FloorSheetState m_state;
    quint64 m_generation = 0;
};

// The floor sheet of one stock.
class SymbolFloorSheetNotifier : public FloorSheetNotifier {
    Q_OBJECT
public:
    SymbolFloorSheetNotifier(
        std::shared_ptr<FloorSheetRepository> repository, QString symbol, QObject *parent = nullptr);
    ~SymbolFloorSheetNotifier() override;
};

} // namespace tessaron
