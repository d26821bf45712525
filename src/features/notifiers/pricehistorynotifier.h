#pragma once

#include "core/base/detached.h"
#include "features/models/pricehistorystate.h"
#include "features/repositories/stockrepository.h"

#include <QObject>

#include <memory>
#include <optional>

#include <qcorotask.h>

namespace tessaron {

// One security's daily price history from the stock repository, 30 rows a
// page: the first page loads on creation, loadMore appends the next, refresh
// starts over. A failed page shows its error (the rows stay, and the same
// page can be asked again); a reply for a list that refresh replaced, or
// after disposal, is dropped.
class PriceHistoryNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(tessaron::PriceHistoryState state READ state NOTIFY stateChanged)
public:
    PriceHistoryNotifier(std::shared_ptr<StockRepository> repository, QString symbol, QObject *parent = nullptr);
    ~PriceHistoryNotifier() override;

    const PriceHistoryState &state() const { return m_state; }
    const std::optional<QString> &symbol() const { return m_symbol; }

    // Ignored while a page loads or when nothing more exists.
    QCoro::Task<> loadMore();
    QCoro::Task<> refresh();

    Q_INVOKABLE void requestMore() { startDetached(loadMore()); }
    Q_INVOKABLE void requestRefresh() { startDetached(refresh()); }

Q_SIGNALS:
    void stateChanged();

protected:
    PriceHistoryNotifier(
        std::shared_ptr<StockRepository> repository, std::optional<QString> symbol, QObject *parent, int);

private:
    QCoro::Task<> loadFirstPage();
    void setState(PriceHistoryState state);

    std::shared_ptr<StockRepository> m_repository;
    std::optional<QString> m_symbol; // none: every security
    PriceHistoryState m_state;
    quint64 m_generation = 0;
};

// The market-wide price history of all securities.
class AllPriceHistoryNotifier : public PriceHistoryNotifier {
    Q_OBJECT
public:
    explicit AllPriceHistoryNotifier(std::shared_ptr<StockRepository> repository, QObject *parent = nullptr);
    ~AllPriceHistoryNotifier() override;
};

} // namespace tessaron
