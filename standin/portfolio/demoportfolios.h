#pragma once

#include "market/models/portfoliorecords.h"
#include "market/paper/paperrecords.h"

#include <QDateTime>

#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>

namespace tessaron::standin {

class DocumentStore;

// The demo user's portfolios: a default and a long-term real one and a paper
// one, with transactions dated on trading days at that day's close in the
// seeded market (buys charged the exchange's fees, a partial sale, a bonus, a
// cash dividend, an IPO allotment), and the classic holdings rebuilt from them.
// The paper portfolio's orders are paper orders: each transaction names its
// settlement record (the same id); settled buys and a sale make its holdings,
// and two buys are pending, one due on the seeding day and one later. A public
// leaderboard of 25 other traders goes with it.
struct DemoLedger {
    QList<Portfolio> portfolios;
    QList<StockTransaction> transactions; // ids fixed, so seeding can repeat
    QList<PortfolioItem> holdings;
    QList<PendingSettlement> paperSettlements;
    // The demo user's own leaderboard figures.
    Decimal paperProfit;
    int paperTrades = 0;
    // paper_leaderboard/<id> rows of other traders.
    QList<std::pair<QString, QVariantMap>> leaderboardRows;
};

// Priced from the market of `seed` as its routes serve it at `seededAt`,
// which also dates the pending paper orders.
DemoLedger demoLedger(std::uint64_t seed, const QDateTime &seededAt);

// A record's JSON form as document fields (typed values).
QJsonObject documentFields(const QVariantMap &json);

// Writes the ledger under users/<uid> into the store, each document only when
// it is missing; false when a write fails.
bool seedDemoLedger(DocumentStore &store, const QString &databaseRoot, const QString &uid, const DemoLedger &ledger);

} // namespace tessaron::standin
