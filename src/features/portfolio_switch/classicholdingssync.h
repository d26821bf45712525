#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <coroutine>
#include <memory>
#include <utility>
#include <vector>

#include <qcoroqmltask.h>
#include <qcorotask.h>

namespace tessaron {

class Clock;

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
    QML_ELEMENT
    QML_UNCREATABLE("from ClassicHoldingsSyncWatch")
public:
    // How long a switch to the classic style waits for the forced rebuild.
    static constexpr std::chrono::milliseconds SwitchWait {6000};

    ClassicHoldingsSync(ClassicHoldingsSource &source, Clock &clock, QObject *parent = nullptr);

    QCoro::Task<> run(bool force = false);
    Q_INVOKABLE QCoro::QmlTask start() { return run(false); }
    // The forced rebuild of a switch to classic, waited for at most `limit`;
    // past it the switch goes on with a warning while the rebuild carries on.
    QCoro::Task<> runForSwitch(std::chrono::milliseconds limit = SwitchWait);
    Q_INVOKABLE QCoro::QmlTask switchRun(int limitMs) { return runForSwitch(std::chrono::milliseconds(limitMs)); }
    bool synced() const { return m_synced; }
    bool running() const { return m_running; }

Q_SIGNALS:
    void finished();

private:
    struct Waiter;
    QCoro::Task<> rebuild();
    void release();

    ClassicHoldingsSource &m_source;
    Clock &m_clock;
    bool m_synced = false;
    bool m_running = false;
    // The callers of the run in flight, resumed when it ends.
    std::vector<std::shared_ptr<Waiter>> m_waiters;
};

} // namespace tessaron
