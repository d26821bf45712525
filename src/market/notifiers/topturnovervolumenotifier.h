#pragma once

#include "core/state/gadgetlist.h"
#include "core/state/statenotifier.h"
#include "market/models/topturnovervolumestate.h"

#include <array>
#include <optional>

namespace tessaron {

class StockNotifier;

// The leader lists derived on the device from the stock list: every stock
// sorted by turnover, by volume and by trades. A list is ranked when first
// read after the stock list changed, and kept for every later reader until
// it changes again, so a tick ranks only the lists somebody reads. Loading
// and the error follow the stock list; refresh reloads it. Each list model
// follows the lists from the moment it is first asked for: a model nobody
// shows is not diffed on every live tick.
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

    // Every stock ranked by `figure`; empty while loading or failed.
    const QList<StockModel> &leaders(LeaderFigure figure) const;
    bool isLoading() const { return m_isLoading; }
    const std::optional<QString> &failure() const { return m_failure; }

    GadgetListModel *topTurnover() { return follow(LeaderFigure::turnover); }
    GadgetListModel *topVolume() { return follow(LeaderFigure::volume); }
    GadgetListModel *topTraded() { return follow(LeaderFigure::trades); }
    bool isEmpty() const override { return m_stocksShown.isEmpty(); }

protected:
    QCoro::Task<> load() override;

private:
    struct Leaders {
        QList<StockModel> ranked;
        bool current = false;
        GadgetList<StockModel> model {&StockModel::symbol};
        bool followed = false;
    };

    void build();
    GadgetListModel *follow(LeaderFigure figure);

    StockNotifier &m_stocks;
    // The stocks the lists rank.
    QList<StockModel> m_stocksShown;
    bool m_isLoading = true;
    std::optional<QString> m_failure;
    mutable std::array<Leaders, 3> m_leaders;
};

} // namespace tessaron
