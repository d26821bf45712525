#pragma once

#include "market/models/stockmodel.h"

#include <QList>
#include <QObject>

#include <optional>

namespace tessaron {

class StockNotifier;

// The live stock list as the classic holdings follow it: the list of a
// success state, else none, and a signal on every publish. Tests hand out
// their own.
class StockPriceFeed : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual std::optional<QList<StockModel>> current() const = 0;

Q_SIGNALS:
    void published();
};

// The app's one stock list.
class StockNotifierFeed final : public StockPriceFeed {
    Q_OBJECT
public:
    explicit StockNotifierFeed(StockNotifier &stocks, QObject *parent = nullptr);
    std::optional<QList<StockModel>> current() const override;

private:
    StockNotifier &m_stocks;
};

} // namespace tessaron
