#pragma once

#include "core/state/gadgetlist.h"
#include "core/state/statenotifier.h"
#include "market/models/topturnovervolumestate.h"

namespace tessaron {

class StockNotifier;

// The leader lists derived on the device from the stock list: every stock
// sorted by turnover, by volume and by trades, re-sorted on every update.
// Loading and the error follow the stock list; refresh reloads it. Each
// list model follows the state from the moment it is first asked for: a
// model nobody shows is not diffed on every live tick.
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
    GadgetListModel *topTurnover() { return follow(m_topTurnover); }
    GadgetListModel *topVolume() { return follow(m_topVolume); }
    GadgetListModel *topTraded() { return follow(m_topTraded); }
    bool isEmpty() const override { return m_state.topTurnover.isEmpty(); }

protected:
    QCoro::Task<> load() override;

private:
    struct Leaders {
        QList<StockModel> TopTurnoverVolumeState::*rows;
        GadgetList<StockModel> model {&StockModel::symbol};
        bool followed = false;
    };

    void build();
    GadgetListModel *follow(Leaders &leaders);

    StockNotifier &m_stocks;
    TopTurnoverVolumeState m_state = TopTurnoverVolumeState::loading();
    Leaders m_topTurnover {&TopTurnoverVolumeState::topTurnover};
    Leaders m_topVolume {&TopTurnoverVolumeState::topVolume};
    Leaders m_topTraded {&TopTurnoverVolumeState::topTraded};
};

} // namespace tessaron
