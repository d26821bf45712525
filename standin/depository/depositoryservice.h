#pragma once

#include "standin/depository/depositoryhistory.h"

#include <QDateTime>
#include <QHash>
#include <QProcessEnvironment>
#include <QString>

#include <chrono>

namespace tessaron {
class Clock;
}

namespace tessaron::standin {

class MarketService;
class Server;

// The depository's web back end under "/depository/api", for the app's
// depository sync: the participant list, sign-in with the demo logins, and
// the demo account's details, holdings and paged history. Sessions are its
// own tokens (sent back bare in "Authorization") and expire; the maker's ID
// tokens mean nothing here.
//
// Logins (participant 13700, password TESSARON_STANDIN_DEPOSITORY_PASSWORD):
// "demo01" opens the demo account, "expired01" is answered with
// "passwordExpired". Anything else is refused with 401.
class DepositoryService {
public:
    static constexpr std::chrono::minutes SessionLifetime {30};
    static constexpr int PageLimit = 200;

    DepositoryService(Server &server, MarketService &market, Clock &clock,
        const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());

    static QString passwordSetting(const QProcessEnvironment &env);

private:
    void registerRoutes(Server &server);
    // The account's history, drawn on first use.
    const DepositoryAccountHistory &history();
    bool isSignedIn(const QByteArray &token) const;

    MarketService &m_market;
    Clock &m_clock;
    QString m_password;
    QHash<QByteArray, QDateTime> m_sessions; // token -> expiry
    std::optional<DepositoryAccountHistory> m_history;
};

} // namespace tessaron::standin
