#pragma once

#include "standin/core/inboxsink.h"

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace tessaron {
class Clock;
}

namespace tessaron::standin {

class DataDir;
class MarketService;
class Server;
class TokenVerifier;

// Each user's watchlists and their items' alerts, one owner-only JSON file a
// user under "watchlists" in the data folder. Rows carry the live quote.
// Every step of a live session checks the enabled alerts against the quotes.
class WatchlistService : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxLists = 10;
    static constexpr int MaxNameLength = 30;

    WatchlistService(
        MarketService &market, const DataDir &dataDir, Clock &clock, InboxSink inbox, QObject *parent = nullptr);

    // "/api/watchlists" and its sub-paths; 401 without a valid token.
    void registerRoutes(Server &server, const TokenVerifier &verifier);

    // Marks every enabled, untriggered alert whose condition the quote meets
    // as triggered now and leaves a "watchlist_alert" in its owner's inbox.
    void checkAlerts();

    // The user's document ({"lists": [...]}), empty when none is stored.
    QJsonObject read(const QString &uid) const;
    bool write(const QString &uid, const QJsonObject &document) const;
    QString fileOf(const QString &uid) const;
    QString folder() const { return m_folder; }

private:
    MarketService &m_market;
    QString m_folder;
    Clock &m_clock;
    InboxSink m_inbox;
};

// The demo user's two lists over the first symbols given (at least four),
// the first list holding an enabled price alert. A user who has lists keeps them.
bool seedDemoWatchlists(const DataDir &dataDir, const QString &uid, const QStringList &symbols, const QDateTime &now);

// The service on the stand-in's server, checking alerts on each tick.
void registerWatchlistRoutes(Server &server, MarketService &market, const TokenVerifier &verifier,
    const DataDir &dataDir, Clock &clock, InboxSink inbox);

} // namespace tessaron::standin
