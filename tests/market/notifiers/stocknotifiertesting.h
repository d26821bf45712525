/*
 * Provides a stock repository that tests control, with small builders and readers for stock lists,
 * states and summaries. Fetches take the next scripted answer or wait for the test, while live
 * lists reach a notifier through streams the repository owns. Single-security reads have their own
 * tables and their own hold switch. A test sets these fields before the call they are meant for,
 * since the answer is chosen at the call.
 */
#pragma once

#include "../repositories/marketlivetesting.h"
#include "core/errors/appexception.h"
#include "core/errors/appstate.h"
#include "heldcalls.h"
#include "market/repositories/boxcacheservice.h"
#include "market/repositories/marketindexliststream.h"
#include "market/repositories/marketsummarystream.h"
#include "market/repositories/stockliststream.h"
#include "market/repositories/stockrepository.h"

#include <QSet>

#include <deque>
#include <exception>
#include <variant>

namespace tessaron::test {

// A stock stream that counts the listeners that started it.
class CountingStockStream final : public StockListStream {
public:
    int listens = 0;

protected:
    // Does nothing but count, so following the stream starts no request of its own.
    void onListen() override { ++listens; }
};

// A repository whose fetches answer from a script (a list or a failure) and
// whose live list the test publishes. While holdFetches is set, each fetch
// waits until the test answers it through `held`.
class FakeStockRepository final : public StockRepository {
public:
    using Answer = std::variant<QList<StockModel>, AppException, std::exception_ptr>;
    // Used from the front, one for each fetch that is not held. Once it is empty, a fetch succeeds
    // with an empty list.
    std::deque<Answer> answers;
    // Counts held fetches as well, at the call and not at the answer.
    int fetches = 0;
    bool holdFetches = false;
    HeldCalls<QList<StockModel>> held;
    QHash<QString, StockModel> known;
    // Checked before raising and known, so a symbol has to leave this set before its record can be
    // read.
    QSet<QString> failing {QStringLiteral("FAIL")};
    // Single-security reads that raise this error instead.
    QHash<QString, std::exception_ptr> raising;
    // While set, single-security reads wait for the test too.
    bool holdDetails = false;
    HeldCalls<std::optional<StockModel>> heldDetails;
    CountingStockStream stocks;
    MarketIndexListStream indices;
    MarketIndexListStream sectors;

    QCoro::Task<QList<StockModel>> fetchAllStocks() override
    {
        // The hold comes before the script: a held fetch leaves the scripted answers untouched for
        // later ones.
        ++fetches;
        if (holdFetches)
            return held.call();
        Answer answer = answers.empty() ? Answer(QList<StockModel>()) : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return answered(std::move(answer));
    }
    QCoro::Task<std::optional<StockModel>> getStockBySymbol(QString symbol) override
    {
        return holdDetails ? heldDetails.call() : lookUp(std::move(symbol));
    }
    // The streams are members of the repository, so the pointers are good only as long as it
    // lives.
    StockListStream *getAllStocksStream() override { return &stocks; }
    MarketIndexListStream *getMarketIndicesStream() override { return &indices; }
    MarketIndexListStream *getSectorsStream() override { return &sectors; }
    QCoro::Task<PriceHistoryResult> fetchPriceHistory(std::optional<QString>, std::optional<int>) override
    {
        co_return PriceHistoryResult {};
    }

private:
    // A symbol in none of the tables is a success without a record, not a failure. The throws
    // happen inside a coroutine, so the caller meets them when it awaits the task.
    QCoro::Task<std::optional<StockModel>> lookUp(QString symbol)
    {
        if (failing.contains(symbol))
            throw AppException::ofKind(AppExceptionKind::timeout);
        if (raising.contains(symbol))
            std::rethrow_exception(raising.value(symbol));
        co_return known.contains(symbol) ? std::optional<StockModel>(known.value(symbol)) : std::nullopt;
    }
    // Takes the answer by value, so the coroutine keeps its own copy after fetchAllStocks() has
    // returned.
    static QCoro::Task<QList<StockModel>> answered(Answer answer)
    {
        if (const auto *failure = std::get_if<AppException>(&answer))
            throw *failure;
        if (const auto *failure = std::get_if<std::exception_ptr>(&answer))
            std::rethrow_exception(*failure);
        co_return std::get<QList<StockModel>>(answer);
    }
};

// Keeps the order and any repeated symbols.
inline QList<StockModel> stocksNamed(const QStringList &symbols)
{
    QList<StockModel> list;
    for (const QString &symbol : symbols)
        list << stockNamed(symbol);
    return list;
}

inline QStringList symbolsOf(const QList<StockModel> &stocks)
{
    QStringList symbols;
    for (const StockModel &s : stocks)
        symbols << s.symbol;
    return symbols;
}

// Only the error handler is given, so a value comes back for an error state and none for the
// others.
template <typename T> bool isError(const AppState<T> &state)
{
    return state.template whenOrNull<bool>({.error = [](const ApiError &) { return true; }}).has_value();
}

// An unset label and a null string are passed on as they are, so a test can tell the two cases
// apart.
inline MarketSummary summaryWith(const QString &status, const std::optional<QString> &asOf)
{
    MarketSummary s;
    s.marketStatus = status;
    s.asOf = asOf;
    return s;
}

} // namespace tessaron::test
