#pragma once

#include "features/notifiers/brokeranalysisnotifierbase.h"

namespace tessaron {

// Which brokers bought, hold and sold one stock. The first load starts on
// the event-loop turn after creation, without raising isLoading.
class StockBrokerAnalysisNotifier : public BrokerAnalysisNotifierBase {
    Q_OBJECT
public:
    StockBrokerAnalysisNotifier(
        std::shared_ptr<BrokerAnalysisRepository> repository, QString symbol, QObject *parent = nullptr);
    ~StockBrokerAnalysisNotifier() override;

    const QString &symbol() const { return m_symbol; }
    QCoro::Task<> setTimeframe(AccDistTimeframe timeframe) override;
    QCoro::Task<> refresh() override;

private:
    QCoro::Task<> loadStock();

    QString m_symbol;
};

} // namespace tessaron
