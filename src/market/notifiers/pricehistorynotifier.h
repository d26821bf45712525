#pragma once

#include "core/state/gadgetlist.h"
#include "core/state/statenotifier.h"
#include "market/models/pricehistorystate.h"
#include "market/repositories/stockrepository.h"

#include <memory>
#include <optional>

#include <qcorotask.h>

namespace tessaron {

// One security's daily price history from the stock repository, 30 rows a
// page: the first page loads on creation, loadMore appends the next, refresh
// starts over. A failed page shows its error (the rows stay, and the same
// page can be asked again; the error stays until refresh); a reply for a
// list that refresh replaced, or after disposal, is dropped. `loading` is
// the first page's load.
class PriceHistoryNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from its watch")
    Q_PROPERTY(tessaron::GadgetListModel *items READ items CONSTANT)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY stateChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY stateChanged)
public:
    PriceHistoryNotifier(QString symbol, std::shared_ptr<StockRepository> repository);
    ~PriceHistoryNotifier() override;

    const PriceHistoryState &state() const { return m_state; }
    const std::optional<QString> &symbol() const { return m_symbol; }

    GadgetListModel *items() { return &m_items; }
    bool isEmpty() const override { return m_state.items.isEmpty(); }
    bool loadingMore() const { return m_state.isLoadingMore; }
    bool hasMore() const { return m_state.hasMore; }

    // Ignored while a page loads or when nothing more exists.
    Q_INVOKABLE QCoro::QmlTask loadMore();

protected:
    PriceHistoryNotifier(std::optional<QString> symbol, std::shared_ptr<StockRepository> repository);
    QCoro::Task<> load() override;

private:
    QCoro::Task<> loadNextPage();
    // Shows the new state; the error of a failed page stays shown until a
    // refresh.
    template <typename T> void land(PriceHistoryState next, const CallResult<T> &result);

    std::shared_ptr<StockRepository> m_repository;
    std::optional<QString> m_symbol; // none: every security
    PriceHistoryState m_state;
    QString m_failure; // the sentence of the error in the state
    GadgetList<PriceHistoryModel> m_items {[](const PriceHistoryModel &row) { return row.symbol + u'|' + row.date; }};
    LatestCall m_call;
};

// The market-wide price history of all securities.
class AllPriceHistoryNotifier : public PriceHistoryNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from its watch")
public:
    explicit AllPriceHistoryNotifier(std::shared_ptr<StockRepository> repository);
    ~AllPriceHistoryNotifier() override;
};

} // namespace tessaron
