#pragma once

#include "core/state/gadgetlist.h"
#include "core/state/statenotifier.h"
#include "market/models/topturnovervolumestate.h"

namespace tessaron {

class StockNotifier;

// The leader lists derived on the device from the stock list: every stock
// sorted by turnover, by volume and by trades, re-sorted on every update.
// Loading and the error follow the stock list; refresh reloads it.
class TopTurnoverVolumeNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from TopTurnoverVolumeWatch")
    Q_PROPERTY(tessaron::GadgetListModel *topTurnover READ topTurnover CONSTANT)
    Q_PROPERTY(tessaron::GadgetListModel *topVolume READ topVolume CONSTANT)
    Q_PROPERTY(tessaron::GadgetListModel *topTraded READ topTraded CONSTANT)
public:
    explicit TopTurnoverVolumeNotifier(StockNotifier &stocks, QObject *parent = nullptr);
    ~TopTurnoverVolumeNotifier() override;

    const TopTurnoverVolumeState &state() const { return m_state; }
    GadgetListModel *topTurnover() { return &m_topTurnover; }
    GadgetListModel *topVolume() { return &m_topVolume; }
    GadgetListModel *topTraded() { return &m_topTraded; }
    bool isEmpty() const override { return m_state.topTurnover.isEmpty(); }

protected:
    QCoro::Task<> load() override;

private:
    void build();

    StockNotifier &m_stocks;
    TopTurnoverVolumeState m_state = TopTurnoverVolumeState::loading();
    GadgetList<StockModel> m_topTurnover {&StockModel::symbol};
    GadgetList<StockModel> m_topVolume {&StockModel::symbol};
    GadgetList<StockModel> m_topTraded {&StockModel::symbol};
};

} // namespace tessaron
