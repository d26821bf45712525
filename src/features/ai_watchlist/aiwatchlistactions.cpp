/*
 * Saves and removes stocks in the user's watchlist and gives each result as a small outcome that
 * QML can show. toggle() looks at the saved symbols and goes to either saving or removing; saving
 * first settles on a target list, then adds the item and reloads the list. Failures become
 * outcomes with an error tone instead of exceptions. The coroutines can outlive a wait, so what
 * they touch after one matters. Two helpers prepare the data for a price alert.
 */
#include "features/ai_watchlist/aiwatchlistactions.h"

#include "core/base/decimal.h"
#include "core/base/ownedcall.h"

#include <QPointer>

namespace tessaron {

QVariantMap WatchlistActionOutcome::toMap() const
{
    return {{QStringLiteral("done"), done}, {QStringLiteral("tone"), tone}, {QStringLiteral("message"), message},
        {QStringLiteral("haptic"), haptic}};
}

AiWatchlistActions::AiWatchlistActions(WatchlistRepository &repository, WatchlistsNotifier &lists,
    SelectedWatchlistIdNotifier &selection, WatchlistNotifier &items, QObject *parent)
    : QObject(parent), m_repository(repository), m_lists(lists), m_selection(selection), m_items(items)
{
    // Passes on any state change of the items, so views bound to the saved symbols know when to
    // read them again.
    connect(&m_items, &StateNotifier::stateChanged, this, &AiWatchlistActions::savedChanged);
}

QStringList AiWatchlistActions::savedSymbols() const
{
    return m_items.symbols();
}

bool AiWatchlistActions::watchlistHasSymbol(const QString &symbol) const
{
    // Only the argument is put in upper case, so the match relies on symbols() giving upper case
    // too.
    return savedSymbols().contains(symbol.toUpper());
}

QCoro::Task<std::optional<QString>> AiWatchlistActions::resolveTargetWatchlistId()
{
    if (m_selection.selectedId())
        co_return m_selection.selectedId();
    QList<Watchlist> lists;
    // Lists already loaded are used as they are; the repository is asked only when there are none
    // in memory.
    if (m_lists.watchlists()) {
        lists = *m_lists.watchlists();
    } else {
        auto read = co_await whileOwned(this, m_repository.getWatchlists());
        if (!read)
            co_return std::nullopt; // the page has gone
        lists = *read;
    }
    if (lists.isEmpty())
        co_return std::nullopt;
    // Makes the first list the selected one, so later saves reuse it and removeFromWatchlist(),
    // which needs a selection, works on the same list.
    m_selection.select(lists.first().id);
    co_return lists.first().id;
}

QCoro::Task<WatchlistActionOutcome> AiWatchlistActions::saveToWatchlist(QString displayName, QString symbol)
{
    // Nothing was done, yet this is no error, hence done is false with a neutral tone.
    if (watchlistHasSymbol(symbol))
        co_return {false, QStringLiteral("neutral"), symbol + QStringLiteral(" is already in your watchlist"),
            QStringLiteral("light")};
    // The object may be destroyed while the coroutine waits, so this is tested before members are
    // used again.
    QPointer<AiWatchlistActions> alive(this);
    bool failed = false;
    std::optional<QString> target;
    try {
        QCoro::Task<std::optional<QString>> resolve = resolveTargetWatchlistId();
        target = co_await std::move(resolve);
        if (target && alive) {
            WatchlistItem item;
            item.watchlistId = *target;
            item.symbol = symbol; // as given: the server keeps the case it is sent
            item.stockName = displayName.isEmpty() ? symbol : displayName;
            QCoro::Task<WatchlistItem> add = m_repository.addWatchlistItem(std::move(item));
            co_await std::move(add);
        }
    } catch (...) {
        failed = true;
    }
    // Must come before the test of target: a throw while resolving also leaves target empty, and
    // the user would get the other message.
    if (failed)
        co_return {false, QStringLiteral("error"), QStringLiteral("Couldn't add ") + symbol, {}};
    if (!target)
        co_return {false, QStringLiteral("error"), QStringLiteral("Couldn't open your watchlist"), {}};
    if (alive)
        m_items.reloadItems(false);
    co_return {
        true, QStringLiteral("success"), symbol + QStringLiteral(" added to watchlist"), QStringLiteral("success")};
}

QCoro::Task<WatchlistActionOutcome> AiWatchlistActions::removeFromWatchlist(QString symbol)
{
    // With no list selected there is nothing to remove from, and the outcome keeps its defaults.
    if (!m_selection.selectedId())
        co_return {};
    // The item as the list holds it: the server matches the stored case, so
    // "nica" would leave a saved "NICA" in place while reporting it gone.
    QString stored = symbol;
    for (const WatchlistItem &item : m_items.items())
        if (item.symbol.compare(symbol, Qt::CaseInsensitive) == 0)
            stored = item.symbol;
    bool failed = false;
    try {
        QCoro::Task<> remove = m_items.deleteWatchlistItem(*m_selection.selectedId(), stored);
        co_await std::move(remove);
    } catch (...) {
        failed = true;
    }
    if (failed)
        co_return {false, QStringLiteral("error"), QStringLiteral("Couldn't remove ") + symbol, {}};
    // Uses only the coroutine's own copy of symbol, no member, so it holds even if the object went
    // away during the wait.
    co_return {
        true, QStringLiteral("neutral"), symbol + QStringLiteral(" removed from watchlist"), QStringLiteral("light")};
}

// The strings are taken by value so that they live in the coroutine's frame across waits;
// references could dangle.
QCoro::Task<WatchlistActionOutcome> AiWatchlistActions::toggle(QString displayName, QString symbol)
{
    if (watchlistHasSymbol(symbol)) {
        QCoro::Task<WatchlistActionOutcome> remove = removeFromWatchlist(std::move(symbol));
        co_return co_await std::move(remove);
    }
    QCoro::Task<WatchlistActionOutcome> save = saveToWatchlist(std::move(displayName), std::move(symbol));
    co_return co_await std::move(save);
}

namespace {

// Turns the typed outcome into a map, the form in which QML receives it.
QCoro::Task<QVariant> outcomeTask(QCoro::Task<WatchlistActionOutcome> task)
{
    const WatchlistActionOutcome outcome = co_await std::move(task);
    co_return outcome.toMap();
}

} // namespace

QCoro::QmlTask AiWatchlistActions::toggleWatchlist(const QString &displayName, const QString &symbol)
{
    return outcomeTask(toggle(displayName, symbol));
}

QVariantList AiWatchlistActions::alertPrefill(double lastPrice)
{
    // Written as a negation so that NaN is turned away too: NaN > 0 is false, and so is NaN <= 0.
    if (!(lastPrice > 0))
        return {};
    const std::optional<Decimal> price = Decimal::fromDouble(lastPrice);
    if (!price)
        return {};
    // Exact: 12.34 x 1.05 is 12.957, shown 12.96.
    const Decimal above = (*price * *Decimal::fromString(u"1.05")).rounded(2);
    // One suggestion, five percent above the last price: 200 leads to an alert at 210.
    return {above.toString()};
}

QVariantMap AiWatchlistActions::alertStock(const QString &displayName, const QString &symbol, double lastPrice)
{
    return {{QStringLiteral("symbol"), symbol},
        {QStringLiteral("securityName"), displayName.isEmpty() ? symbol : displayName},
        {QStringLiteral("companyName"), QString()}, {QStringLiteral("ltp"), lastPrice}};
}

} // namespace tessaron

#include "moc_aiwatchlistactions.cpp"
