#pragma once

#include "market/notifiers/brokeranalysisnotifierbase.h"

namespace tessaron {

// Which brokers bought, hold and sold one stock. The first load starts on
// the event-loop turn after creation, without showing loading.
class StockBrokerAnalysisNotifier : public BrokerAnalysisNotifierBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from its watch")
public:
    StockBrokerAnalysisNotifier(QString symbol, std::shared_ptr<BrokerAnalysisRepository> repository);
    ~StockBrokerAnalysisNotifier() override;

    const QString &symbol() const { return m_symbol; }

protected:
    QCoro::Task<> load() override;
    QCoro::Task<> loadTimeframe(AccDistTimeframe timeframe) override;

private:
    QCoro::Task<> loadStock();

    QString m_symbol;
};

} // namespace tessaron
