#pragma once

#include "core/errors/appstate.h"
#include "core/state/statenotifier.h"
#include "market/models/stockmodel.h"

#include <optional>

namespace tessaron {

class StockRepository;

// One security fetched on its own for the stock page. Success with no record
// means the repository knows none. Fetches when made and on refresh, which
// shows loading first; an older fetch that answers after a newer one started
// is dropped. A failure keeps no older record.
class StockDetailNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from StockDetailWatch")
    Q_PROPERTY(QString symbol READ symbol CONSTANT)
    Q_PROPERTY(bool hasStock READ hasStock NOTIFY stateChanged)
    // The record, or an empty one without a record.
    Q_PROPERTY(tessaron::StockModel stock READ stockOrEmpty NOTIFY stateChanged)
public:
    using State = AppState<std::optional<StockModel>>;

    StockDetailNotifier(QString symbol, StockRepository &repository, QObject *parent = nullptr);
    ~StockDetailNotifier() override;

    const State &state() const { return m_state; }
    const QString &symbol() const { return m_symbol; }
    bool hasStock() const { return m_state.isSuccess() && m_state.data()->has_value(); }
    StockModel stockOrEmpty() const { return hasStock() ? **m_state.data() : StockModel(); }
    bool isEmpty() const override { return !hasStock(); }

protected:
    QCoro::Task<> load() override;

private:
    QString m_symbol;
    StockRepository &m_repository;
    State m_state = State::loading();
    LatestCall m_fetch;
};

} // namespace tessaron
