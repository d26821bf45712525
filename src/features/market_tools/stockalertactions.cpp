#include "features/market_tools/stockalertactions.h"

#include "core/base/ownedcall.h"
#include "features/market_tools/errorsentence.h"
#include "features/watchlist/watchlistnotifiers.h"
#include "features/watchlist/watchlistrepository.h"

#include <cmath>

namespace tessaron {

StockAlertActions::StockAlertActions(WatchlistRepository &repository, AlertNotifier &alerts, QObject *parent)
    : QObject(parent), m_repository(repository), m_alerts(alerts)
{
}

QCoro::Task<> StockAlertActions::addAlertTask(
    QString symbol, QString stockName, AlertType type, std::optional<Decimal> value)
{
    auto lists = co_await whileOwned(this, m_repository.getWatchlists());
    if (!lists || lists->isEmpty())
        co_return; // the page has gone, or there is no list to add to
    Watchlist target = lists->first();
    for (const Watchlist &list : *lists) {
        if (list.isDefault) {
            target = list;
            break;
        }
    }
    auto added
        = co_await whileOwned(this, m_repository.addWatchlistItem(WatchlistItem::of(target.id, symbol, stockName)));
    if (!added)
        co_return;
    // A new alert is always switched on; one without a value is refused here,
    // after the stock has joined the list.
    co_await m_alerts.updateAlertSettings(target.id, symbol, true, type, value);
}

QCoro::QmlTask StockAlertActions::addAlert(
    const QString &symbol, const QString &stockName, const QString &type, double value)
{
    const AlertType alertType = alertTypeFromWire(type).value_or(AlertType::none);
    const std::optional<Decimal> alertValue = std::isnan(value) ? std::nullopt : Decimal::fromDouble(value);
    return errorSentenceOf(addAlertTask(symbol, stockName, alertType, alertValue));
}

} // namespace tessaron

#include "moc_stockalertactions.cpp"
