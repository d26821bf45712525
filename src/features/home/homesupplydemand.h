#pragma once

#include "core/di/providercontainer.h"
#include "core/state/gadgetlist.h"
#include "features/home/livemarketsource.h"
#include "features/home/supplydemand.h"

#include <QDateTime>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

class MarketSummaryStream;
Q_MOC_INCLUDE("market/repositories/marketsummarystream.h")

// The dashboard's demand and supply lists: asked for only while the market
// is open, each side cut to `limit`, with the largest quantity of each side
// that its bars are measured against. A live tick reloads the lists only
// when the last answer is at least 45 seconds old and no load is running.
class HomeSupplyDemandSource : public MarketPageSource {
    Q_OBJECT
    QML_ELEMENT
    // "loading" (no summary yet, or the first lists), "closed", "error",
    // "empty" (both sides) or "table".
    Q_PROPERTY(QString body READ body NOTIFY changed)
    Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY changed)
    Q_PROPERTY(tessaron::GadgetListModel *demand READ demand CONSTANT)
    Q_PROPERTY(tessaron::GadgetListModel *supply READ supply CONSTANT)
    Q_PROPERTY(double demandPeak READ demandPeak NOTIFY changed)
    Q_PROPERTY(double supplyPeak READ supplyPeak NOTIFY changed)
public:
    static constexpr std::chrono::seconds FreshFor {45};

    explicit HomeSupplyDemandSource(QObject *parent = nullptr);
    ~HomeSupplyDemandSource() override;

    const QString &body() const { return m_body; }
    int limit() const { return m_limit; }
    void setLimit(int limit);
    GadgetListModel *demand() { return &m_demand; }
    GadgetListModel *supply() { return &m_supply; }
    double demandPeak() const { return m_demandPeak; }
    double supplyPeak() const { return m_supplyPeak; }

    Q_INVOKABLE void retry();
    // The live refresh's tick; also safe to call at any time.
    Q_INVOKABLE void liveRefresh();

protected:
    void subscribe(ProviderContainer &container) override;
    void recompute() override;

private:
    void followLists();
    void noteAnswer();

    ProviderSubscription<MarketSummaryStream> m_summaries;
    ProviderSubscription<SupplyDemandNotifier> m_lists;
    QMetaObject::Connection m_listsChanged;
    std::optional<QDateTime> m_answeredAt;
    // Shown while a reload (a new notifier after an invalidation) has none yet.
    std::optional<SupplyDemandResponse> m_lastAnswer;
    GadgetList<SupplyDemandItem> m_demand {&SupplyDemandItem::symbol};
    GadgetList<SupplyDemandItem> m_supply {&SupplyDemandItem::symbol};
    QString m_body = QStringLiteral("loading");
    int m_limit = 10;
    double m_demandPeak = 0;
    double m_supplyPeak = 0;
};

} // namespace tessaron
