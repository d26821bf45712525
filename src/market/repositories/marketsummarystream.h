#pragma once

#include "core/state/statenotifier.h"
#include "market/models/marketsummary.h"

#include <QPointer>

#include <optional>

namespace tessaron {

class MarketSummaryHub;

// One listener's view of the market summary: the last summary (taken from the
// engine when the view is made, which starts the engine) and a signal for
// every new one. Deleting the view stops only this listener. Loading until
// the first summary; refresh() has the engine read the snapshot now.
class MarketSummaryStream : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from MarketSummaryStreamWatch")
    Q_PROPERTY(bool hasSummary READ hasSummary NOTIFY summaryChanged)
    Q_PROPERTY(tessaron::MarketSummary summary READ summaryOrEmpty NOTIFY summaryChanged)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY summaryChanged)
public:
    explicit MarketSummaryStream(MarketSummaryHub *hub, QObject *parent = nullptr);
    // A stream fed only through deliver() and end() (tests, fixed values).
    explicit MarketSummaryStream(QObject *parent = nullptr);
    ~MarketSummaryStream() override;

    void deliver(const MarketSummary &summary);
    void end();

    const std::optional<MarketSummary> &latest() const { return m_latest; }
    bool hasSummary() const { return m_latest.has_value(); }
    MarketSummary summaryOrEmpty() const { return m_latest.value_or(MarketSummary::empty()); }
    bool isOpen() const { return m_latest && m_latest->isOpen(); }
    bool isEnded() const { return m_ended; }
    bool isEmpty() const override { return !hasSummary(); }

Q_SIGNALS:
    void summaryChanged();
    void ended();

protected:
    QCoro::Task<> load() override;

private:
    QPointer<MarketSummaryHub> m_hub;
    std::optional<MarketSummary> m_latest;
    bool m_ended = false;
    LatestCall m_refresh;
};

} // namespace tessaron
