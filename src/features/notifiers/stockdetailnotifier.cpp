/*
 * Fetches one security and turns the outcome into a loading, success or error state, which
 * status() flattens for QML. The constructor fetches at once from the initial loading state, while
 * refresh and reload first set loading again. Every fetch takes a new m_generation, and only the
 * holder of the latest number may set the state.
 */
#include "features/notifiers/stockdetailnotifier.h"

#include "core/base/detached.h"
#include "core/errors/appexception.h"
#include "features/repositories/stockrepository.h"

#include <QPointer>

namespace tessaron {

StockDetailNotifier::StockDetailNotifier(QString symbol, RepositoryAccess repository, QObject *parent)
    : QObject(parent), m_symbol(std::move(symbol)), m_repository(std::move(repository))
{
    startDetached(fetchStockDetail(m_symbol));
}

StockDetailNotifier::~StockDetailNotifier() = default;

// While loading, on error or when no record was found, the prices stay 0 and the symbol is the one
// given at construction. Only a found stock replaces them, so readers need hasStock to tell a real
// 0 from no data.
StockDetailStatus StockDetailNotifier::status() const
{
    StockDetailStatus status;
    status.isLoading = m_state.isLoading();
    status.symbol = m_symbol;
    m_state.whenOrNull<void>({
        .success =
            [&](const std::optional<StockModel> &stock) {
                if (!stock)
                    return;
                status.hasStock = true;
                status.symbol = stock->symbol;
                status.ltp = stock->ltp;
                status.change = stock->change;
                status.changePercent = stock->changePercent;
                status.companyName = stock->companyName;
            },
        .error = [&](const ApiError &error) { status.errorMessage = error.message; },
    });
    return status;
}

// Emits on every call, even when the new state equals the old one.
void StockDetailNotifier::setState(State state)
{
    m_state = std::move(state);
    Q_EMIT stateChanged();
}

QCoro::Task<> StockDetailNotifier::fetchStockDetail(QString symbol)
{
    const QPointer<StockDetailNotifier> self(this);
    // The constructor's fetch is number 1. If two refreshes follow quickly, they take 2 and 3, and
    // only the reply to 3 is shown, whatever order the replies arrive in.
    const quint64 generation = ++m_generation;
    const std::shared_ptr<StockRepository> repository = m_repository();
    std::optional<StockModel> stock;
    std::exception_ptr failure;
    try {
        QCoro::Task<std::optional<StockModel>> fetching = repository->getStockBySymbol(std::move(symbol));
        stock = co_await std::move(fetching);
    } catch (...) {
        failure = std::current_exception();
    }
    // self is tested first, because m_generation must not be read once the notifier is gone.
    if (!self || generation != m_generation)
        co_return;
    if (failure) {
        const QString message = safeErrorMessage(failure);
        setState(State::error(ApiError {message, message, std::nullopt, std::nullopt}));
    } else {
        // An empty optional is still a success: the request worked but found no such security.
        setState(State::success(std::move(stock)));
    }
}

QCoro::Task<> StockDetailNotifier::refresh(QString symbol)
{
    setState(State::loading());
    QCoro::Task<> fetching = fetchStockDetail(std::move(symbol));
    co_await std::move(fetching);
}

void StockDetailNotifier::reload()
{
    startDetached(refresh(m_symbol));
}

} // namespace tessaron
