/*
 * Loads the user's watchlists, the selected list's items and the stock alerts, and carries out the
 * commands that change them. Lists that arrive make the selection pick one, and a changed
 * selection makes the items load again. A command saves through the repository first and then
 * loads afresh instead of patching the rows at hand, so a refused save leaves them as they were.
 * Commands called from QML turn a failure into a sentence or an error entry, while the coroutines
 * beneath them throw.
 */
#include "features/watchlist/watchlistnotifiers.h"

#include "core/base/detached.h"
#include "core/base/ownedcall.h"
#include "core/errors/appexception.h"
#include "features/watchlist/watchlistrepository.h"

#include <cmath>
#include <utility>

namespace tessaron {

namespace {

// A command's failure as the sentence the page shows; empty on success.
QCoro::Task<QString> sentenceOf(QCoro::Task<> command)
{
    // Catches everything, so the awaiting page gets a sentence and never an exception.
    try {
        co_await std::move(command);
    } catch (...) {
        co_return safeErrorMessage(std::current_exception());
    }
    co_return QString();
}

// NaN stands for "no value" and is sorted out before the conversion, which can itself answer none.
std::optional<Decimal> alertValueOf(double value)
{
    return std::isnan(value) ? std::nullopt : Decimal::fromDouble(value);
}

// Outside the coroutines: a string literal inside one trips the compiler.
const QString kIdKey = QStringLiteral("id");
const QString kErrorKey = QStringLiteral("error");
const QString kCreateFirst = QStringLiteral("Create a watchlist first");
const QString kAlertNeedsList = QStringLiteral("Create a watchlist first to set an alert");
const QString kAlertNeedsValue = QStringLiteral("Enter a number above 0");

// An unknown name counts as no alert here, where reading an item from JSON would refuse it.
AlertType alertTypeOf(const QString &wire)
{
    return alertTypeFromWire(wire).value_or(AlertType::none);
}

} // namespace

// Returns the sentence to show, or an empty string for a good name. It trims for itself, so it can
// be asked with the raw input.
QString watchlistNameProblem(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("Enter a watchlist name");
    // The size counts UTF-16 units, so a character outside the basic plane, such as most emoji,
    // counts as two.
    if (trimmed.size() > kMaxWatchlistNameLength)
        return QStringLiteral("A watchlist name has at most %1 characters").arg(kMaxWatchlistNameLength);
    return {};
}

// These texts are also the values the status filter compares, so a changed word has to change
// there too. "All Status" is none of the filter's known values and therefore keeps every row.
QStringList watchlistStatusFilters()
{
    return {QStringLiteral("All Status"), QStringLiteral("Positive"), QStringLiteral("Negative"),
        QStringLiteral("No Change"), QStringLiteral("No Data"), QStringLiteral("Favorites"),
        QStringLiteral("With Alerts")};
}

// --- WatchlistsNotifier

WatchlistsNotifier::WatchlistsNotifier(WatchlistRepository &repository, QObject *parent)
    : StateNotifier(parent), m_repository(repository)
{
    reload();
}

// Lists and rows are replaced together and only on success; a failed load keeps the former ones.
// The arrival signal comes last, when the lists and the state are both up to date for its
// listeners.
QCoro::Task<> WatchlistsNotifier::load()
{
    auto result = co_await m_call.run(this, m_repository.getWatchlists());
    if (!result)
        co_return; // a newer load runs, or the notifier is gone
    if (result->ok()) {
        m_lists = result->value();
        m_rows.setRows(*m_lists);
    }
    finish(*result);
    if (result->ok())
        Q_EMIT listsArrived();
}

// Waits for the load, so a command that ends with this finishes only after its reload has ended.
QCoro::Task<> WatchlistsNotifier::reloaded()
{
    setLoading(true);
    co_await load();
}

// Empty until the first load has succeeded. The default list is marked by its star icon.
QVariantList WatchlistsNotifier::entries() const
{
    QVariantList out;
    for (const Watchlist &list : m_lists.value_or(QList<Watchlist>())) {
        out.append(QVariantMap {{QStringLiteral("value"), list.id}, {QStringLiteral("label"), list.name},
            {QStringLiteral("icon"), list.isDefault ? QStringLiteral("star") : QStringLiteral("list")}});
    }
    return out;
}

// Throws before anything is sent when the name or the number of lists is not acceptable.
QCoro::Task<Watchlist> WatchlistsNotifier::createWatchlist(QString name)
{
    name = name.trimmed();
    if (const QString problem = watchlistNameProblem(name); !problem.isEmpty())
        throw AppException(AppExceptionKind::unknown, problem);
    // The limit can be checked only once the lists are known; before that the request goes out
    // without this check.
    if (m_lists && m_lists->size() >= kMaxWatchlists)
        throw AppException(AppExceptionKind::unknown,
            QStringLiteral("You can keep up to %1 watchlists; delete one to make room").arg(kMaxWatchlists));
    Watchlist created = co_await m_repository.createWatchlist(name);
    co_await reloaded();
    co_return created;
}

QCoro::Task<> WatchlistsNotifier::updateWatchlist(QString id, QString name)
{
    name = name.trimmed();
    if (const QString problem = watchlistNameProblem(name); !problem.isEmpty())
        throw AppException(AppExceptionKind::unknown, problem);
    // The empty last argument leaves the default flag out of the change; making a list the default
    // leaves out the name in the same way.
    co_await m_repository.updateWatchlist(id, name, std::nullopt);
    co_await reloaded();
}

QCoro::Task<> WatchlistsNotifier::setDefaultWatchlist(QString id)
{
    co_await m_repository.updateWatchlist(id, std::nullopt, true);
    // The flag may move from one list to another, so all lists are read again.
    co_await reloaded();
}

QCoro::Task<> WatchlistsNotifier::deleteWatchlist(QString id)
{
    co_await m_repository.deleteWatchlist(id);
    co_await reloaded();
}

// The map holds either "id" or "error", and the page tells success from failure by which key is
// there.
QCoro::Task<QVariantMap> WatchlistsNotifier::answer(QCoro::Task<QString> id)
{
    try {
        QString created = co_await std::move(id);
        co_return QVariantMap {{kIdKey, created}};
    } catch (...) {
        co_return QVariantMap {{kErrorKey, safeErrorMessage(std::current_exception())}};
    }
}

QCoro::QmlTask WatchlistsNotifier::create(const QString &name)
{
    // The lambda captures nothing and takes its values as parameters, because those are copied
    // into the coroutine's frame. Captures would live in the temporary lambda, which is gone when
    // the coroutine resumes.
    return answer([](WatchlistsNotifier *self, QString name) -> QCoro::Task<QString> {
        co_return (co_await self->createWatchlist(std::move(name))).id;
    }(this, name));
}

QCoro::QmlTask WatchlistsNotifier::rename(const QString &id, const QString &name)
{
    return sentenceOf(updateWatchlist(id, name));
}

QCoro::QmlTask WatchlistsNotifier::setDefault(const QString &id)
{
    return sentenceOf(setDefaultWatchlist(id));
}

QCoro::QmlTask WatchlistsNotifier::remove(const QString &id)
{
    return sentenceOf(deleteWatchlist(id));
}

// --- SelectedWatchlistIdNotifier

SelectedWatchlistIdNotifier::SelectedWatchlistIdNotifier(WatchlistsNotifier &lists, QObject *parent)
    : QObject(parent), m_lists(lists)
{
    // Connected before the first look at the lists, so an arrival after construction is heard as
    // well.
    connect(&m_lists, &WatchlistsNotifier::listsArrived, this, &SelectedWatchlistIdNotifier::onListsArrived);
    // The derived selected list picks the first of a list already there.
    onListsArrived();
}

// Picks the first list only while nothing is selected; an existing choice stays, even if the new
// lists no longer contain it.
void SelectedWatchlistIdNotifier::onListsArrived()
{
    const auto &lists = m_lists.watchlists();
    if (!m_id && lists && !lists->isEmpty())
        select(lists->first().id);
    else if (m_id)
        Q_EMIT selectionChanged(); // the selected list's name may have changed
}

// Looks the list up on each call, so a rename shows without a copy to update. None while the lists
// are not loaded or the selected id is not among them.
std::optional<Watchlist> SelectedWatchlistIdNotifier::selectedWatchlist() const
{
    const auto &lists = m_lists.watchlists();
    if (!m_id || !lists)
        return std::nullopt;
    for (const Watchlist &list : *lists) {
        if (list.id == *m_id)
            return list;
    }
    return std::nullopt;
}

QString SelectedWatchlistIdNotifier::selectedName() const
{
    const std::optional<Watchlist> list = selectedWatchlist();
    return list ? list->name : QString();
}

// An empty id means no selection. Choosing the current id again is silent, so it causes no reload.
void SelectedWatchlistIdNotifier::select(const QString &id)
{
    std::optional<QString> next = id.isEmpty() ? std::nullopt : std::optional<QString>(id);
    if (next == m_id)
        return;
    m_id = std::move(next);
    Q_EMIT selectionChanged();
}

void SelectedWatchlistIdNotifier::clear()
{
    select(QString());
}

// Names the list to show once the given one is gone: the default if it is another list, otherwise
// the first other one. With A, B and the default C, leaving A gives C and leaving C gives A. Empty
// when no other list is known.
QString SelectedWatchlistIdNotifier::successorOf(const QString &id) const
{
    const auto &lists = m_lists.watchlists();
    if (!lists)
        return {};
    QString first;
    for (const Watchlist &list : *lists) {
        if (list.id == id)
            continue;
        if (list.isDefault)
            return list.id;
        if (first.isEmpty())
            first = list.id;
    }
    return first;
}

// --- WatchlistNotifier

WatchlistNotifier::WatchlistNotifier(
    WatchlistRepository &repository, SelectedWatchlistIdNotifier &selection, QObject *parent)
    : StateNotifier(parent), m_repository(repository), m_selection(selection)
{
    connect(&m_selection, &SelectedWatchlistIdNotifier::selectionChanged, this, &WatchlistNotifier::onSelectionChanged);
    // Remembered before the first load, so a later signal with the same id is taken as a rename
    // and not loaded twice.
    m_loadedId = m_selection.selectedId();
    reload();
}

void WatchlistNotifier::onSelectionChanged()
{
    if (m_selection.selectedId() == m_loadedId)
        return; // a rename, not another list
    m_loadedId = m_selection.selectedId();
    // Another list's rows never show under this one's name.
    m_rows.clear();
    reload();
}

// Reads the selection afresh at each start. A failed load keeps the rows at hand, which belong to
// the same list because a change of list has emptied them.
QCoro::Task<> WatchlistNotifier::load()
{
    const std::optional<QString> id = m_selection.selectedId();
    if (!id) {
        // Cancelled first, so a load still running for the former list is given up before the rows
        // are emptied.
        m_call.cancel();
        m_rows.clear();
        finishWith({});
        co_return;
    }
    auto result = co_await m_call.run(this, m_repository.getWatchlistItems(*id));
    if (!result)
        co_return; // a newer load runs, or the notifier is gone
    if (result->ok())
        m_rows.setRows(result->value());
    finish(*result);
}

// Does not wait: the caller goes on while the items load. Without showLoading the loading state is
// left untouched, so the rows change quietly.
void WatchlistNotifier::reloadItems(bool showLoading)
{
    if (showLoading)
        setLoading(true);
    startDetached(load());
}

// Searches from the end, so of two items with the same symbol the later one wins. The comparison
// is case-sensitive.
std::optional<WatchlistItem> WatchlistNotifier::itemFor(const QString &symbol) const
{
    const QList<WatchlistItem> &rows = m_rows.rows();
    for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
        if (it->symbol == symbol)
            return *it;
    }
    return std::nullopt;
}

