#pragma once

#include "standin/alerts/targetalertroutes.h"
#include "standin/core/inboxsink.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <memory>

namespace tessaron {
class Clock;
} // namespace tessaron

namespace tessaron::standin {

class DataDir;
class MarketService;
class Server;
class TargetAlertStore;
class TokenVerifier;

// The set a PUT body asks for one journal: its levels (each reached at most
// once) and its trailing gap. What `kept` (the set the id held) already
// reached stays reached for a level whose key, price and direction are
// unchanged, and the trailing stop keeps its peak while symbol and gap are.
// Throws ApiError 400 "invalid_alert".
QJsonObject storedJournalAlertSet(
    const QString &journalId, const QJsonObject &body, const QJsonObject &kept, const QDateTime &now);

// One check of every set against the prices: an "above" level is reached at
// or above its price, a "below" one at or below (compared exactly); a
// trailing stop's peak rises with the price and the stop, peak less gap, is
// reached at or below. Each reached key is told to its owner's inbox once.
// Answers how many were reached.
int checkJournalAlerts(
    TargetAlertStore &store, const LastPriceOf &lastPrice, const QDateTime &now, const InboxSink &sink);

// Registers a seeded journal's set as a PUT would, unless the id holds one.
bool seedJournalAlertSet(const DataDir &dataDir, const QString &uid, const QString &journalId, const QJsonObject &body,
    const QDateTime &now);

// "PUT" and "DELETE /api/alerts/journal/{id}" for the signed-in caller (401
// without a token): a PUT replaces the caller's set for that id, a DELETE
// clears it (404 when none). Sets are kept per user under "alerts/journal"
// in the data folder and checked at each step of a live session. The hook
// "GET /__standin/alerts/journal?uid=" lists one user's sets.
class JournalAlertService : public QObject {
    Q_OBJECT
public:
    JournalAlertService(Server &server, MarketService &market, const TokenVerifier &verifier, const DataDir &dataDir,
        Clock &clock, InboxSink sink, QObject *parent = nullptr);
    ~JournalAlertService() override;

    TargetAlertStore &store() { return *m_store; }
    int check();

private:
    MarketService &m_market;
    Clock &m_clock;
    InboxSink m_sink;
    std::shared_ptr<TargetAlertStore> m_store;
};

} // namespace tessaron::standin
