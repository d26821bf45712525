#pragma once

#include "core/state/gadgetlist.h"
#include "core/state/statenotifier.h"
#include "market/models/symbolbulktransactionsstate.h"
#include "market/repositories/bulktransactionsrepository.h"

#include <memory>

#include <qcorotask.h>

namespace tessaron {

// The bulk trades of one stock, 20 a page. The first page loads on creation;
// loadMore appends the next; refresh starts over. A reply that belongs to a
// load that refresh replaced is dropped, as is anything after disposal.
// `loading` is the first page's load; a failed page's error stays until
// refresh.
class SymbolBulkTransactionsNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from its watch")
    Q_PROPERTY(tessaron::GadgetListModel *transactions READ transactions CONSTANT)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY stateChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY stateChanged)
    Q_PROPERTY(qint64 totalItems READ totalItems NOTIFY stateChanged)
public:
    static constexpr int PageSize = 20;

    SymbolBulkTransactionsNotifier(QString symbol, std::shared_ptr<BulkTransactionsRepository> repository);
    ~SymbolBulkTransactionsNotifier() override;

    const SymbolBulkTransactionsState &state() const { return m_state; }
    const QString &symbol() const { return m_symbol; }

    GadgetListModel *transactions() { return &m_transactions; }
    bool isEmpty() const override { return m_state.transactions.isEmpty(); }
    bool loadingMore() const { return m_state.isLoadingMore; }
    bool hasMore() const { return m_state.hasMore; }
    qint64 totalItems() const { return m_state.totalItems; }

    // Ignored while a page loads or when nothing more exists.
    Q_INVOKABLE QCoro::QmlTask loadMore();

protected:
    QCoro::Task<> load() override;

private:
    QCoro::Task<> loadNextPage();
    // Shows a page's outcome; the error of a failed page stays shown until
    // a refresh.
    template <typename T> void land(SymbolBulkTransactionsState next, const CallResult<T> &result);

    std::shared_ptr<BulkTransactionsRepository> m_repository;
    QString m_symbol;
    SymbolBulkTransactionsState m_state;
    QString m_failure; // the sentence of the error in the state
    GadgetList<BulkTransactionModel> m_transactions {&BulkTransactionModel::contractId};
    LatestCall m_call;
};

} // namespace tessaron