// Upper-cased, unlike the symbols in the rows, so an entry from here may not find its item in the
// exact lookup.
QStringList WatchlistNotifier::symbols() const
{
    QStringList out;
    for (const WatchlistItem &item : m_rows.rows())
        out.append(item.symbol.toUpper());
    return out;
}

QVariant WatchlistNotifier::item(const QString &symbol) const
{
    const std::optional<WatchlistItem> found = itemFor(symbol);
    return found ? QVariant::fromValue(*found) : QVariant();
}

QCoro::Task<bool> WatchlistNotifier::addWatchlistItem(WatchlistItem item)
{
    const std::optional<QString> id = m_selection.selectedId();
    if (!id)
        co_return false;
    // Whatever list id the item came with is replaced by the selected one; false is returned
    // before this when there is none.
    item.watchlistId = *id;
    co_await m_repository.addWatchlistItem(std::move(item));
    reloadItems(true);
    co_return true;
}

QCoro::Task<> WatchlistNotifier::deleteWatchlistItem(QString watchlistId, QString symbol)
{
    co_await m_repository.deleteWatchlistItem(watchlistId, symbol);
    // A removal reloads without the loading state, unlike the other item commands.
    reloadItems(false);
}

QCoro::Task<> WatchlistNotifier::toggleFavorite(QString watchlistId, QString symbol, bool isFavorite)
{
    co_await m_repository.toggleFavorite(watchlistId, symbol, isFavorite);
    reloadItems(true);
}

