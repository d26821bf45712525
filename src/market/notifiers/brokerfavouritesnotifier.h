#pragma once

#include "market/notifiers/brokeranalysisnotifierbase.h"

namespace tessaron {

// The analysis of the one broker chosen on the broker favourites pages.
// Nothing loads until a broker is set.
class BrokerFavouritesNotifier : public BrokerAnalysisNotifierBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from its watch")
public:
    explicit BrokerFavouritesNotifier(std::shared_ptr<BrokerAnalysisRepository> repository);
    ~BrokerFavouritesNotifier() override;

    // Pages pass the broker's member number as text and its name. The
    // current broker with lists on screen is not loaded again.
    Q_INVOKABLE QCoro::QmlTask setBroker(const QString &brokerId, const QString &brokerName);

protected:
    QCoro::Task<> load() override;
    QCoro::Task<> loadTimeframe(AccDistTimeframe timeframe) override;

private:
    QCoro::Task<> selectBroker(QString brokerId, QString brokerName);
    QCoro::Task<> loadBroker();
};

} // namespace tessaron
