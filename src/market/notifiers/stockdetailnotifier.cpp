/*
 * Fetches one security by its symbol and turns the outcome into a loading, success or error state.
 * On both outcomes load() sets m_state before finishWith().
 */
#include "market/notifiers/stockdetailnotifier.h"

#include "core/base/errortext.h"
#include "market/repositories/stockrepository.h"

namespace tessaron {

StockDetailNotifier::StockDetailNotifier(QString symbol, StockRepository &repository, QObject *parent)
    : StateNotifier(parent), m_symbol(std::move(symbol)), m_repository(repository)
{
    reload();
}

StockDetailNotifier::~StockDetailNotifier() = default;

QCoro::Task<> StockDetailNotifier::load()
{
    // The state starts as loading, so the first load skips this notification; a later one replaces
    // the old record here.
    if (!m_state.isLoading()) {
        m_state = State::loading();
        notify();
    }
    QCoro::Task<std::optional<StockModel>> request = m_repository.getStockBySymbol(m_symbol);
    QCoro::Task<std::optional<CallResult<std::optional<StockModel>>>> guarded = m_fetch.run(this, std::move(request));
    std::optional<CallResult<std::optional<StockModel>>> fetched = co_await std::move(guarded);
    // No result means this run was superseded; the state is left to the newer run.
    if (!fetched)
        co_return;
    if (fetched->ok()) {
        // The value may itself be empty: an unknown symbol is a success without a record.
        m_state = State::success(std::move(fetched->value()));
        finishWith(QString());
        co_return;
    }
    // The failure's own text ("Exception: ..." for a raised message), not a general sentence.
    const QString message = errorText(fetched->failure());
    m_state = State::error(ApiError {message, message, std::nullopt, std::nullopt});
    finishWith(message);
}

} // namespace tessaron

#include "moc_stockdetailnotifier.cpp"
