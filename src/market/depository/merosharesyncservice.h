#pragma once

#include "market/depository_import/importstaging.h"

#include <QString>

#include <functional>
#include <optional>

#include <qcorotask.h>

namespace tessaron {

class Clock;
class MeroShareClient;
class PortfolioV3Repository;
class TransactionPricer;
struct MeroShareCredential;

enum class SyncStage { connecting, loadingAccount, loadingHoldings, loadingHistory, pricing, reconciling, done };

enum class ImportScope {
    holdingsOnly, // one buy per current holding
    fullHistory, // every trade of the history
};

// Brings the shares of a depository login into one portfolio in two calls:
// buildPreview reads and stages everything for review, writing nothing;
// commit writes the preview's new rows. The login is read, never kept.
class MeroShareSyncService {
public:
    // Called at each step in order, with a progress text while the history
    // loads and its rows are priced.
    using StageCallback = std::function<void(SyncStage stage, const std::optional<QString> &detail)>;

    MeroShareSyncService(
        PortfolioV3Repository &store, MeroShareClient &client, TransactionPricer &pricer, Clock &clock);
    virtual ~MeroShareSyncService() = default;

    // Depository failures are MeroShareExceptions; the store's pass through.
    virtual QCoro::Task<ImportPreview> buildPreview(
        MeroShareCredential login, StageCallback onStage, QString portfolioId, ImportScope scope);
    // The count written.
    virtual QCoro::Task<int> commit(QString portfolioId, ImportPreview preview);

    // One buy of each current balance, priced by the symbol's bought rows.
    static QList<StagedTransaction> collapseToHoldings(
        const QList<StagedTransaction> &history, const QList<MeroSharePortfolioRow> &holdings, const QDateTime &now);
    static QList<ImportConflict> detectConflicts(const QList<StockTransaction> &stored,
        const QList<MeroSharePortfolioRow> &holdings, const QList<StagedTransaction> &staged);

protected:
    MeroShareSyncService() = default; // a test's fake

private:
    PortfolioV3Repository *m_store = nullptr;
    MeroShareClient *m_client = nullptr;
    TransactionPricer *m_pricer = nullptr;
    Clock *m_clock = nullptr;
};

} // namespace tessaron
