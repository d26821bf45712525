#pragma once

#include "core/base/detached.h"
#include "features/models/symbolbulktransactionsstate.h"
#include "features/repositories/bulktransactionsrepository.h"

#include <QObject>

#include <memory>

#include <qcorotask.h>

namespace tessaron {

// The bulk trades of one stock, 20 a page. The first page loads on creation;
// loadMore appends the next; refresh starts over. A reply that belongs to a
// load that refresh replaced is dropped, as is anything after disposal.
class SymbolBulkTransactionsNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(tessaron::SymbolBulkTransactionsState state READ state NOTIFY stateChanged)
public:
    static constexpr int PageSize = 20;

    SymbolBulkTransactionsNotifier(
        std::shared_ptr<BulkTransactionsRepository> repository, QString symbol, QObject *parent = nullptr);
    ~SymbolBulkTransactionsNotifier() override;

    const SymbolBulkTransactionsState &state() const { return m_state; }
    const QString &symbol() const { return m_symbol; }

    // Ignored while a page loads or when nothing more exists.
    QCoro::Task<> loadMore();
    QCoro::Task<> refresh();

    Q_INVOKABLE void requestMore() { startDetached(loadMore()); }
    Q_INVOKABLE void requestRefresh() { startDetached(refresh()); }

Q_SIGNALS:
    void stateChanged();

private:
    QCoro::Task<> loadFirstPage();
    void setState(SymbolBulkTransactionsState state);

    std::shared_ptr<BulkTransactionsRepository> m_repository;
    QString m_symbol;
    SymbolBulkTransactionsState m_state;
    quint64 m_generation = 0;
};

} // namespace tessaron