QCoro::Task<> WatchlistNotifier::updateAlertSettings(
    QString watchlistId, QString symbol, bool enabled, AlertType type, std::optional<Decimal> value)
{
    co_await m_repository.updateAlertSettings(watchlistId, symbol, enabled, type, value);
    reloadItems(true);
}

// Keeps two refusals apart: no selected list has its own sentence, and a failed save gives the
// sentence of its exception.
QCoro::Task<QString> WatchlistNotifier::addSymbol(QString symbol, QString stockName)
{
    try {
        const bool added
            = co_await addWatchlistItem(WatchlistItem::of(QString(), std::move(symbol), std::move(stockName)));
        if (!added)
            co_return kCreateFirst;
    } catch (...) {
        co_return safeErrorMessage(std::current_exception());
    }
    co_return QString();
}

QCoro::QmlTask WatchlistNotifier::add(const QString &symbol, const QString &stockName)
{
    return addSymbol(symbol, stockName);
}

QCoro::QmlTask WatchlistNotifier::removeItem(const QString &watchlistId, const QString &symbol)
{
    return sentenceOf(deleteWatchlistItem(watchlistId, symbol));
}

QCoro::QmlTask WatchlistNotifier::setFavorite(const QString &watchlistId, const QString &symbol, bool isFavorite)
{
    return sentenceOf(toggleFavorite(watchlistId, symbol, isFavorite));
}

