/*
 * Stands in for five repositories in notifier tests: a held fetch notes what it was asked for,
 * then hands back a pending task from its HeldCalls member, so the notifier stays suspended until
 * the test answers that call. Note and call are made together, so place n in the recorded list
 * describes call n. A test answers by number in whatever order it wants, so a later call's reply
 * can overtake an earlier one, and then reads the record to check what was asked.
 */
#pragma once

#include "heldcalls.h"
#include "market/repositories/accumulationdistributionrepository.h"
#include "market/repositories/brokeranalysisrepository.h"
#include "market/repositories/bulktransactionsrepository.h"
#include "market/repositories/floorsheetrepository.h"
#include "market/repositories/stockrepository.h"

#include <stdexcept>

// Repositories whose calls wait until the test answers them (see
// heldcalls.h): the order of replies is the test's, and no time passes.

namespace tessaron::test {

class HeldFloorSheet final : public FloorSheetRepository {
public:
    HeldFloorSheet() : FloorSheetRepository(nullptr) { }
    QCoro::Task<FloorSheetResult> fetchFloorSheet(int page, FloorSheetRequest request) override
    {
        // This is a plain function, not a coroutine, so the request is noted before the caller has
        // a task to await.
        asked.append({page, request});
        return calls.call();
    }

    HeldCalls<FloorSheetResult> calls;
    QList<QPair<int, FloorSheetRequest>> asked;
};

class HeldBulkTransactions final : public BulkTransactionsRepository {
public:
    HeldBulkTransactions() : BulkTransactionsRepository(nullptr) { }
    QCoro::Task<BulkTransactionsResult> fetchBulkTransactions(int page, int, QString, QString) override
    {
        pages.append(page);
        return calls.call();
    }

    HeldCalls<BulkTransactionsResult> calls;
    QList<int> pages;
};

// Only the price history is held; the other reads are not used here.
class HeldPriceHistory final : public StockRepository {
public:
    HeldPriceHistory() = default;
    QCoro::Task<PriceHistoryResult> fetchPriceHistory(std::optional<QString>, std::optional<int> cursor) override
    {
        // An absent cursor is kept as std::nullopt, which lets a test tell a load from the start
        // apart from a request for a numbered page.
        cursors.append(cursor);
        return calls.call();
    }
    // With no co_await or co_return in the body, these two throw at the call itself and not when a
    // task is awaited, so a stray read fails at its source.
    QCoro::Task<QList<StockModel>> fetchAllStocks() override { throw std::logic_error("unused"); }
    QCoro::Task<std::optional<StockModel>> getStockBySymbol(QString) override { throw std::logic_error("unused"); }
    StockListStream *getAllStocksStream() override { return nullptr; }
    MarketIndexListStream *getMarketIndicesStream() override { return nullptr; }
    MarketIndexListStream *getSectorsStream() override { return nullptr; }

    HeldCalls<PriceHistoryResult> calls;
    QList<std::optional<int>> cursors;
};

// The broker's and the stock's lists, held; broker names are not looked up.
class HeldBrokerAnalysis final : public BrokerAnalysisRepository {
public:
    HeldBrokerAnalysis(Lazy<BrokerHousesByIdNotifier> houses, Clock &clock)
        : BrokerAnalysisRepository(nullptr, std::move(houses), clock)
    {
    }
    QCoro::Task<BrokerAnalysisResponse> fetchBrokerAnalysis(QString, QString, AccDistTimeframe timeframe) override
    {
        // Both fetches share one record and one HeldCalls, so the numbers run across them: a
        // broker fetch followed by a stock fetch are calls 0 and 1.
        timeframes.append(timeframe);
        return calls.call();
    }
    QCoro::Task<BrokerAnalysisResponse> fetchStockBrokerAnalysis(QString, AccDistTimeframe timeframe) override
    {
        timeframes.append(timeframe);
        return calls.call();
    }

    HeldCalls<BrokerAnalysisResponse> calls;
    QList<AccDistTimeframe> timeframes;
};

// Every list held alike; `asked` names the list of each call.
class HeldAccumulation final : public AccumulationDistributionRepository {
public:
    explicit HeldAccumulation(Lazy<Firestore> store) : AccumulationDistributionRepository(nullptr, std::move(store)) { }
    QCoro::Task<AccDistResponse> fetchAccumulators(
        AccDistTimeframe timeframe, AccDistFilter, int page, int, QList<AccDistEntry>) override
    {
        return held(QStringLiteral("accumulators %1 page %2").arg(accdisttimeframe::key(timeframe)).arg(page));
    }
    QCoro::Task<AccDistResponse> fetchDistributors(
        AccDistTimeframe timeframe, AccDistFilter, int page, QList<AccDistEntry>) override
    {
        return held(QStringLiteral("distributors %1 page %2").arg(accdisttimeframe::key(timeframe)).arg(page));
    }
    QCoro::Task<AccDistResponse> fetchBySymbol(AccDistTimeframe timeframe, QString symbol, AccDistFilter) override
    {
        // The two-argument arg() fills both places in one pass, so a percent sign in the first
        // text is not taken for a placeholder.
        return held(QStringLiteral("symbol %1 %2").arg(accdisttimeframe::key(timeframe), symbol));
    }
    QCoro::Task<AccDistResponse> fetchByDate(
        QDate date, AccDistTimeframe, int page, QString, AccDistFilter, QList<AccDistEntry>) override
    {
        // The time frame is not noted, so two calls that differ only in it read alike.
        return held(QStringLiteral("date %1 page %2").arg(date.toString(Qt::ISODate)).arg(page));
    }
    QCoro::Task<AccDistResponse> fetchAll(
        AccDistTimeframe timeframe, std::optional<QString>, QList<AccDistEntry>) override
    {
        return held(QStringLiteral("all %1").arg(accdisttimeframe::key(timeframe)));
    }

    HeldCalls<AccDistResponse> calls;
    QStringList asked;

private:
    // All five fetches come through here, which keeps `asked` and the call numbers in step.
    QCoro::Task<AccDistResponse> held(QString call)
    {
        asked.append(std::move(call));
        return calls.call();
    }
};

} // namespace tessaron::test
