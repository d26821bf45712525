#pragma once

#include "features/models/brokeranalysisstate.h"
#include "features/repositories/brokeranalysisrepository.h"

#include <QObject>

#include <memory>

#include <qcorotask.h>

namespace tessaron {

// The state and load outcome shared by the broker and stock analysis
// notifiers. Only the newest load may set the state: a reply to a request
// that a later one replaced is dropped, as is anything after disposal.
class BrokerAnalysisNotifierBase : public QObject {
    Q_OBJECT
    Q_PROPERTY(tessaron::BrokerAnalysisState state READ state NOTIFY stateChanged)
public:
    explicit BrokerAnalysisNotifierBase(
        std::shared_ptr<BrokerAnalysisRepository> repository, BrokerAnalysisState initial, QObject *parent = nullptr);
    ~BrokerAnalysisNotifierBase() override;

    const BrokerAnalysisState &state() const { return m_state; }

    // Timeframe by its index in picker order, for QML.
    Q_INVOKABLE void requestTimeframe(int index);
    Q_INVOKABLE void requestRefresh();

    virtual QCoro::Task<> setTimeframe(AccDistTimeframe timeframe) = 0;
    virtual QCoro::Task<> refresh() = 0;

Q_SIGNALS:
    void stateChanged();

protected:
    void setState(BrokerAnalysisState state);
    // Runs `fetch` as the newest load and applies its outcome.
    QCoro::Task<> load(QCoro::Task<BrokerAnalysisResponse> fetch);

    std::shared_ptr<BrokerAnalysisRepository> m_repository;

private:
    BrokerAnalysisState m_state;
    quint64 m_generation = 0;
};

} // namespace tessaron
