#include "market/depository/merosharesyncservice.h"

#include "core/base/clock.h"
#include "market/depository/meroshareclient.h"
#include "market/depository_import/transactionpricer.h"
#include "market/portfolio/portfoliov3repository.h"
#include "market/vault/credentials.h"

#include <QHash>

#include <algorithm>

namespace tessaron {

namespace {

MeroShareException noDemat()
{
    return {MeroShareErrorKind::unknown, QStringLiteral("We could not determine your demat number.")};
}

QString historyProgress(int collected, int total)
{
    return total < 1 ? QStringLiteral("%1 so far").arg(collected)
                     : QStringLiteral("%1 of %2").arg(collected).arg(total);
}

QString pricingProgress(int done, int count)
{
    return QStringLiteral("%1 of %2 symbols").arg(done).arg(count);
}

void report(const MeroShareSyncService::StageCallback &onStage, SyncStage stage,
    const std::optional<QString> &detail = std::nullopt)
{
    if (onStage)
        onStage(stage, detail);
}

QList<MeroShareTransactionRow> nonEconomic(const QList<MeroShareTransactionRow> &rows)
{
    QList<MeroShareTransactionRow> skipped;
    for (const MeroShareTransactionRow &row : rows) {
        if (!row.isEconomic())
            skipped.append(row);
    }
    return skipped;
}

// Symbols in the order first met, a later balance replacing an earlier one.
QList<QPair<QString, Decimal>> balancesOf(const QList<MeroSharePortfolioRow> &holdings, bool positiveOnly)
{
    QList<QPair<QString, Decimal>> balances;
    for (const MeroSharePortfolioRow &holding : holdings) {
        if (positiveOnly && !(Decimal() < holding.currentBalance))
            continue;
        auto found = std::find_if(
            balances.begin(), balances.end(), [&](const auto &entry) { return entry.first == holding.script; });
        if (found != balances.end())
            found->second = holding.currentBalance;
        else
            balances.append({holding.script, holding.currentBalance});
    }
    return balances;
}

Decimal absolute(const Decimal &value)
{
    return value.isNegative() ? -value : value;
}

} // namespace

MeroShareSyncService::MeroShareSyncService(
    PortfolioV3Repository &store, MeroShareClient &client, TransactionPricer &pricer, Clock &clock)
    : m_store(&store), m_client(&client), m_pricer(&pricer), m_clock(&clock)
{
}

QCoro::Task<ImportPreview> MeroShareSyncService::buildPreview(
    MeroShareCredential login, StageCallback onStage, QString portfolioId, ImportScope scope)
{
    report(onStage, SyncStage::connecting);
    const MeroShareSession session = co_await m_client->login(login.dpId, login.username, login.password);

    report(onStage, SyncStage::loadingAccount);
    const MeroShareOwnDetail account = co_await m_client->fetchOwnDetail(session);
    const QString demat = account.demat.isEmpty() ? login.boid : account.demat;
    const QString clientCode = account.clientCode.isEmpty() ? login.dpId : account.clientCode;
    if (demat.isEmpty())
        throw noDemat();

    report(onStage, SyncStage::loadingHoldings);
    const QList<MeroSharePortfolioRow> holdings = co_await m_client->fetchPortfolio(session, clientCode, demat);

    report(onStage, SyncStage::loadingHistory);
    const QList<MeroShareTransactionRow> history
        = co_await m_client->fetchTransactions(session, clientCode, demat, [onStage](int collected, int total) {
              report(onStage, SyncStage::loadingHistory, historyProgress(collected, total));
          });

    const QList<StockTransaction> stored = co_await m_store->fetchTransactionsOnce(portfolioId);
    const QSet<QString> keys = ImportKeys::storedKeys(stored);

    report(onStage, SyncStage::pricing);
    const QList<StagedTransaction> priced = co_await m_pricer->priceAll(history, keys,
        [onStage](int done, int count) { report(onStage, SyncStage::pricing, pricingProgress(done, count)); });

    report(onStage, SyncStage::reconciling);
    ImportPreview preview;
    preview.accountName = account.name;
    preview.demat = demat;
    preview.reconciliation = ImportReconciler::reconcile(holdings, priced);
    preview.staged = scope == ImportScope::fullHistory ? priced : collapseToHoldings(priced, holdings, m_clock->now());
    preview.conflicts = detectConflicts(stored, holdings, preview.staged);
    preview.skipped = nonEconomic(history);
    report(onStage, SyncStage::done);
    co_return preview;
}

QCoro::Task<int> MeroShareSyncService::commit(QString portfolioId, ImportPreview preview)
{
    QList<StockTransaction> rows;
    for (const StagedTransaction &row : preview.newTransactions())
        rows.append(importedTransaction(row, portfolioId, ImportKeys::MeroShareOrigin, preview.staged));
    co_return co_await m_store->addTransactions(std::move(rows));
}

QList<StagedTransaction> MeroShareSyncService::collapseToHoldings(
    const QList<StagedTransaction> &history, const QList<MeroSharePortfolioRow> &holdings, const QDateTime &now)
{
    QList<StagedTransaction> staged;
    for (const auto &[symbol, balance] : balancesOf(holdings, true)) {
        QList<StagedTransaction> rows;
        for (const StagedTransaction &row : history) {
            if (row.symbol == symbol)
                rows.append(row);
        }
        StagedTransaction buy;
        buy.symbol = symbol;
        buy.name = symbol;
        buy.units = balance;
        buy.type = TransactionType::Buy;
        buy.source = TransactionSource::SecondaryBuy;
        buy.key = ImportKeys::holdingKey(symbol);
        buy.date = now;
        buy.price = Decimal();
        buy.confidence = PriceConfidence::Missing;
        if (!rows.isEmpty()) {
            buy.name = rows.first().name;
            std::optional<QDateTime> earliest;
            Decimal cost;
            Decimal pricedUnits;
            bool partlyPriced = false;
            bool allImported = true;
            for (const StagedTransaction &row : rows) {
                allImported = allImported && row.alreadyImported;
                buy.priceUnread = buy.priceUnread || row.priceUnread;
                if (row.type == TransactionType::Sell)
                    continue;
                if (!earliest || row.date < *earliest)
                    earliest = row.date;
                if (Decimal() < row.price) {
                    cost += row.units * row.price;
                    pricedUnits += row.units;
                } else if (row.type != TransactionType::Bonus) {
                    partlyPriced = true;
                }
            }
            buy.date = earliest.value_or(now);
            buy.price = Decimal() < pricedUnits ? cost / pricedUnits : Decimal();
            buy.confidence = buy.price.isZero() ? PriceConfidence::Missing
                                                : (partlyPriced ? PriceConfidence::Standard : PriceConfidence::Actual);
            buy.alreadyImported = allImported;
        }
        staged.append(buy);
    }
    std::stable_sort(staged.begin(), staged.end(),
        [](const StagedTransaction &a, const StagedTransaction &b) { return a.symbol < b.symbol; });
    return staged;
}

QList<ImportConflict> MeroShareSyncService::detectConflicts(const QList<StockTransaction> &stored,
    const QList<MeroSharePortfolioRow> &holdings, const QList<StagedTransaction> &staged)
{
    QHash<QString, Decimal> existing;
    QHash<QString, Decimal> byHand;
    for (const StockTransaction &transaction : stored) {
        const Decimal units = signedUnits(transaction.type, transaction.units);
        existing[transaction.symbol] += units;
        if (!PortfolioV3Repository::extractFingerprint(transaction.reason))
            byHand[transaction.symbol] += units;
    }
    QList<QString> order;
    QHash<QString, Decimal> incoming;
    for (const StagedTransaction &row : staged) {
        if (row.alreadyImported)
            continue;
        if (!incoming.contains(row.symbol))
            order.append(row.symbol);
        incoming[row.symbol] += signedUnits(row.type, row.units);
    }
    QHash<QString, Decimal> depository;
    for (const auto &[symbol, balance] : balancesOf(holdings, false))
        depository.insert(symbol, balance);

    const Decimal tolerance = Decimal::fromString(u"0.01").value();
    QList<ImportConflict> conflicts;
    for (const QString &symbol : order) {
        const Decimal in = incoming.value(symbol);
        if (in.isZero())
            continue;
        const ImportConflict conflict {
            symbol, ConflictKind::ManualEntriesExist, existing.value(symbol), in, depository.value(symbol)};
        if (Decimal() < byHand.value(symbol)) {
            conflicts.append(conflict);
        } else if (depository.contains(symbol)
            && tolerance < absolute(existing.value(symbol) + in - depository.value(symbol))) {
            ImportConflict mismatch = conflict;
            mismatch.kind = ConflictKind::UnitsWillNotMatch;
            conflicts.append(mismatch);
        }
    }
    std::stable_sort(conflicts.begin(), conflicts.end(),
        [](const ImportConflict &a, const ImportConflict &b) { return a.symbol < b.symbol; });
    return conflicts;
}

} // namespace tessaron
