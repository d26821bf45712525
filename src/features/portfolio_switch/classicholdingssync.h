#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <coroutine>
#include <utility>
#include <memory>
#include <vector>

#include <qcorotask.h>

namespace tessaron {

// What the classic holdings rebuild needs of the classic store and state:
// the user's portfolios in order, the rebuild of one portfolio's stored
// holdings from its transactions (the number of holdings it changed), and a
// reload of the classic holdings.
class ClassicHoldingsSource {
public:
    virtual ~ClassicHoldingsSource() = default;
    virtual QCoro::Task<QStringList> portfolioIds() = 0;
    virtual QCoro::Task<int> syncHoldingsFromTransactions(QString portfolioId) = 0;
    virtual QCoro::Task<> refreshClassicHoldings() = 0;
};

// Brings the classic screen's stored holdings up to date with transactions
// written by the new screen. One rebuild at a time, shared by every caller
// that comes while it runs; after one has finished, later calls return at
// once unless forced. Never fails: a failure is logged and the next call
// tries again.
class ClassicHoldingsSync : public QObject {
    Q_OBJECT
public:
    explicit ClassicHoldingsSync(ClassicHoldingsSource &source, QObject *parent = nullptr);

    QCoro::Task<> run(bool force = false);
    bool synced() const { return m_synced; }
    bool running() const { return m_running; }

Q_SIGNALS:
    void finished();

private:
    struct Waiter;
    QCoro::Task<> rebuild();
    void release();

    ClassicHoldingsSource &m_source;
    bool m_synced = false;
    bool m_running = false;
    // The callers of the run in flight, resumed when it ends.
    std::vector<std::shared_ptr<Waiter>> m_waiters;
};

} // namespace tessaron
