#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace tessaron::standin {

class MarketService;

// One movement of the demo account's demat history.
struct DepositoryMovement {
    QString script;
    QString scriptDesc;
    QDate date;
    int quantity = 0; // above 0
    bool credit = true;
    QString historyDesc;
    int balanceAfter = 0;
};

// The demo account's history, newest first, and its balances. Drawn from the
// simulated market for its seed: market trades ("ON-CR", "ON-DR") on trading
// days before the market day, IPO and rights shares, a bonus, a transfer out
// and back in that moves nothing, and one symbol whose oldest purchase the
// history lacks, so its balance is more than the history explains.
struct DepositoryAccountHistory {
    QList<DepositoryMovement> movements;
    QList<QPair<QString, int>> balances; // by symbol, above 0 only
    QString mismatchedSymbol;
    int missingUnits = 0;

    static DepositoryAccountHistory draw(MarketService &market);
};

} // namespace tessaron::standin
