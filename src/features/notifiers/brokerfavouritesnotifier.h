#pragma once

#include "features/notifiers/brokeranalysisnotifierbase.h"

namespace tessaron {

// The analysis of the one broker chosen on the broker favourites pages.
// Nothing loads until a broker is set.
class BrokerFavouritesNotifier : public BrokerAnalysisNotifierBase {
    Q_OBJECT
public:
    explicit BrokerFavouritesNotifier(std::shared_ptr<BrokerAnalysisRepository> repository, QObject *parent = nullptr);
    ~BrokerFavouritesNotifier() override;

    // Pages pass the broker's member number as text and its name. The
    // current broker with lists on screen is not loaded again.
    QCoro::Task<> setBroker(QString brokerId, QString brokerName);
    QCoro::Task<> setTimeframe(AccDistTimeframe timeframe) override;
    QCoro::Task<> refresh() override;

    Q_INVOKABLE void requestBroker(const QString &brokerId, const QString &brokerName);

private:
    QCoro::Task<> loadBroker();
};

} // namespace tessaron