QCoro::QmlTask WatchlistNotifier::saveAlert(
    const QString &watchlistId, const QString &symbol, bool enabled, const QString &type, double value)
{
    // Name and number are converted here, before the coroutine starts; a NaN saves the alert
    // without a value.
    return sentenceOf(updateAlertSettings(watchlistId, symbol, enabled, alertTypeOf(type), alertValueOf(value)));
}

// --- AlertNotifier

AlertNotifier::AlertNotifier(WatchlistRepository &repository, QObject *parent)
    : StateNotifier(parent), m_repository(repository)
{
    reload();
}

// Covers the alerts' own rows, apart from the items of the selected list; a failure keeps the
// former rows.
QCoro::Task<> AlertNotifier::load()
{
    auto result = co_await m_call.run(this, m_repository.getStockAlerts());
    if (!result)
        co_return; // a newer load runs, or the notifier is gone
    if (result->ok())
        m_rows.setRows(result->value());
    finish(*result);
}

QCoro::Task<> AlertNotifier::reloaded()
{
    setLoading(true);
    co_await load();
}

// Adds the stock to a list and then switches its alert on, in three requests. False means only
// that the account has no list. Each answer is checked for the page being gone before this object
// is used again.
QCoro::Task<bool> AlertNotifier::addAlert(QString symbol, QString stockName, AlertType type, Decimal value)
{
    // Asks the repository for the lists, so it depends neither on the selection nor on lists
    // loaded elsewhere.
    auto lists = co_await whileOwned(this, m_repository.getWatchlists());
    if (!lists)
        co_return true; // the page has gone: nothing to say
    if (lists->isEmpty())
        co_return false;
    // The first list serves when none is marked as default.
    Watchlist target = lists->first();
    for (const Watchlist &list : *lists) {
        if (list.isDefault) {
            target = list;
            break;
        }
    }
    // The item goes in before its alert is set, since the alert settings are addressed by list id
    // and symbol.
    auto added
        = co_await whileOwned(this, m_repository.addWatchlistItem(WatchlistItem::of(target.id, symbol, stockName)));
    if (!added)
        co_return true;
    auto switched = co_await whileOwned(this, m_repository.updateAlertSettings(target.id, symbol, true, type, value));
    if (!switched)
        co_return true;
    co_await reloaded();
    co_return true;
}

