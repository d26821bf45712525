#pragma once

#include "features/models/topturnovervolumestate.h"

#include <QObject>

#include <memory>

namespace tessaron {

class StockNotifier;

// The leader lists derived on the device from the stock list: every stock
// sorted by turnover, by volume and by trades, re-sorted on every update.
class TopTurnoverVolumeNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(QString error READ errorText NOTIFY stateChanged)
public:
    explicit TopTurnoverVolumeNotifier(std::shared_ptr<StockNotifier> stocks, QObject *parent = nullptr);
    ~TopTurnoverVolumeNotifier() override;

    const TopTurnoverVolumeState &state() const { return m_state; }
    bool isLoading() const { return m_state.isLoading; }
    QString errorText() const { return m_state.error.value_or(QString()); }

Q_SIGNALS:
    void stateChanged();

private:
    void build();

    std::shared_ptr<StockNotifier> m_stocks;
    TopTurnoverVolumeState m_state = TopTurnoverVolumeState::loading();
};

} // namespace tessaron
