#pragma once

#include "market/models/portfoliorecords.h"

#include <QJsonObject>
#include <QList>
#include <QString>

namespace tessaron::standin {

class DocumentStore;
class MarketData;

// The demo user's portfolios: a default and a long-term real one and a paper
// one, with transactions dated on trading days at that day's close in the
// seeded market (buys charged the exchange's fees, a partial sale, a bonus, a
// cash dividend, an IPO allotment), and the classic holdings rebuilt from them.
struct DemoLedger {
    QList<Portfolio> portfolios;
    QList<StockTransaction> transactions; // ids fixed, so seeding can repeat
    QList<PortfolioItem> holdings;
};

DemoLedger demoLedger(MarketData &market);

// A record's JSON form as document fields (typed values).
QJsonObject documentFields(const QVariantMap &json);

// Writes the ledger under users/<uid> into the store, each document only when
// it is missing; false when a write fails.
bool seedDemoLedger(DocumentStore &store, const QString &databaseRoot, const QString &uid, const DemoLedger &ledger);

} // namespace tessaron::standin