namespace {

// Turns the "no list" answer into an exception, so it reaches the page as a sentence like any
// other failure.
QCoro::Task<> addedOrRefused(QCoro::Task<bool> adding)
{
    const bool added = co_await std::move(adding);
    if (!added)
        throw AppException(AppExceptionKind::unknown, kAlertNeedsList);
}

// Gives an early refusal the same path as a failed request.
QCoro::Task<> refused(QString message)
{
    throw AppException(AppExceptionKind::unknown, message);
    // Never reached, but it makes this function a coroutine. Without it the throw would happen at
    // the call, before sentenceOf could catch it.
    co_return;
}

} // namespace

QCoro::QmlTask AlertNotifier::addAlert(
    const QString &symbol, const QString &stockName, const QString &type, double value)
{
    const std::optional<Decimal> alertValue = alertValueOf(value);
    if (!alertValue)
        return sentenceOf(refused(kAlertNeedsValue));
    // The converted kind and decimal select the coroutine overload, not this method again.
    return sentenceOf(addedOrRefused(addAlert(symbol, stockName, alertTypeOf(type), *alertValue)));
}

QCoro::Task<> AlertNotifier::updateAlertSettings(
    QString watchlistId, QString symbol, bool enabled, AlertType type, std::optional<Decimal> value)
{
    auto saved = co_await whileOwned(this, m_repository.updateAlertSettings(watchlistId, symbol, enabled, type, value));
    if (!saved)
        co_return; // the page has gone
    co_await reloaded();
}

// The stock stays in its list; its alert is switched off and its kind and value are emptied.
QCoro::Task<> AlertNotifier::removeAlert(QString watchlistId, QString symbol)
{
    auto removed = co_await whileOwned(
        this, m_repository.updateAlertSettings(watchlistId, symbol, false, AlertType::none, std::nullopt));
    if (!removed)
        co_return; // the page has gone
    co_await reloaded();
}

QCoro::QmlTask AlertNotifier::saveAlert(
    const QString &watchlistId, const QString &symbol, bool enabled, const QString &type, double value)
{
    return sentenceOf(updateAlertSettings(watchlistId, symbol, enabled, alertTypeOf(type), alertValueOf(value)));
}

QCoro::QmlTask AlertNotifier::removeAlertOf(const QString &watchlistId, const QString &symbol)
{
    return sentenceOf(removeAlert(watchlistId, symbol));
}

} // namespace tessaron

#include "moc_watchlistnotifiers.cpp"
