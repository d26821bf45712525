/*
 * Loads a symbol's daily candles and shares the result for a while. The keeper's obtain() brings
 * the symbol to one spelling, then returns the notifier it already holds or makes one, which
 * starts loading from its constructor. A timer per entry later drops the keeper's reference; from
 * then on only the callers' own references keep the notifier alive.
 */
#include "features/smc/smccandles.h"

#include "core/base/clock.h"

namespace tessaron {

SmcCandlesNotifier::SmcCandlesNotifier(QString symbol, std::shared_ptr<PriceChartRepository> repository)
    : m_symbol(std::move(symbol)), m_repository(std::move(repository))
{
    reload();
}

SmcCandlesNotifier::~SmcCandlesNotifier() = default;

QCoro::Task<OhlcSeries> SmcCandlesNotifier::fetch()
{
    return m_repository->fetchSeries(m_symbol, QStringLiteral("1D"), std::nullopt, limit);
}

int SmcCandlesNotifier::candleCount() const
{
    if (!value())
        return 0;
    // Counts prices that are present, not prices above zero: the same test smcChartBars() uses to
    // pick what is drawn.
    int count = 0;
    for (const OhlcPoint &point : value()->points)
        count += point.open && point.high && point.low && point.close ? 1 : 0;
    return count;
}

QVariant SmcCandlesNotifier::qmlSeries() const
{
    return value() ? QVariant::fromValue(*value()) : QVariant();
}

SmcCandlesKeeper::SmcCandlesKeeper(std::shared_ptr<PriceChartRepository> repository, Clock &clock)
    : m_repository(std::move(repository)), m_clock(clock)
{
}

SmcCandlesKeeper::~SmcCandlesKeeper() = default;

std::shared_ptr<SmcCandlesNotifier> SmcCandlesKeeper::obtain(const QString &symbol)
{
    const QString key = symbol.trimmed().toUpper();
    // Released entries go here, not in their timer's own callback.
    m_held.removeIf([](const auto &entry) { return !entry.value().value; });
    // A hit leaves the timer as it is: asked for at 0 and at 170 seconds, the entry is still
    // released at 180.
    if (const auto found = m_held.constFind(key); found != m_held.cend())
        return found->value;
    Held held;
    held.value = std::make_shared<SmcCandlesNotifier>(key, m_repository);
    held.release = m_clock.singleShot(smcCandlesKeepFor, [this, key] {
        if (const auto found = m_held.find(key); found != m_held.end())
            found->value.reset();
    });
    m_held.insert(key, held);
    return held.value;
}

bool SmcCandlesKeeper::holds(const QString &symbol) const
{
    const auto found = m_held.constFind(symbol.trimmed().toUpper());
    // An expired entry stays in the hash with a null pointer until the next obtain(), so finding
    // the key is not enough.
    return found != m_held.cend() && found->value;
}

} // namespace tessaron

#include "moc_smccandles.cpp"
