#pragma once

#include "core/base/decimal.h"
#include "features/watchlist/watchlistmodels.h"

#include <QList>
#include <QString>

#include <optional>

#include <qcorotask.h>

namespace tessaron {

class RestClient;
struct RestRequest;
struct RestResponse;

// The user's watchlists and their items on the REST API. Keeps no state;
// each call throws with its own sentence on failure.
class WatchlistRepository {
public:
    explicit WatchlistRepository(RestClient &client) : m_client(&client) { }
    virtual ~WatchlistRepository() = default;

    // Virtual so that tests hold its replies.
    virtual QCoro::Task<QList<Watchlist>> getWatchlists();
    virtual QCoro::Task<Watchlist> createWatchlist(QString name);
    // Sends nothing when neither a name nor a flag is given.
    virtual QCoro::Task<> updateWatchlist(QString id, std::optional<QString> name, std::optional<bool> isDefault);
    virtual QCoro::Task<> deleteWatchlist(QString id);
    // Malformed rows are skipped with a warning.
    virtual QCoro::Task<QList<WatchlistItem>> getWatchlistItems(QString watchlistId);
    virtual QCoro::Task<WatchlistItem> addWatchlistItem(WatchlistItem item);
    // A listed symbol POSTed again is updated by the server.
    virtual QCoro::Task<> toggleFavorite(QString watchlistId, QString symbol, bool isFavorite);
    virtual QCoro::Task<> deleteWatchlistItem(QString watchlistId, QString symbol);
    // Off, or the type none, removes the alert.
    virtual QCoro::Task<> updateAlertSettings(
        QString watchlistId, QString symbol, bool enabled, AlertType type, std::optional<Decimal> value);
    // Every item with its alert on, over all lists, in list order.
    virtual QCoro::Task<QList<WatchlistItem>> getStockAlerts();

protected:
    WatchlistRepository() = default; // a test's fake

private:
    QCoro::Task<RestResponse> send(RestRequest request);

    RestClient *m_client = nullptr;
};

} // namespace tessaron
