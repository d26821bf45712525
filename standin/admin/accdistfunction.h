#pragma once

#include "standin/core/functionregistry.h"

#include <QJsonObject>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

class QObject;

namespace tessaron {
class Clock;
} // namespace tessaron

namespace tessaron::standin {

class DocumentStore;
class MarketService;

// "calculate_accumulation_distribution" {"timeframe", "force"}: for an admin
// (the boolean claim), every broker's buying and selling of every stock over
// the period's market days, written as the documents of
// "broker_aggregates/data/{timeframe}" (id "{SYMBOL}_{broker}": symbol,
// broker_id, broker_name, sector, buy_qty, sell_qty, buy_amt, sell_amt,
// acc_qty, acc_amt, date_range, updated_at), replacing the period's earlier
// ones. The writes go in commits of at most 500, one per turn of the event
// loop, so the server answers other calls meanwhile; a second call for a
// period still being written answers "success": false. Answers "success",
// "message", "entries_count", "timeframe" and "date_range". Signed out:
// UNAUTHENTICATED; without the claim: PERMISSION_DENIED; another timeframe
// text: INVALID_ARGUMENT.
class AccDistCalculation {
public:
    static constexpr int CommitSize = 500;

    AccDistCalculation(MarketService &market, DocumentStore &store, QString databaseRoot, Clock &clock);
    ~AccDistCalculation();
    AccDistCalculation(const AccDistCalculation &) = delete;
    AccDistCalculation &operator=(const AccDistCalculation &) = delete;

    void registerIn(FunctionRegistry &registry);
    void call(const QJsonValue &data, const std::optional<AuthClaims> &caller, FunctionRegistry::Answer answer);
    bool isRunning(const QString &timeframe) const { return m_running.contains(timeframe); }

private:
    struct Run;
    void step(const std::shared_ptr<Run> &run);

    MarketService &m_market;
    DocumentStore &m_store;
    QString m_databaseRoot;
    Clock &m_clock;
    QSet<QString> m_running;
    // The queued steps go with it.
    std::unique_ptr<QObject> m_context;
};

} // namespace tessaron::standin
