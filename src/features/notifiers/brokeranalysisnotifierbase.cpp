/*
 * Holds the state of a broker analysis and applies the outcome of its loads. The caller of load
 * marks the state as loading and hands in a fetch; load awaits it and writes either the stock
 * lists or an error text. m_generation, raised by each load, decides which reply may still write.
 */
#include "features/notifiers/brokeranalysisnotifierbase.h"

#include "core/base/detached.h"
#include "core/base/errortext.h"

#include <QPointer>

namespace tessaron {

BrokerAnalysisNotifierBase::BrokerAnalysisNotifierBase(
    std::shared_ptr<BrokerAnalysisRepository> repository, BrokerAnalysisState initial, QObject *parent)
    : QObject(parent), m_repository(std::move(repository)), m_state(std::move(initial))
{
}

BrokerAnalysisNotifierBase::~BrokerAnalysisNotifierBase() = default;

void BrokerAnalysisNotifierBase::setState(BrokerAnalysisState state)
{
    if (state == m_state)
        return;
    m_state = std::move(state);
    Q_EMIT stateChanged();
}

void BrokerAnalysisNotifierBase::requestTimeframe(int index)
{
    const auto &all = accdisttimeframe::apiSupported();
    // The index comes from QML, so one outside the list is ignored rather than passed to at(),
    // which requires a valid index.
    if (index >= 0 && index < all.size())
        startDetached(setTimeframe(all.at(index)));
}

void BrokerAnalysisNotifierBase::requestRefresh()
{
    startDetached(refresh());
}

QCoro::Task<> BrokerAnalysisNotifierBase::load(QCoro::Task<BrokerAnalysisResponse> fetch)
{
    const quint64 generation = ++m_generation;
    QPointer<BrokerAnalysisNotifierBase> self(this);
    // The fetch runs on the repository: keep it while the fetch runs.
    const std::shared_ptr<BrokerAnalysisRepository> repository = m_repository;
    std::optional<BrokerAnalysisResponse> response;
    QString failure;
    try {
        response = co_await std::move(fetch);
    } catch (...) {
        failure = QStringLiteral("Error: ") + errorText(std::current_exception());
    }
    // self comes first because m_generation cannot be read once the notifier is gone.
    if (!self || generation != m_generation)
        co_return;
    if (!response) {
        // An exception shows as "Error: " plus its text, an unsuccessful reply as its own error or
        // a fixed text.
        setState(m_state.copyWith(false, failure));
    } else if (response->success) {
        setState(m_state.copyWith(false, std::nullopt,
            {.topBuyStocks = response->topBuyStocks,
                .topHoldingStocks = response->topHoldingStocks,
                .topSellStocks = response->topSellStocks,
                .lastUpdated = response->updatedAt}));
    } else {
        setState(m_state.copyWith(false, response->error.value_or(QStringLiteral("Failed to load data"))));
    }
}

} // namespace tessaron
