#pragma once

#include "standin/core/inboxsink.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tessaron {
class Clock;
} // namespace tessaron

namespace tessaron::standin {

class DataDir;
class MarketData;
class MarketService;
class Server;
class TargetAlertStore;
class TokenVerifier;

// The last price of a symbol; none for a symbol not listed.
using LastPriceOf = std::function<std::optional<double>(const QString &symbol)>;

// The store's alert for a POST body: one alert per symbol and type, so a
// POST with a kept pair replaces its levels and switch, keeping the
// triggered state of each unchanged price. Throws ApiError 400
// "invalid_alert" or "unknown_symbol".
QJsonObject storedTargetAlert(const QJsonObject &body, const QJsonArray &kept, const LastPriceOf &lastPrice,
    const QDateTime &now, const QString &newId);

// One check of every enabled alert against the prices: a target level is
// reached at or above it, a stop-loss level at or below it (compared
// exactly). Each reached level is marked with the time and told to its
// owner's inbox once. Answers how many levels were reached.
int checkTargetAlerts(
    TargetAlertStore &store, const LastPriceOf &lastPrice, const QDateTime &now, const InboxSink &sink);

// The demo user's alerts, unless they keep some: a target alert above one
// stock's last close (its first level already reached) and a stop-loss alert
// below another's.
bool seedDemoTargetAlerts(const DataDir &dataDir, const QString &uid, MarketData &market, const QDateTime &now);

// "GET", "POST /api/alerts/target" and "DELETE /api/alerts/target/{id}" for
// the signed-in caller (401 without a token, 404 for another user's id),
// kept under "alerts/target" in the data folder; each step of a live session
// checks the alerts against the market's quotes.
class TargetAlertService : public QObject {
    Q_OBJECT
public:
    TargetAlertService(Server &server, MarketService &market, const TokenVerifier &verifier, const DataDir &dataDir,
        Clock &clock, InboxSink sink, QObject *parent = nullptr);
    ~TargetAlertService() override;

    TargetAlertStore &store() { return *m_store; }
    int check();

private:
    MarketService &m_market;
    Clock &m_clock;
    InboxSink m_sink;
    std::shared_ptr<TargetAlertStore> m_store;
};

} // namespace tessaron::standin
