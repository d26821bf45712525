#pragma once

#include "core/base/decimal.h"
#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "features/watchlist/watchlistmodels.h"
#include "features/watchlist/watchlistproviders.h"

#include <QObject>
#include <QString>

#include <optional>

#include <qcoroqmltask.h>

namespace tessaron {

class AlertNotifier;
class WatchlistRepository;

// The stock alerts page's add flow over the alert list: the picked stock
// goes into the default watchlist (else the first) with its alert switched
// on. Answers an error sentence, empty when done (or when the user has no
// watchlist, which adds nothing).
class StockAlertActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from StockAlertActionsWatch")
public:
    StockAlertActions(WatchlistRepository &repository, AlertNotifier &alerts, QObject *parent = nullptr);

    // A value of NaN is none, which the alert refuses.
    Q_INVOKABLE QCoro::QmlTask addAlert(
        const QString &symbol, const QString &stockName, const QString &type, double value);

    QCoro::Task<> addAlertTask(QString symbol, QString stockName, AlertType type, std::optional<Decimal> value);

private:
    WatchlistRepository &m_repository;
    AlertNotifier &m_alerts;
};

inline const auto stockAlertActionsProvider = construct<StockAlertActions>(
    "stockAlertActionsProvider", ProviderLifetime::AutoDispose, watchlistRepositoryProvider, alertProvider);

class StockAlertActionsWatch : public ProviderWatchOf<StockAlertActions> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::StockAlertActions *value READ value NOTIFY valueChanged)
public:
    explicit StockAlertActionsWatch(QObject *parent = nullptr) : ProviderWatchOf(stockAlertActionsProvider, parent) { }
};

} // namespace tessaron
